// Fuzz target: any bytes as a configuration file, through the engine's SAX parser into the configuration manager.
#include <android/log.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "engine/base/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every rejected document logs a line; at fuzzing speed that is only noise.
    engine::initLogging();
    __android_log_set_minimum_priority(ANDROID_LOG_SILENT);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qim::ConfigurationManager* config = qim::ConfigurationManager::sharedConfigurationManager();
    config->restoreDefaults();
    config->applyConfigBuffer(reinterpret_cast<const char*>(data), size, "fuzz/01config.xml");
    // Every getter must give a usable value whatever the document said.
    volatile std::size_t sink = std::strlen(config->getAdSDK());
    const char* splashPath = config->getCustomSplashPath();
    if (splashPath != nullptr) sink = sink + std::strlen(splashPath);
    sink = sink + static_cast<std::size_t>(config->splashTimeout()) + config->enableAds() + config->enableSplashScreen() +
           config->ifHandsetEnabled();
    (void)sink;
    return 0;
}
