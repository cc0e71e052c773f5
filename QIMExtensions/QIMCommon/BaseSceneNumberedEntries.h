// The numbered tables of layout and animation files ("1", "2", … "N"), read in number order however they are keyed.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

namespace qim::detail {

struct NumberedEntry {
    int number;
    engine::Dictionary* fields;  // owned by the table
};

// The entries of `table` whose keys are decimal numbers from 1 (no sign, no leading zero) and
// whose values are dictionaries, in ascending number order. A gap in the numbering, or a key or
// value that cannot be an entry, is logged in one line naming `fileName` and `tableName`; every
// entry that is there is still returned.
std::vector<NumberedEntry> numberedEntries(const engine::Dictionary& table, const std::string& fileName,
                                           const char* tableName, const char* logTag);

}  // namespace qim::detail
