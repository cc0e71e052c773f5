// printf-style formatting of the texts the text caches and the text node report in the message box.
#pragma once

#include <string>

namespace qim {

// The formatted text, however long (ids come from data files and are not bounded).
std::string formatReport(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace qim
