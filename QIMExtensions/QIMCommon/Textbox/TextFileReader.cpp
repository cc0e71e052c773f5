// Reads a text file into its root dictionary; a missing file is a log line, not a message box.
#include "QIMExtensions/QIMCommon/Textbox/TextFileReader.h"

#include "engine/base/log.h"
#include "engine/base/values.h"
#include "engine/io/file_utils.h"
#include "engine/io/plist_reader.h"

namespace qim {

engine::Dictionary* readTextFile(const char* relativePath, const char* logTag) {
    auto& files = engine::FileUtils::shared();
    // Checked first so a missing file does not raise the engine's missing-file popup: the game
    // simply shows no texts from it.
    if (!files.isFileExist(relativePath)) {
        engine::logDebug(logTag, "%s not found (%s); its texts stay empty", relativePath,
                         files.fullPathForFilename(relativePath).c_str());
        return nullptr;
    }
    return engine::PlistReader::dictionaryFromFile(relativePath);
}

}  // namespace qim
