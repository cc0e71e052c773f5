// The tab file reader of the screen base: every button's tab id and neighbours, and the button focused when the screen opens.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "QIMExtensions/QIMCommon/TabIndex.h"
#include "engine/base/log.h"
#include "engine/io/file_utils.h"
#include "engine/io/plist_reader.h"

namespace {
constexpr const char* kLogTag = "BaseScene";

// The leading integer of a field (blanks allowed before it), as atoi reads it but without its
// overflow: out-of-range values are clamped, a field without digits is 0.
int tabNumber(const std::string& field) {
    const char* begin = field.c_str();
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(begin, &end, 10);
    if (end == begin) return 0;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// "id,up,down,left,right": missing trailing numbers are 0, an empty field is 0, and numbers past
// the fifth are ignored.
void readTabText(const std::string& text, int (&numbers)[5]) {
    size_t start = 0;
    for (int& number : numbers) {
        if (start > text.size()) break;
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        number = tabNumber(text.substr(start, comma - start));
        start = comma + 1;
    }
}
}  // namespace

void BaseScene::loadTabInfo(const std::string& path) {
    auto& files = engine::FileUtils::shared();
    if (!files.isFileExist(path)) {
        engine::logDebug(kLogTag, "tab file %s not found (%s); the screen has no tab order", path.c_str(),
                         files.fullPathForFilename(path).c_str());
        return;
    }
    engine::Dictionary* root = engine::PlistReader::dictionaryFromFile(path);
    engine::Dictionary* tabs = root->dictionaryForKey("ButtonTabs");
    if (!tabs) {
        // Without the tab order there is nothing to focus either, so "DefaultHover" is not read.
        engine::logDebug(kLogTag, "%s: no \"ButtonTabs\"; no tab order and no default focus", path.c_str());
        return;
    }
    for (const auto& entry : *tabs) {
        auto* button = mUIDictionary ? dynamic_cast<engine::Node*>(mUIDictionary->objectForKey(entry.key)) : nullptr;
        if (!button) {
            engine::logDebug(kLogTag, "%s: no button \"%s\" on this screen; its tab entry is skipped", path.c_str(),
                             entry.key.c_str());
            continue;
        }
        auto* fields = dynamic_cast<engine::Dictionary*>(entry.object.get());
        const engine::String* text = fields ? fields->stringForKey("TabIndex") : nullptr;
        if (!text)
            engine::logDebug(kLogTag, "%s: button \"%s\" has no \"TabIndex\"; it gets tab id 0 and no neighbours",
                             path.c_str(), entry.key.c_str());
        int numbers[5] = {0, 0, 0, 0, 0};
        if (text) readTabText(text->str(), numbers);
        if (auto* tab = dynamic_cast<TabIndex*>(button->getUserObject()))
            tab->SetTabIndex(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]);
    }
    if (const engine::String* defaultHover = root->stringForKey("DefaultHover"))
        HandSet::SetHoverOn(mUIDictionary.get(), defaultHover->str());
}
