// The key map: reads which platform code each logical key has and maps codes back to logical keys.
#include "QIMExtensions/QIMCommon/QIMKeyPadHelper.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine-additions/key_dispatcher.h"
#include "engine/base/log.h"
#include "engine/base/printable_text.h"
#include "engine/base/values.h"
#include "engine/io/file_utils.h"
#include "engine/io/plist_reader.h"

namespace {
constexpr const char* kLogTag = "QIMKeyPadHelper";
// A key map is a couple of kilobytes; anything far larger is not one.
constexpr size_t kMaxKeyMapBytes = 256 * 1024;
// The file's text goes to the log; a long file is cut there, not in the reading.
constexpr size_t kMaxLoggedBytes = 4096;

// A whole integer and nothing else (blanks around it allowed); a key code like "19x" or "" is no code.
std::optional<int> parseKeyCode(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX) return std::nullopt;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    if (*end != '\0') return std::nullopt;
    return static_cast<int>(value);
}

std::optional<std::string> readIfPresent(const std::string& name) {
    auto& files = engine::FileUtils::shared();
    if (!files.isFileExist(name)) return std::nullopt;
    return files.readFile(name, kMaxKeyMapBytes);
}

void fillKeyValues(const engine::Dictionary& keyValues, const std::string& fileName) {
    for (int key = kFirstKeyType; key <= kLastKeyType; ++key) {
        const char* name = EKeyTypeName(key);
        const engine::String* value = keyValues.stringForKey(name);
        if (!value) {
            engine::logDebug(kLogTag, "%s: no key code for %s; that key stays unmapped", fileName.c_str(), name);
            continue;
        }
        std::optional<int> code = parseKeyCode(value->str());
        if (!code) {
            engine::logDebug(kLogTag, "%s: key code of %s is not a whole number (\"%s\"); that key stays unmapped",
                             fileName.c_str(), name, value->getCString());
            continue;
        }
        QIMKeyPadHelper::keyValues.emplace(static_cast<EKeyType>(key), *code);
    }
}
}  // namespace

std::map<EKeyType, int> QIMKeyPadHelper::keyValues;

void QIMKeyPadHelper::ReadHandSetValues() {
    auto& files = engine::FileUtils::shared();
    const std::string androidPath = files.fullPathForFilename(kKeypadValuesAndroidFile);
    const std::string qimPath = files.fullPathForFilename(kKeypadValuesQIMFile);

    std::optional<std::string> text = readIfPresent(androidPath);
    // The file may hold anything: only its start, and only printable characters of it, reach the log.
    const std::string logged = text ? engine::printableText(*text, kMaxLoggedBytes) : std::string();
    engine::logDebug(kLogTag, "ReadHandSetValues 11 pathval:%s", logged.c_str());

    std::string chosen = androidPath;
    if (!text) {
        text = readIfPresent(qimPath);
        chosen = qimPath;
    }
    if (!text) {
        engine::logDebug(kLogTag, "Did not find 'Raw/Generic/KeypadValues_QIM.xml'");
        return;
    }

    engine::logDebug(kLogTag, "ReadHandSetValues 22");
    keyValues.clear();

    engine::Dictionary* root = engine::PlistReader::dictionaryFromBuffer(text->data(), text->size(), chosen);
    for (const auto& entry : *root) {
        engine::logDebug(kLogTag, "ReadHandSetValues");
        if (entry.key != "KeyValues") continue;
        auto* map = dynamic_cast<engine::Dictionary*>(entry.object.get());
        if (!map) {
            engine::logDebug(kLogTag, "%s: \"KeyValues\" is not a dictionary; no key is mapped", chosen.c_str());
            continue;
        }
        engine::logDebug(kLogTag, "ReadHandSetValues YVal:%d", map->valueForKey("kTypeJoyYClicked")->intValue());
        fillKeyValues(*map, chosen);
    }
}

int QIMKeyPadHelper::MapCorrespondingHandSetValues(int code) {
    // Ascending order, so when two logical keys share a code the lower one wins.
    for (const auto& [key, platformCode] : keyValues) {
        engine::logDebug(kLogTag, "In MapCorrespondingHandSetValues keyValues[(EKeyType)i]:%d", platformCode);
        if (platformCode == code) return key;
    }
    return kTypeNone;
}

void QIMKeyPadHelper::InstallKeyMapper() {
    engine::KeyDispatcher::shared().setKeyMapper(&QIMKeyPadHelper::MapCorrespondingHandSetValues);
}

void QIMKeyPadHelper::resetForTesting() {
    keyValues.clear();
}
