// The lifecycle natives of the host's vosk/qim/startupproject/StartUpProject: window focus, screen state and the handset switch, into the game's front door.
#include <jni.h>

#include "game/app/GameFrontDoor.h"

// The window gained or lost focus: at the next frame the music comes back (when the screen is on and
// unlocked) and, over the table, the pause popup opens.
extern "C" JNIEXPORT void JNICALL Java_vosk_qim_startupproject_StartUpProject_OnWindowsFocusChanged(JNIEnv*, jclass) {
    game_app::windowFocusChanged();
}

extern "C" JNIEXPORT void JNICALL Java_vosk_qim_startupproject_StartUpProject_isScreenOnAndUnlocked(JNIEnv*, jclass,
                                                                                                    jboolean flag) {
    game_app::screenOnAndUnlocked(flag != JNI_FALSE);
}

// Handset mode is the configuration's alone; the host's switch is passed on and changes nothing.
extern "C" JNIEXPORT void JNICALL Java_vosk_qim_startupproject_StartUpProject_SetHandsetEnabled(JNIEnv*, jclass,
                                                                                                jboolean flag) {
    game_app::handsetEnabled(flag != JNI_FALSE);
}
