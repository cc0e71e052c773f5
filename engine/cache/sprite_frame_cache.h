// The sprite-frame cache: named frames from texture-packer property-list atlases (both key sets).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

#include "engine/base/ref_ptr.h"
#include "engine/base/values.h"
#include "engine/cache/sprite_frame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& shared();

    // Reads an atlas: "frames" entries with "frame"/"offset"/"rotated"/"sourceSize" or with
    // "textureRect"/"spriteOffset"/"textureRotated"/"spriteSourceSize"; the image is
    // "metadata"/"textureFileName" beside the plist (or the plist's name with ".png" when absent).
    // Loading an atlas that is already loaded does nothing. Frames of the same name are replaced.
    void addSpriteFramesWithFile(const std::string& plistName);
    // The same with an explicit image.
    void addSpriteFramesWithFile(const std::string& plistName, const std::string& textureName);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // The named frame, or null (with a log line naming the frame).
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    // The named frame or null, silently (for "if that frame exists" checks).
    SpriteFrame* findSpriteFrame(const std::string& name) const;
    bool isAtlasLoaded(const std::string& plistName) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeAll();
    size_t count() const { return frames_->count(); }
    // Changes whenever a frame is added, replaced or removed: whoever keeps frames found by name
    // keeps them only while this stays the same.
    uint64_t revision() const { return revision_; }

private:
    RefPtr<Dictionary> frames_ = adoptRef(new Dictionary);
    uint64_t revision_ = 0;
    std::unordered_set<std::string> loadedAtlases_;
};

}  // namespace engine
