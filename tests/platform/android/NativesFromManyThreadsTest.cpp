// The start-up and asset-folder natives called by a host that breaks the one-thread rule: eight threads at once.
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"
#include "engine/base/log.h"
#include "tests/platform/android/FakeJni.h"

extern "C" {
// Declared by hand, since the VM normally finds these natives by name. With extern "C" the linker
// does not compare parameters, so these lines must be kept equal to the definitions.
JNIEXPORT void JNICALL Java_vosk_qim_startupproject_StartUpProject_readSDCardPath(JNIEnv*, jclass, jstring);
JNIEXPORT void JNICALL Java_vosk_qim_startupproject_StartUpProject_readApplicationName(JNIEnv*, jclass, jstring);
JNIEXPORT void JNICALL Java_vosk_qim_startupproject_StartUpProject_readVersionNumber(JNIEnv*, jclass, jstring);
JNIEXPORT void JNICALL Java_vosk_qim_integratedqimutils_QIMUtil_nativeGetAssetFolders(JNIEnv*, jclass, jobjectArray);
}

namespace {

using fake_jni::FakeArray;
using fake_jni::FakeString;
using fake_jni::asJava;

// Widens each char to one UTF-16 unit, which is right for ASCII only; the names built in these
// tests keep to that.
std::u16string utf16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

constexpr int kThreads = 8;
// Text stores are cheap and quiet, so they race many times; folder answers log, so fewer of them.
constexpr int kTextRounds = 20000;
constexpr int kFolderRounds = 300;

class NativesFromManyThreads : public ::testing::Test {
protected:
    // Both objects are shared by the whole process, so they are reset before each test as well as
    // after it, and neither an earlier test's values nor this one's leak across.
    void SetUp() override {
        engine::initLogging();
        qim::ConfigurationManager::sharedConfigurationManager()->restoreDefaults();
        QIMTargetResolve::discardShared();
    }
    void TearDown() override {
        qim::ConfigurationManager::sharedConfigurationManager()->restoreDefaults();
        QIMTargetResolve::discardShared();
    }

    // Runs `body(thread, env)` on eight threads started together.
    template <class Body>
    static void onEightThreads(Body body) {
        std::vector<std::thread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            // The index is copied because the loop changes it while threads are starting. The body
            // is taken by reference, which is sound because every thread is joined before this
            // function returns.
            threads.emplace_back([thread, &body] {
                // Every thread gets its own environment, as JNI requires, while all of them share
                // one function table.
                JNIEnv env{};
                env.functions = fake_jni::table();
                body(thread, &env);
            });
        }
        for (std::thread& thread : threads) thread.join();
    }
};

TEST_F(NativesFromManyThreads, start_up_texts_written_from_eight_threads_at_once_leave_one_whole_value_each) {
    // Texts of very different lengths, so that every store reallocates what the last one left.
    std::vector<FakeString> paths, names;
    std::set<std::string> pathsSent, namesSent;
    for (int thread = 0; thread < kThreads; ++thread) {
        // Thread 0 sends one "a" after the prefix and thread 7 sends 680 times "h". Each thread
        // has its own letter and length, so a value mixed from two stores matches no text in the
        // set.
        const std::string path = "/storage/" + std::string(static_cast<size_t>(1 + thread * 97), char('a' + thread));
        const std::string name = "Blackjack" + std::string(static_cast<size_t>(thread * 131), char('A' + thread));
        paths.push_back({utf16(path)});
        names.push_back({utf16(name)});
        pathsSent.insert(path);
        namesSent.insert(name);
    }
    // The vectors are complete before any thread starts and are only read from here on, so the
    // only shared writes are those inside the natives. The version is sent the name texts, which
    // is why it is checked against namesSent below.
    onEightThreads([&](int thread, JNIEnv* env) {
        for (int round = 0; round < kTextRounds; ++round) {
            Java_vosk_qim_startupproject_StartUpProject_readSDCardPath(env, nullptr, asJava(paths[thread]));
            Java_vosk_qim_startupproject_StartUpProject_readApplicationName(env, nullptr, asJava(names[thread]));
            Java_vosk_qim_startupproject_StartUpProject_readVersionNumber(env, nullptr, asJava(names[thread]));
        }
    });
    qim::ConfigurationManager* config = qim::ConfigurationManager::sharedConfigurationManager();
    // Which thread stored last is open, so any text that was sent is accepted. A torn or joined
    // value is in no set and gives 0.
    EXPECT_EQ(pathsSent.count(config->getSDCardPath()), 1u) << config->getSDCardPath();
    EXPECT_EQ(namesSent.count(config->getApplicationName()), 1u) << config->getApplicationName();
    EXPECT_EQ(namesSent.count(config->getVersionNumber()), 1u) << config->getVersionNumber();
}

TEST_F(NativesFromManyThreads, asset_folder_lists_sent_from_eight_threads_at_once_leave_one_whole_list) {
    // Each thread sends its own list, of its own length, with a null in it.
    std::vector<std::vector<FakeString>> texts(kThreads);
    std::vector<FakeArray> arrays(kThreads);
    std::set<std::vector<std::string>> listsSent;
    for (int thread = 0; thread < kThreads; ++thread) {
        std::vector<std::string> expected;
        // Room for the longest list, the nine names of thread 7, so the strings do not move while
        // they are added. The loop further down takes their addresses, so nothing may be added to
        // this vector after that.
        texts[thread].reserve(10);
        // Thread t sends t + 2 names. Thread 0 sends Resource0 and Fonts1 and expects only
        // Resource0; thread 7 sends nine and expects the five from Resource700 to Resource708 with
        // even numbers.
        for (int i = 0; i <= thread + 1; ++i) {
            const std::string name = (i % 2 == 0 ? "Resource" : "Fonts") + std::to_string(thread * 100 + i);
            texts[thread].push_back({utf16(name)});
            if (i % 2 == 0) expected.push_back(name);
        }
        for (FakeString& text : texts[thread]) arrays[thread].elements.push_back(&text);
        // The null comes last and is missing from the expected list, so the native has to skip it
        // without losing the names before it.
        arrays[thread].elements.push_back(nullptr);
        listsSent.insert(expected);
    }
    onEightThreads([&](int thread, JNIEnv* env) {
        // Each round writes a list and then reads one back. The read may see another thread's
        // answer, so the check inside only sets a bound: five is the length of the longest
        // expected list.
        for (int round = 0; round < kFolderRounds; ++round) {
            Java_vosk_qim_integratedqimutils_QIMUtil_nativeGetAssetFolders(env, nullptr, asJava(arrays[thread]));
            // Readers on the same threads, as a game reading its list while the host answers would.
            EXPECT_LE(QIMTargetResolve::sharedTargetResolve()->getDirListFromBundle().size(), 5u);
        }
    });
    // Read once all threads have been joined, so this is the final state. Comparing the whole
    // vector also checks the order of the names, which the size bound in the loop cannot do.
    const std::vector<std::string> kept = QIMTargetResolve::sharedTargetResolve()->getDirListFromBundle();
    EXPECT_EQ(listsSent.count(kept), 1u) << "the list is one host answer, not a mix or a sum of several";
}

}  // namespace
