// Turns the help popup's page address into a file under the assets folder, refusing anything that would read elsewhere.
#include "platform/desktop/HelpPageAddress.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace desktop_host {
namespace {

// Maps a help page address to a file on disk in stages, each of which can refuse it.
// locateHelpPage checks the prefix, cuts the query or fragment, decodes the escapes once, splits
// the result into segments and joins those onto the assets root. The first candidate that exists
// as a regular file must then pass isInsideFolder, which follows links. A result carries either a
// file or an error.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// False for a broken escape ("%4", "%zz").
bool percentDecode(const std::string& text, std::string& decoded) {
    decoded.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded.push_back(text[i]);
            continue;
        }
        // The bounds checks turn an escape cut short by the end of the text into -1, so "%4" fails
        // just as "%zz" does. "%2F" gives 2 * 16 + 15 = 47, a slash.
        const int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) return false;
        decoded.push_back(static_cast<char>(high * 16 + low));
        // Skips the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    return true;
}

// The path's segments, or false for one the page must not use.
bool splitSegments(const std::string& path, std::vector<std::string>& segments, std::string& error) {
    segments.clear();
    size_t start = 0;
    // The <= lets a path that is empty or ends in a slash yield one last empty segment, so "help/"
    // is refused.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (segment.empty() || segment == "." || segment == "..") {
            error = "the path has an empty, \".\" or \"..\" part";
            return false;
        }
        // The explicit length 2 keeps the NUL in the search set; without it the string would end
        // after the backslash.
        if (segment.find_first_of(std::string("\\\0", 2)) != std::string::npos) {
            error = "the path holds a backslash or a NUL";
            return false;
        }
        segments.push_back(segment);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

// The error_code overload makes an unreadable or missing path answer false instead of throwing.
bool isRegularFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace

// Compares whole path components rather than characters, so "/data/assets2/a.png" is not inside
// "/data/assets". A path that cannot be resolved counts as outside.
bool isInsideFolder(const std::string& file, const std::string& folder) {
    std::error_code error;
    const std::filesystem::path realFile = std::filesystem::weakly_canonical(file, error);
    if (error) return false;
    const std::filesystem::path realFolder = std::filesystem::weakly_canonical(folder, error);
    if (error) return false;
    auto fileIt = realFile.begin();
    for (auto folderIt = realFolder.begin(); folderIt != realFolder.end(); ++folderIt, ++fileIt) {
        if (folderIt->empty()) continue;  // the trailing "" of a folder written with a final slash
        if (fileIt == realFile.end() || *fileIt != *folderIt) return false;
    }
    return true;
}

HelpPageLocation locateHelpPage(const std::string& address, const std::string& assetsRoot) {
    HelpPageLocation location;
    const std::string prefix = kAssetAddressPrefix;
    if (address.compare(0, prefix.size(), prefix) != 0) {
        location.error = "only the game's own pages (" + prefix + "…) are shown";
        return location;
    }
    std::string rest = address.substr(prefix.size());
    // A query or a fragment names no other file.
    if (const size_t cut = rest.find_first_of("?#"); cut != std::string::npos) rest.resize(cut);
    // Decoding comes after the cut, so "%3F" stays part of a file name, and before the split, so
    // "%2e%2e" is caught as "..".
    std::string path;
    if (!percentDecode(rest, path)) {
        location.error = "the address has a broken %-escape";
        return location;
    }
    std::vector<std::string> segments;
    if (!splitSegments(path, segments, location.error)) return location;

    if (assetsRoot.empty()) {
        location.error = "there is no assets folder";
        return location;
    }
    const std::filesystem::path root = std::filesystem::path(assetsRoot).lexically_normal();
    std::vector<std::filesystem::path> candidates;
    std::filesystem::path direct = root;
    for (const std::string& segment : segments) direct /= segment;
    candidates.push_back(direct);
    // "ResourceA/help/a.html" is tried as written first, then as "help/a.html" under the root. A
    // lone segment has no folder to drop.
    if (segments.size() > 1 && segments.front().rfind("Resource", 0) == 0) {
        std::filesystem::path shared = root;
        for (size_t i = 1; i < segments.size(); ++i) shared /= segments[i];
        candidates.push_back(shared);
    }
    for (const std::filesystem::path& candidate : candidates) {
        if (!isRegularFile(candidate)) continue;
        // The segment checks cannot see links, so this runs on the real file. A candidate that
        // leads out ends the search; the next one is not tried.
        if (!isInsideFolder(candidate.string(), root.string())) {
            location.error = candidate.string() + " leads out of the assets folder";
            return location;
        }
        location.file = candidate.string();
        return location;
    }
    location.error = "no file " + direct.string() + (candidates.size() > 1 ? " nor " + candidates.back().string() : "");
    return location;
}

}  // namespace desktop_host
