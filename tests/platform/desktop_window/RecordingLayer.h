// A layer stand-in for the desktop input tests: records, in order, what the key path hands to layers.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/keypad_delegate.h"

namespace desktop_test {

// Each event reads "back", "menu", or "<logical key> down" / "<logical key> up".
class RecordingLayer : public engine::Ref, public engine::KeypadDelegate {
public:
    void keyBackClicked() override { events.push_back("back"); }
    void keyMenuClicked() override { events.push_back("menu"); }
    void keyClicked(int key, bool released) override {
        events.push_back(std::to_string(key) + (released ? " up" : " down"));
    }
    engine::Ref* keypadDelegateOwner() override { return this; }
    std::vector<std::string> events;
};

}  // namespace desktop_test
