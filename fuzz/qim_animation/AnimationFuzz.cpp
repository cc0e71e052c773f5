// Fuzz target: any bytes as an animation file; whatever animation it gives is played on a sprite for a few frames.
#include <cstddef>
#include <cstdint>

#include "QIMExtensions/QIMCommon/BaseScene.h"
#include "engine/actions/animate.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "fuzz/qim_support/QimFuzzWorkspace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qimfuzz::Workspace& work = qimfuzz::workspace();
    engine::FileUtils::shared().setResourceDirectory("screens");
    const std::string path = work.write("fuzz-animation.xml", data, size);
    if (engine::Animation* animation = BaseScene::loadCCAnimationXml(path)) {
        engine::RefPtr<engine::Scene> scene = engine::Scene::create();
        engine::Sprite* sprite = engine::Sprite::create();
        scene->addChild(sprite);
        sprite->runAction(engine::Animate::create(animation));
        work.engine().runScene(scene.get());
        work.engine().ticks(3, 0.25f);
        sprite->stopAllActions();
    }
    work.endInput();
    return 0;
}
