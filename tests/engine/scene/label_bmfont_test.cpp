// Tests of the bitmap-font label: glyphs from a BMFont description, its page found beside it, and a font that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/director/director.h"
#include "engine/scene/label_bmfont.h"
#include "engine/scene/scene.h"
#include "engine/testing/headless_engine.h"
#include "tests/engine/support/temp_assets.h"

namespace engine {
namespace {

constexpr const char* kFnt =
    "info face=\"Test\" size=32 bold=0\n"
    "common lineHeight=36 base=29 scaleW=64 scaleH=64 pages=1\n"
    "page id=0 file=\"k2vfnt1.png\"\n"
    "chars count=2\n"
    "char id=72 x=0 y=0 width=20 height=30 xoffset=0 yoffset=2 xadvance=22 page=0\n"
    "char id=105 x=20 y=0 width=8 height=30 xoffset=1 yoffset=2 xadvance=10 page=0\n";

class LabelBMFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.write("Localization/EN/k2vfnt1.fnt", kFnt);
        assets.writePng("Localization/EN/k2vfnt1.png", 64, 64);
        scene = Scene::create();
        engine.runScene(scene);
    }
    testing::TempAssets assets;
    testing::HeadlessEngine engine;
    RefPtr<Scene> scene;
};

TEST_F(LabelBMFontTest, EveryGlyphIsDrawnFromThePageBesideTheFontWhateverTheAssetsRoot) {
    std::filesystem::path root(assets.root());
    std::filesystem::path previous = std::filesystem::current_path();
    struct Case {
        const char* label;
        bool relativeRoot;
    } cases[] = {{"absolute assets root", false}, {"assets root relative to the working folder", true}};
    for (const Case& c : cases) {
        testing::HeadlessEngine fresh;
        if (c.relativeRoot) {
            std::filesystem::current_path(root.parent_path().parent_path());
            fresh.setAssetsRoot(root.parent_path().filename().string());
        } else {
            fresh.setAssetsRoot(assets.root());
        }
        RefPtr<Scene> s = Scene::create();
        LabelBMFont* label = LabelBMFont::create("Hi", "Localization/EN/k2vfnt1.fnt");
        std::filesystem::current_path(previous);
        ASSERT_NE(label, nullptr) << c.label;
        ASSERT_NE(label->getConfiguration(), nullptr) << c.label;
        EXPECT_EQ(label->getConfiguration()->lineHeight(), 36) << c.label;
        EXPECT_GT(label->getContentSize().width, 0) << c.label;
        label->setPosition(640, 360);
        s->addChild(label);
        fresh.runScene(s);
        fresh.tick();
        EXPECT_EQ(fresh.canvas().quadCount(), 2u) << c.label << "\n" << fresh.log().dump();
        for (const auto& record : fresh.canvas().records())
            EXPECT_EQ(std::filesystem::path(record.texturePath).filename(), "k2vfnt1.png") << c.label;
    }
}

TEST_F(LabelBMFontTest, AFontThatCannotBeReadLeavesAnEmptyLabelAndSaysWhich) {
    engine.setAssetsRoot(assets.root());
    assets.write("Localization/EN/empty.fnt", "info face=\"x\"\n");
    for (const char* font : {"Localization/EN/missing.fnt", "Localization/EN/empty.fnt"}) {
        LogCapture log;
        LabelBMFont* label = LabelBMFont::create("Hi", font);
        if (label) {
            scene->addChild(label);
            engine.tick();
            EXPECT_EQ(engine.canvas().quadCount(), 0u) << font;
        }
        EXPECT_TRUE(log.contains(font)) << font << "\n" << log.dump();
    }
}

}  // namespace
}  // namespace engine
