// engine-demo: draws the engine demo scene in a window, or offscreen to a PNG with --png.
//
//   engine-demo [--assets DIR] [--size WxH] [--fields N]
//               [--png FILE]                      draw one frame offscreen and save it
//               [--screenshot-after N FILE]       in the window: save frame N (read before it is shown), then quit
//               [--frames N]                      in the window: quit after N frames
//               [--smooth-turns]                  offscreen: sample freely turned sprites smoothly (slower)
//
// The window prints which SDL renderer it got ("renderer: opengl"). Drag the scroll view, press
// the top button (it plays the hit sound when there is an audio device); Escape closes.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/sdl_sound_engine.h"
#include "engine/director/director.h"
#include "engine/director/view_metrics.h"
#include "engine/director/sdl_offscreen_renderer.h"
#include "engine/render/sdl_canvas.h"
#include "engine/render/sdl_screenshot.h"
#include "tools/engine-demo/demo_scene.h"

namespace {

// The defaults double as "not asked for": an empty png selects the window, frames 0 sets no limit,
// and screenshotFrame 0 matches no frame because the window loop counts from 1.
struct Options {
    std::string assets = BJ_DEMO_ASSETS;
    int width = 1280, height = 720;
    int fieldSprites = 0;
    std::string png;
    int screenshotFrame = 0;
    std::string screenshot;
    int frames = 0;
    bool smoothTurns = false;
};

void usage() {
    std::fprintf(stderr,
                 "usage: engine-demo [--assets DIR] [--size WxH] [--fields N] [--png FILE]\n"
                 "                   [--screenshot-after N FILE] [--frames N] [--smooth-turns]\n");
}

// A whole number in 1..limit, or nothing.
std::optional<int> number(const char* text, int limit) {
    // strtol leaves end at the first character it did not use, which tells a whole number from a
    // partly read one.
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // end == text means no digits at all ("" or "abc"), and a non-zero *end means something
    // follows them ("12x"). A value too big for long comes back as the largest long, so the limit
    // refuses it too. What passes is at most limit, an int, so the cast below loses nothing.
    if (end == text || *end != '\0' || value < 1 || value > limit) return std::nullopt;
    return int(value);
}

// Goes through the arguments once; an option that takes a value steps i past it, so the loop never
// sees the value as an option. A repeated option overwrites the earlier one. On a bad argument it
// prints the reason itself and returns nothing, so the caller only has to exit.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last fails its own branch and drops to the final
        // else, which reports it as incomplete.
        const bool hasValue = i + 1 < argc;
        if (arg == "--smooth-turns") {
            options.smoothTurns = true;
        } else if (arg == "--assets" && hasValue) {
            options.assets = argv[++i];
        } else if (arg == "--png" && hasValue) {
            options.png = argv[++i];
        } else if (arg == "--size" && hasValue) {
            int w = 0, h = 0;
            char tail = 0;
            // The extra %c catches trailing text: "800x600" fills two fields and passes,
            // "800x600a" fills three and "800" only one, so both are refused.
            if (std::sscanf(argv[++i], "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 8192 || h > 8192) {
                std::fprintf(stderr, "engine-demo: --size wants WxH with sides 1..8192, not \"%s\"\n", argv[i]);
                return std::nullopt;
            }
            options.width = w;
            options.height = h;
        } else if ((arg == "--fields" || arg == "--frames") && hasValue) {
            // Zero is refused here, so no field sprites or no frame limit is asked for by leaving
            // the option out.
            const auto value = number(argv[++i], 100000);
            if (!value) {
                std::fprintf(stderr, "engine-demo: %s wants a number 1..100000, not \"%s\"\n", arg.c_str(), argv[i]);
                return std::nullopt;
            }
            (arg == "--fields" ? options.fieldSprites : options.frames) = *value;
        } else if (arg == "--screenshot-after" && i + 2 < argc) {
            // Two values are needed, hence i + 2 above: the frame number is read first, then the
            // file name.
            const auto value = number(argv[++i], 100000);
            if (!value) {
                std::fprintf(stderr, "engine-demo: --screenshot-after wants a frame number 1..100000, not \"%s\"\n",
                             argv[i]);
                return std::nullopt;
            }
            options.screenshotFrame = *value;
            options.screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "engine-demo: unknown or incomplete option \"%s\"\n", arg.c_str());
            usage();
            return std::nullopt;
        }
    }
    return options;
}

// Shared by both modes. Assets load before the scene is built from them, and null means they were
// missing and the message is already printed. The scene is autoreleased, so callers hand it to the
// director straight away.
engine::Scene* startScene(const Options& options) {
    if (!demo::loadDemoAssets(options.assets)) {
        std::fprintf(stderr, "engine-demo: no demo assets under %s\n", options.assets.c_str());
        return nullptr;
    }
    // The seed keeps its default, so runs with the same --fields count lay the same field.
    demo::DemoOptions scene;
    scene.fieldSprites = options.fieldSprites;
    return demo::buildDemoScene(scene);
}

int renderPng(const Options& options) {
    // The renderer first: building its canvas installs the font metrics the labels lay out with.
    engine::OffscreenRenderer picture(options.width, options.height);
    if (!picture.isReady()) {
        std::fprintf(stderr, "engine-demo: no offscreen picture of %dx%d\n", options.width, options.height);
        return 1;
    }
    // Set before anything is drawn, so it holds for the one frame rendered below.
    picture.canvas().setSmoothTurns(options.smoothTurns);
    engine::Scene* scene = startScene(options);
    if (!scene) return 1;
    engine::Director& director = engine::Director::shared();
    director.runWithScene(scene);
    director.tick(0);  // the scene enters (its buttons and scroll view register) and settles
    picture.renderDirector();
    // Read after renderDirector, so the counts are those of the picture about to be saved.
    const auto& stats = picture.canvas().frameStats();
    std::printf("engine-demo: %dx%d, %zu quads in %zu draw calls, %zu text pictures\n", options.width,
                options.height, stats.quads, stats.drawCalls, stats.textRenders);
    if (!picture.savePng(options.png)) {
        std::fprintf(stderr, "engine-demo: %s could not be written\n", options.png.c_str());
        return 1;
    }
    std::printf("engine-demo: wrote %s\n", options.png.c_str());
    return 0;
}

