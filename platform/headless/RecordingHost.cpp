// The recording host: the exported host functions, implemented by writing each request down.
#include "platform/headless/RecordingHost.h"

#include <string>

#include "QIMExtensions/QIMCommon/ConfigurationManager.h"
#include "QIMExtensions/QIMCommon/QIMTargetResolve.h"
#include "QIMExtensions/QIMCommon/QimHostFunctions.h"

namespace recording_host {

// The host is made on the first call and lives until the process ends, so a test and the exported
// functions below share the same object.
Host& host() {
    static Host theHost;
    return theHost;
}

void reset() {
    // This assigns over the same object, so references to the host stay valid. The answers return
    // to their defaults and the folder list becomes empty, so a test must set its own answers
    // after the reset.
    host() = Host{};
}

}  // namespace recording_host

namespace {

// A null pointer is written as null without quotes, which keeps it apart from an empty string and
// from the text "null". Quotes inside the text are not escaped.
std::string quoted(const char* text) {
    if (text == nullptr) return "null";
    // Appended piece by piece: GCC 12 at -O3 warns falsely about "literal" + std::string&&.
    std::string result(1, '"');
    result += text;
    result += '"';
    return result;
}

// The values 10, 20, 300 and 50 become "10,20,300,50". Taking long long lets the callers pass both
// int and unsigned values in braces without a narrowing error.
std::string numbers(std::initializer_list<long long> values) {
    std::string joined;
    for (long long value : values) {
        if (!joined.empty()) joined += ",";
        joined += std::to_string(value);
    }
    return joined;
}

void record(std::string call) {
    recording_host::host().calls.push_back(std::move(call));
}

}  // namespace

extern "C" void initAdsJNI(unsigned provider) {
    record("initAdsJNI(" + numbers({provider}) + ")");
}

extern "C" void showBannerAdsJNI(unsigned left, unsigned top, unsigned width, unsigned height, const char* unitId) {
    record("showBannerAdsJNI(" + numbers({left, top, width, height}) + "," + quoted(unitId) + ")");
}

extern "C" void SetAdsPositionJNI(unsigned left, unsigned top, unsigned width, unsigned height) {
    record("SetAdsPositionJNI(" + numbers({left, top, width, height}) + ")");
}

extern "C" void showInterstitialAdsJNI() {
    record("showInterstitialAdsJNI()");
}

extern "C" void SetAdsVisibilityJNI(bool visible) {
    record(std::string("SetAdsVisibilityJNI(") + (visible ? "true" : "false") + ")");
}

extern "C" void removeAdsJNI() {
    record("removeAdsJNI()");
}

extern "C" void disableAdsJNI() {
    record("disableAdsJNI()");
}

extern "C" void initWebViewJNI(int x, int y, int width, int height, const char* url) {
    record("initWebViewJNI(" + numbers({x, y, width, height}) + "," + quoted(url) + ")");
}

extern "C" void removeWebViewJNI() {
    record("removeWebViewJNI()");
}

extern "C" void scrollWebViewJNI(int direction) {
    record("scrollWebViewJNI(" + numbers({direction}) + ")");
}

// The call is written down first, so any request made by the setters would follow it in the list.
// The setters have run by the time this returns, so the caller can read the values at once.
extern "C" void GetConfigurationDataJNI() {
    record("GetConfigurationDataJNI()");
    recording_host::Host& host = recording_host::host();
    qim::ConfigurationManager* config = qim::ConfigurationManager::sharedConfigurationManager();
    config->setVersionNumber(host.versionNumber.c_str());
    config->setSDCardPath(host.sdCardPath.c_str());
    config->setApplicationName(host.applicationName.c_str());
}

extern "C" void setIntJNI(const char* key, int value) {
    record("setIntJNI(" + quoted(key) + "," + numbers({value}) + ")");
    // A null key is stored under the empty string, and getIntJNI looks it up the same way, while
    // the record still shows null.
    recording_host::host().storedIntegers[key != nullptr ? key : ""] = value;
}

// After storing 3 under "a", asking for "a" with default 7 gives 3, and asking for "b" gives 7.
// The lookup uses find, so asking never adds a key.
extern "C" int getIntJNI(const char* key, int defaultValue) {
    record("getIntJNI(" + quoted(key) + "," + numbers({defaultValue}) + ")");
    const recording_host::Host& host = recording_host::host();
    const auto found = host.storedIntegers.find(key != nullptr ? key : "");
    return found != host.storedIntegers.end() ? found->second : defaultValue;
}

extern "C" void initQimUtilsJNI() {
    record("initQimUtilsJNI()");
    // The folders are handed over during the call itself, so the test must have filled the list
    // before the game asks for it.
    QIMTargetResolve::sharedTargetResolve()->receiveAssetFolders(recording_host::host().assetFolders);
}
