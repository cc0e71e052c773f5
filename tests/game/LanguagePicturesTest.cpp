// Every language drawn offscreen: each character of each text comes out of the font it is drawn with, each text stays inside the box it is shown in, and a main menu and a table mid-round per language are saved as PNG to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "QIMExtensions/QIMCommon/Textbox/Data.h"
#include "QIMExtensions/QIMCommon/Textbox/Text.h"
#include "QIMExtensions/QIMCommon/Textbox/TextCache.h"
#include "QIMExtensions/QIMCommon/Textbox/TextFormatting.h"
#include "engine-additions/language_prefix.h"
#include "engine/base/values.h"
#include "engine/cache/sprite_frame.h"
#include "engine/cache/sprite_frame_cache.h"
#include "engine/director/sdl_offscreen_renderer.h"
#include "engine/director/view_metrics.h"
#include "engine/io/file_utils.h"
#include "engine/io/plist_reader.h"
#include "engine/scene/label_bmfont.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/scene.h"
#include "game/screens/MainMenuScene.h"
#include "game/table/GameWorldScene.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/headless_engine.h"
#include "tests/game/PictureProbe.h"

namespace fs = std::filesystem;

namespace {

struct Language {
    int value;
    const char* prefix;
};
const Language kLanguages[] = {{0, "EN"}, {1, "ZH"}, {2, "FR"}, {3, "IT"}, {4, "DE"}, {5, "ES"}, {6, "RU"}};
const char* const kFolders[] = {"Resource1280x720", "Resource1024x768", "Resource1920x1080"};

void PrintTo(const Language& language, std::ostream* out) { *out << language.prefix; }

// Light pixels on the black picture: the fill of every font (their outlines are nearly black).
bool isInk(const engine::Color4B& c) { return c.r > 48 || c.g > 48 || c.b > 48; }

// The characters of a UTF-8 text, each as its own UTF-8 string.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = 1;
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0) n = 4;
        else if (lead >= 0xE0) n = 3;
        else if (lead >= 0xC0) n = 2;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

bool isBlank(const std::string& ch) { return ch == " " || ch == "\n" || ch == "\xC2\xA0"; }

// The box a text's ink covers, in design points, origin bottom left.
using Ink = picture_probe::Box;

// Draws nodes alone on a black picture whose pixels are design points, one per point.
class Canvas {
public:
    Canvas(int width, int height) : picture_(width, height) {
        engine::ViewMetrics::shared().setDesignResolutionSize(float(width), float(height), engine::ResolutionPolicy::ShowAll);
    }
    bool ready() const { return picture_.isReady(); }
    int width() const { return picture_.width(); }
    int height() const { return picture_.height(); }

    // The pixels of one frame with the node at the picture's centre.
    std::vector<engine::Color4B> draw(engine::Node* node) {
        engine::Scene* scene = engine::Scene::create();
        node->setPosition(width() / 2.0f, height() / 2.0f);
        scene->addChild(node);
        picture_.renderScene(scene);
        std::vector<engine::Color4B> pixels(size_t(width()) * height());
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) pixels[size_t(y) * width() + x] = picture_.pixel(x, y);
        return pixels;
    }
    std::optional<Ink> ink(const std::vector<engine::Color4B>& pixels) const {
        return picture_probe::boxWhere(width(), height(), [&](int x, int y) { return isInk(pixels[size_t(y) * width() + x]); });
    }

private:
    engine::OffscreenRenderer picture_;
};

// One language in one resource folder, its texts read by the game's own caches.
class LanguageText : public ::testing::TestWithParam<Language> {
protected:
    void use(const std::string& folder) {
        engine::FileUtils::shared().setResourceDirectory(folder);
        engine::setLanguagePrefix(GetParam().prefix);
        qim::resetTextCachesForTesting();
        qim::TextCache::sharedTextCache()->CacheTextFromFile();
    }
    // Every id of the language's string file, in its order.
    std::vector<std::string> ids() {
        std::vector<std::string> out;
        engine::RefPtr<engine::Dictionary> strings(engine::PlistReader::dictionaryFromFile("Localization/EN/string.xml"));
        if (strings)
            for (const auto& entry : *strings) out.push_back(entry.key);
        return out;
    }
    // The CCText boxes of a layout: text id -> (width, height).
    std::map<std::string, engine::Size> boxes(const std::string& layout) {
        std::map<std::string, engine::Size> out;
        engine::RefPtr<engine::Dictionary> root(engine::PlistReader::dictionaryFromFile(layout));
        engine::Dictionary* nodes = root ? root->dictionaryForKey("CCNodes") : nullptr;
        if (!nodes) return out;
        for (const auto& entry : *nodes) {
            auto* fields = dynamic_cast<engine::Dictionary*>(entry.object.get());
            if (!fields || fields->textForKey("type") != "CCText") continue;
            out[fields->textForKey("name")] = engine::Size(std::stof(fields->textForKey("width")), std::stof(fields->textForKey("height")));
        }
        return out;
    }

