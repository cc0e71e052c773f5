// Touch events from the host's renderer, checked and copied out of Java arrays before they reach the game.
#pragma once

#include <jni.h>

#include <optional>
#include <vector>

namespace android_host {

// One touch event: as many ids as coordinates, each coordinate finite, in surface pixels.
struct TouchBatch {
    std::vector<int> ids;
    std::vector<float> xs;
    std::vector<float> ys;
    int count() const { return static_cast<int>(ids.size()); }
};

// More fingers than this in one event is not a real screen: the event is dropped.
inline constexpr int kMaxTouchesPerEvent = 10;

// A single touch (nativeTouchesBegin / nativeTouchesEnd). Empty, after a log line naming `native`,
// for a negative id or a coordinate that is NaN or infinite.
std::optional<TouchBatch> singleTouch(const char* native, jint id, jfloat x, jfloat y);

// A touch array triple (nativeTouchesMove / nativeTouchesCancel). Empty, after a log line naming
// `native`, for a null array, arrays of different lengths, an empty or over-long event, a negative
// id or a coordinate that is not finite. The arrays are copied with bounds checked by the VM.
std::optional<TouchBatch> touchArrays(JNIEnv* env, const char* native, jintArray ids, jfloatArray xs,
                                      jfloatArray ys);

}  // namespace android_host
