// The formatted text node: shows one localised text, named by its text id, in its box as a TrueType label, a bitmap-font label or an image.
#pragma once

#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/base/values.h"
#include "engine/render/canvas.h"
#include "engine/scene/node.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
}  // namespace engine

namespace qim {

class Text;
class TextFormatting;

inline constexpr const char* kCCTextTitle = "QIMExtensions/QIMCommon/Textbox/CCText";

// The creator sets the position (the centre of the text box) and the content size (the box)
// before the first text. A left- or right-aligned bitmap-font text moves the node by half the box
// width so the text starts or ends at the box's edge; the next text change first moves it back
// (unless the node was moved in between, when its new position is taken as the box centre), so
// changing texts never makes the node drift. The shown label or sprite is the node's first child.
// A bitmap-font text in the font already shown reuses that label (reset to a new label's state)
// instead of building a new one.
class CCText : public engine::Node {
public:
    static CCText* create();  // autoreleased, empty
    ~CCText() override;

    // Replaces what the node shows by the text with that id (loads the text caches on first use).
    // An unknown id or a text without formatting leaves the node empty, silently.
    void SetTextWithString(const engine::String& id);
    void SetTextWithString(const char* id);
    void SetTextWithString(const std::string& id);

    // What is shown now (at most one is set).
    engine::LabelTTF* getTTFLabel() const { return mTTFLabel; }
    engine::Sprite* getImageSprite() const { return mImageSprite; }
    engine::LabelBMFont* getBMFontLabel() const { return mBMFontLabel; }

protected:
    CCText();

private:
    // The phases of a text change: which label can stay, taking off what was shown, then showing
    // the new text as a TrueType label, a bitmap-font label or a picture.
    engine::RefPtr<engine::LabelBMFont> reusableLabelFor(const Text* entry) const;
    bool canReuseBMFontLabel(const std::string& font) const;
    void takeOffShownText(engine::LabelBMFont* kept);
    void resetReusedLabel(engine::LabelBMFont& label);
    void showTTFText(const std::string& shown, const TextFormatting& formatting, engine::TextHAlignment horizontal,
                     engine::TextVAlignment vertical);
    void showBMFontText(const std::string& shown, const TextFormatting& formatting, engine::TextHAlignment horizontal,
                        engine::LabelBMFont* reused);
    void showPicture(const TextFormatting& formatting, const std::string& id);

    // Children of this node; not owned separately.
    engine::LabelTTF* mTTFLabel = nullptr;
    engine::Sprite* mImageSprite = nullptr;
    engine::LabelBMFont* mBMFontLabel = nullptr;
    // How far the last bitmap-font text moved the node from its box centre, and where that left it.
    float mAlignmentShiftX = 0;
    engine::Point mShiftedPosition;
};

}  // namespace qim