    engine::testing::HeadlessEngine headless{BJ_GAME_ASSETS_DIR};
};

}  // namespace

// A character the font lacks shows as the font's empty-glyph box (TrueType) or as nothing at all
// (bitmap fonts skip it); both are told apart from the character's own picture here, by drawing.
TEST_P(LanguageText, every_character_of_every_text_is_drawn_by_the_font_it_is_shown_in) {
    Canvas canvas(240, 160);
    ASSERT_TRUE(canvas.ready());
    for (const char* folder : kFolders) {
        SCOPED_TRACE(folder);
        use(folder);
        // font and size -> the picture of a character no face has
        std::map<std::pair<std::string, float>, std::vector<engine::Color4B>> lacking;
        std::set<std::pair<std::string, std::string>> checked;
        int drawn = 0;
        for (const std::string& id : ids()) {
            qim::Text* text = qim::TextCache::sharedTextCache()->searchTextForID(engine::String(id));
            ASSERT_TRUE(text && text->getData() && text->getFormatting()) << id;
            const qim::TextFormatting& format = *text->getFormatting();
            const std::string font = format.getFont()->str();
            for (const std::string& ch : characters(text->getData()->getValue()->str())) {
                if (isBlank(ch) || !checked.insert({font, ch}).second) continue;
                SCOPED_TRACE(id + " '" + ch + "' in " + font);
                if (format.getKind() == qim::TextFormatting::kTTF) {
                    const auto key = std::make_pair(font, format.getSize());
                    if (!lacking.count(key))
                        lacking[key] = canvas.draw(engine::LabelTTF::create("\xEE\x80\x80", font, format.getSize()));
                    const auto pixels = canvas.draw(engine::LabelTTF::create(ch, font, format.getSize()));
                    EXPECT_TRUE(canvas.ink(pixels)) << "no ink";
                    EXPECT_FALSE(pixels == lacking[key]) << "drawn as the missing-glyph box";
                } else {
                    ASSERT_EQ(format.getKind(), qim::TextFormatting::kBMP);
                    EXPECT_TRUE(canvas.ink(canvas.draw(engine::LabelBMFont::create(ch, font)))) << "the bitmap font lacks it";
                }
                ++drawn;
            }
        }
        EXPECT_GT(drawn, 20);
    }
}

