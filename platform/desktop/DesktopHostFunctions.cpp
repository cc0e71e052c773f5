// The desktop's answers to every host request: asset folders from disk, its own configuration data, adverts that fail, the window's web view, integers in a file.
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"
#include "QIMExtensions/QIMCommon/QimHostFunctions.h"
#include "QIMExtensions/QIMCommon/ResourceFolderOrder.h"
#include "engine/base/log.h"
#include "engine/director/view_metrics.h"
#include "engine/io/file_utils.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/StoredIntegerFile.h"
#include "platform/desktop/UserDataFolder.h"

namespace {

// Answers the game's host requests on the desktop, where there is no Java side. Configuration data
// and folder names are pushed into their receivers before the request returns, stored integers go
// through a file in the user data folder, and web-view requests go to whichever view is installed.
// A refused interstitial is only noted in a flag, which deliverHostNotices collects later and
// turns into the game's callback. The state shared by these functions is held in plain globals
// without locks, so they must stay on one thread.
constexpr const char* kLogTag = "desktop.Host";

// Lets null text from the game be logged with %s, passed on, or used to build a std::string, none
// of which may be given a null pointer.
const char* orEmpty(const char* text) {
    return text != nullptr ? text : "";
}

// Empty when there is no user data folder to keep the file in.
// Main thread only, like every host request.
desktop_host::DesktopWebView* gWebView = nullptr;
bool gInterstitialFailed = false;
std::string gCommandLineConfigFile;
// A configuration file is a few hundred bytes; this bounds what a wrong --config can cost.
constexpr std::streamsize kMaxConfigFileBytes = 1024 * 1024;

// Reads the file into memory and lets the configuration parse it. A file that is missing, too
// large or malformed is logged and leaves start-up to continue.
void applyCommandLineConfigurationFile(qim::ConfigurationManager* config) {
    if (gCommandLineConfigFile.empty()) return;
    const char* file = gCommandLineConfigFile.c_str();
    std::ifstream in(gCommandLineConfigFile, std::ios::binary);
    if (!in) {
        engine::logDebug(kLogTag, "Configuration file %s (--config) cannot be read; not applied", file);
        return;
    }
    // One byte more than the limit is requested, so an oversized file can be told from one that
    // just fits: 1,048,576 bytes are accepted, while a longer file fills all 1,048,577 and is
    // refused.
    std::string xml(static_cast<size_t>(kMaxConfigFileBytes) + 1, '\0');
    in.read(xml.data(), kMaxConfigFileBytes + 1);
    // A file shorter than the buffer sets the stream's fail state, which is normal here; gcount
    // still tells how many bytes arrived.
    xml.resize(static_cast<size_t>(in.gcount()));
    if (static_cast<std::streamsize>(xml.size()) > kMaxConfigFileBytes) {
        engine::logDebug(kLogTag, "Configuration file %s (--config) is larger than 1 MiB; not applied", file);
        return;
    }
    if (config->applyOverrideBuffer(xml.data(), xml.size(), gCommandLineConfigFile)) {
        engine::logDebug(kLogTag, "Configuration file %s (--config) applied", file);
    } else {
        engine::logDebug(kLogTag, "Configuration file %s (--config) is not well-formed XML; none of it applied", file);
    }
}

// An empty result tells setIntJNI and getIntJNI that there is nowhere to store; they must test for
// it before opening the file.
std::string storedIntegersPath() {
    const std::string folder = desktop_host::userDataFolder();
    return folder.empty() ? std::string{} : folder + "/" + desktop_host::kStoredIntegersFileName;
}

}  // namespace

namespace desktop_host {

// Nothing here deletes the view, so its owner has to install null before destroying it, or later
// web-view requests would use a dangling pointer.
void installWebView(DesktopWebView* view) {
    gWebView = view;
}

DesktopWebView* installedWebView() {
    return gWebView;
}

// Has to be called before GetConfigurationDataJNI, which is where the file is read. An empty name
// means no file.
void setCommandLineConfigurationFile(const std::string& file) {
    gCommandLineConfigFile = file;
}

// Reads and clears the flag together, so a failure is delivered once. Two interstitial requests
// before the next call here are reported as one failure.
bool takeInterstitialFailure() {
    const bool failed = gInterstitialFailed;
    gInterstitialFailed = false;
    return failed;
}

// Lists the directories under the assets root, reads the layout of each, and orders them for the
// window. The frame size is taken at the time of the call, so ViewMetrics must already know it for
// the order to fit the window.
std::vector<std::string> assetFolderNames() {
    const std::string& assetsRoot = engine::FileUtils::shared().getAssetsRoot();
    // An empty root stands for the working directory, but directory_iterator would fail on an
    // empty path.
    const std::string root = assetsRoot.empty() ? std::string(".") : assetsRoot;
    std::vector<qim::FolderLayout> folders;
    std::error_code error;
    // The error_code forms keep the filesystem from throwing; an error while opening or advancing
    // ends the loop and is handled below.
    for (std::filesystem::directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        // Kept apart from `error` so that an entry whose type cannot be read is passed over
        // without ending the listing.
        std::error_code typeError;
        if (entry->is_directory(typeError)) {
            folders.push_back(qim::readFolderLayout(root, entry->path().filename().string()));
        }
    }
    // A listing that broke off halfway is thrown away, so the resource choice never works from a
    // partial set of folders.
    if (error) {
        engine::logDebug(kLogTag, "Assets folder %s cannot be listed: %s", root.c_str(), error.message().c_str());
        return {};
    }
    const engine::Size frame = engine::ViewMetrics::shared().getFrameSize();
    return qim::orderForScreen(std::move(folders), frame.width, frame.height);
}

}  // namespace desktop_host

