// The formatting cache: every entry of the formatting file "Localization/EN/formating.xml", read once per process.
#pragma once

#include <string>

#include "QIMExtensions/QIMCommon/Textbox/TextFormatting.h"
#include "QIMExtensions/QIMCommon/Textbox/TextEntryTable.h"
#include "engine/base/ref.h"
#include "engine/base/values.h"

namespace qim {

inline constexpr const char* kFormattingFile = "Localization/EN/formating.xml";
inline constexpr const char* kFormattingCacheTitle = "QIMExtensions/QIMCommon/Textbox/FormattingCache";

class FormattingCache : public engine::Ref {
public:
    static FormattingCache* sharedFormattingCache();

    // Reads the formatting file the first time; later calls return at once.
    void CacheTextFormattingFromFile();
    TextFormatting* searchTextFormattingForID(const engine::String& id) const;
    TextFormatting* searchTextFormattingForID(const std::string& id) const;
    TextFormatting* createTextFormattingForID(const engine::String& id);
    TextFormatting* createTextFormattingForID(const std::string& id);

    size_t count() const { return mEntries.size(); }
    bool isLoaded() const { return mLoaded; }
    // Tests only: drops every entry and clears the once-only flag.
    void resetForTesting();

    ~FormattingCache() override;

private:
    FormattingCache() = default;
    TextEntryTable<TextFormatting> mEntries;
    bool mLoaded = false;
};

}  // namespace qim
