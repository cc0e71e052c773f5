// printf-style formatting into a std::string, shared by the log and the String value.
#pragma once

#include <cstdarg>
#include <string>

namespace engine {

// The text `format` makes of `args` (consumed, as vsnprintf does); "" when the format fails.
std::string formatString(const char* format, va_list args);

}  // namespace engine
