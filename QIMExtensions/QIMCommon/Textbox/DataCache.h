// The data cache: every entry of the data file "Localization/Text/EN/data.xml", read once per process.
#pragma once

#include <string>

#include "QIMExtensions/QIMCommon/Textbox/Data.h"
#include "QIMExtensions/QIMCommon/Textbox/TextEntryTable.h"
#include "engine/base/ref.h"
#include "engine/base/values.h"

namespace qim {

inline constexpr const char* kDataFile = "Localization/Text/EN/data.xml";
inline constexpr const char* kDataCacheTitle = "QIMExtensions/QIMCommon/Textbox/DataCache";

class DataCache : public engine::Ref {
public:
    static DataCache* sharedDataCache();

    // Reads the data file the first time; later calls return at once (also after a missing file).
    // Rejected entries are reported in the message box and skipped.
    void CacheDataFromFile();
    // The entry with exactly that id, or null.
    Data* searchDataForID(const engine::String& id) const;
    Data* searchDataForID(const std::string& id) const;
    // The entry with that id, made and inserted when there is none.
    Data* createDataForID(const engine::String& id);
    Data* createDataForID(const std::string& id);

    size_t count() const { return mEntries.size(); }
    bool isLoaded() const { return mLoaded; }
    // Tests only: drops every entry and clears the once-only flag.
    void resetForTesting();

    ~DataCache() override;

private:
    DataCache() = default;
    TextEntryTable<Data> mEntries;
    bool mLoaded = false;
};

}  // namespace qim
