// Helpers for the SDL backend tests: a temp folder per test, pictures painted at run time and saved as PNG, and ink searches in offscreen renders.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/director/sdl_offscreen_renderer.h"
#include "platform/headless/scratch_folder.h"

namespace sdltest {

// A scratch folder for one test: the shared helper, under the names these tests use.
class TempFolder : public headless::ScratchFolder {
public:
    TempFolder() : ScratchFolder("sdl") {}
    // The folder, without the final "/".
    std::string path() const { return root().empty() ? std::string() : root().substr(0, root().size() - 1); }
    std::string file(const std::string& name) const { return ScratchFolder::path(name); }
};

// Paints a width × height RGBA picture pixel by pixel and saves it as PNG. Returns success.
using Painter = std::function<engine::Color4B(int x, int y)>;
bool savePicture(const std::string& path, int width, int height, const Painter& paint);
bool saveSolidPicture(const std::string& path, int width, int height, engine::Color4B colour);

// A pixel "is" a colour when every channel is within `tolerance`.
bool near(const engine::Color4B& a, const engine::Color4B& b, int tolerance = 8);

// The pixel bounds (x, y of the top-left corner, width, height; y down) of every pixel of the
// picture that matches, or nothing when none does.
std::optional<engine::Rect> inkBounds(const engine::OffscreenRenderer& picture,
                                      const std::function<bool(const engine::Color4B&)>& matches);
// The same bounds in design coordinates (origin bottom left), for a picture the size of the
// design area (one pixel per point).
std::optional<engine::Rect> inkBoundsInDesign(const engine::OffscreenRenderer& picture,
                                              const std::function<bool(const engine::Color4B&)>& matches);
size_t countPixels(const engine::OffscreenRenderer& picture, const std::function<bool(const engine::Color4B&)>& matches);

// "{x,y,w,h}" for failure messages.
std::string describe(const engine::Rect& r);

inline constexpr engine::Color4B kRed{255, 0, 0, 255};
inline constexpr engine::Color4B kGreen{0, 255, 0, 255};
inline constexpr engine::Color4B kBlue{0, 0, 255, 255};
inline constexpr engine::Color4B kWhiteOpaque{255, 255, 255, 255};
inline constexpr engine::Color4B kBlackOpaque{0, 0, 0, 255};

}  // namespace sdltest
