// The language prefix: the two-letter language folder of the run ("EN" at start), kept beside the file reader.
#pragma once

#include <string>

namespace engine {

void setLanguagePrefix(const std::string& prefix);
const std::string& getLanguagePrefix();
// Back to "EN".
void resetLanguagePrefix();

}  // namespace engine
