// File utilities: the assets root, the resource directory, full-path resolution, whole-file reads and the missing-file popup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Files larger than this are refused by readFile unless the caller passes its own bound.
inline constexpr size_t kDefaultMaxFileBytes = 64u * 1024 * 1024;

// How names resolve (in this order):
//  1. the name filter runs first (engine-additions installs the "/EN/" language substitution);
//  2. a name that begins with "/" is a file-system path, used unchanged;
//  3. otherwise assets root + resource directory + name, and, when that file does not exist and a
//     resource directory is set, assets root + name.
// The assets root stands for the application package's assets; hosts and tests set it.
//
// Lookup cache: a sound played or a text changed resolves the same few names again and again, so
// a relative name that was found is remembered, keyed by the name as the filter leaves it (so the
// language folder is part of the key). Changing the assets root, the resource directory or the
// filter clears it, and so does clearLookupCache() (the language prefix calls it when it changes).
// Only finds are kept: a name that is not there is looked for on disk every time, so a file that
// appears later is found and a missing file is reported exactly as before. Names beginning with
// "/" are never cached (fullPathForFilename returns them as they are without looking). The package's files are taken as fixed during a run; a read that finds a
// remembered file gone forgets it and looks again.
class FileUtils {
public:
    static FileUtils& shared();

    // A folder on disk; "" means the current directory. A trailing "/" is added when missing.
    void setAssetsRoot(const std::string& folder);
    const std::string& getAssetsRoot() const { return assetsRoot_; }

    // A folder inside the assets root, e.g. "Resource1280x720/". A trailing "/" is added when missing;
    // "" clears it.
    void setResourceDirectory(const std::string& folder);
    const std::string& getResourceDirectory() const { return resourceDirectory_; }

    // Runs on every name before it is looked up; returns the name to use.
    using NameFilter = std::function<std::string(const std::string&)>;
    void setNameFilter(NameFilter filter);
    std::string filterName(const std::string& name) const;

    // The path the name resolves to. When no candidate exists, the first path tried, so that a
    // later read fails on (and reports) that path.
    std::string fullPathForFilename(const std::string& name) const;
    // Every path the lookup would try, in order (for messages and tests).
    std::vector<std::string> candidatePaths(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Forgets every remembered lookup (for a change the file utilities cannot see, such as the
    // language prefix, or files added or removed on purpose).
    void clearLookupCache() const { forgetAll(); }
    size_t lookupCacheSize() const { return found_.size(); }
    // Changes whenever a name may resolve to another path than before: a new find, a forgotten
    // one, a cleared cache (language), another root, resource directory or filter. Whoever keeps
    // resolved paths of its own keeps them only while this stays the same.
    uint64_t lookupRevision() const { return lookupRevision_; }
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }
    // The folder part of a path including its "/", or "" when there is none.
    static std::string directoryOf(const std::string& path);
    // A resolved path made absolute (against the working directory) when it is relative, so that a
    // file named beside it (an atlas's image, a font's pages) is read as it stands instead of being
    // looked up in the assets root a second time.
    static std::string absolutePathOf(const std::string& resolvedPath);

    // Reads the whole file behind `name` (resolved as above). Fails, with one log line naming the
    // file and the reason, when it is missing, unreadable or larger than maxBytes; a missing or
    // unreadable file also shows the missing-file popup when that is on.
    std::optional<std::string> readFile(const std::string& name, size_t maxBytes = kDefaultMaxFileBytes) const;
    // The first `count` bytes of the file (fewer when it is shorter); no popup. For image headers.
    std::optional<std::string> readFileHead(const std::string& name, size_t count) const;

    // The missing-file popup: on at start. When on, a failed read shows the message box titled
    // "Notification" with "Get data from file(" + first path tried + ") failed!".
    void setPopupNotify(bool on) { popupNotify_ = on; }
    bool isPopupNotify() const { return popupNotify_; }

    // Back to the start state: no assets root, no resource directory, no filter, popup on.
    void reset();

private:
    // The resolved path of a relative name, or "" when no candidate exists; from the cache when it
    // was found before.
    std::string resolve(const std::string& name, bool* fromCache = nullptr) const;
    std::string resolveFiltered(const std::string& filtered, bool* fromCache = nullptr) const;
    void forget(const std::string& name) const;
    void forgetAll() const;

    std::string assetsRoot_;
    std::string resourceDirectory_;
    NameFilter nameFilter_;
    bool popupNotify_ = true;
    // Filtered relative name -> the candidate path that exists. Bounded: cleared when it is full.
    mutable std::unordered_map<std::string, std::string> found_;
    mutable uint64_t lookupRevision_ = 0;
};

}  // namespace engine
