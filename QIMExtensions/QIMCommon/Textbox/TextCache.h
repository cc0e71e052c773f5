// The string cache: every text id of "Localization/EN/string.xml" joined to its data and formatting, read once per process.
#pragma once

#include <string>

#include "QIMExtensions/QIMCommon/Textbox/Text.h"
#include "QIMExtensions/QIMCommon/Textbox/TextEntryTable.h"
#include "engine/base/ref.h"
#include "engine/base/values.h"

namespace qim {

inline constexpr const char* kStringFile = "Localization/EN/string.xml";
inline constexpr const char* kTextCacheTitle = "QIMExtensions/QIMCommon/Textbox/TextCache";

class TextCache : public engine::Ref {
public:
    static TextCache* sharedTextCache();

    // Reads the data file, then the formatting file, then the string file, each once per process.
    void CacheTextFromFile();
    // The entry with exactly that text id, or null (silently).
    Text* searchTextForID(const engine::String& id) const;
    Text* searchTextForID(const std::string& id) const;
    Text* createTextForID(const engine::String& id);
    Text* createTextForID(const std::string& id);

    size_t count() const { return mEntries.size(); }
    bool isLoaded() const { return mLoaded; }
    // Tests only: drops every entry and clears the once-only flag of this cache.
    void resetForTesting();

    ~TextCache() override;

private:
    TextCache() = default;
    TextEntryTable<Text> mEntries;
    bool mLoaded = false;
};

// Tests only: resets the string, formatting and data caches together (the engine's headless
// fixture does not know them; call this beside it).
void resetTextCachesForTesting();

}  // namespace qim
