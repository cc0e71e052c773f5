// The language prefix of the run.
#include "engine-additions/language_prefix.h"

namespace engine {
namespace {
std::string& prefix() {
    static auto* value = new std::string("EN");
    return *value;
}
}  // namespace

void setLanguagePrefix(const std::string& value) { prefix() = value; }

const std::string& getLanguagePrefix() { return prefix(); }

void resetLanguagePrefix() { prefix() = "EN"; }

}  // namespace engine
