// TrueType fonts for labels: names resolved to files (resources, fontconfig, bundled fallback) and opened once per size.
#include "engine/render/sdl_font_library.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include <fontconfig/fontconfig.h>

#include "engine/base/log.h"
#include "engine/io/file_utils.h"

namespace engine {

namespace {
// Turns a font name and a pixel size into an open SDL_ttf font and keeps the results. font() looks
// among the open fonts, then at the file remembered for the name, and last tries candidateFiles()
// one by one until a file opens. A name for which none opens stays marked as unavailable until
// clear(). The shared maps carry no lock, so callers must keep to one thread; the only work done
// elsewhere is fontconfig's start, which fontconfigMatch() waits for.
constexpr const char* kLogTag = "engine.sdl.font";

// The static is set on the first call only, so a failed start is remembered too: font() then
// returns null for the rest of the process without trying again.
bool ensureTtf() {
    static const bool ready = [] {
        if (TTF_Init() != 0) {
            logDebug(kLogTag, "SDL_ttf cannot start: %s", TTF_GetError());
            return false;
        }
        return true;
    }();
    return ready;
}

// Letter case is ignored, and only the text after the last dot counts: "Arial.TTF" passes, while
// "Noto.Sans" gives "sans" and is treated as a plain family name.
bool hasFontExtension(const std::string& name) {
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == "ttf" || ext == "otf" || ext == "ttc";
}
}  // namespace

SdlFontLibrary& SdlFontLibrary::shared() {
    static SdlFontLibrary library;
    return library;
}

SdlFontLibrary::~SdlFontLibrary() {
    // Destroying a std::thread that is still joinable ends the program, so a start that no match
    // has waited for is joined here.
    if (preparing_.joinable()) preparing_.join();
    clear();
}

void SdlFontLibrary::prepareInBackground() {
    SdlFontLibrary& library = shared();
    if (library.prepareStarted_) return;
    // Set before the thread is made, so a failed attempt is not repeated; fontconfigMatch() then
    // finds nothing to join and its own FcInit() does the work.
    library.prepareStarted_ = true;
    try {
        library.preparing_ = std::thread([] {
            if (!FcInit()) logDebug(kLogTag, "fontconfig cannot read its configuration");
        });
    } catch (const std::system_error& error) {
        logDebug(kLogTag, "no thread for fontconfig's start (%s): it starts with the first label", error.what());
    }
}

// Pointers handed out by font() dangle after this. Forgetting the unavailable names as well lets
// them be looked up again, for example after new resources appear.
void SdlFontLibrary::clear() {
    for (auto& entry : open_) TTF_CloseFont(entry.second);
    open_.clear();
    resolved_.clear();
    unavailable_.clear();
}

std::string SdlFontLibrary::resolvedFile(const std::string& fontName) const {
    auto it = resolved_.find(fontName);
    return it == resolved_.end() ? std::string() : it->second;
}

std::vector<std::string> SdlFontLibrary::fallbackFiles() {
    std::vector<std::string> files;
    const FileUtils& fileUtils = FileUtils::shared();
    if (fileUtils.isFileExist("fonts/DejaVuSans.ttf")) files.push_back(fileUtils.fullPathForFilename("fonts/DejaVuSans.ttf"));
#ifdef BJ_BUNDLED_FONT_PATH
    // Added without checking that it exists; font() finds out by opening it. When the resources
    // have the font too, their copy comes first.
    files.push_back(BJ_BUNDLED_FONT_PATH);
#endif
    return files;
}

namespace {
// Offers the resources' "fonts/" folder to fontconfig, once per folder (the assets can change in tests).
void offerBundledFonts() {
    static std::string offered;
    const FileUtils& fileUtils = FileUtils::shared();
    if (!fileUtils.isFileExist("fonts/LICENSE-DejaVu.txt")) return;
    std::string file = fileUtils.fullPathForFilename("fonts/LICENSE-DejaVu.txt");
    // The licence file serves as a marker for its folder: a path like
    // "/game/fonts/LICENSE-DejaVu.txt" is cut to "/game/fonts".
    const std::string folder = file.substr(0, file.find_last_of('/'));
    if (folder == offered) return;
    // Remembered before the folder is added, so one that fontconfig cannot read is tried and
    // logged once, not at each match.
    offered = folder;
    if (!FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(folder.c_str())))
        logDebug(kLogTag, "fontconfig cannot read the game's fonts folder %s", folder.c_str());
}
}  // namespace

