// The advert bridge: a thin pass-through to the host functions.
#include "QIMExtensions/QIMCommon/QimIntegratedAds.h"

#include "QIMExtensions/QIMCommon/QimHostFunctions.h"

namespace QIMIntegratedAds {

// Forwards each advert request to the matching host function, unchanged except for the
// interstitial's unit id. The class holds no state, so the single object serves only as something
// to call through.
QimIntegratedAds* QimIntegratedAds::adsEngine() {
    // The static initialiser runs once even when threads race for the first call, and without a
    // delete the pointer stays valid through shutdown.
    static QimIntegratedAds* const engine = new QimIntegratedAds();
    return engine;
}

void QimIntegratedAds::initAds(unsigned provider) {
    initAdsJNI(provider);
}

void QimIntegratedAds::showBannerAds(unsigned left, unsigned top, unsigned width, unsigned height,
                                     const char* unitId) {
    showBannerAdsJNI(left, top, width, height, unitId);
}

void QimIntegratedAds::SetAdsPosition(unsigned left, unsigned top, unsigned width, unsigned height) {
    SetAdsPositionJNI(left, top, width, height);
}

// The parameter stays unnamed because nothing reads it, so null is fine here.
void QimIntegratedAds::showInterstitialAds(const char*) {
    showInterstitialAdsJNI();
}

void QimIntegratedAds::SetAdsVisibility(bool visible) {
    SetAdsVisibilityJNI(visible);
}

void QimIntegratedAds::removeAds() {
    removeAdsJNI();
}

void QimIntegratedAds::disableAds() {
    disableAdsJNI();
}

}  // namespace QIMIntegratedAds
