// The main menu with its pulsing focus, frame after frame: drawn whole, drawn only where it changed onto the picture kept from the frame before, and as the desktop does it (a part drawn the same way before copied back from the patch cache), timed in turn in one run; offscreen in software, and under a display in a software window (the desktop's way: only the rectangle is shown) and in an "opengl" window (the kept picture a target texture, copied whole to the window every frame; no patches).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/director/director.h"
#include "engine/director/sdl_offscreen_renderer.h"
#include "engine/director/view_metrics.h"
#include "engine/render/sdl_damage_canvas.h"
#include "engine/render/sdl_patch_cache.h"
#include "game/screens/MainMenuScene.h"
#include "platform/headless/HeadlessGame.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// Draws the director's frame whole, or only inside a rectangle of a picture kept from the frame before.
class Target {
public:
    virtual ~Target() = default;
    virtual bool ready() const = 0;
    // Drawn and on screen (or finished, offscreen).
    virtual void drawWhole() = 0;
    virtual void drawPart(const SDL_Rect& damage) = 0;
    // The canvas that drew the last part.
    virtual const engine::SdlCanvas& partCanvas() = 0;
    // The kept picture when it is a surface (patches can be copied into it), and showing a part of it.
    virtual SDL_Surface* keptSurface() { return nullptr; }
    virtual void showPart(const SDL_Rect& damage) { (void)damage; }
};

void drawDirector(engine::Canvas& canvas) {
    engine::ViewMetrics::shared().setFrameSize(kWidth, kHeight);
    engine::Director::shared().drawSceneOn(canvas);
}

// One picture for both (two renderers would decode every picture again each time the other drew).
class OffscreenTarget : public Target {
public:
    OffscreenTarget() : picture_(kWidth, kHeight) {}
    bool ready() const override { return picture_.isReady(); }
    void drawWhole() override { picture_.renderDirector(); }
    void drawPart(const SDL_Rect& damage) override {
        picture_.canvas().setDrawLimit(&damage);
        picture_.renderDirector();
        picture_.canvas().setDrawLimit(nullptr);
    }
    const engine::SdlCanvas& partCanvas() override { return picture_.canvas(); }
    SDL_Surface* keptSurface() override { return picture_.surface(); }

private:
    engine::OffscreenRenderer picture_;
};

