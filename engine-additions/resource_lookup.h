// The resource lookup's language substitution: the first "/EN/" of every file name becomes "/<prefix>/".
#pragma once

#include <string>

namespace engine {

// The name with its first "/EN/" replaced by "/" + getLanguagePrefix() + "/".
std::string substituteLanguageFolder(const std::string& name);

// Plugs substituteLanguageFolder into FileUtils' name filter.
void installLanguageSubstitution();

}  // namespace engine
