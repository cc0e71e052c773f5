// Reading the configuration files: each start tag switches one setting, in document order, across all files.
#include "QIMExtensions/QIMCommon/ConfigurationManager.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"
#include "engine/io/file_utils.h"

namespace qim {
namespace {

constexpr const char* kLogTag = "qim.ConfigurationManager";

// A real configuration file is a few hundred bytes of one-attribute elements. These bounds leave it
// ample room and keep a hostile file on user storage from costing more than a moment of the launch.
constexpr engine::SaxLimits kConfigurationLimits{.maxBytes = 64 * 1024, .maxAttributesPerElement = 16};

bool equals(const char* text, const char* expected) {
    return text != nullptr && std::strcmp(text, expected) == 0;
}

// "on" and "off" switch; any other value (or none) leaves the setting as it was.
void applySupport(const char* value, bool& setting) {
    if (equals(value, "on")) {
        setting = true;
    } else if (equals(value, "off")) {
        setting = false;
    }
}

// Decimal with atoi's reading (leading blanks, a sign, digits up to the first other character, 0 without
// digits), but an out-of-range number is clamped instead of overflowing.
int readSeconds(const char* text) {
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

ConfigurationManager* ConfigurationManager::sharedConfigurationManager() {
    static ConfigurationManager instance;
    return &instance;
}

bool ConfigurationManager::parseConfigFile() {
    engine::SaxParser parser;
    if (!parser.init("UTF-8")) {
        engine::logDebug(kLogTag, "The XML parser could not be set up; configuration files not read");
        return false;
    }
    parser.setDelegator(this);
    parser.setLimits(kConfigurationLimits);
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setPopupNotify(false);

    // The series has no fixed length: it ends at the first number without a file.
    for (int number = 1;; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "%02dconfig.xml", number);
        if (!files.isFileExist(name)) {
            engine::logDebug(kLogTag, "Read %d numbered configuration file(s)", number - 1);
            break;
        }
        if (!parser.parse(name)) {
            engine::logDebug(kLogTag, "Configuration file %s is broken (%s); the files after it are not read", name,
                             parser.lastError().c_str());
            break;
        }
    }
    return true;
}

std::string ConfigurationManager::overrideFilePath() const {
    std::lock_guard<std::mutex> lock(hostTextMutex_);
    return sdCardPath_ + "/" + applicationName_ + "Config.xml";
}

void ConfigurationManager::overrideQIMConfig() {
    const std::string path = overrideFilePath();
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setPopupNotify(false);
    // The file belongs in the host's storage folder and nowhere else: without a folder (or with a name
    // that would lead out of it) there is no override, rather than a file at the file-system root.
    {
        std::lock_guard<std::mutex> lock(hostTextMutex_);
        if (sdCardPath_.empty() || sdCardPath_[0] != '/') {
            engine::logDebug(kLogTag, "No storage folder from the host (\"%s\"); no override configuration file is read",
                             sdCardPath_.c_str());
            return;
        }
        if (applicationName_.find('/') != std::string::npos || applicationName_ == "." || applicationName_ == "..") {
            engine::logDebug(kLogTag, "Application name \"%s\" would lead out of the storage folder; no override "
                             "configuration file is read", applicationName_.c_str());
            return;
        }
    }
    if (!files.isFileExist(path)) {
        engine::logDebug(kLogTag, "No override configuration file at %s", path.c_str());
        return;
    }
    // The file lies on user-writable storage: all of it applies, or none of it.
    std::string error;
    if (!applyWholeOrNothing([&path](engine::SaxParser& parser) { return parser.parse(path); }, error)) {
        engine::logDebug(kLogTag, "Override configuration file %s ignored: %s", path.c_str(), error.c_str());
        return;
    }
    engine::logDebug(kLogTag, "Override configuration file %s applied", path.c_str());
}

bool ConfigurationManager::applyWholeOrNothing(const std::function<bool(engine::SaxParser&)>& parse,
                                               std::string& error) {
    engine::SaxParser parser;
    if (!parser.init("UTF-8")) {
        error = "the XML parser could not be set up";
        return false;
    }
    parser.setDelegator(this);
    parser.setLimits(kConfigurationLimits);
    const Switches before = switches_;
    if (!parse(parser)) {
        switches_ = before;
        error = parser.lastError();
        return false;
    }
    return true;
}

bool ConfigurationManager::applyConfigBuffer(const char* data, std::size_t length, const std::string& sourceName) {
    engine::SaxParser parser;
    if (!parser.init("UTF-8")) {
        return false;
    }
    parser.setDelegator(this);
    parser.setLimits(kConfigurationLimits);
    return parser.parse(data, length, sourceName);
}

bool ConfigurationManager::applyOverrideBuffer(const char* data, std::size_t length, const std::string& sourceName) {
    std::string error;
    return applyWholeOrNothing(
        [&](engine::SaxParser& parser) { return parser.parse(data, length, sourceName); }, error);
}

const char* ConfigurationManager::getAdSDK() {
    if (switches_.adSdkName.empty()) {
        switches_.adSdkName = "MopUb";
    }
    return switches_.adSdkName.c_str();
}

const char* ConfigurationManager::getCustomSplashPath() const {
    return switches_.customSplashPath.empty() ? nullptr : switches_.customSplashPath.c_str();
}

void ConfigurationManager::setVersionNumber(const char* versionNumber) {
    if (versionNumber == nullptr) {
        engine::logDebug(kLogTag, "setVersionNumber: no text given; version number unchanged");
        return;
    }
    std::lock_guard<std::mutex> lock(hostTextMutex_);
    versionNumber_ = versionNumber;
}

void ConfigurationManager::setSDCardPath(const char* path) {
    if (path == nullptr) {
        engine::logDebug(kLogTag, "setSDCardPath: no text given; storage path unchanged");
        return;
    }
    std::lock_guard<std::mutex> lock(hostTextMutex_);
    sdCardPath_ = path;
}

void ConfigurationManager::setApplicationName(const char* name) {
    if (name == nullptr) {
        engine::logDebug(kLogTag, "setApplicationName: no text given; application name unchanged");
        return;
    }
    std::lock_guard<std::mutex> lock(hostTextMutex_);
    applicationName_ = name;
}

const char* ConfigurationManager::lookup(const char* name, const char** attributes) {
    if (attributes == nullptr || name == nullptr) {
        return nullptr;
    }
    for (const char** pair = attributes; pair[0] != nullptr && pair[0][0] != '\0'; pair += 2) {
        if (std::strcmp(pair[0], name) == 0) {
            return pair[1];
        }
    }
    return nullptr;
}

void ConfigurationManager::startElement(void*, const char* name, const char** attributes) {
    if (name == nullptr) {
        return;
    }
    if (equals(name, "ads")) {
        applySupport(lookup("support", attributes), switches_.adsEnabled);
    } else if (equals(name, "ads-sdk")) {
        const char* provider = lookup("name", attributes);
        if (switches_.adsEnabled && provider != nullptr) {
            switches_.adSdkName = provider;
        }
    } else if (equals(name, "splash")) {
        applySupport(lookup("support", attributes), switches_.splashEnabled);
    } else if (equals(name, "splash-timeout")) {
        const char* timeout = lookup("timeout", attributes);
        if (switches_.splashEnabled && timeout != nullptr) {
            switches_.splashTimeoutSeconds = readSeconds(timeout);
        }
    } else if (equals(name, "splash-path")) {
        const char* path = lookup("path", attributes);
        if (switches_.splashEnabled && path != nullptr) {
            switches_.customSplashPath = path;
        }
    } else if (equals(name, "handset")) {
        applySupport(lookup("support", attributes), switches_.handsetEnabled);
    }
}

// Nesting, end tags and text carry no settings.
void ConfigurationManager::endElement(void*, const char*) {}

void ConfigurationManager::textHandler(void*, const char*, int) {}

void ConfigurationManager::restoreDefaults() {
    switches_ = Switches{};
    std::lock_guard<std::mutex> lock(hostTextMutex_);
    versionNumber_.clear();
    sdCardPath_.clear();
    applicationName_.clear();
}

}  // namespace qim
