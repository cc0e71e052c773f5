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

void readFrames(Dictionary* frames, Texture* texture, const std::string& plist, Dictionary* into) {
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
        RefPtr<SpriteFrame> frame = adoptRef(new SpriteFrame(texture, rect, rotated, offset, original));
        into->setObject(frame.get(), name);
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
    loadedAtlases_.insert(plistPath);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_->setObject(frame, name);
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

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_->removeObjectForKey(name); }

void SpriteFrameCache::removeAll() {
    frames_->removeAllObjects();
    loadedAtlases_.clear();
}

}  // namespace engine
