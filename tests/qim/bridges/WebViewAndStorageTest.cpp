// The web-view, configuration-data and stored-value bridges: each call reaches the host unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/CDataStorage.h"
#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "QIMExtensions/QIMCommon/QimJniHelper.h"
#include "QIMExtensions/QIMCommon/WebViewInterface.h"
#include "platform/headless/headless_engine.h"
#include "platform/headless/RecordingHost.h"

namespace {

// Drives three bridges against a recording host and compares the text of every call that arrives,
// arguments included. Data also flows back: values placed in the host's fields turn up in the
// shared configuration manager, and integers stored through the host can be read again. The host
// and the manager are both shared objects, so SetUp resets the two before each test and TearDown
// restores the manager's defaults for whichever test follows.
class HostBridges : public ::testing::Test {
protected:
    void SetUp() override {
        recording_host::reset();
        qim::ConfigurationManager::sharedConfigurationManager()->restoreDefaults();
    }
    void TearDown() override { qim::ConfigurationManager::sharedConfigurationManager()->restoreDefaults(); }

    static const std::vector<std::string>& hostCalls() { return recording_host::host().calls; }

    engine::testing::HeadlessEngine engine_;
};

// Scrolling and removing come first, before any initWebView, to show that the bridge keeps no
// open-or-closed state that would hold a call back.
TEST_F(HostBridges, web_view_calls_reach_the_host_even_without_an_open_view) {
    WebViewInterface* webView = WebViewInterface::sharedWebViewInterface();
    webView->scrollWebView(2);
    webView->removeWebView();
    webView->initWebView(140, 60, 1000, 600, "file:///android_asset/Resource1280x720/Localization/Text/EN/help.html");
    webView->scrollWebView(1);
    webView->removeWebView();
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{
                               "scrollWebViewJNI(2)",
                               "removeWebViewJNI()",
                               "initWebViewJNI(140,60,1000,600,\"file:///android_asset/Resource1280x720/Localization/"
                               "Text/EN/help.html\")",
                               "scrollWebViewJNI(1)",
                               "removeWebViewJNI()",
                           }));
}

// The request takes no arguments and returns nothing here; the answer lands in the configuration
// manager. The checks follow at once, without waiting, so the host has to deliver within the call.
TEST_F(HostBridges, configuration_data_arrives_in_the_configuration_before_the_request_returns) {
    recording_host::host().versionNumber = "4.0.2";
    recording_host::host().sdCardPath = "/mnt/sdcard";
    recording_host::host().applicationName = "Blackjack";
    QimJniHelper::QimJniHelper::startupEngine()->GetConfigurationData();

    const qim::ConfigurationManager* config = qim::ConfigurationManager::sharedConfigurationManager();
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"GetConfigurationDataJNI()"});
    EXPECT_STREQ(config->getVersionNumber(), "4.0.2");
    EXPECT_STREQ(config->getSDCardPath(), "/mnt/sdcard");
    EXPECT_STREQ(config->getApplicationName(), "Blackjack");
    // The path is the storage folder, a slash, the application name and "Config.xml" run together,
    // so it depends on two of the three delivered values.
    EXPECT_EQ(config->overrideFilePath(), "/mnt/sdcard/BlackjackConfig.xml");
}

// The default travels with the request: "credits" is asked for with 1000 but gives the stored
// 1250, while "never-stored" gives back its own 77. Even a key without a value costs a host call.
TEST_F(HostBridges, stored_integers_go_through_the_host_with_the_callers_default) {
    CDataStorage::setInteger("credits", 1250);
    EXPECT_EQ(CDataStorage::getInteger("credits", 1000), 1250);
    EXPECT_EQ(CDataStorage::getInteger("never-stored", 77), 77);
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"setIntJNI(\"credits\",1250)", "getIntJNI(\"credits\",1000)",
                                                     "getIntJNI(\"never-stored\",77)"}));
}

// The same text would also come back from a working store, so the unchanged value alone proves
// little; the empty call list is what shows that nothing went to the host.
TEST_F(HostBridges, strings_are_neither_stored_nor_fetched) {
    std::string value = "kept as it was";
    setString("name", value);
    EXPECT_EQ(value, "kept as it was");
    getString("name", value);
    EXPECT_EQ(value, "kept as it was");
    EXPECT_TRUE(hostCalls().empty());
}

}  // namespace
