// Window screenshots: the renderer's current picture read back (call before SDL_RenderPresent) and saved as PNG.
#pragma once

#include <string>

#include <SDL.h>

namespace engine {

// The render target's pixels as a new RGBA32 surface (the caller frees it), or null.
SDL_Surface* readRendererPixels(SDL_Renderer* renderer);
// Reads the pixels and writes them as PNG; false, with a log line, when either step fails.
bool saveRendererPng(SDL_Renderer* renderer, const std::string& path);

}  // namespace engine
