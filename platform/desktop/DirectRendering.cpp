// Whether the window's display can draw GL on a graphics card, from the X server's extensions.
#include "platform/desktop/DirectRendering.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <SDL_syswm.h>

#ifdef BJ_DESKTOP_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace desktop_host {

DirectRendering directRenderingFor(SDL_Window* window) {
    // Mesa's switch for drawing on the processor whatever the display offers.
    if (const char* forced = std::getenv("LIBGL_ALWAYS_SOFTWARE"); forced != nullptr && std::strcmp(forced, "0") != 0 &&
                                                                   forced[0] != '\0')
        return DirectRendering::Unavailable;
#ifdef BJ_DESKTOP_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
        info.info.x11.display == nullptr)
        return DirectRendering::Unknown;
    // Mesa reaches the card through DRI3 or DRI2; NVIDIA's driver through its own extension. Without
    // any of them (Xvfb, a remote display) GL falls back to its software rasteriser.
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return DirectRendering::Possible;
    }
    return DirectRendering::Unavailable;
#else
    (void)window;
    return DirectRendering::Unknown;
#endif
}

}  // namespace desktop_host
