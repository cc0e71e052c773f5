// The string cache: reads "Localization/EN/string.xml" once (after the data and formatting files) and joins every text id to its entries.
#include "QIMExtensions/QIMCommon/Textbox/TextCache.h"

#include "QIMExtensions/QIMCommon/Textbox/DataCache.h"
#include "QIMExtensions/QIMCommon/Textbox/FormattingCache.h"
#include "QIMExtensions/QIMCommon/Textbox/ReportText.h"
#include "QIMExtensions/QIMCommon/Textbox/TextFileEntries.h"
#include "engine/base/log.h"
#include "engine/base/message_box.h"

namespace qim {
namespace {
// Joins each entry of the string file to a Data record and a TextFormatting record owned by the
// other two caches. CacheTextFromFile loads those caches first, then looks up both ids for each
// entry and stores plain pointers in a Text. CCText runs this load before it searches for an id,
// because the searches here do not load anything.
constexpr const char* kLogTag = "qim.TextCache";

void report(const std::string& message) { engine::showMessageBox(message, kTextCacheTitle); }
}  // namespace

TextCache* TextCache::sharedTextCache() {
    static TextCache instance;
    return &instance;
}

TextCache::~TextCache() = default;

void TextCache::CacheTextFromFile() {
    if (mLoaded) return;
    mLoaded = true;
    DataCache* dataCache = DataCache::sharedDataCache();
    FormattingCache* formattingCache = FormattingCache::sharedFormattingCache();
    // Both loads must be done before the walk below, as the lookups in it only search. Without the
    // data records every text would be left out, and the flag set above would keep it that way.
    dataCache->CacheDataFromFile();
    formattingCache->CacheTextFormattingFromFile();

    forEachTextFileEntry(kStringFile, kLogTag, kTextCacheTitle,
                         [&](const std::string& id, const TextFileFields& fields) {
        const engine::String* dataId = fields.string("data-id");
        Data* data = dataId ? dataCache->searchDataForID(*dataId) : nullptr;
        if (!data) {
            // No message box for this one: the text is simply not there.
            engine::logDebug(kLogTag, "%s: text %s names no data entry (\"%s\"); it is left out", kStringFile,
                             id.c_str(), dataId ? dataId->getCString() : "");
            return;
        }
        // A missing formatting id drops the entry, unlike an id that is given but matches nothing,
        // which is handled below.
        const engine::String* formattingId = fields.string("formating-id");
        if (!formattingId) {
            report(formatReport("formating-id for  %s not found", id.c_str()));
            return;
        }
        TextFormatting* formatting = formattingCache->searchTextFormattingForID(*formattingId);
        // Reports but does not return: the text is still stored, with null formatting. Users of
        // getFormatting must therefore check for null, as CCText does before it draws.
        if (!formatting)
            report(formatReport("formating-id %s for  %s not found", formattingId->getCString(), id.c_str()));

        const engine::String* alignment = fields.string("dimension-id");
        Text* text = createTextForID(id);
        text->setData(data);
        text->setFormatting(formatting);
        // The keyword is copied into the Text, so it does not depend on the parsed fields after
        // this callback. Null clears a keyword left by an earlier entry with the same id.
        text->setAlignment(alignment ? alignment->getCString() : nullptr);
    });
}

Text* TextCache::searchTextForID(const engine::String& id) const { return mEntries.find(id.str()); }
Text* TextCache::searchTextForID(const std::string& id) const { return mEntries.find(id); }
Text* TextCache::createTextForID(const engine::String& id) { return mEntries.findOrCreate(id.str()); }
Text* TextCache::createTextForID(const std::string& id) { return mEntries.findOrCreate(id); }

// Leaves the data and formatting caches loaded, so the next load reads only the string file and
// joins it to their present records.
void TextCache::resetForTesting() {
    mEntries.clear();
    mLoaded = false;
}

void resetTextCachesForTesting() {
    // The string entries point into the other two caches: they go first.
    TextCache::sharedTextCache()->resetForTesting();
    FormattingCache::sharedFormattingCache()->resetForTesting();
    DataCache::sharedDataCache()->resetForTesting();
}

}  // namespace qim