class WindowTarget : public Target {
public:
    explicit WindowTarget(bool software) : software_(software) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window_ = SDL_CreateWindow("partial redraw bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth,
                                   kHeight, SDL_WINDOW_SHOWN | (software ? 0 : SDL_WINDOW_OPENGL));
        if (!window_) return;
        if (software) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        } else {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, nullptr);
        }
        SDL_RendererInfo info;
        if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return;
        if (std::string(info.name) != (software ? "software" : "opengl")) return;
        if (!software) {
            kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
            if (!kept_) return;
        }
        canvas_ = std::make_unique<engine::SdlCanvas>(renderer_);
    }
    ~WindowTarget() override {
        canvas_.reset();
        if (kept_) SDL_DestroyTexture(kept_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ready() const override { return canvas_ != nullptr; }
    const engine::SdlCanvas& partCanvas() override { return *canvas_; }
    SDL_Surface* keptSurface() override { return software_ ? SDL_GetWindowSurface(window_) : nullptr; }
    void showPart(const SDL_Rect& damage) override { SDL_UpdateWindowSurfaceRects(window_, &damage, 1); }
    void drawWhole() override {
        drawDirector(*canvas_);
        SDL_RenderPresent(renderer_);
        finish();
    }
    void drawPart(const SDL_Rect& damage) override {
        canvas_->setDrawLimit(&damage);
        if (software_) {
            drawDirector(*canvas_);
            SDL_UpdateWindowSurfaceRects(window_, &damage, 1);
        } else {
            SDL_SetRenderTarget(renderer_, kept_);
            drawDirector(*canvas_);
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
            SDL_RenderPresent(renderer_);
        }
        canvas_->setDrawLimit(nullptr);
        finish();
    }

private:
    void finish() const {
        if (software_) return;
        // Reading a pixel back waits for the GPU to finish the frame.
        uint32_t pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    }

    bool software_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* kept_ = nullptr;
    std::unique_ptr<engine::SdlCanvas> canvas_;
};

enum class Kind { SoftwareOffscreen, SoftwareWindow, OpenGlWindow };

using Clock = std::chrono::steady_clock;

void pulsingMenu(benchmark::State& state, Kind kind) {
    std::unique_ptr<Target> target;
    HeadlessGame::Options options;
    // The target before the launch, so labels lay out with the fonts they are drawn with.
    options.beforeLaunch = [&] {
        if (kind == Kind::SoftwareOffscreen) {
            target = std::make_unique<OffscreenTarget>();
        } else {
            target = std::make_unique<WindowTarget>(kind == Kind::SoftwareWindow);
        }
    };
    HeadlessGame game(options);
    if (!target || !target->ready()) {
        state.SkipWithError("no target to draw on");
        return;
    }
    if (!game.runUntil([&] { return game.screen<MainMenuScene>() && game.canPress("btnplay"); })) {
        state.SkipWithError("the main menu was not reached");
        return;
    }
    game.runFor(1.0);  // its entrance has settled; the focus pulses
    engine::DamageCanvas damage;
    damage.setTargetSize(kWidth, kHeight);
    damage.setStretchesCutExactly(kind != Kind::OpenGlWindow);
    // Both pictures start whole.
    game.tick();
    drawDirector(damage);
    target->drawWhole();
    target->drawPart(SDL_Rect{0, 0, kWidth, kHeight});

    engine::SdlPatchCache patches;
    Clock::duration wholeTime{}, partTime{}, damageTime{}, patchedTime{};
    double damagedPixels = 0;
    long partial = 0, restored = 0;
    for (auto _ : state) {
        game.tick();
        const auto start = Clock::now();
        drawDirector(damage);
        const auto found = Clock::now();
        target->drawWhole();
        const auto middle = Clock::now();
        if (damage.lastFrameChanged()) {
            const SDL_Rect& d = damage.damage();
            target->drawPart(d);
            damagedPixels += double(d.w) * d.h;
            partial += !damage.wholeTargetDamaged();
        }
        const auto end = Clock::now();
        // As the desktop host does it: a part drawn the same way before is copied back.
        SDL_Surface* kept = target->keptSurface();
        if (kept && damage.lastFrameChanged() && !damage.wholeTargetDamaged()) {
            const SDL_Rect& d = damage.damage();
            if (patches.restore(damage.patchKey(), kept, d)) {
                target->showPart(d);
                ++restored;
            } else {
                target->drawPart(d);
                if (target->partCanvas().frameStats().textRenders == 0) {
                    patches.offer(damage.patchKey(), kept, d);
                } else {
                    patches.clear();
                }
            }
        }
        patches.endFrame();
        const auto patched = Clock::now();
        damageTime += found - start;
        wholeTime += middle - found;
        partTime += end - middle;
        patchedTime += patched - end;
        state.SetIterationTime(std::chrono::duration<double>(patched - start).count());
    }
    const double frames = double(state.iterations());
    const auto ms = [frames](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / frames; };
    state.counters["whole_ms"] = ms(wholeTime);
    state.counters["part_ms"] = ms(partTime);
    state.counters["damage_ms"] = ms(damageTime);
    state.counters["ratio"] = ms(partTime) / ms(wholeTime);
    if (target->keptSurface()) {
        state.counters["patched_ms"] = ms(patchedTime);
        state.counters["patched_ratio"] = ms(patchedTime) / ms(wholeTime);
        state.counters["restored"] = double(restored) / frames;
    }
    state.counters["damage_px"] = damagedPixels / frames;
    state.counters["partial"] = double(partial) / frames;
    const engine::SdlCanvas::FrameStats& stats = target->partCanvas().frameStats();
    state.counters["part_quads"] = double(stats.quads);
    state.counters["part_scaled_from_cache"] = double(stats.scaledFromCache);
    state.counters["part_triangles"] = double(stats.geometryQuads);
}

void registerAll() {
    const char* display = std::getenv("DISPLAY");
    const bool haveDisplay = display && *display;
    const struct {
        const char* name;
        Kind kind;
        bool needsDisplay;
    } kinds[] = {{"software_offscreen", Kind::SoftwareOffscreen, false},
                 {"software_window", Kind::SoftwareWindow, true},
                 {"opengl_window", Kind::OpenGlWindow, true}};
    for (const auto& k : kinds) {
        if (k.needsDisplay && !haveDisplay) continue;
        const Kind kind = k.kind;
        benchmark::RegisterBenchmark((std::string("BM_PulsingMenu/") + k.name).c_str(),
                                     [kind](benchmark::State& state) { pulsingMenu(state, kind); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(7)
            ->ReportAggregatesOnly(true);
    }
}

// Registered at start-up: which benchmarks exist depends on whether a display is there.
const bool kRegistered = (registerAll(), true);

}  // namespace
