// Fuzz target: any bytes as a configuration file, through the engine's SAX parser into the configuration manager, as a numbered file and as the override file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "fuzz/support/QuietLog.h"

namespace {

// Everything the files can change, as one comparable value.
std::string settingsOf(qim::ConfigurationManager& config) {
    const char* splashPath = config.getCustomSplashPath();
    return std::string(config.enableAds() ? "ads " : "- ") + config.getAdSDK() + " " +
           (config.enableSplashScreen() ? "splash " : "- ") + std::to_string(config.splashTimeout()) + " " +
           (splashPath != nullptr ? splashPath : "(none)") + " " + (config.ifHandsetEnabled() ? "handset" : "-");
}

// What the numbered files left before the override file is read: every switch away from its default.
constexpr char kBeforeOverride[] =
    R"(<c><ads support="on"/><ads-sdk name="AdMob"/><splash support="on"/><splash-timeout timeout="4"/>)"
    R"(<splash-path path="Sprites/logo.png"/><handset support="on"/></c>)";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzzsupport::startQuietLog(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qim::ConfigurationManager* config = qim::ConfigurationManager::sharedConfigurationManager();
    const char* text = reinterpret_cast<const char*>(data);

    // As a numbered file: whatever it sets before a fault stands; every getter must still give a usable value.
    config->restoreDefaults();
    config->applyConfigBuffer(text, size, "fuzz/01config.xml");
    volatile std::size_t sink = settingsOf(*config).size();
    (void)sink;

    // As the override file: a document that is not well formed must change nothing at all.
    config->restoreDefaults();
    if (!config->applyConfigBuffer(kBeforeOverride, sizeof kBeforeOverride - 1, "fuzz/base.xml")) __builtin_trap();
    const std::string before = settingsOf(*config);
    if (!config->applyOverrideBuffer(text, size, "fuzz/BlackjackConfig.xml") && settingsOf(*config) != before) {
        __builtin_trap();
    }
    return 0;
}
