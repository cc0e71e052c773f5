// One frame of each screen through the SDL canvas beside a plain SDL2 program drawing the same quads (captured from the canvas), timed frame by frame in turn, on the software renderer offscreen and, under a display, in an "opengl" window; the two pictures are compared pixel for pixel.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "bench/game/TableMidRound.h"
#include "bench/sdl/FrameCapture.h"
#include "bench/sdl/PlainProgram.h"
#include "engine/base/autorelease_pool.h"
#include "engine/director/director.h"
#include "engine/director/view_metrics.h"
#include "engine/director/sdl_offscreen_renderer.h"
#include "game/screens/HelpPopUpScene.h"
#include "game/screens/MainMenuScene.h"
#include "game/screens/PauseMenuPopUpScene.h"
#include "game/table/GameWorldScene.h"
#include "game/table/Rules.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/HeadlessTable.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// Where a frame is drawn: an offscreen surface through the software renderer, or a window.
class Target {
public:
    virtual ~Target() = default;
    virtual bool ready() const = 0;
    virtual engine::SdlCanvas& canvas() = 0;
    virtual SDL_Renderer* renderer() const = 0;
    // Our frame: the director's scene stack through the canvas, finished on the target.
    virtual void drawOurs() = 0;
    // The frame as the target holds it, ARGB8888, kWidth × kHeight.
    std::vector<uint32_t> readPixels() const {
        std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
        SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
        return pixels;
    }
    // Waits until the renderer has drawn everything queued (a GPU works behind the program's back).
    virtual void finish() const {}
};

class OffscreenTarget : public Target {
public:
    OffscreenTarget() : picture_(kWidth, kHeight) {}
    bool ready() const override { return picture_.isReady(); }
    engine::SdlCanvas& canvas() override { return picture_.canvas(); }
    SDL_Renderer* renderer() const override { return picture_.renderer(); }
    void drawOurs() override { picture_.renderDirector(); }

private:
    engine::OffscreenRenderer picture_;
};

class WindowTarget : public Target {
public:
    WindowTarget() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        window_ = SDL_CreateWindow("frame bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        SDL_RendererInfo info;
        if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && std::string(info.name) == "opengl")
            canvas_ = std::make_unique<engine::SdlCanvas>(renderer_);
    }
    ~WindowTarget() override {
        canvas_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ready() const override { return canvas_ != nullptr; }
    engine::SdlCanvas& canvas() override { return *canvas_; }
    SDL_Renderer* renderer() const override { return renderer_; }
    void drawOurs() override {
        engine::ViewMetrics::shared().setFrameSize(kWidth, kHeight);
        engine::Director::shared().drawSceneOn(*canvas_);
    }
    void finish() const override {
        // Reading a pixel back waits for the GPU to finish the frame.
        uint32_t pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlCanvas> canvas_;
};

bool haveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display && *display;
}

// A screen as a player sees it: arranged on a headless table (a stacked shoe reaches any round),
// or in the whole game launched from its front door. False when the screen was not reached.
struct Screen {
    const char* name;
    std::function<bool(HeadlessTable&)> onTable;
    std::function<bool(HeadlessGame&)> inGame;
};

bool mainMenu(HeadlessGame& game) {
    return game.runUntil([&] { return game.screen<MainMenuScene>() && game.canPress("btnplay"); }) &&
           (game.runFor(1.0), true);  // its entrance has settled
}

bool pauseOverTable(HeadlessGame& game) {
    if (!mainMenu(game) || !game.press("btnplay")) return false;
    if (!game.runUntil([&] { return game.screen<GameWorldScene>() && game.canPress("btnpause"); })) return false;
    game.runFor(1.0);
    if (!game.press("btnpause")) return false;
    return game.runUntil([&] { return game.screen<PauseMenuPopUpScene>() != nullptr; }) && (game.runFor(1.0), true);
}

bool help(HeadlessGame& game) {
    // Help sits on the strip the settings button unfolds.
    if (!mainMenu(game) || !game.press("btnsetting")) return false;
    if (!game.runUntil([&] { return game.canPress("btnhelp"); })) return false;
    game.runFor(1.0);
    if (!game.press("btnhelp")) return false;
    return game.runUntil([&] { return game.screen<HelpPopUpScene>() != nullptr; }) && (game.runFor(1.0), true);
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {{"table_mid_round", bench_table::playToMidRound, nullptr},
                                            {"main_menu", nullptr, mainMenu},
                                            {"pause_over_table", nullptr, pauseOverTable},
                                            {"help", nullptr, help}};
    return all;
}

