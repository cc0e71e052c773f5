// printf-style formatting into a std::string: measure once, then write into a string of that size.
#include "engine/base/string_format.h"

#include <cstdio>

namespace engine {

std::string formatString(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (needed > 0) {
        text.resize(static_cast<size_t>(needed));
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    return text;
}

}  // namespace engine
