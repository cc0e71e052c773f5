// The native of the host's web view, vosk/qim/integratedwebview/QimWebView: the help page has loaded.
#include <jni.h>

#include "game/app/GameFrontDoor.h"

extern "C" JNIEXPORT void JNICALL Java_vosk_qim_integratedwebview_QimWebView_OnHelpInitialized(JNIEnv*, jclass) {
    game_app::helpPageReady();
}
