// Checks the host's touch arguments: a malformed event is logged and dropped whole, so the game sees only touches a screen could make.
#include "platform/android/JniTouches.h"

#include <cmath>

#include "engine/base/log.h"
#include "platform/android/HostCallTags.h"

namespace android_host {
namespace {

// Turns raw touch arguments from Java into a TouchBatch, or into nothing when a check fails. Both
// entry points run the same per-touch test, on ids and coordinates; the array version first
// compares lengths, then copies the arrays, then tests the copies. One bad touch costs the whole
// event, so a caller gets either a complete batch or an empty optional, with a log line naming the
// native and the reason.
bool checkTouch(const char* native, int index, jint id, jfloat x, jfloat y) {
    if (id < 0) {
        engine::logDebug(kRendererTag, "%s: touch %d has the negative id %d; event dropped", native, index,
                         static_cast<int>(id));
        return false;
    }
    if (!std::isfinite(x) || !std::isfinite(y)) {
        engine::logDebug(kRendererTag, "%s: touch %d (id %d) is at a coordinate that is not a number; event dropped",
                         native, index, static_cast<int>(id));
        return false;
    }
    return true;
}

// The array's length, or -1 after a log line when there is no array.
jsize lengthOf(JNIEnv* env, const char* native, const char* what, jarray array) {
    if (array == nullptr) {
        engine::logDebug(kRendererTag, "%s: the host passed no %s array; event dropped", native, what);
        return -1;
    }
    return env->GetArrayLength(array);
}

}  // namespace

// Builds a batch of one; the touch is logged as index 0 because there is no array behind it.
std::optional<TouchBatch> singleTouch(const char* native, jint id, jfloat x, jfloat y) {
    if (!checkTouch(native, 0, id, x, y)) return std::nullopt;
    TouchBatch batch;
    batch.ids.push_back(static_cast<int>(id));
    batch.xs.push_back(x);
    batch.ys.push_back(y);
    return batch;
}

std::optional<TouchBatch> touchArrays(JNIEnv* env, const char* native, jintArray ids, jfloatArray xs,
                                      jfloatArray ys) {
    // All three lengths are taken before any is tested, so an event with two missing arrays logs
    // both of them.
    const jsize idCount = lengthOf(env, native, "id", ids);
    const jsize xCount = lengthOf(env, native, "x", xs);
    const jsize yCount = lengthOf(env, native, "y", ys);
    if (idCount < 0 || xCount < 0 || yCount < 0) return std::nullopt;
    if (idCount != xCount || idCount != yCount) {
        engine::logDebug(kRendererTag, "%s: %d ids but %d x and %d y coordinates; event dropped", native,
                         static_cast<int>(idCount), static_cast<int>(xCount), static_cast<int>(yCount));
        return std::nullopt;
    }
    // The upper bound is tested before anything is allocated, so the vectors below hold at most
    // kMaxTouchesPerEvent elements whatever length the host passes.
    if (idCount == 0 || idCount > kMaxTouchesPerEvent) {
        engine::logDebug(kRendererTag, "%s: %d touches in one event (1 to %d expected); event dropped", native,
                         static_cast<int>(idCount), kMaxTouchesPerEvent);
        return std::nullopt;
    }
    TouchBatch batch;
    const auto count = static_cast<std::size_t>(idCount);
    std::vector<jint> javaIds(count);
    batch.xs.resize(count);
    batch.ys.resize(count);
    // One count serves all three reads because the lengths were found equal above; with unequal
    // arrays a read could run past the end of the shorter one and raise an exception.
    env->GetIntArrayRegion(ids, 0, idCount, javaIds.data());
    env->GetFloatArrayRegion(xs, 0, idCount, batch.xs.data());
    env->GetFloatArrayRegion(ys, 0, idCount, batch.ys.data());
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        engine::logDebug(kRendererTag, "%s: the touch arrays could not be read; event dropped", native);
        return std::nullopt;
    }
    batch.ids.assign(javaIds.begin(), javaIds.end());
    // The copies are tested, not the Java arrays, so the values checked are the values returned
    // even if the host reuses its arrays.
    for (std::size_t i = 0; i < count; ++i) {
        if (!checkTouch(native, static_cast<int>(i), javaIds[i], batch.xs[i], batch.ys[i])) return std::nullopt;
    }
    return batch;
}

}  // namespace android_host
