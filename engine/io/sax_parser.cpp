// The SAX parser on libxml2's push parser, with safe options and a refusal of entity declarations.
#include "engine/io/sax_parser.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/file_utils.h"
#include "engine/io/xml_attribute_scan.h"
#include "engine/io/xml_safety.h"

namespace engine {
namespace {
constexpr const char* kLogTag = "engine.sax";

struct ParseState {
    SaxDelegate* delegate = nullptr;
    void* context = nullptr;
    xmlParserCtxtPtr parser = nullptr;
    std::string error;  // the first problem found
    std::vector<std::string> open;  // names of the elements open at this point, outermost first
    bool libxmlError = false;       // the error is libxml2's own report
    std::vector<std::string> attributeStorage;
    std::vector<const char*> attributePointers;

    void stop(const std::string& reason) {
        if (error.empty()) error = reason;
        if (parser) xmlStopParser(parser);
    }
};

ParseState* stateOf(void* ctx) {
    // libxml2 hands the parser context to SAX callbacks; its _private holds our state.
    auto* parser = static_cast<xmlParserCtxtPtr>(ctx);
    return static_cast<ParseState*>(parser->_private);
}

std::string qualifiedName(const xmlChar* localName, const xmlChar* prefix) {
    std::string name;
    if (prefix) {
        name = reinterpret_cast<const char*>(prefix);
        name += ':';
    }
    name += reinterpret_cast<const char*>(localName);
    return name;
}

// Without entity substitution libxml2 hands an attribute's "&amp;" on as "&#38;" (every other
// reference is already resolved); the delegate gets the plain text.
std::string attributeValue(const char* begin, size_t length) {
    std::string value(begin, length);
    static constexpr std::string_view kEscapedAmpersand = "&#38;";
    size_t at = value.find(kEscapedAmpersand);
    if (at == std::string::npos) return value;
    std::string plain;
    plain.reserve(value.size());
    size_t from = 0;
    for (; at != std::string::npos; at = value.find(kEscapedAmpersand, from)) {
        plain.append(value, from, at - from);
        plain += '&';
        from = at + kEscapedAmpersand.size();
    }
    plain.append(value, from, std::string::npos);
    return plain;
}

void onStartElement(void* ctx, const xmlChar* localName, const xmlChar* prefix, const xmlChar*, int,
                    const xmlChar**, int attributeCount, int, const xmlChar** attributes) {
    ParseState* state = stateOf(ctx);
    if (!state->error.empty()) return;
    if (state->open.size() >= static_cast<size_t>(kMaxXmlDepth)) {
        state->stop("elements nested deeper than " + std::to_string(kMaxXmlDepth));
        return;
    }
    state->attributeStorage.clear();
    state->attributePointers.clear();
    // Each attribute comes as localname, prefix, URI, value start, value end.
    for (int i = 0; i < attributeCount; ++i) {
        const xmlChar** a = attributes + i * 5;
        state->attributeStorage.push_back(qualifiedName(a[0], a[1]));
        state->attributeStorage.push_back(
            attributeValue(reinterpret_cast<const char*>(a[3]), static_cast<size_t>(a[4] - a[3])));
    }
    for (const std::string& s : state->attributeStorage) state->attributePointers.push_back(s.c_str());
    // The list ends with an empty name (and an empty value), then a null: readers that stop at the
    // empty name and readers that stop at a null both find the end; no attribute has an empty name.
    state->attributePointers.push_back("");
    state->attributePointers.push_back("");
    state->attributePointers.push_back(nullptr);
    state->open.push_back(qualifiedName(localName, prefix));
    if (state->delegate)
        state->delegate->startElement(state->context, state->open.back().c_str(), state->attributePointers.data());
}

void onEndElement(void* ctx, const xmlChar* localName, const xmlChar* prefix, const xmlChar*) {
    ParseState* state = stateOf(ctx);
    if (!state->error.empty()) return;
    std::string name = qualifiedName(localName, prefix);
    if (!state->open.empty()) state->open.pop_back();
    if (state->delegate) state->delegate->endElement(state->context, name.c_str());
}

void onCharacters(void* ctx, const xmlChar* text, int length) {
    ParseState* state = stateOf(ctx);
    if (!state->error.empty() || length <= 0) return;
    if (state->delegate) state->delegate->textHandler(state->context, reinterpret_cast<const char*>(text), length);
}

void onEntityDecl(void* ctx, const xmlChar* name, int, const xmlChar*, const xmlChar*, xmlChar*) {
    // Entity declarations are how "billion laughs" and external-entity reads start; our files
    // never need them, so the whole document is refused.
    stateOf(ctx)->stop(std::string("the document declares the entity \"") + reinterpret_cast<const char*>(name) +
                       "\"; entity declarations are refused");
}

xmlEntityPtr onGetEntity(void* ctx, const xmlChar* name) {
    // Only the predefined entities exist; anything else is never looked up in a DTD.
    (void)ctx;
    return xmlGetPredefinedEntity(name);
}

void onStructuredError(void* ctx, xmlErrorPtr error) {
    if (!error || error->level < XML_ERR_ERROR) return;
    auto* parser = static_cast<xmlParserCtxtPtr>(ctx);
    if (!parser || !parser->_private) return;
    ParseState* state = static_cast<ParseState*>(parser->_private);
    if (!state->error.empty()) return;
    std::string message = error->message ? error->message : "unknown error";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    state->error = "not well-formed XML at line " + std::to_string(error->line) + ": " + message;
    state->libxmlError = true;
}

void ignoreGenericError(void*, const char*, ...) {}

}  // namespace

bool SaxParser::init(const char* encoding) {
    if (encoding && std::strcmp(encoding, "UTF-8") != 0 && std::strcmp(encoding, "utf-8") != 0) {
        logDebug(kLogTag, "unsupported encoding \"%s\"; only UTF-8 is read", encoding);
        return false;
    }
    return true;
}

bool SaxParser::parse(const std::string& fileName) {
    auto data = FileUtils::shared().readFile(fileName, limits_.maxBytes);
    if (!data) {
        lastError_ = "cannot read the file";
        logDebug(kLogTag, "%s: cannot read the file (missing, unreadable or over %zu bytes)", fileName.c_str(),
                 limits_.maxBytes);
        return false;
    }
    return parse(data->data(), data->size(), fileName);
}

std::string SaxParser::refusalOf(const char* data, size_t length) const {
    if (!data || length == 0) return "empty document";
    if (length > limits_.maxBytes) {
        return "document of " + std::to_string(length) + " bytes is over the limit of " +
               std::to_string(limits_.maxBytes);
    }
    if (limits_.maxAttributesPerElement > 0) {
        const CrowdedStartTag crowded =
            findStartTagOverAttributeBound(std::string_view(data, length), limits_.maxAttributesPerElement);
        if (crowded.attributes > 0) {
            return "an element at line " + std::to_string(crowded.line) + " has " + std::to_string(crowded.attributes) +
                   " attributes, over the limit of " + std::to_string(limits_.maxAttributesPerElement);
        }
    }
    return {};
}

namespace {

// The callbacks: elements, text and errors go to our state; entity declarations stop the parse.
xmlSAXHandler safeHandler() {
    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);
    handler.initialized = XML_SAX2_MAGIC;
    handler.startElementNs = onStartElement;
    handler.endElementNs = onEndElement;
    handler.characters = onCharacters;
    handler.cdataBlock = onCharacters;
    handler.entityDecl = onEntityDecl;
    handler.getEntity = onGetEntity;
    handler.getParameterEntity = [](void*, const xmlChar*) -> xmlEntityPtr { return nullptr; };
    handler.serror = onStructuredError;
    handler.warning = ignoreGenericError;
    handler.error = ignoreGenericError;
    handler.fatalError = ignoreGenericError;
    return handler;
}

// Feeds the document in slices (the push parser keeps no more than it needs), then ends it.
void feedDocument(xmlParserCtxtPtr parser, ParseState& state, const char* data, size_t length) {
    constexpr size_t kSlice = 64 * 1024;
    size_t offset = 0;
    int status = 0;
    while (offset < length && status == 0 && state.error.empty()) {
        size_t n = std::min(kSlice, length - offset);
        status = xmlParseChunk(parser, data + offset, static_cast<int>(n), 0);
        offset += n;
    }
    if (status == 0 && state.error.empty()) {
        status = xmlParseChunk(parser, nullptr, 0, 1);
        // libxml2 reports a document that stops inside an element as content after its end;
        // say what happened instead.
        if (!state.open.empty() && state.libxmlError) {
            state.error = "the document breaks off inside <" + state.open.back() + "> (truncated)";
        }
    }
    const bool wellFormed = parser->wellFormed != 0 && status == 0 && state.error.empty();
    if (!wellFormed && state.error.empty()) state.error = "not well-formed XML";
}

// Frees the parser and anything libxml2 built on the side.
void releaseParser(xmlParserCtxtPtr parser) {
    parser->_private = nullptr;
    // A document with an internal subset leaves libxml2's own document behind, even without a tree.
    if (parser->myDoc) {
        xmlFreeDoc(parser->myDoc);
        parser->myDoc = nullptr;
    }
    xmlFreeParserCtxt(parser);
}

// Some libxml2 failures (input encoding conversion) bypass the parser's handlers and print straight to
// stderr; they are silenced while one document is parsed, and our one log line reports them.
struct QuietGenericErrors {
    xmlGenericErrorFunc previous = xmlGenericError;
    void* previousContext = xmlGenericErrorContext;
    QuietGenericErrors() { xmlSetGenericErrorFunc(nullptr, ignoreGenericError); }
    ~QuietGenericErrors() { xmlSetGenericErrorFunc(previousContext, previous); }
};

}  // namespace

bool SaxParser::parse(const char* data, size_t length, const std::string& sourceName) {
    lastError_ = refusalOf(data, length);
    if (!lastError_.empty()) {
        logDebug(kLogTag, "%s: %s", sourceName.c_str(), lastError_.c_str());
        return false;
    }

    xmlSAXHandler handler = safeHandler();
    ParseState state;
    state.delegate = delegate_;
    state.context = context_;
    QuietGenericErrors quiet;
    xmlParserCtxtPtr parser = xmlCreatePushParserCtxt(&handler, nullptr, nullptr, 0, sourceName.c_str());
    if (!parser) {
        lastError_ = "cannot create an XML parser";
        logDebug(kLogTag, "%s: %s", sourceName.c_str(), lastError_.c_str());
        return false;
    }
    parser->_private = &state;
    state.parser = parser;
    // No network, no entity substitution, no DTD loading or default attributes, no huge mode.
    xmlCtxtUseOptions(parser, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);

    feedDocument(parser, state, data, length);
    releaseParser(parser);

    lastError_ = state.error;
    if (!lastError_.empty()) {
        logDebug(kLogTag, "%s: %s", sourceName.c_str(), lastError_.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
