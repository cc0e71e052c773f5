// String, Array and the insertion-ordered Dictionary.
#include "engine/base/values.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

#include "engine/base/string_format.h"

namespace engine {

// Implements text-to-number conversion and two retaining containers. The create functions hand a
// new object's first reference to the autorelease pool, so a caller who wants to keep it must
// retain it. Array and Dictionary hold their contents through RefPtr, and their lookups return
// plain pointers that the caller does not own. Removal keeps the old object alive until the
// container is consistent again, because its destructor may look back. Dictionary stores entries
// in insertion order and, from 12 entries on, adds a hash index from key to position.
String* String::create(std::string text) {
    auto* s = new String(std::move(text));
    s->autorelease();
    return s;
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatString(format, args);
    va_end(args);
    return create(std::move(text));
}

int String::intValue() const {
    // atoi semantics without atoi's undefined behaviour on overflow: clamp instead.
    const char* p = text_.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
    char* end = nullptr;
    long long value = std::strtoll(p, &end, 10);
    // strtoll itself stops at the long long limits, so even a longer run of digits is still out of
    // int range here and is clamped: "3000000000" gives 2147483647.
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int>(value);
}

float String::floatValue() const {
    // A double beyond the float range has no float value; stop at the range's end.
    return static_cast<float>(std::clamp(doubleValue(), -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

double String::doubleValue() const {
    double value = std::strtod(text_.c_str(), nullptr);
    // atof also reads "nan" and "inf"; no data file means them, and an integer conversion of
    // either is undefined, so they read as 0. Overflowing literals keep their (infinite) sign.
    if (std::isnan(value)) return 0;
    // strtod returns infinity both for the word and for a number too large, so the first character
    // after blanks and sign decides: "-inf" gives 0, "-1e999" gives -DBL_MAX.
    if (std::isinf(value)) {
        const char* p = text_.c_str();
        while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
        if (*p == '+' || *p == '-') ++p;
        if (*p == 'i' || *p == 'I') return 0;
        return value > 0 ? DBL_MAX : -DBL_MAX;
    }
    return value;
}

bool String::boolValue() const {
    if (text_.empty()) return false;
    if (strcasecmp(text_.c_str(), "true") == 0 || strcasecmp(text_.c_str(), "yes") == 0) return true;
    if (strcasecmp(text_.c_str(), "false") == 0 || strcasecmp(text_.c_str(), "no") == 0) return false;
    // Other text counts by its number, fraction included: "0.5" is true although intValue() gives
    // 0, and "on" is false because it holds no number.
    return doubleValue() != 0;
}

Array* Array::create() {
    auto* a = new Array;
    a->autorelease();
    return a;
}

Array* Array::createWithCapacity(size_t capacity) {
    Array* a = create();
    a->objects_.reserve(capacity);
    return a;
}

Ref* Array::objectAtIndex(size_t index) const {
    return index < objects_.size() ? objects_[index].get() : nullptr;
}

// Compares addresses, not contents: two Strings with equal text are different objects here, and so
// for removeObject and containsObject.
size_t Array::indexOfObject(const Ref* object) const {
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].get() == object) return i;
    return objects_.size();
}

void Array::addObject(Ref* object) {
    // Nulls are dropped here and in insertObject, so a null from objectAtIndex can only mean an
    // index out of range.
    if (object) objects_.emplace_back(object);
}

void Array::insertObject(Ref* object, size_t index) {
    if (!object) return;
    if (index > objects_.size()) index = objects_.size();
    objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(index), RefPtr<Ref>(object));
}

void Array::removeObject(const Ref* object) {
    size_t i = indexOfObject(object);
    if (i < objects_.size()) removeObjectAtIndex(i);
}

void Array::removeObjectAtIndex(size_t index) {
    if (index >= objects_.size()) return;
    // Keep the object alive until the vector is consistent again: its destructor may look at us.
    RefPtr<Ref> keep = objects_[index];
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Array::removeLastObject() {
    if (!objects_.empty()) removeObjectAtIndex(objects_.size() - 1);
}

void Array::removeAllObjects() {
    std::vector<RefPtr<Ref>> old;
    // The array is already empty when `old` goes out of scope and releases the objects, so a
    // destructor that looks at it finds nothing half-removed.
    old.swap(objects_);
}

Dictionary* Dictionary::create() {
    auto* d = new Dictionary;
    d->autorelease();
    return d;
}

namespace {
// Most dictionaries (a layout's node entry, an atlas frame) hold a handful of keys: those are
// searched in order, and only larger ones keep a hash index beside the ordered entries.
constexpr size_t kIndexedFrom = 12;
constexpr size_t kNotFound = static_cast<size_t>(-1);
}  // namespace

size_t Dictionary::findEntry(std::string_view key) const {
    // An empty index means scan the entries; a non-empty one must cover every entry, since a miss
    // in it is final.
    if (index_.empty()) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].key == key) return i;
        return kNotFound;
    }
    auto it = index_.find(std::string(key));
    return it == index_.end() ? kNotFound : it->second;
}

// Clears first, so a dictionary that shrinks from 12 entries to 11 is left without an index and
// findEntry goes back to scanning.
void Dictionary::rebuildIndex() {
    index_.clear();
    if (entries_.size() < kIndexedFrom) return;
    index_.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].key, i);
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    if (!object) {
        removeObjectForKey(key);
        return;
    }
    size_t at = findEntry(key);
    if (at != kNotFound) {
        // `old` holds the replaced object until the new one is in place. Setting the same object
        // again keeps it alive, because the assignment retains it before `old` releases. The
        // position is unchanged, so the index needs no update.
        RefPtr<Ref> old = std::move(entries_[at].object);
        entries_[at].object = object;
        return;
    }
    entries_.push_back({key, RefPtr<Ref>(object)});
    // The twelfth entry builds the index; later ones only add their own position to it.
    if (!index_.empty()) {
        index_.emplace(key, entries_.size() - 1);
    } else if (entries_.size() >= kIndexedFrom) {
        rebuildIndex();
    }
}

Ref* Dictionary::objectForKey(std::string_view key) const {
    size_t at = findEntry(key);
    return at == kNotFound ? nullptr : entries_[at].object.get();
}

void Dictionary::removeObjectForKey(std::string_view key) {
    size_t position = findEntry(key);
    if (position == kNotFound) return;
    RefPtr<Ref> keep = entries_[position].object;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    // The erase moved each later entry down one place, so positions stored in the index are stale.
    // `keep` releases the object only after this.
    if (!index_.empty()) rebuildIndex();
}

void Dictionary::removeAllObjects() {
    std::vector<Entry> old;
    old.swap(entries_);
    index_.clear();
}

String* Dictionary::stringForKey(std::string_view key) const {
    return dynamic_cast<String*>(objectForKey(key));
}

Dictionary* Dictionary::dictionaryForKey(std::string_view key) const {
    return dynamic_cast<Dictionary*>(objectForKey(key));
}

Array* Dictionary::arrayForKey(std::string_view key) const {
    return dynamic_cast<Array*>(objectForKey(key));
}

// Never returns null, which textForKey relies on when it dereferences the result.
const String* Dictionary::valueForKey(std::string_view key) const {
    static const String* const kEmpty = new String();  // shared, never freed
    const String* s = stringForKey(key);
    return s ? s : kEmpty;
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const auto& e : entries_) keys.push_back(e.key);
    return keys;
}

std::vector<std::string> Dictionary::allKeysForObject(const Ref* object) const {
    std::vector<std::string> keys;
    for (const auto& e : entries_)
        if (e.object.get() == object) keys.push_back(e.key);
    return keys;
}

}  // namespace engine