// The boxes come from the layouts; a text the table puts into another text's node (button words,
// chip-panel messages, table messages) is measured in that node's box, a result word on its plaque.
TEST_P(LanguageText, every_text_stays_inside_the_box_it_is_shown_in) {
    Canvas canvas(1000, 240);
    ASSERT_TRUE(canvas.ready());
    for (const char* folder : kFolders) {
        SCOPED_TRACE(folder);
        use(folder);
        std::map<std::string, engine::Size> box;
        for (const char* layout : {"Layouts/gameworld.xml", "Layouts/loading.xml", "Layouts/pausemenu.xml", "Layouts/help.xml",
                                   "Layouts/mainmenu.xml"})
            for (const auto& [id, size] : boxes(layout)) box[id] = size;
        ASSERT_TRUE(box.count("Deal") && box.count("Bet") && box.count("SliderTxt") && box.count("amountcondition"));
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile("Sprites/k2velements.plist");
        engine::SpriteFrame* plaque = engine::SpriteFrameCache::shared().findSpriteFrame("k2vblackjack");
        ASSERT_TRUE(plaque);
        const engine::Size plaqueBox(plaque->getOriginalSize().width - 16, plaque->getOriginalSize().height);
        for (const std::string& id : ids()) {
            std::string holder = id;
            if (id.rfind("Dealbtntxt_", 0) == 0) holder = "Deal";
            if (id.rfind("Betbtntxt_", 0) == 0) holder = "Bet";
            if (id.rfind("SliderTxtMsg_", 0) == 0) holder = "SliderTxt";
            if (id.find("condition") != std::string::npos || id == "insurancelose" || id == "refilled") holder = "amountcondition";
            const bool result = id == "Blackjack" || id == "Push" || id == "Bust" || id == "Winner";
            if (!result && !box.count(holder)) continue;  // a text no screen shows
            const engine::Size size = result ? plaqueBox : box[holder];
            const qim::Text* text = qim::TextCache::sharedTextCache()->searchTextForID(engine::String(id));
            ASSERT_TRUE(text && text->getData() && text->getFormatting()) << id;
            std::string words = text->getData()->getValue()->str();
            if (words == " ") continue;  // the empty message
            const qim::TextFormatting& format = *text->getFormatting();
            // Drawn on one line, unwrapped: a bitmap text must fit its box's width as it is, a
            // TrueType one (which the node would wrap) its width and height.
            if (format.getKind() == qim::TextFormatting::kTTF) {
                const auto ink = canvas.ink(canvas.draw(engine::LabelTTF::create(words, format.getFont()->str(), format.getSize())));
                ASSERT_TRUE(ink) << id << " draws nothing";
                EXPECT_LE(ink->width(), size.width + 2) << id << " in " << holder << "'s box";
                EXPECT_LE(ink->height(), size.height + 2) << id << " in " << holder << "'s box";
            } else {
                if (id == "amountcondition") words += " 250";  // the table writes the insurance cost after it
                engine::LabelBMFont* label = engine::LabelBMFont::create(words, format.getFont()->str());
                label->setScale(format.getSize());
                const auto ink = canvas.ink(canvas.draw(label));
                ASSERT_TRUE(ink) << id << " draws nothing";
                EXPECT_LE(ink->width(), size.width + 2) << id << " in " << holder << "'s box";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageText, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.prefix); });

namespace {

std::string screenshotPath(const std::string& name) {
    const fs::path folder = fs::path(BJ_BINARY_DIR) / "screenshots" / "languages";
    fs::create_directories(folder);
    return (folder / (name + ".png")).string();
}

// The pixels of a picture's rectangle (x, y from the top left), to tell two languages' pictures apart.
std::vector<engine::Color4B> region(const engine::OffscreenRenderer& picture, int left, int top, int width, int height) {
    std::vector<engine::Color4B> pixels;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) pixels.push_back(picture.pixel(x, y));
    return pixels;
}

// English's pictures of the play button and of the printed rules, kept for the other languages.
std::map<std::string, std::vector<engine::Color4B>>& englishRegions() {
    static std::map<std::string, std::vector<engine::Color4B>> regions;
    return regions;
}

class LanguageScreens : public ::testing::TestWithParam<Language> {};

}  // namespace

TEST_P(LanguageScreens, the_main_menu_and_a_table_mid_round_are_drawn_in_the_language) {
    const std::string prefix = GetParam().prefix;
    std::unique_ptr<engine::OffscreenRenderer> picture;
    HeadlessGame::Options options;
    options.deviceLanguage = GetParam().value;
    options.beforeLaunch = [&] { picture = std::make_unique<engine::OffscreenRenderer>(1280, 720); };
    HeadlessGame game(options);
    ASSERT_TRUE(picture && picture->isReady());

    ASSERT_TRUE(game.runUntil([&] { return game.screen<MainMenuScene>() != nullptr; }));
    game.runFor(1.5);  // the play button has flown in
    picture->renderDirector();
    EXPECT_TRUE(picture->savePng(screenshotPath("mainmenu_" + prefix)));
    // the play button's word (at the centre of the button, 640 x 470 from the top)
    const auto play = region(*picture, 520, 445, 240, 50);

    ASSERT_TRUE(game.press("btnplay"));
    ASSERT_TRUE(game.runUntil([&] { return game.screen<GameWorldScene>() != nullptr && game.canPress("btnchip50"); }));
    ASSERT_TRUE(game.press("btnchip50"));
    ASSERT_TRUE(game.press("btndeal"));
    game.runFor(2.0);  // the four cards are dealt and the player is asked to play
    picture->renderDirector();
    EXPECT_TRUE(picture->savePng(screenshotPath("table_" + prefix)));
    // the blackjack payout printed on the felt, above the message box
    const auto felt = region(*picture, 380, 200, 520, 60);

    if (prefix == "EN") {
        englishRegions()["play"] = play;
        englishRegions()["felt"] = felt;
    } else if (englishRegions().count("play")) {
        EXPECT_FALSE(play == englishRegions()["play"]) << "the play button still shows the English word";
        EXPECT_FALSE(felt == englishRegions()["felt"]) << "the felt still shows the English rules";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageScreens, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.prefix); });
