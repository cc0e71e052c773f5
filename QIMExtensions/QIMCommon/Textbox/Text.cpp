// One entry of the string file: a text id with its data entry, its formatting and its alignment keyword.
#include "QIMExtensions/QIMCommon/Textbox/Text.h"

namespace qim {

Text::Text(std::string id) : mId(std::move(id)) {}

Text::~Text() = default;

std::unique_ptr<Text> Text::create(const engine::String& id) { return create(id.str()); }

std::unique_ptr<Text> Text::create(const std::string& id) { return std::unique_ptr<Text>(new Text(id)); }

void Text::setAlignment(const char* alignment) {
    if (alignment)
        mAlignment = alignment;
    else
        mAlignment.reset();
}

}  // namespace qim
