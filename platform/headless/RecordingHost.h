// A host double for tests: records every host request as text and answers as a well-behaved host would.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace recording_host {

struct Host {
    // Requests in order, written like "showBannerAdsJNI(10,20,300,50,\"0123456789abcdef\")".
    std::vector<std::string> calls;

    // Answers. GetConfigurationDataJNI hands these to the configuration manager's setters before it
    // returns; initQimUtilsJNI hands the folder names to QIMTargetResolve.
    std::string versionNumber = "3.1.4";
    std::string sdCardPath = "/storage/emulated/0";
    std::string applicationName = "Blackjack";
    std::vector<std::string> assetFolders;

    std::map<std::string, int> storedIntegers;
};

// The one host of the test program. reset() brings back a fresh host with no calls recorded.
Host& host();
void reset();

}  // namespace recording_host
