// Handset focus: the pulse on the focused button, moves along the tab records, and clicks by key.
#include "QIMExtensions/QIMCommon/HandSet.h"

#include <algorithm>
#include <vector>

#include "QIMExtensions/QIMCommon/TabIndex.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/base/values.h"
#include "engine/scene/control_button.h"

namespace {
constexpr const char* kLogTag = "HandSet";
constexpr float kPulseStepSeconds = 0.2f;
constexpr float kPulseLargeScale = 1.1f;
constexpr float kPulseSmallScale = 0.9f;

TabIndex* tabIndexOf(engine::Node* node) {
    return node ? dynamic_cast<TabIndex*>(node->getUserObject()) : nullptr;
}

// A navigable button can take the focus by key: shown and not switched off.
bool canTakeFocus(engine::Node* node) {
    if (!node->isVisible()) return false;
    auto* button = dynamic_cast<engine::ControlButton*>(node);
    return !button || button->isEnabled();
}

template <class Match>
engine::Node* findButton(engine::Dictionary* dictionary, Match match) {
    if (!HandSet::mEnabled || !dictionary) return nullptr;
    for (const auto& entry : *dictionary) {
        auto* node = dynamic_cast<engine::Node*>(entry.object.get());
        TabIndex* tab = tabIndexOf(node);
        if (tab && match(*tab)) return node;
    }
    return nullptr;
}
}  // namespace

bool HandSet::mEnabled = false;

void HandSet::SetHoverOn(engine::Node* button) {
    if (!mEnabled || !button) return;
    auto* control = dynamic_cast<engine::ControlButton*>(button);
    if (!control || !control->getZoomOnTouchDown()) return;
    // One pulse at a time: a second one would fight the first over the scale.
    if (control->getActionByTag(kHoverActionTag)) control->stopActionByTag(kHoverActionTag);
    auto* pulse = engine::RepeatForever::create(
        engine::Sequence::createWithTwoActions(engine::ScaleTo::create(kPulseStepSeconds, kPulseLargeScale),
                                               engine::ScaleTo::create(kPulseStepSeconds, kPulseSmallScale)));
    pulse->setTag(kHoverActionTag);
    control->runAction(pulse);
}

void HandSet::RemoveHover(engine::Node* button) {
    if (!mEnabled || !button) return;
    // Only a highlighted button needs switching back (which also starts its zoom back to size).
    if (auto* control = dynamic_cast<engine::ControlButton*>(button); control && control->isHighlighted())
        control->setHighlighted(false);
    button->setScale(1.0f);
    button->stopActionByTag(kHoverActionTag);
}

void HandSet::SetHoverOn(engine::Node* button, engine::Node* previous) {
    if (!mEnabled) return;
    // Moving the focus onto the button that has it would take it away; it stays instead.
    if (button && button == previous) return;
    if (TabIndex* tab = tabIndexOf(button); tab && !tab->IsHovered()) {
        SetHoverOn(button);
        tab->SetHovered(true);
    }
    if (TabIndex* previousTab = tabIndexOf(previous)) {
        previousTab->SetHovered(false);
        RemoveHover(previous);
    }
}

void HandSet::SetHoverOn(engine::Dictionary* dictionary, const std::string& name) {
    if (!mEnabled || !dictionary) return;
    ResetHover(dictionary);
    // An empty name is a name that no button has: the focus is taken away and not given again.
    if (name.empty()) return;
    for (const auto& entry : *dictionary) {
        auto* node = dynamic_cast<engine::Node*>(entry.object.get());
        TabIndex* tab = tabIndexOf(node);
        if (tab && tab->GetName() && name == tab->GetName()) {
            SetHoverOn(node);
            tab->SetHovered(true);
            return;
        }
    }
}

void HandSet::SetHoverOn(engine::Dictionary* dictionary, const char* name) {
    if (!name) return;  // no name at all: the focus stays where it is
    SetHoverOn(dictionary, std::string(name));
}

void HandSet::ResetHover(engine::Dictionary* dictionary) {
    engine::Node* hovered = FindHoverObject(dictionary);
    if (!hovered) return;
    tabIndexOf(hovered)->SetHovered(false);
    RemoveHover(hovered);
}

engine::Node* HandSet::FindHoverObject(engine::Dictionary* dictionary) {
    return findButton(dictionary, [](const TabIndex& tab) { return tab.IsHovered(); });
}

engine::Node* HandSet::FindObjectWithTab(engine::Dictionary* dictionary, int id) {
    return findButton(dictionary, [id](const TabIndex& tab) { return tab.GetId() == id; });
}

bool HandSet::SetHighLightOn(engine::Dictionary* dictionary, int direction) {
    if (!mEnabled) return false;
    engine::Node* current = FindHoverObject(dictionary);
    if (!current) {
        engine::logDebug(kLogTag, "Error unable to find a highlighted control widget");
        return false;
    }
    // Hidden and disabled buttons are passed over in the same direction. Ids that lead back to a
    // button already passed would walk for ever: the walk ends there and the focus stays.
    std::vector<engine::Node*> visited{current};
    int next = tabIndexOf(current)->GetIndex(direction);
    while (next != 0) {
        engine::Node* candidate = FindObjectWithTab(dictionary, next);
        if (!candidate) {
            engine::logDebug(kLogTag, "Error unable to find a widget with tab index %d", next);
            return false;
        }
        if (std::find(visited.begin(), visited.end(), candidate) != visited.end()) return true;
        if (canTakeFocus(candidate)) {
            SetHoverOn(candidate, current);
            return true;
        }
        visited.push_back(candidate);
        next = tabIndexOf(candidate)->GetIndex(direction);
    }
    return true;
}

void HandSet::SetClickOnHoveredButton(engine::Dictionary* dictionary) {
    if (!mEnabled) return;
    engine::RefPtr<engine::ControlButton> button =
        dynamic_cast<engine::ControlButton*>(FindHoverObject(dictionary));
    if (!button || !canTakeFocus(button)) {
        engine::logDebug(kLogTag, "Error unable to find a highlighted control widget");
        return;
    }
    // Kept alive through its handlers: one of them may take the screen apart.
    button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
}
