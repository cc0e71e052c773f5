// A SAX XML parser on libxml2 with a delegate: start element with attributes, end element, text.
#pragma once

#include <cstddef>
#include <string>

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

    // A file, resolved through FileUtils. True when the whole document was well formed.
    bool parse(const std::string& fileName);
    // A buffer; `sourceName` names it in log lines.
    bool parse(const char* data, size_t length, const std::string& sourceName = "<buffer>");

    // The reason of the last failure, "" after a success.
    const std::string& lastError() const { return lastError_; }

private:
    SaxDelegate* delegate_ = nullptr;
    void* context_ = nullptr;
    std::string lastError_;
};

}  // namespace engine