// Mouse buttons as one touch, in window pixels.
void forwardMouse(const SDL_Event& event, bool& down) {
    // One fixed id, so begin, move and end all speak of the same touch.
    const int id = 0;
    engine::ViewMetrics& view = engine::ViewMetrics::shared();
    // down pairs the calls: a begin is sent only when no touch is open, and moves and ends only
    // while one is. Plain hovering therefore sends nothing.
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && !down) {
        const float x = float(event.button.x), y = float(event.button.y);
        view.handleTouchesBegin(1, &id, &x, &y);
        down = true;
    } else if (event.type == SDL_MOUSEMOTION && down) {
        const float x = float(event.motion.x), y = float(event.motion.y);
        view.handleTouchesMove(1, &id, &x, &y);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && down) {
        const float x = float(event.button.x), y = float(event.button.y);
        view.handleTouchesEnd(1, &id, &x, &y);
        down = false;
    }
}

// Sets up SDL, window, renderer, canvas and director in that order and takes them down in reverse.
// Each early return frees what was made up to that point.
int runWindow(const Options& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "engine-demo: SDL cannot start video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Engine demo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "engine-demo: no window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer, SDL's software one still shows the scene; it is not asked
    // for vsync, so the loop's own pacing sets the speed.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "engine-demo: no renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) std::printf("engine-demo: renderer: %s\n", info.name);
    // Flushed now so the line gets through a pipe while the window is still open.
    std::fflush(stdout);

    int result = 0;
    {
        auto canvas = std::make_unique<engine::SdlCanvas>(renderer);
        engine::SoundEngine::setShared(std::make_unique<engine::SdlSoundEngine>());
        int windowWidth = 0, windowHeight = 0;
        // The window size, not the drawable size in pixels: mouse events use the same units, so
        // touches and frame agree on a high-DPI display.
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        engine::ViewMetrics::shared().setFrameSize(float(windowWidth), float(windowHeight));
        engine::Director& director = engine::Director::shared();
        // The director gets a plain pointer; the canvas stays owned here and must outlive its use
        // there.
        director.setCanvas(canvas.get());
        // Nothing to do on end, because the loop asks isEnded() after each frame.
        director.setEndHandler([] {});
        engine::Scene* scene = startScene(options);
        if (!scene) {
            result = 1;
        } else {
            director.runWithScene(scene);
            bool running = true, mouseDown = false;
            // Counter ticks in a sixtieth of a second: at 1,000,000,000 ticks a second this is
            // 16,666,666.
            const Uint64 frameTicks = SDL_GetPerformanceFrequency() / 60;
            Uint64 nextFrame = SDL_GetPerformanceCounter();
            for (int frame = 1; running; ++frame) {
                SDL_Event event;
                // Empties the queue before each frame. A quit or Escape only clears running, so
                // the current frame is still drawn and shown.
                while (SDL_PollEvent(&event)) {
                    if (event.type == SDL_QUIT) running = false;
                    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) running = false;
                    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        engine::ViewMetrics::shared().setFrameSize(float(event.window.data1), float(event.window.data2));
                    forwardMouse(event, mouseDown);
                }
                director.mainLoop();
                if (frame == options.screenshotFrame) {
                    // Read back before the picture is shown: after a present the back buffer is undefined.
                    if (engine::saveRendererPng(renderer, options.screenshot)) {
                        std::printf("engine-demo: frame %d saved to %s\n", frame, options.screenshot.c_str());
                    } else {
                        // A failed save still ends the loop, but the program then exits with 1.
                        result = 1;
                    }
                    running = false;
                }
                SDL_RenderPresent(renderer);
                // 60 frames a second even where the present does not wait for the display.
                nextFrame += frameTicks;
                const Uint64 now = SDL_GetPerformanceCounter();
                if (now < nextFrame) {
                    // Whole milliseconds, rounded down: 10.5 ms left sleeps 10. The deadline moves
                    // on by a fixed step, so the lost fraction does not add up over frames.
                    SDL_Delay(Uint32((nextFrame - now) * 1000 / SDL_GetPerformanceFrequency()));
                } else {
                    // A late frame restarts the schedule from now; otherwise the loop would rush
                    // the next frames to catch up.
                    nextFrame = now;
                }
                // Checked after the present, so --frames 3 shows frames 1, 2 and 3.
                if (options.frames > 0 && frame >= options.frames) running = false;
                if (director.isEnded()) running = false;
            }
        }
        // Also reached when the scene failed to load. The director drops its canvas pointer before
        // the canvas is destroyed below.
        director.setCanvas(nullptr);
        director.reset();
        engine::SoundEngine::setShared(nullptr);
        canvas.reset();  // before the renderer: the canvas frees its textures
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}

}  // namespace

// Exit codes: 2 for a bad command line, 1 when setup, loading or saving fails, 0 otherwise.
int main(int argc, char** argv) {
    const auto options = parse(argc, argv);
    if (!options) return 2;
    // --png wins: the window is then never opened, and --frames and --screenshot-after have no
    // effect.
    return options->png.empty() ? runWindow(*options) : renderPng(*options);
}
