// The property-list reader: builds String, Array and Dictionary values from SAX events.
#include "engine/io/plist_reader.h"

#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/values.h"
#include "engine/io/file_utils.h"
#include "engine/io/sax_parser.h"
#include "engine/io/xml_safety.h"

namespace engine {
namespace {
// Builds a tree of values from the parser's events. parseBuffer runs a SaxParser with a
// PlistBuilder as its delegate; the builder keeps the open containers on a stack and hands each
// new value to attach, which puts it in the innermost one or makes it the root. Text and the last
// key are carried from one event to the next in members, so the result depends on document order.
// The readRoot functions give the caller a reference, while the typed readers turn that into an
// autoreleased container, empty if the root is missing or of another type.
constexpr const char* kLogTag = "engine.plist";

// The elements a property list is made of, recognised once per element (this runs for every
// element of every layout, atlas and text file, so it avoids a chain of string comparisons).
enum class Element { Plist, Dict, Array, Key, String, True, False, OtherScalar, Unknown };

// Switching on the first letter leaves at most three comparisons, for names starting with "d".
// Matching is exact and case-sensitive, so "Dict" or a prefixed "x:dict" is Unknown, and an empty
// name lands in the default case.
Element classify(const char* name) {
    auto is = [name](const char* word) { return std::strcmp(name, word) == 0; };
    switch (name[0]) {
        case 'p': return is("plist") ? Element::Plist : Element::Unknown;
        case 'd':
            if (is("dict")) return Element::Dict;
            return is("date") || is("data") ? Element::OtherScalar : Element::Unknown;
        case 'a': return is("array") ? Element::Array : Element::Unknown;
        case 'k': return is("key") ? Element::Key : Element::Unknown;
        case 's': return is("string") ? Element::String : Element::Unknown;
        case 'i': return is("integer") ? Element::OtherScalar : Element::Unknown;
        case 'r': return is("real") ? Element::OtherScalar : Element::Unknown;
        case 't': return is("true") ? Element::True : Element::Unknown;
        case 'f': return is("false") ? Element::False : Element::Unknown;
        default: return Element::Unknown;
    }
}

bool isScalar(Element e) {
    return e == Element::String || e == Element::True || e == Element::False || e == Element::OtherScalar;
}

// Containers are attached to their parent as soon as they open, so a document that breaks off
// still yields everything read up to the break.
class PlistBuilder : public SaxDelegate {
public:
    explicit PlistBuilder(std::string source) : source_(std::move(source)) {}

    RefPtr<Ref> root;

    void startElement(void*, const char* name, const char**) override {
        // The end of a key leaves its text in place. Without this clear,
        // <key>size</key><string>12</string> would store "size12" under "size".
        text_.clear();
        Element e = classify(name);
        if (e == Element::Plist) return;
        if (e == Element::Dict) {
            open(adoptRef(new Dictionary));
            return;
        }
        if (e == Element::Array) {
            open(adoptRef(new Array));
            return;
        }
        if (e == Element::Key || isScalar(e)) {
            collecting_ = true;
            return;
        }
        // An unknown element opens no container and its children are still handled: a <string>
        // inside it goes to whatever container encloses both. One line is logged per builder,
        // however many such elements follow.
        if (!warnedUnknown_) {
            warnedUnknown_ = true;
            logDebug(kLogTag, "%s: unknown element <%s> ignored", source_.c_str(), name);
        }
    }

    void endElement(void*, const char* name) override {
        Element e = classify(name);
        if (e == Element::Dict || e == Element::Array) {
            if (!stack_.empty()) stack_.pop_back();
            // A key with no value must not outlive its dictionary, or the parent's next value that
            // lacks a key would be stored under it.
            pendingKey_.reset();
            return;
        }
        if (e == Element::Key) {
            collecting_ = false;
            // Keys directly in an array or at the top level are dropped here. Two keys in a row
            // leave the second one pending.
            if (!stack_.empty() && stack_.back().dictionary) pendingKey_ = text_;
            return;
        }
        if (isScalar(e)) {
            collecting_ = false;
            // Booleans take their text from the element itself, so anything written inside <true>
            // is ignored. An empty <string/> becomes an empty String.
            RefPtr<Ref> value = adoptRef(new String(e == Element::True    ? std::string("true")
                                                    : e == Element::False ? std::string("false")
                                                                          : std::move(text_)));
            // A moved-from string has an unspecified value, so it is emptied explicitly.
            text_.clear();
            attach(value.get());
        }
    }

