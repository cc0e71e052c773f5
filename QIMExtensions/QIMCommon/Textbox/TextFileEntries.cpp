// Walks a text file's entries in order and turns away the ones without an id, for all three text caches.
#include "QIMExtensions/QIMCommon/Textbox/TextFileEntries.h"

#include "QIMExtensions/QIMCommon/Textbox/TextFileReader.h"
#include "engine/base/values.h"
#include "engine/base/message_box.h"

namespace qim {

const engine::String* TextFileFields::string(const char* key) const {
    return mFields ? mFields->stringForKey(key) : nullptr;
}

void forEachTextFileEntry(const char* relativePath, const char* logTag, const char* title,
                          const std::function<void(const std::string& id, const TextFileFields& fields)>& visit) {
    engine::Dictionary* root = readTextFile(relativePath, logTag);
    if (!root) return;

    // The report names the file as the player's data folder holds it ("data.xml"), not its path.
    const std::string path(relativePath);
    const std::string fileName = path.substr(path.find_last_of('/') + 1);
    for (const auto& entry : *root) {
        if (entry.key.empty()) {
            engine::showMessageBox("Invalid id in " + fileName, title);
            continue;
        }
        visit(entry.key, TextFileFields(dynamic_cast<const engine::Dictionary*>(entry.object.get())));
    }
}

}  // namespace qim
