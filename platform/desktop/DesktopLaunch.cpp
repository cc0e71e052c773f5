// The desktop start-up sequence and the background / foreground handling of the window.
#include "platform/desktop/DesktopLaunch.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <SDL.h>

#include "QIMExtensions/QIMCommon/AdsInterface.h"
#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "QIMExtensions/QIMCommon/QIMKeyPadHelper.h"
#include "QIMExtensions/QIMCommon/QimJniHelper.h"
#include "QIMExtensions/QIMCommon/TargetResourceUtil.h"
#include "QIMExtensions/QIMCommon/Textbox/TextCache.h"
#include "engine-additions/engine_additions.h"
#include "engine-additions/language_prefix.h"
#include "engine/audio/sound_engine.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/director/view_metrics.h"
#include "engine/io/file_utils.h"
#include "engine/scene/scene.h"

namespace desktop_host {

namespace {

constexpr const char* kLogTag = "desktop.Launch";
constexpr int kEnglish = 0;

// The language folders the game knows, by its language value.
constexpr const char* kLanguagePrefixes[] = {"EN", "ZH", "FR", "IT", "DE", "ES", "RU"};
constexpr int kLanguageCount = int(sizeof kLanguagePrefixes / sizeof kLanguagePrefixes[0]);

// Sets the language folder for `value` and tells whether that folder is there: its "test.lang"
// must be readable and not empty. The prefix keeps the new value either way; the caller falls back.
bool setLanguageType(int value) {
    if (value < 0 || value >= kLanguageCount) return false;
    engine::setLanguagePrefix(kLanguagePrefixes[value]);
    const std::string probe = std::string("Localization/") + kLanguagePrefixes[value] + "/test.lang";
    engine::FileUtils& files = engine::FileUtils::shared();
    if (!files.isFileExist(probe)) return false;
    const auto text = files.readFile(probe);
    return text && !text->empty();
}

}  // namespace

bool looksLikeAssetsFolder(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code typeError;
        if (entry->is_directory(typeError) && entry->path().filename().string().rfind("Resource", 0) == 0) return true;
    }
    return false;
}

std::string defaultAssetsFolder() {
    std::vector<std::string> candidates;
    if (char* base = SDL_GetBasePath()) {
        candidates.push_back(std::string(base) + "assets");
        SDL_free(base);
    }
    candidates.emplace_back("assets");
#ifdef BJ_DESKTOP_SOURCE_ASSETS
    candidates.emplace_back(BJ_DESKTOP_SOURCE_ASSETS);
#endif
    for (const std::string& candidate : candidates) {
        if (looksLikeAssetsFolder(candidate)) return candidate;
    }
    return {};
}

int languageValueForLocale(const char* languageCode) {
    if (languageCode == nullptr || std::strlen(languageCode) < 2) return -1;
    const char upper[3] = {char(std::toupper(static_cast<unsigned char>(languageCode[0]))),
                           char(std::toupper(static_cast<unsigned char>(languageCode[1]))), '\0'};
    // "en", "en_GB" and "en-US" all name English; "eng" is not a two-letter code.
    if (languageCode[2] != '\0' && languageCode[2] != '_' && languageCode[2] != '-') return -1;
    for (int value = 0; value < kLanguageCount; ++value) {
        if (std::strcmp(upper, kLanguagePrefixes[value]) == 0) return value;
    }
    return -1;
}

int desktopLanguageValue() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return kEnglish;
    const int value = languageValueForLocale(locales[0].language);
    SDL_free(locales);
    return value;
}

bool launchGame(const std::string& assetsFolder, int framePixelWidth, int framePixelHeight) {
    engine::initLogging();
    engine::installEngineAdditions();
    QIMKeyPadHelper::InstallKeyMapper();
    engine::FileUtils::shared().setAssetsRoot(assetsFolder);
    engine::logDebug(kLogTag, "Assets folder %s", assetsFolder.c_str());

    engine::ViewMetrics& view = engine::ViewMetrics::shared();
    view.setFrameSize(float(framePixelWidth), float(framePixelHeight));
    view.setAttached(true);

    // The resource folder first: everything after reads from it.
    ResourceData* selected = TargetResourceUtil::sharedTargetResUtil()->getSelectedResourceData();
    if (selected == nullptr) {
        engine::logDebug(kLogTag, "No Resource folder under %s could be chosen; reading from the top of the assets",
                         assetsFolder.c_str());
    } else {
        engine::logDebug(kLogTag, "Resource folder %s, design resolution %.0fx%.0f", selected->getFolderName(),
                         double(selected->getLayoutWidth()), double(selected->getLayoutHeight()));
    }

    qim::ConfigurationManager* config = qim::ConfigurationManager::sharedConfigurationManager();
    config->parseConfigFile();
    HandSet::mEnabled = config->ifHandsetEnabled();
    if (HandSet::mEnabled) QIMKeyPadHelper::ReadHandSetValues();

    if (!setLanguageType(desktopLanguageValue())) setLanguageType(kEnglish);
    engine::logDebug(kLogTag, "Language folder %s", engine::getLanguagePrefix().c_str());

    engine::SoundEngine& sound = engine::SoundEngine::shared();
    sound.setEffectsVolume(1.0f);
    sound.setBackgroundMusicVolume(1.0f);
    engine::Director::shared().setAnimationInterval(1.0 / 60);
    if (config->enableAds()) AdsInterface::sharedAdsInterface()->registerAds(config->getAdSDK());

    QimJniHelper::QimJniHelper::startupEngine()->GetConfigurationData();
    config->overrideQIMConfig();

    qim::TextCache::sharedTextCache()->CacheTextFromFile();

    showFirstScreen();
    return selected != nullptr;
}

void enterBackground() {
    engine::Director& director = engine::Director::shared();
    director.stopAnimation();
    engine::SoundEngine& sound = engine::SoundEngine::shared();
    sound.pauseAllEffects();
    sound.pauseBackgroundMusic();
    // The table's touch handlers stay registered: the phone drops them here because the focus notice
    // after a resume opens the pause popup, whose closing registers them anew. The desktop has no
    // pause popup yet, so dropping them would leave the table deaf after the window comes back.
}

void enterForeground() {
    engine::Director::shared().startAnimation();
    engine::SoundEngine& sound = engine::SoundEngine::shared();
    sound.resumeAllEffects();
    sound.resumeBackgroundMusic();
}

}  // namespace desktop_host
