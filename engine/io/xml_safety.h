// The limits every XML reader of the engine applies to outside input.
#pragma once

#include <cstddef>

namespace engine {

// Documents larger than this are refused before parsing.
inline constexpr size_t kMaxXmlBytes = 16u * 1024 * 1024;
// Elements nested deeper than this stop the parse (a plain guard against stack-hungry input).
inline constexpr int kMaxXmlDepth = 256;

}  // namespace engine
