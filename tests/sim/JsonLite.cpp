// Recursive-descent JSON reader: objects, arrays, strings (with the simple escapes), numbers, true, false, null.
#include "tests/sim/JsonLite.h"

#include <cmath>
#include <cstdlib>

namespace simtest {

// Reads JSON text into a tree of Json values and lets callers look members up. Reader moves a
// single position through the text: each parsing step starts there and leaves it just past what it
// accepted, and value calls itself for members and items. The first failure stores its reason and
// returns false through all levels, until parseAll adds the offset where reading stopped. Members
// stay in file order and duplicates are kept, so find returns the first match, or null if there is
// none.
const Json* Json::find(const std::string& key) const {
    for (const auto& [name, value] : members) {
        if (name == key) return &value;
    }
    return nullptr;
}

// Judges the value and not the spelling, so 3.0 and 1e3 count as integers.
bool Json::isInteger() const { return kind == Kind::Number && std::floor(number) == number; }

namespace {

class Reader {
public:
    explicit Reader(const std::string& text) : s_(text) {}

    bool parseAll(Json& out, std::string& error) {
        if (!value(out, 0)) {
            error = error_ + " at offset " + std::to_string(pos_);
            return false;
        }
        space();
        // Only white space may follow the value: "{} x" fails at offset 3.
        if (pos_ != s_.size()) {
            error = "text after the value at offset " + std::to_string(pos_);
            return false;
        }
        return true;
    }

private:
    void space() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' || s_[pos_] == '\r')) ++pos_;
    }
    bool fail(const char* what) {
        error_ = what;
        return false;
    }
    // The position moves only on a match, so the caller can try one word after another from the
    // same place. compare stops at the end of the text, so a cut-off word simply does not match.
    bool literal(const char* word) {
        size_t n = std::char_traits<char>::length(word);
        if (s_.compare(pos_, n, word) != 0) return false;
        pos_ += n;
        return true;
    }
    // Appends to out without clearing it, so callers pass an empty string.
    bool string(std::string& out) {
        if (pos_ >= s_.size() || s_[pos_] != '"') return fail("expected a string");
        ++pos_;
        while (pos_ < s_.size() && s_[pos_] != '"') {
            char c = s_[pos_++];
            if (c == '\\') {
                if (pos_ >= s_.size()) return fail("unfinished escape");
                char e = s_[pos_++];
                switch (e) {
                    case '"': out += '"'; break;
                    case '\\': out += '\\'; break;
                    case '/': out += '/'; break;
                    case 'n': out += '\n'; break;
                    case 't': out += '\t'; break;
                    default: return fail("unsupported escape");
                }
            } else {
                out += c;
            }
        }
        // The loop ends at a closing quote or at the end of the text, and this tells the two
        // apart.
        if (pos_ >= s_.size()) return fail("unfinished string");
        ++pos_;
        return true;
    }
    bool value(Json& out, int depth) {
        // The outermost value has depth 0, so 33 levels are accepted and the next fails, which
        // bounds the recursion.
        if (depth > 32) return fail("nested too deeply");
        space();
        if (pos_ >= s_.size()) return fail("expected a value");
        char c = s_[pos_];
        if (c == '{') {
            out.kind = Json::Kind::Object;
            ++pos_;
            space();
            // The empty object is handled before the loop, because the loop insists on a key. That
            // is also why a comma before the closing brace is an error.
            if (pos_ < s_.size() && s_[pos_] == '}') return ++pos_, true;
            while (true) {
                space();
                std::string key;
                if (!string(key)) return false;
                space();
                if (pos_ >= s_.size() || s_[pos_] != ':') return fail("expected ':'");
                ++pos_;
                Json member;
                if (!value(member, depth + 1)) return false;
                out.members.emplace_back(std::move(key), std::move(member));
                space();
                if (pos_ < s_.size() && s_[pos_] == ',') { ++pos_; continue; }
                if (pos_ < s_.size() && s_[pos_] == '}') return ++pos_, true;
                return fail("expected ',' or '}'");
            }
        }
        if (c == '[') {
            out.kind = Json::Kind::Array;
            ++pos_;
            space();
            if (pos_ < s_.size() && s_[pos_] == ']') return ++pos_, true;
            // As with objects, a comma must be followed by another item, so "[1,]" fails.
            while (true) {
                Json item;
                if (!value(item, depth + 1)) return false;
                out.items.push_back(std::move(item));
                space();
                if (pos_ < s_.size() && s_[pos_] == ',') { ++pos_; continue; }
                if (pos_ < s_.size() && s_[pos_] == ']') return ++pos_, true;
                return fail("expected ',' or ']'");
            }
        }
        if (c == '"') {
            out.kind = Json::Kind::String;
            return string(out.text);
        }
        if (literal("true")) { out.kind = Json::Kind::Bool; out.boolean = true; return true; }
        if (literal("false")) { out.kind = Json::Kind::Bool; out.boolean = false; return true; }
        if (literal("null")) { out.kind = Json::Kind::Null; return true; }
        if (c == '-' || (c >= '0' && c <= '9')) {
            const char* start = s_.c_str() + pos_;
            char* end = nullptr;
            out.kind = Json::Kind::Number;
            // strtod finds the end of the number itself; c_str ends in a null character, so it
            // cannot run past the text.
            out.number = std::strtod(start, &end);
            // Catches a minus sign with no number after it, where strtod consumes nothing.
            if (end == start) return fail("bad number");
            pos_ += static_cast<size_t>(end - start);
            return true;
        }
        return fail("unexpected character");
    }

    // Held by reference, so the text must outlive the reader; ParseJson uses its reader within a
    // single expression.
    const std::string& s_;
    size_t pos_ = 0;
    std::string error_;
};

}  // namespace

bool ParseJson(const std::string& text, Json& value, std::string& error) {
    // Clears what an earlier parse left, since members and text are appended to. After a failure
    // the value may be partly filled, so callers must go by the result.
    value = Json();
    return Reader(text).parseAll(value, error);
}

}  // namespace simtest
