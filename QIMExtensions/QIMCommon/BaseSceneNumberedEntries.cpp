// Reads the numbered tables of layout and animation files in number order, reporting gaps and stray keys once per table.
#include "QIMExtensions/QIMCommon/BaseSceneNumberedEntries.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/values.h"

namespace qim::detail {
namespace {
// Tables hold tens of entries; nine digits keep every number an int.
constexpr size_t kMaxDigits = 9;
// One log line lists at most this many missing numbers or stray keys.
constexpr size_t kMaxListed = 8;

// Turns a key into its number, with 0 meaning "not a number" since entries count from 1. A leading
// zero is refused, so "7" and "07" cannot both claim entry 7. The length check comes first and
// keeps the sum within int: nine digits reach 999999999, while ten could overflow.
int entryNumber(const std::string& key) {
    if (key.empty() || key.size() > kMaxDigits || key[0] == '0') return 0;
    int number = 0;
    for (char c : key) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return number;
}

void appendListed(std::string& list, size_t& listed, const std::string& item) {
    if (listed < kMaxListed) {
        if (listed) list += ", ";
        list += item;
    } else if (listed == kMaxListed) {
        // Written once, for the ninth item. The counter goes on rising, so later items match
        // neither branch and add nothing.
        list += ", …";
    }
    ++listed;
}
}  // namespace

std::vector<NumberedEntry> numberedEntries(const engine::Dictionary& table, const std::string& fileName,
                                           const char* tableName, const char* logTag) {
    std::vector<NumberedEntry> entries;
    std::string stray;
    size_t strayCount = 0;
    for (const auto& entry : table) {
        int number = entryNumber(entry.key);
        auto* fields = dynamic_cast<engine::Dictionary*>(entry.object.get());
        if (number == 0 || !fields) {
            appendListed(stray, strayCount, "\"" + entry.key + "\"");
            continue;
        }
        // The pointer is borrowed from the table, so the result is usable only while the table
        // keeps its entries.
        entries.push_back({number, fields});
    }
    if (strayCount)
        engine::logDebug(logTag, "%s: \"%s\" entries that are not numbered dictionaries are ignored: %s",
                         fileName.c_str(), tableName, stray.c_str());

    // Compared as numbers, so 10 comes after 9 and not after 1 as it would by text.
    std::sort(entries.begin(), entries.end(),
              [](const NumberedEntry& a, const NumberedEntry& b) { return a.number < b.number; });

    std::string missing;
    size_t missingCount = 0;
    int expected = 1;
    for (const NumberedEntry& entry : entries) {
        // Keys 1, 2 and 5 report "3-4" at entry 5; keys 1 and 3 report "2". A gap is only
        // reported: the entries keep their own numbers.
        if (entry.number > expected) {
            std::string range = std::to_string(expected);
            if (entry.number - 1 > expected) {
                range += '-';
                range += std::to_string(entry.number - 1);
            }
            appendListed(missing, missingCount, range);
        }
        expected = entry.number + 1;
    }
    if (missingCount)
        engine::logDebug(logTag, "%s: \"%s\" has no entry %s; the %zu entries present are read", fileName.c_str(),
                         tableName, missing.c_str(), entries.size());
    return entries;
}

}  // namespace qim::detail
