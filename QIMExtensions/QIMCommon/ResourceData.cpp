// Candidate resource folders and the reading of their res.cfg.
#include "QIMExtensions/QIMCommon/ResourceData.h"

#include <cmath>

#include "engine/base/values.h"
#include "engine/io/plist_reader.h"

// Builds the record of one resource folder from its res.cfg. The buffer variant parses the text
// and passes the dictionary to createFromResCfg, which returns a record even when there is nothing
// to read; hasUsableLayoutSize then tells whether it can be used.
ResourceData::ResourceData(float layoutWidth, float layoutHeight, float gameWidth, float gameHeight,
                           const char* folderName)
    : layoutWidth_(layoutWidth),
      layoutHeight_(layoutHeight),
      gameWidth_(gameWidth),
      gameHeight_(gameHeight),
      folderName_(folderName != nullptr ? folderName : "") {}

ResourceData* ResourceData::createFromResCfg(const engine::Dictionary* resCfg, const char* folderName) {
    // A null dictionary gives 0 for all four numbers, so an unreadable res.cfg ends as an unusable
    // record and not as a null pointer.
    auto number = [resCfg](const char* key) { return resCfg != nullptr ? resCfg->valueForKey(key)->floatValue() : 0.0f; };
    auto* data = new ResourceData(number("ResWidth"), number("ResHeight"), number("GameWidth"), number("GameHeight"),
                                  folderName);
    data->autorelease();
    return data;
}

ResourceData* ResourceData::createFromResCfgBuffer(const char* data, std::size_t length, const char* folderName) {
    const std::string source = std::string(folderName != nullptr ? folderName : "") + "/res.cfg";
    return createFromResCfg(engine::PlistReader::dictionaryFromBuffer(data, length, source), folderName);
}

bool ResourceData::hasUsableLayoutSize() const {
    // The finite test is needed for infinity, which would pass the comparisons with zero.
    return std::isfinite(layoutWidth_) && std::isfinite(layoutHeight_) && layoutWidth_ > 0.0f && layoutHeight_ > 0.0f;
}
