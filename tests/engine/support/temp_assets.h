// A throw-away assets folder for tests: write files into it, point the file utilities at it, remove it afterwards.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::testing {

class TempAssets {
public:
    TempAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bj-engine-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        root_ = made ? made : pattern;
        root_ += "/";
    }
    ~TempAssets() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    // The folder, ending in "/".
    const std::string& root() const { return root_; }
    std::string path(const std::string& relative) const { return root_ + relative; }

    // Writes a file (creating folders) and returns its full path.
    std::string write(const std::string& relative, const std::string& content) const {
        std::filesystem::path full = root_ + relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream out(full, std::ios::binary);
        out << content;
        return full.string();
    }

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

private:
    std::string root_;
};

}  // namespace engine::testing