    void textHandler(void*, const char* text, int length) override {
        // Runs are appended because one text node may come in pieces. The whitespace between
        // elements arrives while nothing is being collected and is dropped.
        if (collecting_) text_.append(text, static_cast<size_t>(length));
    }

private:
    struct Open {
        // This reference keeps a container alive even when attach skipped it for want of a key:
        // its children still have somewhere to go, and the stack lets go of it when it closes.
        RefPtr<Ref> container;
        Dictionary* dictionary;  // exactly one of these two is set
        Array* array;
    };

    template <class T>
    void open(RefPtr<T> container) {
        // Attaching must come before the push, or the container would be added to itself. It also
        // uses up the parent's pending key, so a nested dictionary starts without one.
        attach(container.get());
        Open entry{RefPtr<Ref>(container.get()), nullptr, nullptr};
        // The branch is chosen at compile time because a Dictionary pointer cannot be assigned to
        // the array field, nor the reverse.
        if constexpr (std::is_same_v<T, Dictionary>) {
            entry.dictionary = container.get();
        } else {
            entry.array = container.get();
        }
        stack_.push_back(std::move(entry));
    }

    void attach(Ref* value) {
        if (stack_.empty()) {
            // The first top-level value wins. A second <dict> directly under <plist> is still
            // read, but it never becomes part of the result.
            if (!root) root = value;
            return;
        }
        Open& parent = stack_.back();
        if (parent.dictionary) {
            if (!pendingKey_) {
                logDebug(kLogTag, "%s: a dictionary value without a key is skipped", source_.c_str());
                return;
            }
            parent.dictionary->setObject(value, *pendingKey_);
            pendingKey_.reset();
        } else {
            parent.array->addObject(value);
        }
    }

    std::string source_;
    std::vector<Open> stack_;
    // Optional, so that an empty <key></key> counts as a key while a missing one does not.
    std::optional<std::string> pendingKey_;
    std::string text_;
    bool collecting_ = false;
    bool warnedUnknown_ = false;
};

Ref* parseBuffer(const char* data, size_t length, const std::string& sourceName) {
    // Declared before the parser, so it is destroyed after the parser that holds a plain pointer
    // to it.
    PlistBuilder builder(sourceName);
    SaxParser parser;
    parser.setDelegator(&builder);
    bool ok = parser.parse(data, length, sourceName);
    if (!ok && builder.root) logDebug(kLogTag, "%s: kept the values read before the error", sourceName.c_str());
    if (ok && !builder.root) logDebug(kLogTag, "%s: the property list holds no value", sourceName.c_str());
    Ref* root = builder.root.get();
    // The builder drops its own reference on return; this extra one is what the caller receives
    // and must release.
    if (root) root->retain();
    return root;
}

Dictionary* asDictionary(Ref* root, const std::string& sourceName) {
    // Takes over the caller's reference and drops it on every return path. The retain and
    // autorelease pair below keeps a matching dictionary alive beyond that.
    RefPtr<Ref> owned = adoptRef(root);
    if (auto* dict = dynamic_cast<Dictionary*>(root)) {
        dict->retain();
        dict->autorelease();
        return dict;
    }
    // A null root is not logged again, since reading has already reported why there is none.
    if (root) logDebug(kLogTag, "%s: the root value is not a dictionary", sourceName.c_str());
    return Dictionary::create();
}
}  // namespace

Ref* PlistReader::readRootFromBuffer(const char* data, size_t length, const std::string& sourceName) {
    return parseBuffer(data, length, sourceName);
}

Ref* PlistReader::readRootFromFile(const std::string& fileName) {
    auto data = FileUtils::shared().readFile(fileName, kMaxXmlBytes);
    if (!data) {
        logDebug(kLogTag, "%s: cannot read the property list (missing, unreadable or over %zu bytes)",
                 fileName.c_str(), kMaxXmlBytes);
        return nullptr;
    }
    return parseBuffer(data->data(), data->size(), fileName);
}

Dictionary* PlistReader::dictionaryFromFile(const std::string& fileName) {
    return asDictionary(readRootFromFile(fileName), fileName);
}

Dictionary* PlistReader::dictionaryFromBuffer(const char* data, size_t length, const std::string& sourceName) {
    return asDictionary(readRootFromBuffer(data, length, sourceName), sourceName);
}

Array* PlistReader::arrayFromFile(const std::string& fileName) {
    // Same ownership steps as in asDictionary: the local reference ends here, and the autoreleased
    // one carries the array to the caller.
    RefPtr<Ref> root = adoptRef(readRootFromFile(fileName));
    if (auto* array = dynamic_cast<Array*>(root.get())) {
        array->retain();
        array->autorelease();
        return array;
    }
    if (root) logDebug(kLogTag, "%s: the root value is not an array", fileName.c_str());
    return Array::create();
}

}  // namespace engine
