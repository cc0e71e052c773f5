// The JNI host's calls when the VM itself fails them: no VM, an unsupported JNI version, a thread that cannot attach.
#include <gtest/gtest.h>
#include <jni.h>

#include <functional>
#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/QimHostFunctions.h"
#include "engine/base/log.h"
#include "platform/android/JniEnvironment.h"

namespace {

// A VM double at the JNI boundary: GetEnv answers what a case asks for, AttachCurrentThread fails. It has
// no JNIEnv to give, so a call that got past these steps would crash the test.
struct FailingVm {
    // The function table holds plain function pointers, which cannot carry an object, so the
    // answer and both records are static. Building a new FailingVm clears the records but leaves
    // this answer as it was, so a test sets it before the call.
    static inline jint getEnvAnswer = JNI_OK;
    static inline std::vector<jint> versionsAsked;
    static inline int attachAttempts = 0;

    // Keeps each version asked for, so a test can check both the version and how often the host
    // code asked. The environment pointer is nulled whatever the answer, even for JNI_OK.
    static jint JNICALL getEnv(JavaVM*, void** env, jint version) {
        versionsAsked.push_back(version);
        *env = nullptr;
        return getEnvAnswer;
    }
    static jint JNICALL attachCurrentThread(JavaVM*, void** env, void*) {
        ++attachAttempts;
        *env = nullptr;
        return JNI_ERR;
    }

    // Wires the double together: the VM handle points at the table inside the same object, so a
    // copy would still point into the original. Clearing the static records here gives each new
    // double a count from zero.
    FailingVm() {
        functions.GetEnv = &getEnv;
        functions.AttachCurrentThread = &attachCurrentThread;
        vm.functions = &functions;
        versionsAsked.clear();
        attachAttempts = 0;
    }

    // Value-initialised, so the entries the constructor does not fill are null pointers, and a
    // call through one of them crashes instead of passing unnoticed.
    JNIInvokeInterface_ functions{};
    JavaVM vm{};
};

// One row of the call table. The function name only labels a failure, while the tag is the prefix
// each expected log line must carry.
struct HostCall {
    const char* function;
    const char* tag;
    std::function<void()> call;
};

const char* const kAds = "libQimAndroidIntegratedAds";
const char* const kStartUp = "libQimAndroidJniHelper";
const char* const kLookup = "libBlackjackJniLookup";

// Every function the bridges call, with the tag its failures are logged under.
const std::vector<HostCall>& everyHostCall() {
    // Built once, on first use. The lambdas drop return values, except that of getIntJNI, which is
    // checked inside its own: it is given the default 55 and must still answer 0, so a failed call
    // does not hand the default back.
    static const std::vector<HostCall> calls = {
        {"initAdsJNI", kAds, [] { initAdsJNI(1); }},
        {"showBannerAdsJNI", kAds, [] { showBannerAdsJNI(12, 640, 468, 60, "0123456789abcdef"); }},
        {"SetAdsPositionJNI", kAds, [] { SetAdsPositionJNI(1, 2, 3, 4); }},
        {"showInterstitialAdsJNI", kAds, [] { showInterstitialAdsJNI(); }},
        {"SetAdsVisibilityJNI", kAds, [] { SetAdsVisibilityJNI(true); }},
        {"removeAdsJNI", kAds, [] { removeAdsJNI(); }},
        {"disableAdsJNI", kAds, [] { disableAdsJNI(); }},
        {"GetConfigurationDataJNI", kStartUp, [] { GetConfigurationDataJNI(); }},
        {"setIntJNI", kStartUp, [] { setIntJNI("credits", 1250); }},
        {"getIntJNI", kStartUp, [] { EXPECT_EQ(getIntJNI("credits", 55), 0) << "getInt answers 0 when it cannot ask"; }},
        {"initWebViewJNI", kLookup, [] { initWebViewJNI(140, 60, 1000, 600, "file:///android_asset/help.html"); }},
        {"removeWebViewJNI", kLookup, [] { removeWebViewJNI(); }},
        {"scrollWebViewJNI", kLookup, [] { scrollWebViewJNI(2); }},
        {"initQimUtilsJNI", kLookup, [] { initQimUtilsJNI(); }},
    };
    return calls;
}

class HostCallFailures : public ::testing::Test {
protected:
    void SetUp() override { engine::initLogging(); }
    // The stored pointer leads to a FailingVm local to the test's loop, which is gone by now.
    // Resetting it keeps later tests in this process from calling through a dangling VM.
    void TearDown() override { android_host::storeJavaVM(nullptr); }

    // The captured lines as "tag: text".
    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        for (const auto& line : log_.lines()) all.push_back(line.tag + ": " + line.text);
        return all;
    }

    engine::LogCapture log_;
};

TEST_F(HostCallFailures, every_call_logs_the_failing_step_under_its_tag_and_is_skipped) {
    struct Case {
        const char* description;
        bool withVm;
        jint getEnvAnswer;
        std::vector<std::string> expectedLines;
        int expectedAttachAttempts;
    };
    // The expected lines are in the order they are logged. A version error gives two lines, the
    // specific one and then the general one, and only JNI_EDETACHED leads to an attempt to attach.
    const std::vector<Case> cases = {
        {"no VM: the library was not loaded by a JVM", false, JNI_OK,
         {"No Java VM: the library was not loaded through JNI_OnLoad, host call skipped"}, 0},
        {"the VM lacks JNI 1.4", true, JNI_EVERSION,
         {"JNI interface version 1.4 not supported", "Failed to get the environment using GetEnv()"}, 0},
        {"GetEnv fails otherwise", true, JNI_ERR, {"Failed to get the environment using GetEnv()"}, 0},
        {"a detached thread cannot be attached", true, JNI_EDETACHED,
         {"Failed to get the environment using AttachCurrentThread()"}, 1},
    };
    for (const Case& c : cases) {
        // Four cases times 14 host calls make 56 runs, and each run gets its own double, so its
        // counts belong to a single call.
        for (const HostCall& hostCall : everyHostCall()) {
            SCOPED_TRACE(std::string(c.description) + ", " + hostCall.function);
            FailingVm vm;
            FailingVm::getEnvAnswer = c.getEnvAnswer;
            android_host::storeJavaVM(c.withVm ? &vm.vm : nullptr);
            // Emptied just before the call, so lines from the previous run or from storing the VM
            // cannot count as this call's.
            log_.clear();

            hostCall.call();

            std::vector<std::string> expected;
            for (const std::string& line : c.expectedLines) expected.push_back(std::string(hostCall.tag) + ": " + line);
            // Compares the whole list, so a missing, extra or reordered line fails. For
            // removeAdsJNI with JNI_ERR it must be exactly "libQimAndroidIntegratedAds: Failed to
            // get the environment using GetEnv()".
            EXPECT_EQ(lines(), expected);
            EXPECT_EQ(FailingVm::attachAttempts, c.expectedAttachAttempts);
            // Without a VM the double was never handed over, so there is no version to compare.
            // With one, the single-element list means GetEnv was asked exactly once, for 1.4, and
            // not retried.
            if (c.withVm) {
                EXPECT_EQ(FailingVm::versionsAsked, std::vector<jint>{JNI_VERSION_1_4});
            }
        }
    }
}

}  // namespace
