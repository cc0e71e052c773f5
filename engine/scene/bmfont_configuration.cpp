// The BMFont text-format parser and the cache of parsed fonts.
#include "engine/scene/bmfont_configuration.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/io/file_utils.h"

namespace engine {
namespace {
constexpr const char* kLogTag = "engine.bmfont";
// Font descriptions are small; anything larger than this is not one.
constexpr size_t kMaxFntBytes = 4u * 1024 * 1024;
constexpr size_t kMaxGlyphs = 65536;

std::unordered_map<std::string, RefPtr<BMFontConfiguration>>& cache() {
    static auto* c = new std::unordered_map<std::string, RefPtr<BMFontConfiguration>>;
    return *c;
}
// Bumped whenever a configuration is added to the cache or the cache is purged.
uint64_t gCacheRevision = 0;

// findCached's answers by font name: every change of a score or an amount asks for its label's
// font, and resolving the name (filter, lookup, hashing the path) costs far more than one lookup
// here. Only fonts found on disk and loaded are kept, and only while neither the file lookup
// (language, resource folder, finds) nor the cache of configurations has changed.
struct FoundByName {
    std::unordered_map<std::string, BMFontConfiguration*> configs;
    uint64_t lookupRevision = 0;
    uint64_t cacheRevision = 0;
};
FoundByName& foundByName() {
    static auto* memo = new FoundByName;
    return *memo;
}
constexpr size_t kMaxRememberedNames = 256;

// One line as its tag and key=value pairs; values may be quoted.
struct Line {
    std::string tag;
    std::unordered_map<std::string, std::string> values;
};

Line splitLine(const std::string& text) {
    Line line;
    size_t i = 0, n = text.size();
    auto skipBlanks = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
    };
    skipBlanks();
    while (i < n && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') line.tag += text[i++];
    for (;;) {
        skipBlanks();
        if (i >= n) break;
        std::string key;
        while (i < n && text[i] != '=' && text[i] != ' ' && text[i] != '\t') key += text[i++];
        std::string value;
        if (i < n && text[i] == '=') {
            ++i;
            if (i < n && text[i] == '"') {
                ++i;
                while (i < n && text[i] != '"') value += text[i++];
                if (i < n) ++i;
            } else {
                while (i < n && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') value += text[i++];
            }
        }
        if (!key.empty()) line.values[key] = value;
    }
    return line;
}

long number(const Line& line, const char* key, long fallback = 0) {
    auto it = line.values.find(key);
    if (it == line.values.end() || it->second.empty()) return fallback;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(it->second.c_str(), &end, 10);
    if (end == it->second.c_str()) return fallback;
    // Clamp to a range no font needs to pass, so later float maths stays sane.
    constexpr long kLimit = 1L << 24;
    if (errno == ERANGE || value > kLimit) return kLimit;
    if (value < -kLimit) return -kLimit;
    return value;
}
}  // namespace

namespace {
// The readers of one line each: the value it describes, or nothing (with a log line naming the
// file and line) when it describes none.
std::optional<std::string> readPagePath(const Line& line, const std::string& folder, const std::string& fntPath,
                                        int lineNumber) {
    auto file = line.values.find("file");
    if (file == line.values.end() || file->second.empty()) {
        logDebug(kLogTag, "%s:%d: a page without a file; skipped", fntPath.c_str(), lineNumber);
        return std::nullopt;
    }
    return FileUtils::isAbsolutePath(file->second) ? file->second : folder + file->second;
}

std::optional<BMFontGlyph> readGlyph(const Line& line, const std::string& fntPath, int lineNumber) {
    if (!line.values.count("id")) {
        logDebug(kLogTag, "%s:%d: a char without an id; skipped", fntPath.c_str(), lineNumber);
        return std::nullopt;
    }
    const long id = number(line, "id", -1);
    if (id < 0) {
        logDebug(kLogTag, "%s:%d: a char with a negative id; skipped", fntPath.c_str(), lineNumber);
        return std::nullopt;
    }
    BMFontGlyph g;
    g.id = static_cast<uint32_t>(id);
    g.rect = Rect(static_cast<float>(number(line, "x")), static_cast<float>(number(line, "y")),
                  static_cast<float>(std::max(0L, number(line, "width"))),
                  static_cast<float>(std::max(0L, number(line, "height"))));
    g.xOffset = static_cast<float>(number(line, "xoffset"));
    g.yOffset = static_cast<float>(number(line, "yoffset"));
    g.xAdvance = static_cast<float>(number(line, "xadvance"));
    g.page = static_cast<int>(number(line, "page"));
    return g;
}

struct KerningPair {
    uint32_t first, second;
    float amount;
};

// Kerning lines with a missing or negative character are dropped without a word, as fonts carry
// many of them.
std::optional<KerningPair> readKerning(const Line& line) {
    const long first = number(line, "first", -1), second = number(line, "second", -1);
    if (first < 0 || second < 0) return std::nullopt;
    return KerningPair{static_cast<uint32_t>(first), static_cast<uint32_t>(second),
                       static_cast<float>(number(line, "amount"))};
}
}  // namespace

BMFontConfiguration* BMFontConfiguration::parse(const std::string& text, const std::string& fntPath) {
    auto* config = new BMFontConfiguration;
    config->path_ = fntPath;
    const std::string folder = FileUtils::directoryOf(fntPath);
    bool haveCommon = false;
    bool warnedTooMany = false;
    int lineNumber = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++lineNumber;
        const Line line = splitLine(text.substr(start, end - start));
        start = end + 1;
        if (line.tag == "info") {
            auto face = line.values.find("face");
            config->face_ = face == line.values.end() ? std::string() : face->second;
            config->fontSize_ = static_cast<float>(number(line, "size"));
        } else if (line.tag == "common") {
            haveCommon = true;
            config->lineHeight_ = static_cast<float>(number(line, "lineHeight"));
            config->base_ = static_cast<float>(number(line, "base"));
            config->scale_ = Size(static_cast<float>(number(line, "scaleW")), static_cast<float>(number(line, "scaleH")));
        } else if (line.tag == "page") {
            if (auto path = readPagePath(line, folder, fntPath, lineNumber))
                config->pages_[static_cast<int>(number(line, "id"))] = std::move(*path);
        } else if (line.tag == "char") {
            if (config->glyphs_.size() >= kMaxGlyphs) {
                if (!warnedTooMany) logDebug(kLogTag, "%s: more than %zu glyphs; the rest are ignored", fntPath.c_str(), kMaxGlyphs);
                warnedTooMany = true;
                continue;
            }
            if (auto glyph = readGlyph(line, fntPath, lineNumber)) config->glyphs_[glyph->id] = *glyph;
        } else if (line.tag == "kerning") {
            if (config->kernings_.size() >= kMaxGlyphs * 4) continue;
            if (auto pair = readKerning(line)) config->kernings_[{pair->first, pair->second}] = pair->amount;
        }
    }
    if (!haveCommon) logDebug(kLogTag, "%s: no \"common\" line; line height and base are 0", fntPath.c_str());
    return config;
}

BMFontConfiguration* BMFontConfiguration::cachedFromFile(const std::string& fntName) {
    FileUtils& files = FileUtils::shared();
    std::string path = files.fullPathForFilename(fntName);
    auto it = cache().find(path);
    if (it != cache().end()) return it->second.get();
    auto text = files.readFile(fntName, kMaxFntBytes);
    if (!text) {
        logDebug(kLogTag, "%s: the font description cannot be read", fntName.c_str());
        return nullptr;
    }
    // Pages are named relative to the description: beside the file it was read from.
    RefPtr<BMFontConfiguration> config = adoptRef(parse(*text, FileUtils::absolutePathOf(path)));
    if (config->glyphs_.empty()) {
        logDebug(kLogTag, "%s: the font description has no glyphs", fntName.c_str());
        return nullptr;
    }
    cache()[path] = config;
    ++gCacheRevision;
    return config.get();
}

BMFontConfiguration* BMFontConfiguration::findCached(const std::string& fntName) {
    const FileUtils& files = FileUtils::shared();
    FoundByName& memo = foundByName();
    if (memo.lookupRevision != files.lookupRevision() || memo.cacheRevision != gCacheRevision) {
        memo.configs.clear();
        memo.lookupRevision = files.lookupRevision();
        memo.cacheRevision = gCacheRevision;
    }
    if (auto known = memo.configs.find(fntName); known != memo.configs.end()) return known->second;
    auto it = cache().find(files.fullPathForFilename(fntName));
    BMFontConfiguration* config = it == cache().end() ? nullptr : it->second.get();
    // The lookup may have found the file just now (a new find changes the revision): only an
    // answer from a file the lookup remembers stays the same until the revision changes.
    if (config && files.isFileExist(fntName) && memo.lookupRevision == files.lookupRevision()) {
        if (memo.configs.size() >= kMaxRememberedNames) memo.configs.clear();
        memo.configs.emplace(fntName, config);
    }
    return config;
}

void BMFontConfiguration::purgeCache() {
    cache().clear();
    ++gCacheRevision;
}

const BMFontGlyph* BMFontConfiguration::glyph(uint32_t id) const {
    auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BMFontConfiguration::kerning(uint32_t first, uint32_t second) const {
    auto it = kernings_.find({first, second});
    return it == kernings_.end() ? 0 : it->second;
}

}  // namespace engine
