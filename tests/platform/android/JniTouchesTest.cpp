// The renderer's touch arguments as a careless host may pass them: what reaches the game and what is dropped with a log line.
#include <gtest/gtest.h>

#include <jni.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "platform/android/JniTouches.h"

namespace {

// Java int and float arrays, and a JNI environment that reads them as a VM does: a region outside
// the array leaves an exception pending instead of reading past it.
struct FakeIntArray {
    std::vector<jint> values;
};
struct FakeFloatArray {
    std::vector<jfloat> values;
};
// Stands for the VM's pending exception. A failed region read sets it and only the fake
// ExceptionClear resets it, so it carries over from one call to the next.
bool gPendingException = false;

// The handle is really the address of a fake array struct, so Array must be the type the test
// passed in; the cast checks nothing.
template <class Array>
jsize lengthOf(jarray array) {
    return static_cast<jsize>(reinterpret_cast<Array*>(array)->values.size());
}

// Copies a range as the JNI region calls do. On a bad range it leaves the output untouched and
// only raises the flag, so the caller has to check for the exception.
template <class Array, class Value>
void region(jarray array, jsize start, jsize length, Value* out) {
    const auto& values = reinterpret_cast<Array*>(array)->values;
    // The negative checks come first, because a negative jsize cast to size_t would become a huge
    // number. With two values, start 0 and length 3 give 3 > 2, which is refused, while start 0
    // and length 2 just fit.
    if (start < 0 || length < 0 || static_cast<size_t>(start) + static_cast<size_t>(length) > values.size()) {
        gPendingException = true;
        return;
    }
    std::copy_n(values.begin() + start, length, out);
}

// Every array is an int or float array; the length comes from whichever kind it is, by a tag.
struct TaggedLength {
    static jsize of(jarray array);
};
// Addresses of the int arrays of the running test. An array missing from this list is measured as
// a float array, so a test must register its int arrays before it passes them on.
std::vector<const void*> gIntArrays;

jsize TaggedLength::of(jarray array) {
    for (const void* known : gIntArrays) {
        if (known == array) return lengthOf<FakeIntArray>(array);
    }
    return lengthOf<FakeFloatArray>(array);
}

// Hands out one shared environment, whose table is built on the first call. Only five entries are
// filled; the rest stay null, so code under test that starts using another JNI function crashes
// here until a fake for it is added.
JNIEnv* fakeEnvironment() {
    static JNINativeInterface_ functions = [] {
        JNINativeInterface_ f{};
        f.GetArrayLength = [](JNIEnv*, jarray array) -> jsize { return TaggedLength::of(array); };
        f.GetIntArrayRegion = [](JNIEnv*, jintArray array, jsize start, jsize length, jint* out) {
            region<FakeIntArray>(array, start, length, out);
        };
        f.GetFloatArrayRegion = [](JNIEnv*, jfloatArray array, jsize start, jsize length, jfloat* out) {
            region<FakeFloatArray>(array, start, length, out);
        };
        f.ExceptionCheck = [](JNIEnv*) -> jboolean { return gPendingException ? JNI_TRUE : JNI_FALSE; };
        f.ExceptionClear = [](JNIEnv*) { gPendingException = false; };
        return f;
    }();
    static JNIEnv env{&functions};
    return &env;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Covers both sides of each limit. Id 7 at 0, 0 goes through, so neither a high id nor the corner
// counts as missing, while id -1, a NaN x and an infinite y are each dropped. Infinity is logged
// with the same "not a number" text as NaN.
TEST(JniTouches, a_single_touch_reaches_the_game_unless_its_id_or_place_is_impossible) {
    struct Case {
        jint id;
        float x, y;
        const char* logged;  // null: the touch goes through
    };
    const Case cases[] = {
        {0, 640, 360, nullptr},         {7, 0, 0, nullptr},
        {-1, 640, 360, "negative id"},  {0, kNaN, 360, "not a number"},
        {0, 640, -kInfinity, "not a number"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const std::optional<android_host::TouchBatch> batch = android_host::singleTouch("nativeTouchesBegin", c.id, c.x, c.y);
        if (c.logged == nullptr) {
            // An ASSERT and not an EXPECT, because the next lines dereference the optional, which
            // must not happen when it is empty.
            ASSERT_TRUE(batch);
            EXPECT_EQ(batch->ids, std::vector<int>{c.id});
            EXPECT_EQ(batch->xs, std::vector<float>{c.x});
            EXPECT_EQ(log.lines().size(), 0u);
        } else {
            EXPECT_FALSE(batch);
            EXPECT_TRUE(log.contains(c.logged)) << log.dump();
            EXPECT_TRUE(log.contains("nativeTouchesBegin"));
        }
    }
}

TEST(JniTouches, touch_arrays_reach_the_game_only_whole_and_matching) {
    FakeIntArray two{{0, 1}}, one{{0}}, negative{{0, -2}}, eleven{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, none{};
    FakeFloatArray xs{{10, 20}}, ys{{30, 40}}, shortXs{{10}}, nanYs{{30, kNaN}}, elevenXs{}, noneXs{};
    // Eleven coordinates to match the eleven ids, so the case fails on the number of touches and
    // not on differing lengths.
    elevenXs.values.assign(11, 5.0f);
    // Has to come before the first touchArrays call, since the fake GetArrayLength looks each
    // array up here to learn its kind.
    gIntArrays = {&two, &one, &negative, &eleven, &none};
    auto ints = [](FakeIntArray& a) { return reinterpret_cast<jintArray>(&a); };
    auto floats = [](FakeFloatArray& a) { return reinterpret_cast<jfloatArray>(&a); };
    JNIEnv* env = fakeEnvironment();

    {
        const auto batch = android_host::touchArrays(env, "nativeTouchesMove", ints(two), floats(xs), floats(ys));
        ASSERT_TRUE(batch);
        EXPECT_EQ(batch->count(), 2);
        EXPECT_EQ(batch->ids, (std::vector<int>{0, 1}));
        EXPECT_EQ(batch->ys, (std::vector<float>{30, 40}));
    }
    struct Case {
        const char* what;
        jintArray ids;
        jfloatArray xs;
        jfloatArray ys;
        const char* logged;
    };
    // Each row breaks one thing and keeps the rest valid, so the logged text shows which check
    // refused it. The positions in the messages count from 0: ids {0, -2} are refused for touch 1.
    const Case cases[] = {
        {"no ids", nullptr, floats(xs), floats(ys), "no id array"},
        {"no xs", ints(two), nullptr, floats(ys), "no x array"},
        {"no ys", ints(two), floats(xs), nullptr, "no y array"},
        {"fewer xs than ids", ints(two), floats(shortXs), floats(ys), "2 ids but 1 x and 2 y"},
        {"more ids than xs", ints(one), floats(xs), floats(ys), "1 ids but 2 x and 2 y"},
        {"an empty event", ints(none), floats(noneXs), floats(noneXs), "0 touches in one event"},
        {"more fingers than a screen has", ints(eleven), floats(elevenXs), floats(elevenXs), "11 touches in one event"},
        {"a negative id", ints(negative), floats(xs), floats(ys), "touch 1 has the negative id -2"},
        {"a coordinate that is no number", ints(two), floats(xs), floats(nanYs), "touch 1 (id 1) is at a coordinate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        EXPECT_FALSE(android_host::touchArrays(env, "nativeTouchesCancel", c.ids, c.xs, c.ys));
        EXPECT_TRUE(log.contains(c.logged)) << log.dump();
        // Exactly one mention of the calling native's name, so a drop that logged nothing, or
        // logged a second line naming it, would fail.
        EXPECT_EQ(log.count("nativeTouchesCancel"), 1u) << log.dump();
        // A read past an array would have raised this flag, so mismatched lengths must not leave
        // an exception behind. Nothing resets the flag between the rows; one left over would show
        // up in the following rows too.
        EXPECT_FALSE(gPendingException);
    }
}

}  // namespace
