// The framework tests' fixture: a fresh headless engine on the screen fixtures, handset mode on, and a screen that records its hooks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "QIMExtensions/QIMCommon/QIMKeyPadHelper.h"
#include "QIMExtensions/QIMCommon/TabIndex.h"
#include "QIMExtensions/QIMCommon/Textbox/TextCache.h"
#include "engine/io/file_utils.h"
#include "platform/headless/headless_engine.h"

// A screen that writes down every hook the loader calls, in order, with what it was given.
class RecordingScreen : public BaseScene {
public:
    struct Call {
        std::string hook;  // "button", "node", "placeholder", "loaded"
        std::string name;
        engine::Node* node = nullptr;
        bool hadParent = false;
        float x = 0, y = 0, width = 0, height = 0;
    };

    static RecordingScreen* create() {
        auto* screen = new RecordingScreen();
        if (!screen->init()) {
            screen->release();
            return nullptr;
        }
        screen->autorelease();
        return screen;
    }

    void SetCCControlButtonSelector(engine::ControlButton* button, const std::string& selector) override {
        calls.push_back({"button", selector, button, button->getParent() != nullptr});
    }
    void GetUIReference(engine::Node* node, const std::string& name) override {
        calls.push_back({"node", name, node, node->getParent() != nullptr});
    }
    void GetUIReference(const std::string& name, float x, float y, float width, float height) override {
        calls.push_back({"placeholder", name, nullptr, false, x, y, width, height});
    }
    void OnXmlUILoaded() override { calls.push_back({"loaded", ""}); }

    // "hook:name" for every call, for comparing orders.
    std::vector<std::string> trail() const {
        std::vector<std::string> out;
        for (const Call& call : calls) out.push_back(call.hook + ":" + call.name);
        return out;
    }
    const Call* find(const std::string& hook, const std::string& name) const {
        for (const Call& call : calls)
            if (call.hook == hook && call.name == name) return &call;
        return nullptr;
    }

    // The screen's node stored under `key`, as T (null when absent or of another kind).
    template <class T>
    T* ui(const std::string& key) const {
        return mUIDictionary ? dynamic_cast<T*>(mUIDictionary->objectForKey(key)) : nullptr;
    }
    TabIndex* tab(const std::string& key) const {
        engine::Node* node = ui<engine::Node>(key);
        return node ? dynamic_cast<TabIndex*>(node->getUserObject()) : nullptr;
    }

    std::vector<Call> calls;
};

class FrameworkFixture : public ::testing::Test {
protected:
    FrameworkFixture() {
        qim::resetTextCachesForTesting();
        QIMKeyPadHelper::resetForTesting();
        HandSet::mEnabled = true;
        useResources("screens");
    }
    ~FrameworkFixture() override {
        HandSet::mEnabled = false;
        QIMKeyPadHelper::resetForTesting();
        qim::resetTextCachesForTesting();
    }

    // A resource folder inside tests/qim/fixtures; names it lacks are looked up in the fixtures' root.
    static void useResources(const std::string& folder) { engine::FileUtils::shared().setResourceDirectory(folder); }

    // A screen with the layout (and, when given, the tab file) loaded into itself, as screens do.
    RecordingScreen* screenWith(const std::string& layout, const std::string& tabs = "") {
        screen_ = RecordingScreen::create();
        screen_->loadPlist(layout, screen_.get(), true);
        if (!tabs.empty()) screen_->loadTabInfo(tabs);
        return screen_.get();
    }

    // Log lines of the framework's own units (the loaders, the focus and the key map).
    std::vector<std::string> frameworkLines(const std::vector<std::string>& tags = {"BaseScene", "HandSet",
                                                                                      "QIMKeyPadHelper"}) {
        std::vector<std::string> out;
        for (const auto& line : engine_.log().lines())
            for (const std::string& tag : tags)
                if (line.tag == tag) out.push_back(line.text);
        return out;
    }

    engine::testing::HeadlessEngine engine_{BJ_SOURCE_DIR "/tests/qim/fixtures"};
    engine::RefPtr<RecordingScreen> screen_;
};
