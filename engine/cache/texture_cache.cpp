// The texture cache: image sizes from file headers, one texture per resolved path.
#include "engine/cache/texture_cache.h"

#include "engine/base/log.h"
#include "engine/cache/image_header.h"
#include "engine/io/file_utils.h"

namespace engine {
namespace {
// Keeps one Texture per resolved path, built from the size in the image's header without decoding
// pixels. addImage looks in the map first and reads the file's head on a miss; failures are not
// stored, so a later call tries again. Returned pointers are borrowed: the map holds a reference,
// which removal drops.
constexpr const char* kLogTag = "engine.textures";
}

TextureCache& TextureCache::shared() {
    static TextureCache* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::addImage(const std::string& name) {
    FileUtils& files = FileUtils::shared();
    std::string path = files.fullPathForFilename(name);
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second.get();
    if (!files.isFileExist(name)) {
        // Reading shows the missing-file popup when that is on, as every other file read does.
        files.readFile(name, 1);
        logDebug(kLogTag, "image \"%s\" not found (%s)", name.c_str(), path.c_str());
        return nullptr;
    }
    auto head = files.readFileHead(name, kMaxImageHeaderScan);
    std::optional<Size> size;
    // A head that could not be read leaves size empty and ends in the same null as an unknown
    // format.
    if (head) size = readImageSize(reinterpret_cast<const unsigned char*>(head->data()), head->size());
    if (!size) {
        logDebug(kLogTag, "image \"%s\" (%s) is not a PNG or JPEG file with a readable size", name.c_str(), path.c_str());
        return nullptr;
    }
    RefPtr<Texture> texture = adoptRef(new Texture(path, *size));
    // The map's reference keeps the texture alive after the local one ends, so the returned raw
    // pointer stays valid.
    textures_[path] = texture;
    return texture.get();
}

Texture* TextureCache::textureForKey(const std::string& resolvedPath) const {
    auto it = textures_.find(resolvedPath);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture* texture) {
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            // The erased iterator is invalid, so the loop must not advance it.
            return;
        }
    }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
