// A small JSON reader for the tests: enough to read the simulator's transcript back without trusting its writer.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace simtest {

struct Json {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    // Object members in the order they were written (the key order is checked too).
    std::vector<std::pair<std::string, Json>> members;

    const Json* find(const std::string& key) const;
    bool isInteger() const;
};

// Parses one JSON value that fills the whole text (surrounding spaces allowed). False with a
// message naming the position when the text is not JSON.
bool ParseJson(const std::string& text, Json& value, std::string& error);

}  // namespace simtest
