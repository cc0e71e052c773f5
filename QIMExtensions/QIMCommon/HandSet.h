// Handset mode and the focus: which button of a screen is focused, the pulse that shows it, moves by tab record and clicks by key.
#pragma once

#include <string>

#include "QIMExtensions/QIMCommon/TabType.h"

namespace engine {
class Dictionary;
class Node;
}  // namespace engine

// The tag of the forever-repeating pulse on the focused button.
inline constexpr int kHoverActionTag = 100;

// Every operation works on a screen's node dictionary (BaseScene::mUIDictionary): its buttons are
// the nodes whose user object is a TabIndex. While mEnabled is false every operation does nothing
// and gives false or null.
class HandSet {
public:
    // Handset mode (remote control or game pad); set once at launch from the configuration.
    static bool mEnabled;

    // Shows the focus: a pulse (scale 1.1 then 0.9, 0.2 s each, forever, tag 100), only on a button
    // whose zoom-on-touch-down is on. The hovered mark is not changed.
    static void SetHoverOn(engine::Node* button);
    // Takes the focus look off: not highlighted, scale 1, pulse stopped.
    static void RemoveHover(engine::Node* button);
    // Moves the focus from `previous` (may be null) to `button`, both look and mark.
    static void SetHoverOn(engine::Node* button, engine::Node* previous);
    // Puts the focus on the button with that selector (clears it first; an unknown or empty selector
    // leaves no button focused). A null name does nothing.
    static void SetHoverOn(engine::Dictionary* dictionary, const std::string& name);
    static void SetHoverOn(engine::Dictionary* dictionary, const char* name);
    // Clears the focus of the hovered button, if any.
    static void ResetHover(engine::Dictionary* dictionary);
    // The first hovered button in the dictionary's order, or null.
    static engine::Node* FindHoverObject(engine::Dictionary* dictionary);
    // The first button whose own tab id is `id`, or null.
    static engine::Node* FindObjectWithTab(engine::Dictionary* dictionary, int id);
    // Moves the focus one step in a direction (kTabTypeUp, kTabTypeLeft, kTabTypeDown,
    // kTabTypeRight), skipping hidden and disabled buttons. False when handset mode is off, when no
    // button has the focus or when a named neighbour does not exist; true otherwise, also when the
    // focus stays for want of a neighbour.
    static bool SetHighLightOn(engine::Dictionary* dictionary, int direction);
    // Clicks the focused button (touch-up-inside) when it is visible and enabled.
    static void SetClickOnHoveredButton(engine::Dictionary* dictionary);
};
