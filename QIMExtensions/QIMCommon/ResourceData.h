// One candidate resource folder: its name and the layout and game resolutions its res.cfg declares.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/ref.h"

namespace engine {
class Dictionary;
}

class ResourceData : public engine::Ref {
public:
    ResourceData(float layoutWidth, float layoutHeight, float gameWidth, float gameHeight, const char* folderName);

    // A record read from a res.cfg property list (keys "ResWidth", "ResHeight", "GameWidth", "GameHeight",
    // decimal numbers; a missing key reads as 0). Autoreleased.
    static ResourceData* createFromResCfg(const engine::Dictionary* resCfg, const char* folderName);
    static ResourceData* createFromResCfgBuffer(const char* data, std::size_t length, const char* folderName);

    float getLayoutWidth() const { return layoutWidth_; }
    float getLayoutHeight() const { return layoutHeight_; }
    // Kept from the file; the folder choice only looks at the layout resolution.
    float getGameWidth() const { return gameWidth_; }
    float getGameHeight() const { return gameHeight_; }
    const char* getFolderName() const { return folderName_.c_str(); }

    // A layout resolution the screen can be fitted to: both sides finite and above zero.
    bool hasUsableLayoutSize() const;

private:
    float layoutWidth_;
    float layoutHeight_;
    float gameWidth_;
    float gameHeight_;
    std::string folderName_;
};
