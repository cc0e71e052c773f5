// The language substitution of the resource lookup, plugged into the file utilities.
#include "engine-additions/resource_lookup.h"

#include "engine-additions/language_prefix.h"
#include "engine/io/file_utils.h"

namespace engine {

std::string substituteLanguageFolder(const std::string& name) {
    size_t at = name.find("/EN/");
    if (at == std::string::npos) return name;
    return name.substr(0, at) + "/" + getLanguagePrefix() + "/" + name.substr(at + 4);
}

void installLanguageSubstitution() { FileUtils::shared().setNameFilter(substituteLanguageFolder); }

}  // namespace engine
