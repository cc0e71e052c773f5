// A SAX XML parser on libxml2 with a delegate: start element with attributes, end element, text.
#pragma once

#include <cstddef>
#include <string>

#include "engine/io/xml_safety.h"

namespace engine {

// Receives the document as it is read. `attributes` is a list of name/value pairs ended by an
// empty name: attributes[0] name, attributes[1] value, ..., attributes[2n] == "" (with an empty
// value after it and a null after that, so a reader that stops at a null ends there too). It is
// never null.
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;
    virtual void startElement(void* context, const char* name, const char** attributes) = 0;
    virtual void endElement(void* context, const char* name) = 0;
    // A run of character data (UTF-8); one text node may arrive in several runs.
    virtual void textHandler(void* context, const char* text, int length) = 0;
};

// What one reader lets a document hold. The defaults are the engine's general bounds; a reader of
// small files from user-writable storage (the configuration) sets tighter ones.
struct SaxLimits {
    size_t maxBytes = kMaxXmlBytes;
    // 0: no bound of its own. libxml2 takes time quadratic in the attributes of one element, so a reader
    // that cannot trust its files bounds them; the document is refused before libxml2 sees it.
    size_t maxAttributesPerElement = 0;
};

// Parses with safe options: no network, no entity substitution, no DTD loading, no huge-document
// mode, at most kMaxXmlBytes of input, and documents that declare entities are refused.
// Every failure logs one line naming the source and what was wrong; what was delivered before the
// failure stays delivered.
class SaxParser {
public:
    // Only "UTF-8" is supported (and the default); returns false for anything else.
    bool init(const char* encoding = "UTF-8");
    void setDelegator(SaxDelegate* delegate) { delegate_ = delegate; }
    // `context` is handed to every delegate call unchanged.
    void setContext(void* context) { context_ = context; }
    void setLimits(const SaxLimits& limits) { limits_ = limits; }

    // A file, resolved through FileUtils. True when the whole document was well formed.
    bool parse(const std::string& fileName);
    // A buffer; `sourceName` names it in log lines.
    bool parse(const char* data, size_t length, const std::string& sourceName = "<buffer>");

    // The reason of the last failure, "" after a success.
    const std::string& lastError() const { return lastError_; }

private:
    // Why the document is refused before parsing ("" when it may be parsed).
    std::string refusalOf(const char* data, size_t length) const;

    SaxDelegate* delegate_ = nullptr;
    void* context_ = nullptr;
    SaxLimits limits_;
    std::string lastError_;
};

}  // namespace engine
