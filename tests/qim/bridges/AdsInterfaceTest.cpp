// The adverts facade: nothing reaches the host before registration, and each request arrives as one host call.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/AdsInterface.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/RecordingHost.h"

namespace {

// Plays short scripts of calls against the shared adverts facade and compares the complete,
// ordered list of host calls each one leaves behind. The facade and the recording host both
// outlive a single script, so both are reset before each one; otherwise an earlier registration
// would open the facade for the next script. Two further tests look at what registration logs and
// at a null provider name.
struct AdsScenario {
    const char* description;
    std::function<void(AdsInterface&)> play;
    std::vector<std::string> expectedHostCalls;
};

class AdsFacade : public ::testing::Test {
protected:
    void SetUp() override { startFresh(); }
    // The facade is a shared object, so a registration left in it would carry over into whatever
    // test runs next in this process.
    void TearDown() override { ads().resetForTests(); }

    static AdsInterface& ads() { return *AdsInterface::sharedAdsInterface(); }
    // Clears both the list of recorded calls and the facade's registration; clearing the list
    // alone would leave the "before registration" script starting from an open facade.
    static void startFresh() {
        recording_host::reset();
        ads().resetForTests();
    }

    engine::testing::HeadlessEngine engine_;
};

TEST_F(AdsFacade, passes_each_request_only_once_registered_and_in_the_hosts_terms) {
    // Each script starts unregistered and states its whole list, so an extra call fails as surely
    // as a missing one. The provider name is matched by case: "AdMob" gives initAdsJNI(1), while
    // "admob" gives no start call, though removeAds still gets through afterwards.
    const std::vector<AdsScenario> scenarios = {
        {"requests before registration reach nobody",
         [](AdsInterface& a) {
             a.showBannerAds(0, 0, 320, 50, "0123456789abcdef");
             a.SetAdsPosition(1, 2, 3, 4);
             a.showInterstitialAds("interstitial");
             a.SetAdsVisibility(true);
             a.removeAds();
             a.unRegisterAds();
         },
         {}},
        {"AdMob starts provider 1", [](AdsInterface& a) { a.registerAds("AdMob"); }, {"initAdsJNI(1)"}},
        {"MopUb starts provider 0", [](AdsInterface& a) { a.registerAds("MopUb"); }, {"initAdsJNI(0)"}},
        {"a second registration starts nothing",
         [](AdsInterface& a) {
             a.registerAds("AdMob");
             a.registerAds("MopUb");
         },
         {"initAdsJNI(1)"}},
        {"an unknown provider starts nothing, yet opens the facade",
         [](AdsInterface& a) {
             a.registerAds("admob");
             a.removeAds();
         },
         {"removeAdsJNI()"}},
        {"the banner passes its rectangle in order, then its unit id",
         [](AdsInterface& a) {
             a.registerAds("MopUb");
             a.showBannerAds(12, 640, 468, 60, "0123456789abcdef");
             a.SetAdsVisibility(true);
             a.SetAdsVisibility(false);
         },
         {"initAdsJNI(0)", "showBannerAdsJNI(12,640,468,60,\"0123456789abcdef\")", "SetAdsVisibilityJNI(true)",
          "SetAdsVisibilityJNI(false)"}},
        {"the interstitial's unit id stays behind",
         [](AdsInterface& a) {
             a.registerAds("MopUb");
             a.showInterstitialAds("ca0123456789abcdefghijklmnopqrstuv");
         },
         {"initAdsJNI(0)", "showInterstitialAdsJNI()"}},
        {"unregistering disables adverts but leaves the facade open",
         [](AdsInterface& a) {
             a.registerAds("AdMob");
             a.unRegisterAds();
             a.showInterstitialAds("ca0123456789abcdefghijklmnopqrstuv");
             a.SetAdsPosition(5, 6, 7, 8);
         },
         {"initAdsJNI(1)", "disableAdsJNI()", "showInterstitialAdsJNI()", "SetAdsPositionJNI(5,6,7,8)"}},
    };
    for (const AdsScenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.description);
        // SetUp has prepared only the first scenario; the later ones depend on this reset.
        startFresh();
        scenario.play(ads());
        EXPECT_EQ(recording_host::host().calls, scenario.expectedHostCalls);
    }
}

// Both names get a "Register Ads of" line, but only the first gets an "Ads Registered of" line,
// since the second call finds the facade already registered. That second line spells the provider
// in lower case, unlike the argument.
TEST_F(AdsFacade, logs_every_registration_but_the_provider_start_only_once) {
    ads().registerAds("AdMob");
    ads().registerAds("MopUb");
    const engine::LogCapture& log = engine_.log();
    EXPECT_EQ(log.count("Register Ads of AdMob "), 1u) << log.dump();
    EXPECT_EQ(log.count("Register Ads of MopUb "), 1u) << log.dump();
    EXPECT_EQ(log.count("Ads Registered of admob"), 1u) << log.dump();
    EXPECT_FALSE(log.contains("Ads Registered of MopUb")) << log.dump();
}

// The null name starts no provider but still opens the facade, as "admob" does in the table:
// removeAds is the one call that arrives.
TEST_F(AdsFacade, a_null_provider_name_is_treated_as_unknown) {
    ads().registerAds(nullptr);
    ads().removeAds();
    EXPECT_EQ(recording_host::host().calls, std::vector<std::string>{"removeAdsJNI()"});
}

}  // namespace
