// Walks the entries of one text file for its cache: ids in the file's order, each with its string fields.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Dictionary;
class String;
}  // namespace engine

namespace qim {

// The fields of one entry. A value that is not a dictionary has none of the keys, so each of them
// reads as missing and the cache reports it as such.
class TextFileFields {
public:
    explicit TextFileFields(const engine::Dictionary* fields) : mFields(fields) {}
    // The string under `key`, or null when the entry has no such string.
    const engine::String* string(const char* key) const;

private:
    const engine::Dictionary* mFields;
};

// Reads the text file at `relativePath` (see readTextFile; `logTag` names the cache in the log
// line) and calls `visit` for every entry in the file's order. An entry with an empty id is
// reported in the message box titled `title` as "Invalid id in <file name>" and skipped.
// A missing file visits nothing.
void forEachTextFileEntry(const char* relativePath, const char* logTag, const char* title,
                          const std::function<void(const std::string& id, const TextFileFields& fields)>& visit);

}  // namespace qim
