// Tests of the log capture.
#include <android/log.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace engine {
namespace {

TEST(LogTest, ACaptureSeesEngineLinesAndLinesWrittenStraightToThePlatformLog) {
    LogCapture capture;
    logDebug("engine.test", "value %d of %s", 7, "seven");
    __android_log_print(ANDROID_LOG_DEBUG, "libQimAndroidJniHelper", "from a bridge");
    EXPECT_TRUE(capture.contains("value 7 of seven"));
    EXPECT_TRUE(capture.contains("from a bridge"));
    ASSERT_GE(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].tag, "engine.test");
    EXPECT_FALSE(capture.contains("never written"));
}

TEST(LogTest, NestedCapturesBothSeeALineAndAnEndedCaptureStopsCollecting) {
    LogCapture outer;
    {
        LogCapture inner;
        logLine("engine.test", "inside");
        EXPECT_TRUE(inner.contains("inside"));
    }
    logLine("engine.test", "after");
    EXPECT_EQ(outer.count("inside"), 1u);
    EXPECT_TRUE(outer.contains("after"));
}

}  // namespace
}  // namespace engine
