// Benchmark: a launch's configuration reading, five numbered files and the override file.
#include <android/log.h>
#include <benchmark/benchmark.h>

#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "engine/base/log.h"
#include "engine/io/file_utils.h"

namespace {

const char* const kFixtures = BJ_SOURCE_DIR "/bench/bridges/fixtures";

void BM_ParseFiveConfigFilesAndTheOverride(benchmark::State& state) {
    // The log lines of a read are not what is measured here.
    engine::initLogging();
    __android_log_set_minimum_priority(ANDROID_LOG_SILENT);
    engine::FileUtils::shared().setAssetsRoot(std::string(kFixtures) + "/assets");
    qim::ConfigurationManager* config = qim::ConfigurationManager::sharedConfigurationManager();
    for (auto _ : state) {
        config->restoreDefaults();
        config->setSDCardPath((std::string(kFixtures) + "/storage").c_str());
        config->setApplicationName("Bench");
        benchmark::DoNotOptimize(config->parseConfigFile());
        config->overrideQIMConfig();
        benchmark::DoNotOptimize(config->splashTimeout());
    }
    if (config->splashTimeout() != 9 || config->enableAds()) {
        state.SkipWithError("the override file was not applied");
    }
    __android_log_set_minimum_priority(ANDROID_LOG_DEBUG);
}
BENCHMARK(BM_ParseFiveConfigFilesAndTheOverride)->Unit(benchmark::kMicrosecond);

}  // namespace
