// The id-to-entry table each text cache keeps: exact-id lookup, an entry made on first use, and reset.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace qim {

// `Entry` is one of the text records (Data, TextFormatting, Text): it offers
// `static std::unique_ptr<Entry> create(const std::string& id)`. The table owns its entries, so
// the pointers it hands out stay valid until `clear()`.
template <class Entry>
class TextEntryTable {
public:
    // The entry with exactly that id, or null.
    Entry* find(const std::string& id) const {
        auto found = mEntries.find(id);
        return found == mEntries.end() ? nullptr : found->second.get();
    }

    // The entry with that id, made and inserted when there is none.
    Entry* findOrCreate(const std::string& id) {
        if (Entry* existing = find(id)) return existing;
        return mEntries.emplace(id, Entry::create(id)).first->second.get();
    }

    size_t size() const { return mEntries.size(); }
    void clear() { mEntries.clear(); }

private:
    std::map<std::string, std::unique_ptr<Entry>> mEntries;
};

}  // namespace qim
