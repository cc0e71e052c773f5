// Cutting outside text to a printable excerpt for the log.
#include "engine/base/printable_text.h"

namespace engine {

std::string printableText(std::string_view text, std::size_t maxBytes) {
    const std::string_view kept = text.substr(0, maxBytes);
    std::string out;
    out.reserve(kept.size() + 24);
    for (const char c : kept) {
        const auto byte = static_cast<unsigned char>(c);
        out += (byte >= 0x20 && byte < 0x7F) || c == '\n' || c == '\t' ? c : '?';
    }
    if (kept.size() < text.size()) out += " [" + std::to_string(text.size()) + " bytes in all]";
    return out;
}

}  // namespace engine
