// File lookup in the assets root and resource directory, and bounded whole-file reads.
#include "engine/io/file_utils.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/director/message_box.h"

namespace engine {
namespace {
constexpr const char* kLogTag = "engine.files";

bool isRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string withTrailingSlash(const std::string& folder) {
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}
}  // namespace

FileUtils& FileUtils::shared() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setAssetsRoot(const std::string& folder) { assetsRoot_ = withTrailingSlash(folder); }

void FileUtils::setResourceDirectory(const std::string& folder) { resourceDirectory_ = withTrailingSlash(folder); }

std::string FileUtils::filterName(const std::string& name) const { return nameFilter_ ? nameFilter_(name) : name; }

std::vector<std::string> FileUtils::candidatePaths(const std::string& name) const {
    std::string filtered = filterName(name);
    if (isAbsolutePath(filtered)) return {filtered};
    std::vector<std::string> paths{assetsRoot_ + resourceDirectory_ + filtered};
    if (!resourceDirectory_.empty()) paths.push_back(assetsRoot_ + filtered);
    return paths;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::vector<std::string> paths = candidatePaths(name);
    for (const std::string& path : paths)
        if (isRegularFile(path)) return path;
    return paths.front();
}

bool FileUtils::isFileExist(const std::string& name) const {
    for (const std::string& path : candidatePaths(name))
        if (isRegularFile(path)) return true;
    return false;
}

std::string FileUtils::directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileUtils::absolutePathOf(const std::string& resolvedPath) {
    if (resolvedPath.empty() || isAbsolutePath(resolvedPath)) return resolvedPath;
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(resolvedPath, error);
    return error ? resolvedPath : absolute.lexically_normal().string();
}

std::optional<std::string> FileUtils::readFile(const std::string& name, size_t maxBytes) const {
    std::string path = fullPathForFilename(name);
    auto fail = [&](const char* reason, bool popup) -> std::optional<std::string> {
        logDebug(kLogTag, "cannot read \"%s\" (%s): %s", name.c_str(), path.c_str(), reason);
        if (popup && popupNotify_) {
            showMessageBox("Get data from file(" + candidatePaths(name).front() + ") failed!", "Notification");
        }
        return std::nullopt;
    };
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
            readError = std::ferror(file) != 0;
            break;
        }
        if (data.size() + n > maxBytes) {
            tooLarge = true;
            break;
        }
        data.append(buffer, n);
    }
    std::fclose(file);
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
    data.resize(n);
    return data;
}

void FileUtils::reset() {
    assetsRoot_.clear();
    resourceDirectory_.clear();
    nameFilter_ = nullptr;
    popupNotify_ = true;
}

}  // namespace engine
