// The adverts facade the screens call: every request is ignored until an advert provider has been registered.
#pragma once

class AdsInterface {
public:
    static AdsInterface* sharedAdsInterface();

    // Starts "MopUb" or "AdMob" on the host. Any name opens the facade, even one the host was never told
    // to start, so later requests still reach the host. A second registration only logs.
    void registerAds(const char* providerName);
    void showBannerAds(int left, int top, int width, int height, const char* unitId);
    void SetAdsPosition(int left, int top, int width, int height);
    void showInterstitialAds(const char* unitId);
    void SetAdsVisibility(bool visible);
    void removeAds();
    // Disables adverts on the host; the facade stays open.
    void unRegisterAds();

    bool isRegistered() const { return registered_; }
    // Closes the facade again; for tests (the game never unregisters for good).
    void resetForTests() { registered_ = false; }

private:
    AdsInterface() = default;

    bool registered_ = false;
};
