// A texture: an image file known by its path and pixel size; the drawing backend decodes it on first draw.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

// Whatever a drawing backend keeps for a texture (decoded pixels, a GPU handle). The texture owns it.
class TextureBackendData {
public:
    virtual ~TextureBackendData() = default;
};

class Texture : public Ref {
public:
    // `path` is the resolved file path; `pixelSize` comes from the image header.
    Texture(std::string path, Size pixelSize);

    const std::string& path() const { return path_; }
    Size pixelSize() const { return pixelSize_; }
    // Content size in design points; the engine maps one image pixel to one point.
    Size contentSize() const { return pixelSize_; }
    // A small number unique to this texture for the life of the process (the null canvas counts
    // texture switches with it).
    uint32_t id() const { return id_; }

    TextureBackendData* backendData() const { return backendData_.get(); }
    void setBackendData(std::unique_ptr<TextureBackendData> data) const { backendData_ = std::move(data); }

private:
    std::string path_;
    Size pixelSize_;
    uint32_t id_;
    mutable std::unique_ptr<TextureBackendData> backendData_;
};

}  // namespace engine
