// Reference-counted values: String, Array and an insertion-ordered Dictionary that retains what it holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/ref_ptr.h"

namespace engine {

// A text value. Property-list scalars (string, integer, real, true, false, date, data) all read
// into a String holding their text, and the number helpers convert on demand.
class String : public Ref {
public:
    static String* create(std::string text = {});  // autoreleased
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    const std::string& str() const { return text_; }
    const char* getCString() const { return text_.c_str(); }
    size_t length() const { return text_.size(); }
    bool empty() const { return text_.empty(); }
    void setString(std::string text) { text_ = std::move(text); }

    // atoi semantics: leading blanks, an optional sign, then digits; anything else stops; no digits gives 0.
    int intValue() const;
    // atof semantics: the longest leading number, 0 when there is none. "nan" and "inf" read as 0,
    // and numbers beyond the type's range stop at its largest value (so casts stay defined).
    float floatValue() const;
    double doubleValue() const;
    // "true", "yes" and any text whose number is non-zero read as true; "", "false", "no", "0" as false.
    bool boolValue() const;

    bool isEqual(const String* other) const { return other && other->text_ == text_; }

    explicit String(std::string text = {}) : text_(std::move(text)) {}

private:
    std::string text_;
};

// An ordered list that retains its objects.
class Array : public Ref {
public:
    static Array* create();  // autoreleased
    static Array* createWithCapacity(size_t capacity);

    size_t count() const { return objects_.size(); }
    Ref* objectAtIndex(size_t index) const;  // null when out of range
    Ref* lastObject() const { return objects_.empty() ? nullptr : objects_.back().get(); }
    // The index of the object, or count() when absent.
    size_t indexOfObject(const Ref* object) const;
    bool containsObject(const Ref* object) const { return indexOfObject(object) < count(); }

    void addObject(Ref* object);  // null is ignored
    void insertObject(Ref* object, size_t index);
    void removeObject(const Ref* object);  // the first occurrence
    void removeObjectAtIndex(size_t index);
    void removeLastObject();
    void removeAllObjects();

    const std::vector<RefPtr<Ref>>& objects() const { return objects_; }
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::vector<RefPtr<Ref>> objects_;
};

class Dictionary;

// A string-keyed dictionary that keeps insertion order and walks in that order. Replacing the
// object of an existing key keeps the key's place.
class Dictionary : public Ref {
public:
    struct Entry {
        std::string key;
        RefPtr<Ref> object;
    };

    static Dictionary* create();  // autoreleased

    size_t count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    void setObject(Ref* object, const std::string& key);  // null removes the key
    Ref* objectForKey(std::string_view key) const;        // null when absent
    bool hasKey(std::string_view key) const { return objectForKey(key) != nullptr; }
    void removeObjectForKey(std::string_view key);
    void removeAllObjects();

    // Typed views of a value; null when absent or of another type.
    String* stringForKey(std::string_view key) const;
    Dictionary* dictionaryForKey(std::string_view key) const;
    Array* arrayForKey(std::string_view key) const;
    // The value as text: an absent or non-text value reads as the empty text, as the data files expect.
    const String* valueForKey(std::string_view key) const;
    const std::string& textForKey(std::string_view key) const { return valueForKey(key)->str(); }

    // Keys in insertion order.
    std::vector<std::string> allKeys() const;
    // Keys whose object is `object`, in order.
    std::vector<std::string> allKeysForObject(const Ref* object) const;

    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    size_t findEntry(std::string_view key) const;  // the entry's position, or size_t(-1)
    void rebuildIndex();
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;  // key → position; only for larger dictionaries
};

}  // namespace engine