extern "C" void initAdsJNI(unsigned provider) {
    engine::logDebug(kLogTag, "Adverts: no provider on the desktop; start of provider %u ignored", provider);
}

extern "C" void showBannerAdsJNI(unsigned left, unsigned top, unsigned width, unsigned height, const char* unitId) {
    // The casts match the %d format and show a wrapped negative as such: 4294967286 is logged as
    // -10.
    engine::logDebug(kLogTag, "Adverts: banner %s at %d,%d size %dx%d not shown (no provider on the desktop)",
                     orEmpty(unitId), static_cast<int>(left), static_cast<int>(top), static_cast<int>(width),
                     static_cast<int>(height));
}

extern "C" void SetAdsPositionJNI(unsigned left, unsigned top, unsigned width, unsigned height) {
    engine::logDebug(kLogTag, "Adverts: banner move to %d,%d size %dx%d ignored (no provider on the desktop)",
                     static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height));
}

// Sets the flag and does not call the game back from here, so the game is not re-entered while it
// is still making the request.
extern "C" void showInterstitialAdsJNI() {
    engine::logDebug(kLogTag, "Adverts: interstitial not shown (no provider on the desktop); reported as failed at the next frame");
    gInterstitialFailed = true;
}

extern "C" void SetAdsVisibilityJNI(bool visible) {
    engine::logDebug(kLogTag, "Adverts: visibility %s ignored (no provider on the desktop)", visible ? "on" : "off");
}

extern "C" void removeAdsJNI() {
    engine::logDebug(kLogTag, "Adverts: remove ignored (no provider on the desktop)");
}

extern "C" void disableAdsJNI() {
    engine::logDebug(kLogTag, "Adverts: disable ignored (no provider on the desktop)");
}

// Without an installed view the request is logged and dropped; it is not kept for a view installed
// later.
extern "C" void initWebViewJNI(int x, int y, int width, int height, const char* url) {
    if (gWebView == nullptr) {
        engine::logDebug(kLogTag, "Web view: %s at %d,%d size %dx%d not shown (no window)", orEmpty(url), x, y, width,
                         height);
        return;
    }
    gWebView->open(x, y, width, height, orEmpty(url));
}

extern "C" void removeWebViewJNI() {
    if (gWebView == nullptr) {
        engine::logDebug(kLogTag, "Web view: remove (no window)");
        return;
    }
    gWebView->remove();
}

extern "C" void scrollWebViewJNI(int direction) {
    if (gWebView == nullptr) {
        engine::logDebug(kLogTag, "Web view: scroll %d (no window)", direction);
        return;
    }
    gWebView->scroll(direction);
}

// Fills in what the Android host delivers through its start-up natives: version, path and
// application name. All of it is set before this returns.
extern "C" void GetConfigurationDataJNI() {
    qim::ConfigurationManager* config = qim::ConfigurationManager::sharedConfigurationManager();
    config->setVersionNumber(desktop_host::kVersionNumber);
    // The override configuration file is looked for in the user data folder (created here when missing),
    // as "BlackjackConfig.xml", and nowhere else: without a folder the configuration reads no override.
    const std::string folder = desktop_host::userDataFolder();
    if (folder.empty()) {
        engine::logDebug(kLogTag, "No user data folder: no override configuration file and no stored integers this run");
    }
    // Set even when the folder is empty, which is how the configuration learns that there is no
    // place to look in.
    config->setSDCardPath(folder.c_str());
    config->setApplicationName(desktop_host::kApplicationName);
    // Comes last, so the command-line file is applied after the values above have been set.
    applyCommandLineConfigurationFile(config);
}

// The path is worked out and the file object built anew on each call, so nothing is cached between
// calls.
extern "C" void setIntJNI(const char* key, int value) {
    const std::string path = storedIntegersPath();
    if (path.empty()) {
        engine::logDebug(kLogTag, "setIntJNI(%s): no user data folder; value not stored", orEmpty(key));
        return;
    }
    desktop_host::StoredIntegerFile(path).store(orEmpty(key), value);
}

// The default is returned both when there is no folder and when the key is absent. The test is on
// the key, so a stored 0 is returned as 0 and not replaced by the default.
extern "C" int getIntJNI(const char* key, int defaultValue) {
    const std::string path = storedIntegersPath();
    if (path.empty()) {
        return defaultValue;
    }
    const auto values = desktop_host::StoredIntegerFile(path).readAll();
    const auto found = values.find(orEmpty(key));
    return found != values.end() ? found->second : defaultValue;
}

// Delivers the folder names before returning, so the caller can make its resource choice straight
// afterwards. After a failed listing the receiver gets an empty list.
extern "C" void initQimUtilsJNI() {
    QIMTargetResolve::sharedTargetResolve()->receiveAssetFolders(desktop_host::assetFolderNames());
}
