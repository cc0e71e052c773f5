// Textures: a path, a pixel size and the backend's slot.
#include "engine/cache/texture.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint32_t> gNextTextureId{1};
}

Texture::Texture(std::string path, Size pixelSize) : path_(std::move(path)), pixelSize_(pixelSize), id_(gNextTextureId++) {}

}  // namespace engine
