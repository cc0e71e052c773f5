// File lookup in the assets root and resource directory, and bounded whole-file reads.
#include "engine/io/file_utils.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/base/message_box.h"

namespace engine {
namespace {
// Turns a file name into a path and reads the file behind it. A name first passes the filter, then
// is either taken as an absolute path or tried under the resource directory and after that under
// the assets root. Successful relative lookups are remembered in found_, and changes to the
// settings go through forgetAll so that no path from an old setup survives. The readers build on
// this resolution, and readFile also rechecks a remembered path before it relies on it.
constexpr const char* kLogTag = "engine.files";

bool isRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Far more than the game's files; a run that names endless different files starts over.
constexpr size_t kMaxCachedLookups = 4096;

// An empty folder stays empty: adding a slash would turn relative names into absolute ones, as ""
// + "a.png" would become "/a.png".
std::string withTrailingSlash(const std::string& folder) {
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}
}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setAssetsRoot(const std::string& folder) {
    assetsRoot_ = withTrailingSlash(folder);
    forgetAll();
}

void FileUtils::setResourceDirectory(const std::string& folder) {
    resourceDirectory_ = withTrailingSlash(folder);
    forgetAll();
}

void FileUtils::setNameFilter(NameFilter filter) {
    nameFilter_ = std::move(filter);
    forgetAll();
}

std::string FileUtils::filterName(const std::string& name) const { return nameFilter_ ? nameFilter_(name) : name; }

// The list has at least one entry, which readFile relies on when it takes front(). With root
// "assets/" and resource directory "hd/", "a.png" gives "assets/hd/a.png", then "assets/a.png".
std::vector<std::string> FileUtils::candidatePaths(const std::string& name) const {
    std::string filtered = filterName(name);
    if (isAbsolutePath(filtered)) return {filtered};
    std::vector<std::string> paths{assetsRoot_ + resourceDirectory_ + filtered};
    if (!resourceDirectory_.empty()) paths.push_back(assetsRoot_ + filtered);
    return paths;
}

std::string FileUtils::resolve(const std::string& name, bool* fromCache) const {
    return resolveFiltered(filterName(name), fromCache);
}

// Expects a name that has already been through the filter, so a caller that needs the filtered
// name itself does not run the filter twice.
std::string FileUtils::resolveFiltered(const std::string& filtered, bool* fromCache) const {
    if (fromCache) *fromCache = false;
    if (isAbsolutePath(filtered)) return isRegularFile(filtered) ? filtered : std::string();
    // A remembered path is returned without touching the disk; fromCache tells the caller that the
    // file may have gone since.
    if (auto it = found_.find(filtered); it != found_.end()) {
        if (fromCache) *fromCache = true;
        return it->second;
    }
    std::string path = assetsRoot_ + resourceDirectory_ + filtered;
    if (!isRegularFile(path)) {
        // Without a resource directory both candidates are the same path, so a second check would
        // be pointless.
        if (resourceDirectory_.empty()) return std::string();
        path = assetsRoot_ + filtered;
        if (!isRegularFile(path)) return std::string();
    }
    if (found_.size() >= kMaxCachedLookups) found_.clear();
    found_.emplace(filtered, path);
    ++lookupRevision_;  // a name that was missing may be found now
    return path;
}

void FileUtils::forget(const std::string& name) const {
    found_.erase(filterName(name));
    ++lookupRevision_;
}

void FileUtils::forgetAll() const {
    found_.clear();
    ++lookupRevision_;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    // An absolute name is the answer whether or not its file exists: no need to look.
    std::string filtered = filterName(name);
    if (isAbsolutePath(filtered)) return filtered;
    std::string path = resolveFiltered(filtered);
    // An empty result means nothing was found, so the first candidate is rebuilt here for the
    // caller to fail on.
    return path.empty() ? assetsRoot_ + resourceDirectory_ + filtered : path;
}

bool FileUtils::isFileExist(const std::string& name) const { return !resolve(name).empty(); }

std::string FileUtils::directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // The slash is kept so a file name can be appended directly: "img/a.png" gives "img/",
    // "/a.png" gives "/", and "a.png" gives "".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileUtils::absolutePathOf(const std::string& resolvedPath) {
    if (resolvedPath.empty() || isAbsolutePath(resolvedPath)) return resolvedPath;
    std::error_code error;
    // The error_code form reports failure without throwing, in which case the path is returned as
    // it came. lexically_normal then folds "." and ".." by text alone.
    std::filesystem::path absolute = std::filesystem::absolute(resolvedPath, error);
    return error ? resolvedPath : absolute.lexically_normal().string();
}

std::optional<std::string> FileUtils::readFile(const std::string& name, size_t maxBytes) const {
    bool remembered = false;
    std::string path = resolve(name, &remembered);
    if (remembered && !isRegularFile(path)) {
        // Removed since it was found: look again, as a first lookup would.
        forget(name);
        path = resolve(name);
    }
    // Nothing was found, but the log line still needs a path to name.
    if (path.empty()) path = candidatePaths(name).front();
    auto fail = [&](const char* reason, bool popup) -> std::optional<std::string> {
        logDebug(kLogTag, "cannot read \"%s\" (%s): %s", name.c_str(), path.c_str(), reason);
        if (popup && popupNotify_) {
            showMessageBox("Get data from file(" + candidatePaths(name).front() + ") failed!", "Notification");
        }
        return std::nullopt;
    };
    // An empty name would otherwise resolve to a folder and be reported as a missing file.
    if (name.empty()) return fail("empty file name", true);
    if (!isRegularFile(path)) return fail("no such file", true);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return fail("cannot open", true);
    std::string data;
    bool tooLarge = false;
    bool readError = false;
    char buffer[64 * 1024];
    for (;;) {
        size_t n = std::fread(buffer, 1, sizeof buffer, file);
        if (n == 0) {
            // A zero count means either end of file or an error; ferror tells them apart and has
            // to be asked before the file is closed.
            readError = std::ferror(file) != 0;
            break;
        }
        // Tested before appending, so data never grows past the limit, while a file of exactly
        // maxBytes passes. With a limit of 10, chunks of 8 and 2 are accepted, 8 and 3 refused.
        if (data.size() + n > maxBytes) {
            tooLarge = true;
            break;
        }
        data.append(buffer, n);
    }
    std::fclose(file);
    // Has its own log line, with the limit in it, and shows no popup.
    if (tooLarge) {
        logDebug(kLogTag, "cannot read \"%s\" (%s): larger than the limit of %zu bytes", name.c_str(), path.c_str(),
                 maxBytes);
        return std::nullopt;
    }
    if (readError) return fail("read error", true);
    return data;
}

std::optional<std::string> FileUtils::readFileHead(const std::string& name, size_t count) const {
    std::string path = fullPathForFilename(name);
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string data(count, '\0');
    size_t n = std::fread(data.data(), 1, count, file);
    std::fclose(file);
    // Cuts off the unused zero bytes: asking for 32 bytes of a 10-byte file returns 10.
    data.resize(n);
    return data;
}

void FileUtils::reset() {
    assetsRoot_.clear();
    resourceDirectory_.clear();
    nameFilter_ = nullptr;
    popupNotify_ = true;
    // The lookup revision goes up here instead of back to zero, so holders of resolved paths
    // notice the reset.
    forgetAll();
}

}  // namespace engine
