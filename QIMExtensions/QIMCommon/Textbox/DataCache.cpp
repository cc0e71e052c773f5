// The data cache: reads "Localization/Text/EN/data.xml" once and keeps what every text id shows.
#include "QIMExtensions/QIMCommon/Textbox/DataCache.h"

#include "QIMExtensions/QIMCommon/Textbox/ReportText.h"
#include "QIMExtensions/QIMCommon/Textbox/TextFileEntries.h"
#include "engine/base/message_box.h"

namespace qim {
namespace {
// Turns the entries of the data file into Data records that hold a kind and a "resource" text.
// CacheDataFromFile checks an entry's type, then its resource, and creates the record only after
// both pass, so a rejected entry leaves no half-filled record in the table. The search methods
// look in that table alone and never start the load, so the load has to come first.
constexpr const char* kLogTag = "qim.DataCache";

void report(const std::string& message) { engine::showMessageBox(message, kDataCacheTitle); }
}  // namespace

DataCache* DataCache::sharedDataCache() {
    static DataCache instance;
    return &instance;
}

DataCache::~DataCache() = default;

void DataCache::CacheDataFromFile() {
    if (mLoaded) return;
    // Set before reading, so a missing or broken file is never read again.
    mLoaded = true;
    forEachTextFileEntry(kDataFile, kLogTag, kDataCacheTitle,
                         [this](const std::string& id, const TextFileFields& fields) {
        const engine::String* type = fields.string("type");
        if (!type) {
            report(formatReport("type for %s not found", id.c_str()));
            return;
        }
        int kind;
        // The match is exact, so "Text" with a capital is reported as unknown, while "file" gives
        // kind 3.
        if (type->str() == "text") {
            kind = Data::kText;
        } else if (type->str() == "file") {
            kind = Data::kFile;
        } else {
            report(formatReport("unknown type %s for %s", type->getCString(), id.c_str()));
            return;
        }
        const engine::String* resource = fields.string("resource");
        if (!resource) {
            report(formatReport("text for %s not found", id.c_str()));
            return;
        }
        // Should an id come up twice, findOrCreate returns the first record and the later kind and
        // value overwrite it.
        Data* data = createDataForID(id);
        data->setKind(kind);
        data->setValue(resource->str());
    });
}

Data* DataCache::searchDataForID(const engine::String& id) const { return mEntries.find(id.str()); }
Data* DataCache::searchDataForID(const std::string& id) const { return mEntries.find(id); }
Data* DataCache::createDataForID(const engine::String& id) { return mEntries.findOrCreate(id.str()); }
Data* DataCache::createDataForID(const std::string& id) { return mEntries.findOrCreate(id); }

// Destroys the records, so Data pointers handed out earlier dangle, including those held by Text
// entries.
void DataCache::resetForTesting() {
    mEntries.clear();
    mLoaded = false;
}

}  // namespace qim
