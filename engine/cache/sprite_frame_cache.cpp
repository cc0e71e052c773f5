// The sprite-frame cache: reads texture-packer atlases of both key sets.
#include "engine/cache/sprite_frame_cache.h"

#include "engine/base/log.h"
#include "engine/cache/texture_cache.h"
#include "engine/io/file_utils.h"
#include "engine/io/plist_reader.h"

namespace engine {
namespace {
constexpr const char* kLogTag = "engine.frames";

// The first of the given keys that the entry has, as text ("" when none).
const std::string& firstText(const Dictionary* entry, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (entry->stringForKey(key)) return entry->textForKey(key);
    return entry->textForKey("");
}

// Frames that reach outside their picture, counted so the atlas gets one log line however many there are.
struct FramesOutside {
    int clipped = 0;
    int skipped = 0;
    std::string first;

    void add(const std::string& name, bool kept) {
        if (clipped + skipped == 0) first = name;
        ++(kept ? clipped : skipped);
    }
};

// The part of the frame's rectangle that lies on the picture (a rotated frame covers its height across
// and its width down), or an empty rectangle when none does.
Rect onPicture(const Rect& rect, bool rotated, Size picture) {
    const Rect covered(rect.origin.x, rect.origin.y, rotated ? rect.size.height : rect.size.width,
                       rotated ? rect.size.width : rect.size.height);
    const Rect kept = covered.intersection(Rect(0, 0, picture.width, picture.height));
    if (kept.size.width <= 0 || kept.size.height <= 0) return Rect();
    return rotated ? Rect(kept.origin.x, kept.origin.y, kept.size.height, kept.size.width) : kept;
}

void readFrames(Dictionary* frames, Texture* texture, const std::string& plist, Dictionary* into) {
    FramesOutside outside;
    for (const auto& [name, value] : *frames) {
        auto* entry = dynamic_cast<Dictionary*>(value.get());
        if (!entry) {
            logDebug(kLogTag, "%s: frame \"%s\" is not a dictionary; skipped", plist.c_str(), name.c_str());
            continue;
        }
        Rect rect;
        Point offset;
        Size original;
        bool rotated = false;
        if (entry->stringForKey("frame") || entry->stringForKey("textureRect")) {
            rect = rectFromString(firstText(entry, {"frame", "textureRect"}));
            offset = pointFromString(firstText(entry, {"offset", "spriteOffset"}));
            original = sizeFromString(firstText(entry, {"sourceSize", "spriteSourceSize"}));
            rotated = entry->valueForKey(entry->stringForKey("rotated") ? "rotated" : "textureRotated")->boolValue();
        } else if (entry->stringForKey("x")) {
            // The oldest format: separate numbers.
            rect = Rect(entry->valueForKey("x")->floatValue(), entry->valueForKey("y")->floatValue(),
                        entry->valueForKey("width")->floatValue(), entry->valueForKey("height")->floatValue());
            offset = Point(entry->valueForKey("offsetX")->floatValue(), entry->valueForKey("offsetY")->floatValue());
            original = Size(entry->valueForKey("originalWidth")->floatValue(), entry->valueForKey("originalHeight")->floatValue());
        } else {
            logDebug(kLogTag, "%s: frame \"%s\" has no rectangle; skipped", plist.c_str(), name.c_str());
            continue;
        }
        if (rect.size.width <= 0 || rect.size.height <= 0) {
            logDebug(kLogTag, "%s: frame \"%s\" has an empty rectangle; skipped", plist.c_str(), name.c_str());
            continue;
        }
        if (original.width <= 0 || original.height <= 0) original = rect.size;
        // A frame drawn from outside its picture would show whatever the backend makes of it: it is cut
        // to the picture, or left out when nothing of it lies there.
        const Rect kept = onPicture(rect, rotated, texture->pixelSize());
        if (kept != rect) {
            outside.add(name, kept.size.width > 0);
            if (kept.size.width <= 0) continue;
            rect = kept;
        }
        RefPtr<SpriteFrame> frame = adoptRef(new SpriteFrame(texture, rect, rotated, offset, original));
        into->setObject(frame.get(), name);
    }
    if (outside.clipped + outside.skipped > 0) {
        logDebug(kLogTag, "%s: %d frame(s) reach outside the picture %s (%gx%g), the first \"%s\"; %d cut to it, %d "
                 "left out", plist.c_str(), outside.clipped + outside.skipped, texture->path().c_str(),
                 static_cast<double>(texture->pixelSize().width), static_cast<double>(texture->pixelSize().height),
                 outside.first.c_str(), outside.clipped, outside.skipped);
    }
}
}  // namespace

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache* cache = new SpriteFrameCache;
    return *cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    addSpriteFramesWithFile(plistName, "");
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName) {
    FileUtils& files = FileUtils::shared();
    std::string plistPath = files.fullPathForFilename(plistName);
    if (loadedAtlases_.count(plistPath)) return;
    Dictionary* root = PlistReader::dictionaryFromFile(plistName);
    Dictionary* frames = root->dictionaryForKey("frames");
    if (!frames) {
        logDebug(kLogTag, "%s: no \"frames\" dictionary; no frames added", plistName.c_str());
        return;
    }
    std::string image = textureName;
    // The image is named relative to the atlas: beside the file the atlas was read from.
    std::string atlasFile = FileUtils::absolutePathOf(plistPath);
    if (image.empty()) {
        Dictionary* metadata = root->dictionaryForKey("metadata");
        if (metadata) image = metadata->textForKey("textureFileName");
        if (!image.empty()) {
            // Relative to the atlas: next to the file the atlas was read from.
            image = FileUtils::directoryOf(atlasFile) + image;
        } else {
            image = atlasFile.size() > 6 && atlasFile.compare(atlasFile.size() - 6, 6, ".plist") == 0
                        ? atlasFile.substr(0, atlasFile.size() - 6) + ".png"
                        : atlasFile + ".png";
        }
    }
    Texture* texture = TextureCache::shared().addImage(image);
    if (!texture) {
        logDebug(kLogTag, "%s: image \"%s\" could not be loaded; no frames added", plistName.c_str(), image.c_str());
        return;
    }
    readFrames(frames, texture, plistName, frames_.get());
    ++revision_;
    loadedAtlases_.insert(plistPath);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    frames_->setObject(frame, name);
    ++revision_;
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    SpriteFrame* frame = findSpriteFrame(name);
    if (!frame) logDebug(kLogTag, "sprite frame \"%s\" is not in the cache", name.c_str());
    return frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    return dynamic_cast<SpriteFrame*>(frames_->objectForKey(name));
}

bool SpriteFrameCache::isAtlasLoaded(const std::string& plistName) const {
    return loadedAtlases_.count(FileUtils::shared().fullPathForFilename(plistName)) > 0;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_->removeObjectForKey(name);
    ++revision_;
}

void SpriteFrameCache::removeAll() {
    frames_->removeAllObjects();
    loadedAtlases_.clear();
    ++revision_;
}

}  // namespace engine
