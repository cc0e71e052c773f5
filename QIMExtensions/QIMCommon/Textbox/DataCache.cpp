// The data cache: reads "Localization/Text/EN/data.xml" once and keeps what every text id shows.
#include "QIMExtensions/QIMCommon/Textbox/DataCache.h"

#include "QIMExtensions/QIMCommon/Textbox/ReportText.h"
#include "QIMExtensions/QIMCommon/Textbox/TextFileReader.h"
#include "engine/director/message_box.h"

namespace qim {
namespace {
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
    engine::Dictionary* root = readTextFile(kDataFile, kLogTag);
    if (!root) return;

    for (const auto& entry : *root) {
        const std::string& id = entry.key;
        // A value that is not a dictionary has none of the keys, and is reported as such.
        auto* fields = dynamic_cast<engine::Dictionary*>(entry.object.get());
        auto field = [fields](const char* key) { return fields ? fields->stringForKey(key) : nullptr; };

        if (id.empty()) {
            report("Invalid id in data.xml");
            continue;
        }
        const engine::String* type = field("type");
        if (!type) {
            report(formatReport("type for %s not found", id.c_str()));
            continue;
        }
        int kind;
        if (type->str() == "text") {
            kind = Data::kText;
        } else if (type->str() == "file") {
            kind = Data::kFile;
        } else {
            report(formatReport("unknown type %s for %s", type->getCString(), id.c_str()));
            continue;
        }
        const engine::String* resource = field("resource");
        if (!resource) {
            report(formatReport("text for %s not found", id.c_str()));
            continue;
        }
        Data* data = createDataForID(id);
        data->setKind(kind);
        data->setValue(resource->str());
    }
}

Data* DataCache::searchDataForID(const engine::String& id) const { return searchDataForID(id.str()); }

Data* DataCache::searchDataForID(const std::string& id) const {
    auto found = mEntries.find(id);
    return found == mEntries.end() ? nullptr : found->second.get();
}

Data* DataCache::createDataForID(const engine::String& id) { return createDataForID(id.str()); }

Data* DataCache::createDataForID(const std::string& id) {
    if (Data* existing = searchDataForID(id)) return existing;
    auto [it, inserted] = mEntries.emplace(id, Data::create(id));
    return it->second.get();
}

void DataCache::resetForTesting() {
    mEntries.clear();
    mLoaded = false;
}

}  // namespace qim
