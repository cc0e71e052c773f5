// The game's switches (adverts, splash screen, handset mode) read from the numbered configuration files and the override file.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

#include "engine/io/sax_parser.h"

namespace qim {

// Settings are applied element by element in document order, across every file, so a later file (and
// the override file on external storage) overrides an earlier one. Only start tags act:
//   <ads support="on|off"/>            adverts on or off
//   <ads-sdk name="AdMob"/>            the provider, only while adverts are on at that point
//   <splash support="on|off"/>         the splash screen on or off
//   <splash-timeout timeout="5"/>      seconds, only while the splash is on at that point
//   <splash-path path="..."/>          a custom splash picture, only while the splash is on
//   <handset support="on|off"/>        remote control / game pad navigation
// Any other element or attribute value is skipped silently, as hand-edited files expect.
class ConfigurationManager : public engine::SaxDelegate {
public:
    static ConfigurationManager* sharedConfigurationManager();

    // Reads 01config.xml, 02config.xml, … from the resource folder until the first file that is missing
    // or broken (what a broken file set before its fault stands); the same bounds as the override file. False only when the XML parser
    // cannot be set up. Switches the missing-file popup off for the rest of the run.
    bool parseConfigFile();

    // Reads "<storage path>/<application name>Config.xml" from the file system. The file is outside
    // input (user-writable storage): it is read with the engine's safe XML options and the configuration's
    // bounds (64 KiB, 16 attributes per element), and a missing, broken, huge or hostile file changes
    // nothing at all and is logged. Without an absolute storage path, or with an application name holding
    // a "/", no file is read at all (a path built from them would lie outside the storage folder).
    void overrideQIMConfig();
    // The override file's path as built from the host's storage path and application name.
    std::string overrideFilePath() const;

    // Applies one document from memory, as parseConfigFile does for each file; true when it was well
    // formed. For tools and the fuzz target.
    bool applyConfigBuffer(const char* data, std::size_t length, const std::string& sourceName);
    // Applies one document from memory as the override file is applied: all of it when it is well
    // formed (true), none of it otherwise (false). For the fuzz target.
    bool applyOverrideBuffer(const char* data, std::size_t length, const std::string& sourceName);

    bool enableAds() const { return switches_.adsEnabled; }
    // The provider; an empty name becomes "MopUb", the default provider, when first asked for.
    const char* getAdSDK();
    bool enableSplashScreen() const { return switches_.splashEnabled; }
    bool enableGameLoadingScreen() const { return true; }
    bool ifHandsetEnabled() const { return switches_.handsetEnabled; }
    int splashTimeout() const { return switches_.splashTimeoutSeconds; }
    // Null while no custom picture is configured.
    const char* getCustomSplashPath() const;

    // The host's start-up data, copied (a null text is logged and leaves the value as it was). The setters
    // may be called from any thread: a host that answers from several at once is serialised here. The
    // getters hand out the stored text itself and are for the game's own thread.
    void setVersionNumber(const char* versionNumber);
    const char* getVersionNumber() const { return versionNumber_.c_str(); }
    void setSDCardPath(const char* path);
    const char* getSDCardPath() const { return sdCardPath_.c_str(); }
    void setApplicationName(const char* name);
    const char* getApplicationName() const { return applicationName_.c_str(); }

    // The value of the first attribute called `name` in a SAX attribute list (name/value pairs ended by
    // a null or empty name), or null when there is none or the list itself is missing.
    static const char* lookup(const char* name, const char** attributes);

    void startElement(void* context, const char* name, const char** attributes) override;
    void endElement(void* context, const char* name) override;
    void textHandler(void* context, const char* text, int length) override;

    // Every setting back to a fresh start; for tests and for a host that restarts the library.
    void restoreDefaults();

private:
    // Everything the configuration files can change, kept together so a failed override can be undone.
    struct Switches {
        bool adsEnabled = false;
        std::string adSdkName;
        bool splashEnabled = false;
        int splashTimeoutSeconds = 3;
        std::string customSplashPath;
        bool handsetEnabled = false;
    };

    // Runs `parse` with a parser delegating to this object; when it fails, every switch goes back to what
    // it was before. The parser's reason for failing lands in `error`.
    bool applyWholeOrNothing(const std::function<bool(engine::SaxParser&)>& parse, std::string& error);

    Switches switches_;
    // Guards the three host texts below against setters racing each other.
    mutable std::mutex hostTextMutex_;
    std::string versionNumber_;
    std::string sdCardPath_;
    std::string applicationName_;
};

}  // namespace qim
