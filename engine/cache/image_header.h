// Reads an image's pixel size from its PNG or JPEG header without decoding the picture.
#pragma once

#include <cstddef>
#include <optional>

#include "engine/base/geometry.h"

namespace engine {

// How many leading bytes readImageSize may need for a PNG; JPEG headers can sit further in.
inline constexpr size_t kPngHeaderBytes = 33;
inline constexpr size_t kMaxImageHeaderScan = 256u * 1024;

// The width and height from a PNG IHDR chunk or a JPEG start-of-frame marker, or nothing when
// the bytes are neither or are cut short.
std::optional<Size> readImageSize(const unsigned char* data, size_t length);

}  // namespace engine
