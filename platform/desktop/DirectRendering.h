// Whether the window's display can draw GL on a graphics card, asked of the display server without making a GL context.
#pragma once

#include <SDL.h>

namespace desktop_host {

enum class DirectRendering {
    Unavailable,  // GL would rasterise on the processor: an X server with no way to a graphics card (Xvfb), or GL forced into software
    Possible,     // an X server that offers a way to a graphics card (DRI3, DRI2, or NVIDIA's own)
    Unknown,      // not an X11 window: only a GL context can tell
};

// One round trip to the X server for its extensions, where making a GL context to read its
// renderer's name loads the whole GL driver (tens of milliseconds, before the first frame).
DirectRendering directRenderingFor(SDL_Window* window);

}  // namespace desktop_host
