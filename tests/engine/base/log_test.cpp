// Tests of the log capture.
#include <android/log.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace engine {
namespace {

// Checks that a LogCapture collects lines while it exists, whether they come from the engine's log
// functions or directly from the Android log call. Captures can overlap, and the scope of each
// sets when it starts and stops.
TEST(LogTest, a_capture_sees_engine_lines_and_lines_written_straight_to_the_platform_log) {
    LogCapture capture;
    logDebug("engine.test", "value %d of %s", 7, "seven");
    __android_log_print(ANDROID_LOG_DEBUG, "libQimAndroidJniHelper", "from a bridge");
    EXPECT_TRUE(capture.contains("value 7 of seven"));
    EXPECT_TRUE(capture.contains("from a bridge"));
    ASSERT_GE(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0].tag, "engine.test");
    EXPECT_FALSE(capture.contains("never written"));
}

TEST(LogTest, nested_captures_both_see_a_line_and_an_ended_capture_stops_collecting) {
    LogCapture outer;
    {
        // The inner capture ends with this block. The outer one must still receive "after", and
        // must hold "inside" once, not twice.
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
