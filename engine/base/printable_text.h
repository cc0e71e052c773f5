// Outside text made safe to write to a log: cut to a length and reduced to printable characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// At most `maxBytes` of `text` with every byte that is not printable ASCII, a line break or a tab
// replaced by "?" (so a file's binary parts, terminal escapes and broken UTF-8 cannot reach a
// terminal through the log); " [N bytes in all]" is added when the text was cut.
std::string printableText(std::string_view text, std::size_t maxBytes);

}  // namespace engine
