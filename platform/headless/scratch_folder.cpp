// The scratch folder: made with mkdtemp, written into with its folders made on the way, removed at the end.
#include "platform/headless/scratch_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace headless {

ScratchFolder::ScratchFolder(std::string_view label) {
    // An error code is passed so that a missing temp folder leads to the /tmp fallback below
    // instead of an exception.
    std::error_code error;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    std::string pattern = ((error ? std::filesystem::path("/tmp") : temp) / ("bj-" + std::string(label) + "-XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so it needs the string's own buffer, and pattern
    // holds the real name afterwards.
    if (mkdtemp(pattern.data())) {
        root_ = pattern + "/";
    } else {
        std::fprintf(stderr, "scratch folder %s cannot be made: %s\n", pattern.c_str(), std::strerror(errno));
    }
}

ScratchFolder::~ScratchFolder() {
    if (root_.empty()) return;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string ScratchFolder::path(std::string_view relative) const { return root_ + std::string(relative); }

std::string ScratchFolder::write(std::string_view relative, std::string_view bytes) const {
    if (root_.empty()) return {};
    const std::filesystem::path full = path(relative);
    std::error_code error;
    std::filesystem::create_directories(full.parent_path(), error);
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails late, as on a full disk, still shows in
    // the stream state tested next.
    out.close();
    if (error || !out) {
        std::fprintf(stderr, "scratch file %s cannot be written%s%s\n", full.string().c_str(), error ? ": " : "",
                     error ? error.message().c_str() : "");
        return {};
    }
    return full.string();
}

}  // namespace headless
