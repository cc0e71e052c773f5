// The JNI host's own preparations: where the game's files are, what it draws through, which clock it keeps.
#include "platform/android/JniHostSetup.h"

#include <dlfcn.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/io/file_utils.h"
#include "engine/render/null_canvas.h"
#include "platform/android/HostCallTags.h"

namespace android_host {
namespace {

// The folder libblackjack.so was loaded from, found through any address inside it.
std::string libraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) == 0 || info.dli_fname == nullptr) return {};
    std::error_code error;
    const std::filesystem::path library = std::filesystem::canonical(info.dli_fname, error);
    return error ? std::string{} : library.parent_path().string();
}

// A start in seconds since the epoch, or nothing when the text is not one.
bool parseClockStart(const char* text, double& start) {
    if (text == nullptr || *text == '\0') return false;
    errno = 0;
    char* end = nullptr;
    start = std::strtod(text, &end);
    return errno == 0 && end != text && *end == '\0' && std::isfinite(start) && start >= 0;
}

}  // namespace

std::string assetsFolder() {
    if (const char* fromEnvironment = std::getenv("BLACKJACK_ASSETS"); fromEnvironment != nullptr && *fromEnvironment) {
        std::error_code error;
        if (!std::filesystem::is_directory(fromEnvironment, error)) {
            engine::logDebug(kRendererTag, "BLACKJACK_ASSETS=%s is not a folder; the game will find no files",
                             fromEnvironment);
        }
        return fromEnvironment;
    }
    const std::string folder = libraryFolder();
    if (folder.empty()) {
        engine::logDebug(kRendererTag, "The folder of libblackjack.so is unknown and BLACKJACK_ASSETS is unset; "
                                       "the game will find no files");
        return {};
    }
    const std::string beside = folder + "/assets";
    std::error_code error;
    if (!std::filesystem::is_directory(beside, error)) {
        engine::logDebug(kRendererTag, "No assets folder beside the library (%s) and BLACKJACK_ASSETS is unset; "
                                       "the game will find no files",
                         beside.c_str());
    }
    return beside;
}

void prepareHostOnce() {
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    engine::initLogging();

    const std::string assets = assetsFolder();
    engine::FileUtils::shared().setAssetsRoot(assets);
    engine::logDebug(kRendererTag, "Assets folder %s", assets.c_str());

    // Nothing to draw on here; the null canvas still walks every node as a GL canvas would.
    static engine::NullCanvas canvas;
    engine::Director& director = engine::Director::shared();
    director.setCanvas(&canvas);

    double start = 0;
    const char* clockStart = std::getenv("BLACKJACK_CLOCK_START");
    if (parseClockStart(clockStart, start)) {
        director.clock().useVirtualClock(start);
        engine::logDebug(kRendererTag, "Virtual game clock from %.0f s", start);
    } else {
        if (clockStart != nullptr && *clockStart != '\0')
            engine::logDebug(kRendererTag, "BLACKJACK_CLOCK_START=%s is not a number of seconds; wall clock used",
                             clockStart);
        director.clock().useWallClock();
    }
}

}  // namespace android_host
