// The desktop's help view: the real help page drawn inside its rectangle and nowhere else, laid out as a page, scrolled, following the letterbox, and a short message for a page it cannot show.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/director/view_metrics.h"
#include "platform/headless/headless_engine.h"
#include "platform/desktop/HelpPageView.h"

namespace {

namespace fs = std::filesystem;

// Draws help pages through a desktop help view into an in-memory picture, then checks pixels, the
// painter's record of drawn words, scroll offsets and log lines. The fixture owns a headless
// engine, which supplies the assets root and the log, and one closed view that a test must open
// before it can draw or scroll. Pages come from the shipped assets until a test writes its own,
// which moves the assets root to a scratch folder deleted at tear-down. Pixel tests clear a frame
// to black first, so whatever is not black afterwards came from the view.
constexpr const char* kHelpAddress = "file:///android_asset/Resource1280x720/Localization/Text/EN/help.html";
// Covers x 140 to 1139 and y 60 to 659, centred in a 1280x720 frame, so there is black margin on
// all four sides where stray drawing would show.
const SDL_Rect kViewRect{140, 60, 1000, 600};

// A software renderer drawing into an RGBA picture of the frame's size, as the window's would.
class Frame {
public:
    // The renderer draws straight into the surface's memory, so pixels can be read back without a
    // window. RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which at()
    // relies on.
    Frame(int width, int height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    // The renderer goes first because it still refers to the surface it draws into.
    ~Frame() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // Both pointers are owned here, so a copy would free them a second time.
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    // The game's frame: all black (the pixel check counts anything else as the view's ink).
    void clear() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Color at(int x, int y) const {
        // Pitch is the length of a row in bytes and may include padding, so rows are stepped by it
        // rather than by width times 4. With a pitch of 5120, pixel (2, 1) starts at byte 5128.
        // Nothing checks the range: callers must stay inside the picture.
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }
    // Alpha is left out of the test; only the colour channels decide.
    bool isBlack(int x, int y) const {
        const SDL_Color c = at(x, y);
        return c.r == 0 && c.g == 0 && c.b == 0;
    }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    void save(const std::string& file) const { IMG_SavePNG(surface_, file.c_str()); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// The right and bottom edges are exclusive, as in SDL: for kViewRect, x 140 is inside and x 1140
// is not.
bool inside(const SDL_Rect& rect, int x, int y) {
    return x >= rect.x && y >= rect.y && x < rect.x + rect.w && y < rect.y + rect.h;
}

// The page's text colour (#f3eedf) and its heading gold (#f0c75e), give or take anti-aliasing.
bool isTextInk(const SDL_Color& c) {
    // The two blue ranges separate the two inks: the text's blue is 223 and passes the first, the
    // gold's is 94 and falls in the second. Pure white passes as well, so a count of ink means
    // little unless the background is known to be dark.
    return c.r > 200 && c.g > 170 && (c.b > 190 || (c.b > 60 && c.b < 120));
}

class HelpPageView : public ::testing::Test {
protected:
    void SetUp() override { engine_.setAssetsRoot(BJ_SOURCE_DIR "/assets"); }
    void TearDown() override {
        if (!scratch_.empty()) fs::remove_all(scratch_);
    }
    // A folder of its own under the test's assets copy, for pages written by the test.
    std::string writePage(const std::string& name, const std::string& contents) {
        // The first page written creates the folder and switches the assets root to it; later
        // calls in the same test add to it. From then on the shipped pages are no longer under the
        // root. The process id and test name in the path keep parallel runs apart.
        if (scratch_.empty()) {
            scratch_ = fs::path(::testing::TempDir()) /
                       ("help_view_" + std::to_string(getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
            fs::remove_all(scratch_);
            fs::create_directories(scratch_ / "assets" / "Pages");
            engine_.setAssetsRoot((scratch_ / "assets").string());
        }
        // Binary mode keeps the bytes exactly as given. The unnamed stream closes at the end of
        // this statement, so the page is complete on disk before its address is returned.
        std::ofstream(scratch_ / "assets" / "Pages" / name, std::ios::binary) << contents;
        return std::string("file:///android_asset/Pages/") + name;
    }
    fs::path assetsFolder() const { return scratch_ / "assets"; }

    // Declared before the view, so the engine is built first and outlives it.
    engine::testing::HeadlessEngine engine_;
    desktop_host::HelpPageView view_;
    fs::path scratch_;
};

TEST_F(HelpPageView, the_help_page_is_drawn_inside_its_rectangle_and_nothing_outside) {
    Frame frame(1280, 720);
    frame.clear();
    view_.open(kViewRect.x, kViewRect.y, kViewRect.w, kViewRect.h, kHelpAddress);
    ASSERT_TRUE(view_.isOpen());
    ASSERT_FALSE(view_.showsMessage()) << engine_.log().dump();
    view_.drawOnto(frame.renderer());
    // Saves the picture for a person to look at when the variable names a folder; no check depends
    // on it.
    if (const char* keep = std::getenv("BJ_KEEP_PICTURES")) frame.save(std::string(keep) + "/help_view.png");

    size_t inkInside = 0, paintedOutside = 0;
    // An ordered set, so its first and last entries are the highest and lowest rows holding ink.
    std::set<int> inkRows;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (inside(kViewRect, x, y)) {
                if (isTextInk(frame.at(x, y))) {
                    ++inkInside;
                    inkRows.insert(y);
                }
            } else if (!frame.isBlack(x, y)) {
                ++paintedOutside;
            }
        }
    }
    EXPECT_EQ(paintedOutside, 0u);
    // Lines of text from the top of the view to its bottom, not one smudge.
    EXPECT_GT(inkInside, 5000u);
    ASSERT_FALSE(inkRows.empty());
    // Ink has to begin above row 120 and, by the next check, reach below row 540 of a view that
    // ends at row 660.
    EXPECT_LT(*inkRows.begin(), kViewRect.y + 60);
    EXPECT_GT(*inkRows.rbegin(), kViewRect.y + kViewRect.h - 120);
    // The page's own background, not the web view's white, fills the view's corners.
    const SDL_Color corner = frame.at(kViewRect.x + 2, kViewRect.y + kViewRect.h - 3);
    // White would have a red of 255 and fail here, which also shows that the ink counted above was
    // not just a blank white page.
    EXPECT_LT(corner.r, 40);
    EXPECT_GT(corner.g, corner.r);
}

TEST_F(HelpPageView, the_page_is_laid_out_as_a_page_with_headings_lists_bold_words_and_a_table) {
    // The view is opened 2000 pixels tall to give the page room to be painted at one go, without
    // scrolling.
    view_.open(0, 0, 900, 2000,
               "file:///android_asset/Resource1280x720/Localization/Text/EN/help_handset.html");
    ASSERT_FALSE(view_.showsMessage()) << engine_.log().dump();
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 900, 2000, 32, SDL_PIXELFORMAT_RGBA32);
    // Painting onto a bare surface needs no renderer. The picture itself is not examined: the
    // checks read the painter's list of drawn texts, which is why it can be freed at once.
    view_.paint(picture);
    SDL_FreeSurface(picture);
    const auto* painter = view_.painter();
    ASSERT_NE(painter, nullptr);
    const auto& texts = painter->drawnTexts();
    ASSERT_FALSE(texts.empty());

    auto find = [&](const std::string& word) {
        // Matches a whole entry and returns the first one, so the words looked up must be recorded
        // singly and the earliest occurrence on the page is the one judged.
        return std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == word; });
    };
    for (const auto& text : texts) {
        EXPECT_EQ(text.text.find('<'), std::string::npos) << "a raw tag was drawn: " << text.text;
        EXPECT_EQ(text.text.find("{"), std::string::npos) << "the style sheet was drawn: " << text.text;
    }
    // "How to play" is the title: the head is not drawn.
    EXPECT_EQ(find("How"), texts.end());
    const auto heading = find("Blackjack");
    const auto paragraph = find("Beat");
    ASSERT_NE(heading, texts.end());
    ASSERT_NE(paragraph, texts.end());
    EXPECT_GT(heading->pixelSize, paragraph->pixelSize);
    EXPECT_TRUE(heading->bold);
    EXPECT_FALSE(paragraph->bold);
    EXPECT_GT(paragraph->y, heading->y);
    // Block elements start new lines at the left edge of their box.
    EXPECT_LT(paragraph->x, 60);
    const auto boldWord = find("stands");
    ASSERT_NE(boldWord, texts.end());
    EXPECT_TRUE(boldWord->bold);
    // One bullet per list item of the page.
    EXPECT_GE(painter->drawnMarkers(), 9);
    // The key table: a key and its meaning on one row, the meaning in a second column.
    const auto key = find("Arrows");
    const auto meaning = find("move");
    ASSERT_NE(key, texts.end());
    ASSERT_NE(meaning, texts.end());
    // An equal y puts both words on one row, and the gap of over 100 pixels below shows a real
    // column rather than words running on.
    EXPECT_EQ(key->y, meaning->y);
    EXPECT_GT(meaning->x, key->x + 100);
}

TEST_F(HelpPageView, scroll_steps_the_wheel_and_page_keys_move_the_page_and_stop_at_its_ends) {
    view_.open(kViewRect.x, kViewRect.y, kViewRect.w, kViewRect.h, kHelpAddress);
    ASSERT_GT(view_.pageHeight(), kViewRect.h) << "the page must be longer than the view for this test";
    // One scroll step is a quarter of the view: 150 pixels of 600.
    const int step = kViewRect.h / 4;
    // The largest offset, at which the page's last row sits on the view's last row.
    const int bottom = view_.pageHeight() - kViewRect.h;

    // Direction 1 is up, and at the top it has nowhere to go; direction 2 is down.
    view_.scroll(1);
    EXPECT_EQ(view_.scrollOffset(), 0);
    view_.scroll(2);
    EXPECT_EQ(view_.scrollOffset(), step);
    view_.scroll(7);  // no such direction
    EXPECT_EQ(view_.scrollOffset(), step);
    EXPECT_TRUE(engine_.log().contains("scrollWebView(7)"));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -1;  // towards the player: down the page
    EXPECT_TRUE(view_.handleEvent(wheel, 1, 1));
    EXPECT_EQ(view_.scrollOffset(), step + desktop_host::HelpPageView::kWheelStepPixels);
    wheel.wheel.y = 1;
    view_.handleEvent(wheel, 1, 1);
    EXPECT_EQ(view_.scrollOffset(), step);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_END;
    EXPECT_TRUE(view_.handleEvent(key, 1, 1));
    EXPECT_EQ(view_.scrollOffset(), bottom);
    // Already at the end, a further step must not push the offset past it.
    view_.scroll(2);
    EXPECT_EQ(view_.scrollOffset(), bottom);
    key.key.keysym.sym = SDLK_HOME;
    view_.handleEvent(key, 1, 1);
    EXPECT_EQ(view_.scrollOffset(), 0);
    key.key.keysym.sym = SDLK_a;
    // A key the view has no use for is reported as not handled and moves nothing.
    EXPECT_FALSE(view_.handleEvent(key, 1, 1));
}

TEST_F(HelpPageView, a_drag_inside_the_view_scrolls_it_and_is_not_passed_to_the_game) {
    view_.open(kViewRect.x, kViewRect.y, kViewRect.w, kViewRect.h, kHelpAddress);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 20;  // left of the view
    press.button.y = 300;
    // A press outside the rectangle is refused and must not start a drag.
    EXPECT_FALSE(view_.handleEvent(press, 1, 1));
    press.button.x = 600;
    press.button.y = 400;
    EXPECT_TRUE(view_.handleEvent(press, 1, 1));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 600;
    move.motion.y = 300;
    EXPECT_TRUE(view_.handleEvent(move, 1, 1));
    // The page follows the pointer: dragging up from y 400 to y 300 moves it on by 100 pixels.
    EXPECT_EQ(view_.scrollOffset(), 100);
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    EXPECT_TRUE(view_.handleEvent(release, 1, 1));
    // The same motion that scrolled before is refused now, because the release ended the drag.
    EXPECT_FALSE(view_.handleEvent(move, 1, 1));
}

TEST_F(HelpPageView, reports_ready_once_after_laying_out_and_nothing_once_removed) {
    EXPECT_FALSE(view_.takeReadyNotice());
    view_.scroll(2);  // without an open view: tolerated
    view_.remove();
    EXPECT_FALSE(view_.isOpen());
    view_.open(kViewRect.x, kViewRect.y, kViewRect.w, kViewRect.h, kHelpAddress);
    // Taking the notice clears it, so the second call finds nothing until a page is opened again.
    EXPECT_TRUE(view_.takeReadyNotice());
    EXPECT_FALSE(view_.takeReadyNotice());
    view_.remove();
    EXPECT_FALSE(view_.isOpen());
    Frame frame(1280, 720);
    frame.clear();
    view_.drawOnto(frame.renderer());
    // The point is the middle of the rectangle just removed, where a view still drawing would
    // show.
    EXPECT_TRUE(frame.isBlack(640, 360));
}

TEST_F(HelpPageView, a_rectangle_no_window_can_show_opens_no_view_but_still_lets_the_popup_take_keys) {
    // A zero width, a negative height and a width of 1073741824 pixels.
    for (const SDL_Rect& rect : {SDL_Rect{0, 0, 0, 600}, SDL_Rect{0, 0, 1000, -5}, SDL_Rect{0, 0, 1 << 30, 600}}) {
        // Cleared each round so that a line logged for an earlier rectangle cannot satisfy this
        // one.
        engine_.log().clear();
        view_.open(rect.x, rect.y, rect.w, rect.h, kHelpAddress);
        EXPECT_FALSE(view_.isOpen());
        EXPECT_TRUE(view_.takeReadyNotice());
        EXPECT_TRUE(engine_.log().contains("cannot be shown; no view opened")) << engine_.log().dump();
    }
}

TEST_F(HelpPageView, follows_the_letterboxed_picture_when_the_window_changes_size) {
    view_.open(kViewRect.x, kViewRect.y, kViewRect.w, kViewRect.h, kHelpAddress);
    // A 4:3 window: the 16:9 design area is scaled by 1024/1280 = 0.8 with bars above and below.
    engine::ViewMetrics::shared().setFrameSize(1024, 768);
    const SDL_Rect rect = view_.currentRect();
    EXPECT_EQ(rect.x, 112);
    // The picture is 720 x 0.8 = 576 high, leaving bars of (768 - 576) / 2 = 96; the view's own
    // top adds 60 x 0.8 = 48. The left edge has no bar: 140 x 0.8 = 112.
    EXPECT_EQ(rect.y, 96 + 48);
    EXPECT_EQ(rect.w, 800);
    EXPECT_EQ(rect.h, 480);
    Frame frame(1024, 768);
    frame.clear();
    view_.drawOnto(frame.renderer());
    EXPECT_TRUE(frame.isBlack(111, 300));
    EXPECT_FALSE(frame.isBlack(113, 300));
    // Row 624 is the first below the view, still within the letterboxed picture.
    EXPECT_TRUE(frame.isBlack(500, 96 + 48 + 480));
}

TEST_F(HelpPageView, a_page_it_cannot_show_gives_a_short_message_in_the_rectangle_and_a_log_line) {
    // The label names the case in a failure, and the last field is a piece of the log line that
    // must give the reason.
    struct Case {
        const char* what;
        std::string address;
        const char* logged;
    };
    // Building this list calls writePage, so the assets root is already the scratch folder when
    // the first case opens. The binary page passes its length of 7 because a plain literal would
    // end at its first NUL and lose the bytes being tested.
    const std::vector<Case> cases = {
        {"missing", "file:///android_asset/Resource1280x720/Localization/Text/XX/help.html", "no file"},
        {"another scheme", "https://example.com/help.html", "only the game's own pages"},
        {"leaving the assets", "file:///android_asset/Resource1280x720/../../etc/passwd", "\"..\""},
        {"empty", writePage("empty.html", " \n\t"), "it is empty"},
        {"binary", writePage("binary.html", std::string("\x89PNG\0\0\0", 7)), "NUL bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine_.log().clear();
        view_.open(100, 100, 400, 300, c.address);
        EXPECT_TRUE(view_.isOpen());
        EXPECT_TRUE(view_.showsMessage());
        EXPECT_TRUE(engine_.log().contains(c.logged)) << engine_.log().dump();
        // The message counts as the page: the popup still gets its keys.
        EXPECT_TRUE(view_.takeReadyNotice());
        Frame frame(640, 480);
        frame.clear();
        view_.drawOnto(frame.renderer());
        size_t dark = 0;
        for (int y = 100; y < 400; ++y)
            for (int x = 100; x < 500; ++x)
                if (frame.at(x, y).r < 128) ++dark;
        EXPECT_GT(dark, 100u) << "no message text in the rectangle";
        // One pixel left of the rectangle, and then the first row under it: the message must keep
        // to the same bounds as a page.
        EXPECT_TRUE(frame.isBlack(99, 250));
        EXPECT_TRUE(frame.isBlack(300, 400));
    }
}

TEST_F(HelpPageView, shows_the_pages_pictures_and_refuses_ones_outside_the_assets) {
    // The zero margin puts the first picture at the view's top left corner, which the pixel
    // positions below count on.
    const std::string address = writePage("pictures.html",
                                          "<html><body style='margin:0;background:#000'>"
                                          "<img src='red.png' width='40' height='30'>"
                                          "<img src='../../outside.png'><img src='/etc/passwd'>"
                                          "<img src='http://example.com/x.png'></body></html>");
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 8, 6, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 230, 20, 20, 255));
    IMG_SavePNG(red, (assetsFolder() / "Pages" / "red.png").string().c_str());
    // Two folders up from Pages is the scratch folder itself, so this picture really exists where
    // the page points. It is left out for lying outside the assets, not for being missing.
    IMG_SavePNG(red, (scratch_ / "outside.png").string().c_str());
    SDL_FreeSurface(red);

    view_.open(0, 0, 300, 200, address);
    ASSERT_FALSE(view_.showsMessage()) << engine_.log().dump();
    Frame frame(300, 200);
    frame.clear();
    view_.drawOnto(frame.renderer());
    // The centre of the picture at its 40x30 size from the page; the file is only 8x6, so red here
    // shows it was scaled up.
    const SDL_Color middle = frame.at(20, 15);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 60);
    EXPECT_FALSE(frame.at(45, 15).r > 200 && frame.at(45, 15).g < 60) << "the picture is drawn wider than its 40 px";
    EXPECT_TRUE(engine_.log().contains("../../outside.png left out")) << engine_.log().dump();
    EXPECT_TRUE(engine_.log().contains("/etc/passwd left out"));
    EXPECT_TRUE(engine_.log().contains("http://example.com/x.png left out"));
}

}  // namespace
