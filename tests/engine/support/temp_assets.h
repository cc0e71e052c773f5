// A throw-away assets folder for engine tests: a scratch folder that can also hold a PNG's header, to point the file utilities at.
#pragma once

#include <cstdint>
#include <string>

#include "platform/headless/scratch_folder.h"

namespace engine::testing {

class TempAssets : public headless::ScratchFolder {
public:
    TempAssets() : ScratchFolder("engine") {}

    // A file that starts like a PNG of the given size (enough for the header reader).
    std::string writePng(const std::string& relative, uint32_t width, uint32_t height) const {
        std::string data = "\x89PNG\r\n\x1a\n";
        data += std::string("\0\0\0\x0d", 4) + "IHDR";
        for (uint32_t v : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) data += static_cast<char>((v >> shift) & 0xff);
        data += std::string("\x08\x06\0\0\0", 5);
        data += std::string(4, '\0');  // CRC, not checked by the header reader
        return write(relative, data);
    }
};

}  // namespace engine::testing
