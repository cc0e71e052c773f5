// printf-style formatting into a std::string, sized in a first pass so long ids are never cut or overrun.
#include "QIMExtensions/QIMCommon/Textbox/ReportText.h"

#include <cstdarg>
#include <cstdio>

namespace qim {

std::string formatReport(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(length));
    }
    va_end(args);
    return text;
}

}  // namespace qim
