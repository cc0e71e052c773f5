// PNG and JPEG header reading: the picture's size without decoding it.
#include "engine/cache/image_header.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {
// Finds a picture's pixel size from its leading bytes, trying PNG first and then JPEG. PNG has its
// size at fixed offsets, while JPEG needs a walk from segment to segment until a frame header
// turns up. Both formats store numbers high byte first, hence the two byte readers. Bytes that are
// malformed or end too early give an empty result.
uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint16_t be16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

std::optional<Size> pngSize(const unsigned char* data, size_t length) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (length < kPngHeaderBytes || std::memcmp(data, kSignature, 8) != 0) return std::nullopt;
    if (std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
    uint32_t w = be32(data + 16), h = be32(data + 20);
    // Integers up to 2^24 have exact float values, so neither side is rounded on its way into
    // Size; 16777217 would become 16777216.
    if (w == 0 || h == 0 || w > 1u << 24 || h > 1u << 24) return std::nullopt;
    return Size(static_cast<float>(w), static_cast<float>(h));
}

std::optional<Size> jpegSize(const unsigned char* data, size_t length) {
    if (length < 4 || data[0] != 0xFF || data[1] != 0xD8) return std::nullopt;
    size_t i = 2;
    while (i + 4 <= length) {
        if (data[i] != 0xFF) return std::nullopt;
        unsigned char marker = data[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        // These markers stand alone with no length field, so only their two bytes are skipped.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end or scan data before any frame header
        uint16_t segment = be16(data + i + 2);
        if (segment < 2) return std::nullopt;
        // C4, C8 and CC lie inside the frame header range but do not start a frame.
        bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (i + 9 > length) return std::nullopt;
            uint16_t h = be16(data + i + 5), w = be16(data + i + 7);
            if (w == 0 || h == 0) return std::nullopt;
            return Size(w, h);
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next marker at 20.
        i += 2 + segment;
    }
    return std::nullopt;
}
}  // namespace

std::optional<Size> readImageSize(const unsigned char* data, size_t length) {
    if (!data) return std::nullopt;
    if (auto size = pngSize(data, length)) return size;
    return jpegSize(data, length);
}

}  // namespace engine
