// Finding and creating the desktop user's data folder, following the XDG base-directory rules.
#include "platform/desktop/UserDataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/base/log.h"

namespace desktop_host {
namespace {

constexpr const char* kLogTag = "desktop.UserDataFolder";

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    // No usable HOME (a service account, a stripped environment): ask the password database.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

std::string userDataFolder() {
    std::string dataHome;
    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/') {
        dataHome = xdgDataHome;
    } else {
        const std::string home = homeFolder();
        if (home.empty()) {
            engine::logDebug(kLogTag, "Neither XDG_DATA_HOME nor a home folder is set; no user data folder");
            return {};
        }
        dataHome = home + "/.local/share";
    }
    const std::string folder = dataHome + "/blackjack";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        engine::logDebug(kLogTag, "User data folder %s cannot be created: %s", folder.c_str(), error.message().c_str());
        return {};
    }
    return folder;
}

}  // namespace desktop_host
