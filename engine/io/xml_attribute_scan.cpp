// Counting attributes per start tag in one pass over the raw text.
#include "engine/io/xml_attribute_scan.h"

#include <algorithm>

namespace engine {
namespace {

// Where `end` next occurs at or after `from`, or the document's end.
std::size_t skipPast(std::string_view document, std::size_t from, std::string_view end) {
    // The result lies just behind the delimiter. An unterminated comment or section yields the
    // document's size, which ends the caller's loop.
    const std::size_t at = document.find(end, from);
    return at == std::string_view::npos ? document.size() : at + end.size();
}

bool startsWith(std::string_view document, std::size_t at, std::string_view prefix) {
    return document.substr(at, prefix.size()) == prefix;
}

}  // namespace

CrowdedStartTag findStartTagOverAttributeBound(std::string_view document, std::size_t bound) {
    std::size_t at = 0;
    while (at < document.size()) {
        const std::size_t open = document.find('<', at);
        if (open == std::string_view::npos) break;
        // The longer openings are tested before the plain "<!", which would match them too and
        // stop at the first ">". In "<!-- a > b -->" the scan would then resume inside the
        // comment.
        if (startsWith(document, open, "<!--")) {
            at = skipPast(document, open + 4, "-->");
        } else if (startsWith(document, open, "<![CDATA[")) {
            at = skipPast(document, open + 9, "]]>");
        } else if (startsWith(document, open, "<?")) {
            at = skipPast(document, open + 2, "?>");
        } else if (startsWith(document, open, "<!") || startsWith(document, open, "</")) {
            at = skipPast(document, open + 2, ">");
        } else {
            // A start tag: each "=" outside a quoted value begins one attribute's value.
            std::size_t attributes = 0;
            // Holds the quote character that opened the current value, so the other kind of quote,
            // "=" and ">" are plain text inside it: <a b="x=1>2" c='d'> counts 2 attributes.
            char quote = '\0';
            std::size_t i = open + 1;
            for (; i < document.size(); ++i) {
                const char c = document[i];
                if (quote != '\0') {
                    if (c == quote) quote = '\0';
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    ++attributes;
                } else if (c == '>') {
                    break;
                }
            }
            // A tag with exactly `bound` attributes passes.
            if (attributes > bound) {
                // Lines are counted just once, for the tag being reported, which keeps the scan
                // linear.
                const auto lineBreaks = std::count(document.begin(), document.begin() + static_cast<std::ptrdiff_t>(open), '\n');
                return {attributes, 1 + static_cast<int>(lineBreaks)};
            }
            // Without a closing ">" i equals the size, so this steps past the end and the loop
            // stops.
            at = i + 1;
        }
    }
    return {};
}

}  // namespace engine
