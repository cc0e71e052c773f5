// The native of the host's advert class, vosk/qim/integratedads/QimIntegratedAds: the interstitial advert failed or was closed.
#include <jni.h>

#include "game/app/GameFrontDoor.h"

// The host calls this when the full-screen advert it was asked for could not be shown, or when the
// player closed it: either way the screen that asked (the splash) moves on at the next frame.
extern "C" JNIEXPORT void JNICALL Java_vosk_qim_integratedads_QimIntegratedAds_OnInterstitialAdFailed(JNIEnv*,
                                                                                                     jclass) {
    game_app::interstitialAdFailed();
}
