// Fuzz target: any bytes as a layout file, built into a screen twice (the second time as a reload) and then cleaned up.
#include <cstddef>
#include <cstdint>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "fuzz/qim_support/QimFuzzWorkspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qimfuzz::Workspace& work = qimfuzz::workspace();
    // The screen fixtures' sheet, texts and animations are there for the layout to name.
    engine::FileUtils::shared().setResourceDirectory("screens");
    HandSet::mEnabled = true;
    const std::string path = work.write("fuzz-layout.xml", data, size);
    {
        engine::RefPtr<BaseScene> screen = BaseScene::create();
        screen->loadPlist(path, screen.get(), true);
        screen->loadPlist(path, screen.get(), true);
        // The exit button, if any, is wired up: its focus handler must find a sound dictionary.
        if (auto* exitButton = dynamic_cast<engine::ControlButton*>(screen->mUIDictionary->objectForKey("btnexit")))
            exitButton->sendActionsForControlEvents(engine::kControlEventTouchDown);
        HandSet::SetHighLightOn(screen->mUIDictionary.get(), kTabTypeRight);
        screen->cleanUpScene();
    }
    work.endInput();
    return 0;
}
