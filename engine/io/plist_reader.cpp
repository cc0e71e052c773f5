// The property-list reader: builds String, Array and Dictionary values from SAX events.
#include "engine/io/plist_reader.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/values.h"
#include "engine/io/file_utils.h"
#include "engine/io/sax_parser.h"
#include "engine/io/xml_safety.h"

namespace engine {
namespace {
constexpr const char* kLogTag = "engine.plist";

bool isScalar(const char* name) {
    static const char* const kScalars[] = {"string", "integer", "real", "date", "data", "true", "false"};
    for (const char* s : kScalars)
        if (std::strcmp(name, s) == 0) return true;
    return false;
}

// Containers are attached to their parent as soon as they open, so a document that breaks off
// still yields everything read up to the break.
class PlistBuilder : public SaxDelegate {
public:
    explicit PlistBuilder(std::string source) : source_(std::move(source)) {}

    RefPtr<Ref> root;

    void startElement(void*, const char* name, const char**) override {
        text_.clear();
        if (std::strcmp(name, "plist") == 0) return;
        if (std::strcmp(name, "dict") == 0 || std::strcmp(name, "array") == 0) {
            RefPtr<Ref> container = std::strcmp(name, "dict") == 0 ? RefPtr<Ref>(adoptRef(new Dictionary))
                                                                  : RefPtr<Ref>(adoptRef(new Array));
            attach(container.get());
            stack_.push_back(container);
            return;
        }
        if (std::strcmp(name, "key") == 0 || isScalar(name)) {
            collecting_ = true;
            return;
        }
        if (!warnedUnknown_) {
            warnedUnknown_ = true;
            logDebug(kLogTag, "%s: unknown element <%s> ignored", source_.c_str(), name);
        }
    }

    void endElement(void*, const char* name) override {
        if (std::strcmp(name, "dict") == 0 || std::strcmp(name, "array") == 0) {
            if (!stack_.empty()) stack_.pop_back();
            pendingKey_.reset();
            return;
        }
        if (std::strcmp(name, "key") == 0) {
            collecting_ = false;
            if (!stack_.empty() && dynamic_cast<Dictionary*>(stack_.back().get())) pendingKey_ = text_;
            return;
        }
        if (isScalar(name)) {
            collecting_ = false;
            std::string value = text_;
            if (std::strcmp(name, "true") == 0) value = "true";
            if (std::strcmp(name, "false") == 0) value = "false";
            RefPtr<Ref> s = adoptRef(new String(std::move(value)));
            attach(s.get());
        }
    }

    void textHandler(void*, const char* text, int length) override {
        if (collecting_) text_.append(text, static_cast<size_t>(length));
    }

private:
    void attach(Ref* value) {
        if (stack_.empty()) {
            if (!root) root = value;
            return;
        }
        Ref* parent = stack_.back().get();
        if (auto* dict = dynamic_cast<Dictionary*>(parent)) {
            if (!pendingKey_) {
                logDebug(kLogTag, "%s: a dictionary value without a key is skipped", source_.c_str());
                return;
            }
            dict->setObject(value, *pendingKey_);
            pendingKey_.reset();
        } else if (auto* array = dynamic_cast<Array*>(parent)) {
            array->addObject(value);
        }
    }

    std::string source_;
    std::vector<RefPtr<Ref>> stack_;
    std::optional<std::string> pendingKey_;
    std::string text_;
    bool collecting_ = false;
    bool warnedUnknown_ = false;
};

Ref* parseBuffer(const char* data, size_t length, const std::string& sourceName) {
    PlistBuilder builder(sourceName);
    SaxParser parser;
    parser.setDelegator(&builder);
    bool ok = parser.parse(data, length, sourceName);
    if (!ok && builder.root) logDebug(kLogTag, "%s: kept the values read before the error", sourceName.c_str());
    if (ok && !builder.root) logDebug(kLogTag, "%s: the property list holds no value", sourceName.c_str());
    Ref* root = builder.root.get();
    if (root) root->retain();
    return root;
}

Dictionary* asDictionary(Ref* root, const std::string& sourceName) {
    RefPtr<Ref> owned = adoptRef(root);
    if (auto* dict = dynamic_cast<Dictionary*>(root)) {
        dict->retain();
        dict->autorelease();
        return dict;
    }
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
