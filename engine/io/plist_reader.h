// The property-list reader: XML plists into String, Array and Dictionary values.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class Array;
class Dictionary;
class Ref;

// Element mapping: dict → Dictionary (keys in document order), array → Array, and every scalar
// (string, integer, real, true, false, date, data) → String holding its text ("true"/"false" for
// the booleans; data keeps its base64 text). Reading uses SaxParser, so it has the same safety
// limits. On any failure one log line names the file and the problem, and the result holds what
// was read before it (possibly nothing).
class PlistReader {
public:
    // The root value, or null when there is none. Not autoreleased: the caller owns the reference.
    static Ref* readRootFromFile(const std::string& fileName);
    static Ref* readRootFromBuffer(const char* data, size_t length, const std::string& sourceName);

    // The root dictionary; an empty dictionary (never null) when the file is missing, broken or
    // its root is not a dictionary. Autoreleased.
    static Dictionary* dictionaryFromFile(const std::string& fileName);
    static Dictionary* dictionaryFromBuffer(const char* data, size_t length, const std::string& sourceName);
    // The root array; an empty array when the root is not an array. Autoreleased.
    static Array* arrayFromFile(const std::string& fileName);
};

}  // namespace engine
