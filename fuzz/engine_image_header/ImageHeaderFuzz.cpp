// Fuzz target: any bytes as the start of an image file; the size reader must stay inside them and give a sane size or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/cache/image_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so reading one byte past the end is caught.
    std::unique_ptr<unsigned char[]> copy(new unsigned char[size ? size : 1]);
    if (size) std::memcpy(copy.get(), data, size);
    auto result = engine::readImageSize(copy.get(), size);
    if (result && (result->width <= 0 || result->height <= 0 || result->width > float(1 << 24) ||
                   result->height > float(1 << 24)))
        std::abort();
    return 0;
}
