// The asset-folder native against careless hosts: a second unasked answer, and a huge array of nulls.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"
#include "engine/base/log.h"
#include "tests/platform/android/FakeJni.h"

// The tests call the asset-folder native directly with a fake JNI environment, then read the
// folder list from the shared QIMTargetResolve and the captured log. That shared object outlives a
// single call, so the fixture discards it before and after each test to keep lists from leaking
// between them.
extern "C" JNIEXPORT void JNICALL Java_vosk_qim_integratedqimutils_QIMUtil_nativeGetAssetFolders(JNIEnv*, jclass, jobjectArray);

namespace {

using fake_jni::FakeArray;
using fake_jni::FakeString;

class AssetFolderNative : public ::testing::Test {
protected:
    void SetUp() override {
        QIMTargetResolve::discardShared();
        // JNI calls go through this table, and env_ starts with a null pointer, so it must be set
        // before the first send.
        env_.functions = fake_jni::table();
    }
    void TearDown() override { QIMTargetResolve::discardShared(); }

    // Only the address of folders is passed on as a Java reference, so the array and its strings
    // must live through the call.
    void send(FakeArray& folders) {
        Java_vosk_qim_integratedqimutils_QIMUtil_nativeGetAssetFolders(&env_, nullptr, fake_jni::asJava(folders));
    }

    JNIEnv env_{};
    engine::LogCapture log_;
};

TEST_F(AssetFolderNative, each_answer_replaces_the_list_instead_of_adding_to_it) {
    FakeString hd{u"Resource1280x720"}, fonts{u"Fonts"}, sd{u"Resource1024x768"};
    FakeArray first{{&hd, &fonts, &sd}};
    send(first);
    send(first);
    // Two sends of three names leave two entries, not four: Fonts is filtered out and the host's
    // order is kept.
    EXPECT_EQ(QIMTargetResolve::sharedTargetResolve()->getDirListFromBundle(),
              (std::vector<std::string>{"Resource1280x720", "Resource1024x768"}));
    FakeArray second{{&sd}};
    send(second);
    EXPECT_EQ(QIMTargetResolve::sharedTargetResolve()->getDirListFromBundle(), std::vector<std::string>{"Resource1024x768"});
}

TEST_F(AssetFolderNative, an_array_of_five_million_nulls_is_reported_in_one_line_with_the_count) {
    FakeString hd{u"Resource1280x720"};
    FakeArray folders;
    // One name at index 4,000,000 among five million elements leaves 4,999,999 nulls, the first at
    // index 0.
    folders.elements.assign(5'000'000, nullptr);
    folders.elements[4'000'000] = &hd;
    log_.clear();
    send(folders);
    EXPECT_EQ(QIMTargetResolve::sharedTargetResolve()->getDirListFromBundle(), std::vector<std::string>{"Resource1280x720"});
    EXPECT_EQ(log_.count("nativeGetAssetFolders"), 1u) << log_.lines().size() << " lines";
    EXPECT_TRUE(log_.contains("4999999 of 5000000 elements are null; skipped (the first is element 0)")) << log_.dump();
    EXPECT_TRUE(log_.contains("Asset Folders 4000000 =  Resource1280x720")) << "the kept name keeps the host's index";
    // Capping the total also catches a line per null under some other wording.
    EXPECT_LE(log_.lines().size(), 4u);
}

TEST_F(AssetFolderNative, no_array_leaves_the_list_as_it_was) {
    FakeString hd{u"Resource1280x720"};
    FakeArray folders{{&hd}};
    send(folders);
    // Called directly because send always passes an array.
    Java_vosk_qim_integratedqimutils_QIMUtil_nativeGetAssetFolders(&env_, nullptr, nullptr);
    EXPECT_EQ(QIMTargetResolve::sharedTargetResolve()->getDirListFromBundle(), std::vector<std::string>{"Resource1280x720"});
    EXPECT_TRUE(log_.contains("the host passed no array")) << log_.dump();
}

}  // namespace
