// The natives of the host's renderer, vosk/qim/engine/GameRenderer: surface, frames, pause and resume, keys and touches into the game's front door.
#include <jni.h>

#include <optional>

#include "engine/base/log.h"
#include "game/app/GameFrontDoor.h"
#include "platform/android/HostCallTags.h"
#include "platform/android/JniHostSetup.h"
#include "platform/android/JniTouches.h"

namespace {

using android_host::kRendererTag;
using android_host::TouchBatch;

// A surface side outside this is no screen the game can lay out on.
constexpr jint kMaxSurfaceSide = 16384;

using TouchEntry = void (*)(int, const int[], const float[], const float[]);

void deliver(const std::optional<TouchBatch>& batch, TouchEntry entry) {
    if (batch) entry(batch->count(), batch->ids.data(), batch->xs.data(), batch->ys.data());
}

}  // namespace

#define RENDERER_NATIVE(returns, name) \
    extern "C" JNIEXPORT returns JNICALL Java_vosk_qim_engine_GameRenderer_##name

RENDERER_NATIVE(void, nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) {
        engine::logDebug(kRendererTag, "nativeInit: a surface of %dx%d pixels cannot be drawn on; ignored",
                         static_cast<int>(width), static_cast<int>(height));
        return;
    }
    android_host::prepareHostOnce();
    game_app::surfaceCreated(static_cast<int>(width), static_cast<int>(height));
}

RENDERER_NATIVE(void, nativeRender)(JNIEnv*, jclass) {
    game_app::drawFrame();
}

RENDERER_NATIVE(void, nativeOnPause)(JNIEnv*, jclass) {
    game_app::pause();
}

RENDERER_NATIVE(void, nativeOnResume)(JNIEnv*, jclass) {
    game_app::resume();
}

// The platform's key codes as they come: 4 is back, 82 is menu, the rest go through the key map.
RENDERER_NATIVE(jboolean, nativeKeyDown)(JNIEnv*, jclass, jint keyCode) {
    return game_app::keyDown(static_cast<int>(keyCode)) ? JNI_TRUE : JNI_FALSE;
}

RENDERER_NATIVE(jboolean, nativeKeyUp)(JNIEnv*, jclass, jint keyCode) {
    return game_app::keyUp(static_cast<int>(keyCode)) ? JNI_TRUE : JNI_FALSE;
}

RENDERER_NATIVE(void, nativeTouchesBegin)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    deliver(android_host::singleTouch("nativeTouchesBegin", id, x, y), game_app::touchesBegin);
}

RENDERER_NATIVE(void, nativeTouchesEnd)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    deliver(android_host::singleTouch("nativeTouchesEnd", id, x, y), game_app::touchesEnd);
}

RENDERER_NATIVE(void, nativeTouchesMove)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    deliver(android_host::touchArrays(env, "nativeTouchesMove", ids, xs, ys), game_app::touchesMove);
}

RENDERER_NATIVE(void, nativeTouchesCancel)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    deliver(android_host::touchArrays(env, "nativeTouchesCancel", ids, xs, ys), game_app::touchesCancel);
}
