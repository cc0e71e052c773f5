// The formatting cache: reads "Localization/EN/formating.xml" once and keeps how every text is drawn.
#include "QIMExtensions/QIMCommon/Textbox/FormattingCache.h"

#include "QIMExtensions/QIMCommon/Textbox/ReportText.h"
#include "QIMExtensions/QIMCommon/Textbox/TextFileEntries.h"
#include "engine/base/message_box.h"

namespace qim {
namespace {
// Turns the entries of the formatting file into TextFormatting records that hold a kind, a font
// and a size. The load checks type, font and size in that order and reports only the first thing
// missing, and the table is touched once all checks have passed. Lookups never start the load
// themselves, so a search made before it finds nothing from the file.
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
    // Set ahead of the walk and not taken back on failure, so a missing file or rejected entries
    // are not tried again.
    mLoaded = true;
    forEachTextFileEntry(kFormattingFile, kLogTag, kFormattingCacheTitle, [this](const std::string& id,
                                                                                 const TextFileFields& fields) {
        const engine::String* type = fields.string("type");
        if (!type) {
            report(formatReport("type for %s not found", id.c_str()));
            return;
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
            return;
        }
        // The font is required for all three kinds, images included.
        const engine::String* font = fields.string("font");
        if (!font) {
            report(formatReport("font for %s not found", id.c_str()));
            return;
        }
        const engine::String* size = fields.string("size");
        // Only an image may come without a size. This check is also what lets the code below
        // dereference the size for the other two kinds: "bmp" with size "0.5" stores 0.5, which
        // CCText applies as the label's scale, while "bmp" with no size stops here.
        if (!size && kind != TextFormatting::kImage) {
            report(formatReport("size for %s not found", id.c_str()));
            return;
        }
        // An id already in the table gets its existing record back, so pointers to it stay valid
        // and see the new values.
        TextFormatting* formatting = createTextFormattingForID(id);
        formatting->setKind(kind);
        formatting->setFont(font->str());
        // An image keeps size 1 even when the entry carries one.
        if (kind != TextFormatting::kImage) formatting->setSize(size->floatValue());
    });
}

TextFormatting* FormattingCache::searchTextFormattingForID(const engine::String& id) const {
    return mEntries.find(id.str());
}
TextFormatting* FormattingCache::searchTextFormattingForID(const std::string& id) const { return mEntries.find(id); }
TextFormatting* FormattingCache::createTextFormattingForID(const engine::String& id) {
    return mEntries.findOrCreate(id.str());
}
TextFormatting* FormattingCache::createTextFormattingForID(const std::string& id) { return mEntries.findOrCreate(id); }

// Frees the records that Text entries point to, so the string cache must not be used with its old
// entries afterwards.
void FormattingCache::resetForTesting() {
    mEntries.clear();
    mLoaded = false;
}

}  // namespace qim
