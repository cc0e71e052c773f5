// One entry of the formatting file: how a text is drawn — TrueType or bitmap font with its size, or an image.
#pragma once

#include <memory>
#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/base/values.h"

namespace qim {

class TextFormatting {
public:
    enum Kind { kNone = 0, kTTF = 1, kBMP = 2, kImage = 3 };

    // A new entry with a copy of the id, kind none, font "default text" and size 1; the caller owns it.
    static std::unique_ptr<TextFormatting> create(const engine::String& id);
    static std::unique_ptr<TextFormatting> create(const std::string& id);
    virtual ~TextFormatting();

    const std::string& getId() const { return mId; }
    int getKind() const { return mKind; }
    void setKind(int kind) { mKind = kind; }
    // The font name or file ("ttf"), the .fnt file ("bmp"), or the image reference of a file text.
    // Never null.
    engine::String* getFont() const { return mFont.get(); }
    void setFont(const std::string& font);
    // Points ("ttf") or scale ("bmp"); 1 for images.
    float getSize() const { return mSize; }
    void setSize(float size) { mSize = size; }

protected:
    explicit TextFormatting(std::string id);

private:
    std::string mId;
    int mKind = kNone;
    engine::RefPtr<engine::String> mFont;
    float mSize = 1.0f;
};

}  // namespace qim
