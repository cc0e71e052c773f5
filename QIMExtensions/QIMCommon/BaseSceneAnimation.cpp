// The animation file reader of the screen base: builds a sprite-frame animation once per name into the shared animation cache.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/BaseSceneNumberedEntries.h"
#include "engine/base/log.h"
#include "engine/cache/animation.h"
#include "engine/cache/animation_cache.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/io/file_utils.h"
#include "engine/io/plist_reader.h"

namespace {
constexpr const char* kLogTag = "BaseScene";
// One delay unit is a tenth of a second.
constexpr float kSecondsPerDelayUnit = 0.1f;

bool restoreFlag(const std::string& text) { return !(text.empty() || text == "0" || text == "false"); }

// A frame's "delayUnits": 0 shows the frame for no time; a value that is negative, missing or no
// number at all is logged and counts one unit.
float delayUnitsOf(const engine::Dictionary& frame, const std::string& path, int number) {
    const std::string& text = frame.textForKey("delayUnits");
    errno = 0;
    char* end = nullptr;
    const float units = std::strtof(text.c_str(), &end);
    const bool readable = !text.empty() && end == text.c_str() + text.size() && errno == 0 && std::isfinite(units);
    if (readable && units >= 0) return units;
    engine::logDebug(kLogTag, "%s: frame %d has delayUnits \"%s\", not a number of 0 or more; it lasts one unit",
                     path.c_str(), number, text.c_str());
    return 1;
}
}  // namespace

engine::Animation* BaseScene::loadCCAnimationXml(const std::string& path) {
    auto& files = engine::FileUtils::shared();
    if (!files.isFileExist(path)) {
        engine::logDebug(kLogTag, "animation file %s not found (%s); no animation", path.c_str(),
                         files.fullPathForFilename(path).c_str());
        return nullptr;
    }
    engine::Dictionary* root = engine::PlistReader::dictionaryFromFile(path);
    engine::Dictionary* sheets = root->dictionaryForKey("PlistFiles");
    if (!sheets) {
        engine::logDebug(kLogTag, "%s: no \"PlistFiles\"; no animation", path.c_str());
        return nullptr;
    }
    auto& frameCache = engine::SpriteFrameCache::shared();
    for (const auto& sheet : *sheets) {
        if (auto* sheetPath = dynamic_cast<engine::String*>(sheet.object.get()))
            frameCache.addSpriteFramesWithFile(sheetPath->str());
    }

    const std::string& name = root->textForKey("AnimationName");
    auto& animationCache = engine::AnimationCache::shared();
    // Frames are read once per name: a later file with the same name gets the first one's animation.
    if (engine::Animation* cached = animationCache.animationByName(name)) return cached;

    const int loops = root->valueForKey("loops")->intValue();
    const bool restore = restoreFlag(root->textForKey("restoreOriginalFrame"));

    engine::RefPtr<engine::Animation> animation = engine::adoptRef(new engine::Animation());
    if (engine::Dictionary* frames = root->dictionaryForKey("frames")) {
        for (const auto& entry : qim::detail::numberedEntries(*frames, path, "frames", kLogTag)) {
            const std::string& frameName = entry.fields->textForKey("spriteframe");
            const float units = delayUnitsOf(*entry.fields, path, entry.number);
            if (engine::SpriteFrame* frame = frameCache.findSpriteFrame(frameName))
                animation->addSpriteFrame(frame, units);
            else
                engine::logDebug(kLogTag, "Animation Frame Not Found = %s", frameName.c_str());
        }
    } else {
        engine::logDebug(kLogTag, "%s: no \"frames\"; the animation %s has no frames", path.c_str(), name.c_str());
    }
    animation->setDelayPerUnit(kSecondsPerDelayUnit);
    // A negative count would wrap to billions of loops; it plays once, like 0.
    animation->setLoops(loops > 0 ? static_cast<unsigned>(loops) : 0u);
    animation->setRestoreOriginalFrame(restore);
    animationCache.addAnimation(animation.get(), name);
    return animationCache.animationByName(name);
}

// The reader of the scene-graph editor's node files (loadCCBNode) would sit beside this one. It is
// left out on purpose: no screen builds itself from such a file, and the format is another
// engine's own.
