// The advert bridge: each request becomes one call on the host's advert class.
#pragma once

namespace QIMIntegratedAds {

// Stateless. Provider codes: 0 "MopUb", 1 "AdMob".
class QimIntegratedAds {
public:
    // Created on first use and never destroyed.
    static QimIntegratedAds* adsEngine();

    void initAds(unsigned provider);
    // Left, top, width and height in device pixels from the screen's top-left corner, then the unit id.
    void showBannerAds(unsigned left, unsigned top, unsigned width, unsigned height, const char* unitId);
    void SetAdsPosition(unsigned left, unsigned top, unsigned width, unsigned height);
    // The host picks the interstitial: the unit id is not passed on.
    void showInterstitialAds(const char* unitId);
    void SetAdsVisibility(bool visible);
    void removeAds();
    void disableAds();

private:
    QimIntegratedAds() = default;
};

}  // namespace QIMIntegratedAds