size_t differingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    size_t count = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i];
    return count + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

void savePixels(const std::vector<uint32_t>& pixels, const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), kWidth, kHeight,
                                                              32, kWidth * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

using Clock = std::chrono::steady_clock;

void drawFrames(benchmark::State& state, const Screen& screen, bool window) {
    std::unique_ptr<Target> target;
    framebench::FrameCapture capture;
    // The target before the screens, so labels lay out with the fonts they are drawn with; the
    // capture before the first frame, so it hears of every picture.
    auto makeTarget = [&] {
        if (window) {
            target = std::make_unique<WindowTarget>();
        } else {
            target = std::make_unique<OffscreenTarget>();
        }
        if (target->ready()) target->canvas().setRecorder(&capture);
    };
    std::optional<HeadlessTable> table;
    std::optional<HeadlessGame> game;
    bool reached = false;
    if (screen.onTable) {
        HeadlessTable::Options options;
        options.beforeTable = makeTarget;
        table.emplace(options);
        reached = target && target->ready() && screen.onTable(*table);
    } else {
        HeadlessGame::Options options;
        options.beforeLaunch = makeTarget;
        game.emplace(options);
        reached = target && target->ready() && screen.inGame(*game);
    }
    if (!target || !target->ready()) {
        state.SkipWithError(window ? "no opengl window" : "no offscreen picture");
        return;
    }
    if (!reached) {
        state.SkipWithError("the screen was not reached");
        return;
    }
    engine::AutoreleasePool::current().drain();
    target->drawOurs();  // decodes the pictures and renders the texts
    target->finish();
    const std::vector<uint32_t> ours = target->readPixels();
    const engine::SdlCanvas::FrameStats stats = target->canvas().frameStats();
    if (capture.unknownPictures() > 0) {
        state.SkipWithError("a picture was drawn that the capture never saw made");
        return;
    }
    framebench::PlainProgram plain(target->renderer(), capture);
    if (!plain.ready()) {
        state.SkipWithError("the plain program cannot load the pictures");
        return;
    }
    plain.drawFrame();
    target->finish();
    const std::vector<uint32_t> theirs = target->readPixels();
    const size_t differing = differingPixels(ours, theirs);
    if (differing > 0) {
        const std::string stem = std::string("frame-") + screen.name + (window ? "-opengl" : "-software");
        savePixels(ours, stem + "-ours.png");
        savePixels(theirs, stem + "-plain.png");
        state.SkipWithError(("the two pictures differ in " + std::to_string(differing) + " pixels (saved as " +
                             stem + "-*.png)").c_str());
        return;
    }

    // Frame by frame in turn, so both see the same machine.
    Clock::duration oursTime{}, plainTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        target->drawOurs();
        target->finish();
        const auto middle = Clock::now();
        plain.drawFrame();
        target->finish();
        const auto end = Clock::now();
        oursTime += middle - start;
        plainTime += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const double frames = double(state.iterations());
    const double oursMs = std::chrono::duration<double, std::milli>(oursTime).count() / frames;
    const double plainMs = std::chrono::duration<double, std::milli>(plainTime).count() / frames;
    state.counters["ours_ms"] = oursMs;
    state.counters["plain_ms"] = plainMs;
    state.counters["ratio"] = oursMs / plainMs;
    state.counters["quads"] = double(stats.quads);
    state.counters["textures"] = double(capture.pictures().size());
    state.counters["unblended"] = double(stats.unblendedQuads);
    state.counters["nearest"] = double(stats.nearestQuads);
    state.counters["scaled_from_cache"] = double(target->canvas().frameStats().scaledFromCache);
    state.counters["ink_trimmed"] = double(stats.inkTrimmed);
    state.counters["opaque_cores"] = double(stats.opaqueCores);
    state.counters["cleared"] = stats.cleared ? 1 : 0;
}

void registerAll() {
    const bool display = haveDisplay();
    for (const Screen& screen : screens()) {
        for (bool window : {false, true}) {
            if (window && !display) continue;
            const std::string name =
                std::string("BM_Frame/") + screen.name + (window ? "/opengl_window" : "/software_offscreen");
            benchmark::RegisterBenchmark(name.c_str(),
                                         [&screen, window](benchmark::State& state) { drawFrames(state, screen, window); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(7)
                ->ReportAggregatesOnly(true);
        }
    }
}

// Registered at start-up: which benchmarks exist depends on whether a display is there.
const bool kRegistered = (registerAll(), true);

}  // namespace
