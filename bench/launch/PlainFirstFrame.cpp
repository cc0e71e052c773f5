// The plain SDL2 program the game's launch and memory are measured against: a window, the sound device, the first screen's pictures loaded with IMG_LoadTexture and its line of text with SDL_ttf, one frame shown; then frames until the run's length is over.
//
//   plain_first_frame ASSETS_DIR FRAMES [EXTRA_PICTURE ...]
//
// Prints "First frame shown at S.N s (monotonic clock)" as the game's desktop host logs it, and the
// renderer it draws with (SDL_RENDER_DRIVER chooses one, as the launch benchmark does).
// EXTRA_PICTUREs are loaded (after the first frame) as the game loads the later screens' pictures,
// so a memory comparison holds the same pictures on both sides.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <time.h>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR FRAMES [EXTRA_PICTURE ...]\n", argv[0]);
        return 2;
    }
    const std::string assets = argv[1];
    const int frames = std::atoi(argv[2]);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) std::fprintf(stderr, "no sound: %s\n", Mix_GetError());
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) std::fprintf(stderr, "Window 1280x720, renderer %s\n", info.name);
    const std::string sprites = assets + "/Resource1280x720/Sprites/";
    SDL_Texture* background = IMG_LoadTexture(renderer, (sprites + "k2vmenubg.png").c_str());
    SDL_Texture* atlas = IMG_LoadTexture(renderer, (sprites + "k2vmenu.png").c_str());
    TTF_Font* font = TTF_OpenFont((assets + "/fonts/DejaVuSans.ttf").c_str(), 28);
    SDL_Texture* text = nullptr;
    if (font) {
        if (SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Loading...", SDL_Color{255, 255, 255, 255})) {
            text = SDL_CreateTextureFromSurface(renderer, line);
            SDL_FreeSurface(line);
        }
    }
    std::vector<SDL_Texture*> extras;
    for (int frame = 0; frame < frames; ++frame) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (background) SDL_RenderCopy(renderer, background, nullptr, nullptr);
        // The logo: the atlas's upper part, as the loading screen shows it.
        const SDL_Rect logoSource{0, 0, 760, 260}, logoPlace{260, 100, 760, 260};
        if (atlas) SDL_RenderCopy(renderer, atlas, &logoSource, &logoPlace);
        if (text) {
            int w = 0, h = 0;
            SDL_QueryTexture(text, nullptr, nullptr, &w, &h);
            const SDL_Rect place{640 - w / 2, 552 - h / 2, w, h};
            SDL_RenderCopy(renderer, text, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::fprintf(stderr, "First frame shown at %lld.%09ld s (monotonic clock)\n", static_cast<long long>(now.tv_sec),
                         now.tv_nsec);
            for (int i = 3; i < argc; ++i) extras.push_back(IMG_LoadTexture(renderer, argv[i]));
        }
        SDL_PumpEvents();
        SDL_Delay(16);
    }
    return 0;
}
