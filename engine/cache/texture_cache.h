// The texture cache: one Texture per image file, its size read from the file header.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/ref_ptr.h"
#include "engine/cache/texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& shared();

    // The texture for an image file (name resolved through FileUtils), created on first use.
    // Null, with a log line naming the file, when it is missing or not a PNG/JPEG.
    Texture* addImage(const std::string& name);
    // A texture already known under its resolved path, or null.
    Texture* textureForKey(const std::string& resolvedPath) const;
    void removeTexture(Texture* texture);
    void removeAllTextures();
    size_t count() const { return textures_.size(); }

private:
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
