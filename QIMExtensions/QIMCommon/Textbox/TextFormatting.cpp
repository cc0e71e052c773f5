// One entry of the formatting file: its id, its kind (ttf, bmp or image), its font and its size.
#include "QIMExtensions/QIMCommon/Textbox/TextFormatting.h"

namespace qim {

TextFormatting::TextFormatting(std::string id)
    : mId(std::move(id)), mFont(engine::adoptRef(new engine::String("default text"))) {}

TextFormatting::~TextFormatting() = default;

std::unique_ptr<TextFormatting> TextFormatting::create(const engine::String& id) { return create(id.str()); }

std::unique_ptr<TextFormatting> TextFormatting::create(const std::string& id) {
    return std::unique_ptr<TextFormatting>(new TextFormatting(id));
}

void TextFormatting::setFont(const std::string& font) { mFont = engine::adoptRef(new engine::String(font)); }

}  // namespace qim
