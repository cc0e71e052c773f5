// The language prefix of the run.
#include "engine-additions/language_prefix.h"

#include "engine/io/file_utils.h"

namespace engine {
namespace {
std::string& prefix() {
    static auto* value = new std::string("EN");
    return *value;
}
}  // namespace

// The file lookup keys its cache by the substituted name, so old entries could stay; they are
// dropped anyway so that nothing found under the previous language outlives the change.
void setLanguagePrefix(const std::string& value) {
    if (prefix() == value) return;
    prefix() = value;
    FileUtils::shared().clearLookupCache();
}

const std::string& getLanguagePrefix() { return prefix(); }

void resetLanguagePrefix() { setLanguagePrefix("EN"); }

}  // namespace engine