std::string SdlFontLibrary::fontconfigMatch(const std::string& family, bool bold, bool italic) {
    // Nothing else touches fontconfig while its start runs on the other thread.
    if (std::thread& preparing = shared().preparing_; preparing.joinable()) preparing.join();
    if (!FcInit()) return {};
    offerBundledFonts();
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    // The family goes in as a value, not through FcNameParse, so ':' or '-' in a name stay text.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.empty() ? "sans-serif" : family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // FcFontMatch() expects a pattern completed by both steps in this order: the configuration's
    // rules and aliases first, then defaults for whatever is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // This picks the nearest font, not an exact one, so a family that is not installed usually
    // still yields the file of another face.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

std::vector<std::string> SdlFontLibrary::candidateFiles(const std::string& fontName) const {
    std::vector<std::string> files;
    const FileUtils& fileUtils = FileUtils::shared();
    std::vector<std::string> names;
    if (!fontName.empty()) {
        if (hasFontExtension(fontName)) {
            names.push_back(fontName);
        } else {
            names = {fontName + ".ttf", "fonts/" + fontName + ".ttf", "Fonts/" + fontName + ".ttf"};
        }
    }
    for (const std::string& name : names) {
        if (fileUtils.isFileExist(name)) files.push_back(fileUtils.fullPathForFilename(name));
    }
    // A file name that is not in the resources still names a family for fontconfig ("Arial.ttf").
    std::string family = fontName;
    if (hasFontExtension(family)) {
        family = family.substr(0, family.find_last_of('.'));
        // The extension is already gone, so "fonts/Arial.ttf" arrives as "fonts/Arial" and leaves
        // as "Arial".
        const auto slash = family.find_last_of('/');
        if (slash != std::string::npos) family = family.substr(slash + 1);
    }
    // An empty font name, or one like ".ttf" that is nothing but an extension, ends up here with
    // no family left.
    const std::string matched = fontconfigMatch(family.empty() ? "sans-serif" : family);
    if (!matched.empty()) files.push_back(matched);
    for (const std::string& file : fallbackFiles()) files.push_back(file);
    return files;
}

TTF_Font* SdlFontLibrary::font(const std::string& fontName, int pixelSize) {
    if (!ensureTtf()) return nullptr;
    // Clamped before the key is built, so sizes 0 and 1 share one open font, as do 1024 and 5000.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::make_pair(fontName, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    // Kept by name alone: a failure at one size stops the search for that name at each size not
    // already open.
    if (unavailable_.count(fontName)) return nullptr;

    // Fonts are small to reopen; a label animating its size must not keep hundreds open.
    if (open_.size() >= kMaxOpenFonts) {
        // All fonts are closed, not just the oldest, so pointers from earlier calls must not be
        // held across a call that may open another size. The resolved names stay, which spares
        // reopened fonts the search through fontconfig.
        for (auto& entry : open_) TTF_CloseFont(entry.second);
        open_.clear();
    }

    TTF_Font* opened = nullptr;
    if (auto known = resolved_.find(fontName); known != resolved_.end()) {
        opened = TTF_OpenFont(known->second.c_str(), pixelSize);
        if (!opened) resolved_.erase(known);  // the file went away: resolve again below
    }
    if (!opened) {
        for (const std::string& file : candidateFiles(fontName)) {
            opened = TTF_OpenFont(file.c_str(), pixelSize);
            if (opened) {
                resolved_[fontName] = file;
                logDebug(kLogTag, "font \"%s\" is %s", fontName.c_str(), file.c_str());
                break;
            }
            logDebug(kLogTag, "font \"%s\": %s cannot be opened (%s)", fontName.c_str(), file.c_str(), TTF_GetError());
        }
    }
    if (!opened) {
        unavailable_.insert(fontName);
        logDebug(kLogTag, "font \"%s\": no file can be opened, not even the bundled fallback", fontName.c_str());
        return nullptr;
    }
    // Set before the font is stored, so measuring and drawing through this library get the same
    // hinting and their widths agree.
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    open_[key] = opened;
    return opened;
}

}  // namespace engine
