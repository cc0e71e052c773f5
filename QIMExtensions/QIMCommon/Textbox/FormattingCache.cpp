// The formatting cache: reads "Localization/EN/formating.xml" once and keeps how every text is drawn.
#include "QIMExtensions/QIMCommon/Textbox/FormattingCache.h"

#include "QIMExtensions/QIMCommon/Textbox/ReportText.h"
#include "QIMExtensions/QIMCommon/Textbox/TextFileReader.h"
#include "engine/director/message_box.h"

namespace qim {
namespace {
constexpr const char* kLogTag = "qim.FormattingCache";

void report(const std::string& message) { engine::showMessageBox(message, kFormattingCacheTitle); }
}  // namespace

FormattingCache* FormattingCache::sharedFormattingCache() {
    static FormattingCache instance;
    return &instance;
}

FormattingCache::~FormattingCache() = default;

void FormattingCache::CacheTextFormattingFromFile() {
    if (mLoaded) return;
    mLoaded = true;
    engine::Dictionary* root = readTextFile(kFormattingFile, kLogTag);
    if (!root) return;

    for (const auto& entry : *root) {
        const std::string& id = entry.key;
        auto* fields = dynamic_cast<engine::Dictionary*>(entry.object.get());
        auto field = [fields](const char* key) { return fields ? fields->stringForKey(key) : nullptr; };

        if (id.empty()) {
            report("Invalid id in formating.xml");
            continue;
        }
        const engine::String* type = field("type");
        if (!type) {
            report(formatReport("type for %s not found", id.c_str()));
            continue;
        }
        int kind;
        if (type->str() == "ttf") {
            kind = TextFormatting::kTTF;
        } else if (type->str() == "bmp") {
            kind = TextFormatting::kBMP;
        } else if (type->str() == "image") {
            kind = TextFormatting::kImage;
        } else {
            report(formatReport("unknown type %s for %s", type->getCString(), id.c_str()));
            continue;
        }
        const engine::String* font = field("font");
        if (!font) {
            report(formatReport("font for %s not found", id.c_str()));
            continue;
        }
        const engine::String* size = field("size");
        if (!size && kind != TextFormatting::kImage) {
            report(formatReport("size for %s not found", id.c_str()));
            continue;
        }
        TextFormatting* formatting = createTextFormattingForID(id);
        formatting->setKind(kind);
        formatting->setFont(font->str());
        // An image keeps size 1 even when the entry carries one.
        if (kind != TextFormatting::kImage) formatting->setSize(size->floatValue());
    }
}

TextFormatting* FormattingCache::searchTextFormattingForID(const engine::String& id) const {
    return searchTextFormattingForID(id.str());
}

TextFormatting* FormattingCache::searchTextFormattingForID(const std::string& id) const {
    auto found = mEntries.find(id);
    return found == mEntries.end() ? nullptr : found->second.get();
}

TextFormatting* FormattingCache::createTextFormattingForID(const engine::String& id) {
    return createTextFormattingForID(id.str());
}

TextFormatting* FormattingCache::createTextFormattingForID(const std::string& id) {
    if (TextFormatting* existing = searchTextFormattingForID(id)) return existing;
    auto [it, inserted] = mEntries.emplace(id, TextFormatting::create(id));
    return it->second.get();
}

void FormattingCache::resetForTesting() {
    mEntries.clear();
    mLoaded = false;
}

}  // namespace qim
