// Fuzz target: any bytes as the tab file of a screen of seven buttons, then focus walks in every direction past hidden and disabled buttons.
#include <cstddef>
#include <cstdint>
#include <string>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "QIMExtensions/QIMCommon/EKeyType.h"
#include "QIMExtensions/QIMCommon/HandSet.h"
#include "fuzz/qim_support/QimFuzzWorkspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qimfuzz::Workspace& work = qimfuzz::workspace();
    engine::FileUtils::shared().setResourceDirectory("screens");
    HandSet::mEnabled = true;
    const std::string path = work.write("fuzz.tab", data, size);
    {
        engine::RefPtr<BaseScene> screen = BaseScene::create();
        screen->loadPlist("Layouts/nav.xml", screen.get(), true);
        // The first byte hides or switches off some of the buttons, so walks have to pass over them.
        const uint8_t mask = size ? data[0] : 0;
        for (int i = 1; i <= 7; ++i) {
            auto* button = dynamic_cast<engine::ControlButton*>(screen->mUIDictionary->objectForKey("btn" + std::to_string(i)));
            if (!button) continue;
            button->setVisible(!(mask & (1u << (i - 1))));
            button->setEnabled(!(mask & 0x80) || i % 2);
        }
        screen->loadTabInfo(path);
        for (int key : {kTypeRightDpadClicked, kTypeDownDpadClicked, kTypeLeftDpadClicked, kTypeUpDpadClicked,
                        kTypeRightDpadClicked, kTypeYClicked, kTypeJoyYClicked})
            screen->keyClicked(key, true);
    }
    work.endInput();
    return 0;
}
