// The adverts facade: the registered flag decides whether a request goes on to the bridge.
#include "QIMExtensions/QIMCommon/AdsInterface.h"

#include <cstring>

#include "QIMExtensions/QIMCommon/QimIntegratedAds.h"
#include "engine/base/log.h"

namespace {

// Passes the game's advert calls to the bridge once registerAds has set registered_; until then
// each request returns without reaching it. The first registerAds call picks the provider by exact
// name, and later calls only log. unRegisterAds disables adverts on the bridge but leaves
// registered_ set, so requests still go through afterwards and a new registerAds call does not
// initialise again.
constexpr const char* kLogTag = "AdsInterface";

QIMIntegratedAds::QimIntegratedAds* bridge() {
    return QIMIntegratedAds::QimIntegratedAds::adsEngine();
}

// The bridge takes unsigned numbers; the game's ints arrive there with their bits unchanged.
unsigned asBridgeNumber(int value) {
    // The conversion is defined for negative values too: with a 32-bit int, a left of -1 goes over
    // as 4294967295.
    return static_cast<unsigned>(value);
}

}  // namespace

AdsInterface* AdsInterface::sharedAdsInterface() {
    static AdsInterface instance;
    return &instance;
}

void AdsInterface::registerAds(const char* providerName) {
    // Both the %s in the log line and strcmp need a real string, so null becomes an empty name,
    // which matches no provider.
    const char* name = providerName != nullptr ? providerName : "";
    engine::logDebug(kLogTag, "Register Ads of %s ", name);
    if (registered_) {
        return;
    }
    if (std::strcmp(name, "MopUb") == 0) {
        engine::logDebug(kLogTag, "Ads Registered of MopUb");
        bridge()->initAds(0);
    } else if (std::strcmp(name, "AdMob") == 0) {
        engine::logDebug(kLogTag, "Ads Registered of admob");
        bridge()->initAds(1);
    }
    // Set after initAds, so isRegistered() turns true once the provider has been told to start.
    registered_ = true;
}

void AdsInterface::showBannerAds(int left, int top, int width, int height, const char* unitId) {
    if (registered_) {
        bridge()->showBannerAds(asBridgeNumber(left), asBridgeNumber(top), asBridgeNumber(width),
                                asBridgeNumber(height), unitId);
    }
}

void AdsInterface::SetAdsPosition(int left, int top, int width, int height) {
    if (registered_) {
        bridge()->SetAdsPosition(asBridgeNumber(left), asBridgeNumber(top), asBridgeNumber(width),
                                 asBridgeNumber(height));
    }
}

void AdsInterface::showInterstitialAds(const char* unitId) {
    if (registered_) {
        bridge()->showInterstitialAds(unitId);
    }
}

void AdsInterface::SetAdsVisibility(bool visible) {
    if (registered_) {
        bridge()->SetAdsVisibility(visible);
    }
}

void AdsInterface::removeAds() {
    if (registered_) {
        bridge()->removeAds();
    }
}

void AdsInterface::unRegisterAds() {
    if (registered_) {
        bridge()->disableAds();
    }
}
