// A scratch folder for tests, benchmarks and fuzz targets: a fresh folder of its own under the system's temp folder, removed with all it holds when it ends.
#pragma once

#include <string>
#include <string_view>

namespace headless {

// Each folder is new and unique (mkdtemp), so runs of the same program at once never share
// files. Its name, "bj-<label>-XXXXXX", says whose a leftover is.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view label = "scratch");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // False when the folder could not be made (the reason went to stderr); nothing is written then.
    bool isReady() const { return !root_.empty(); }
    // The folder, ending in "/".
    const std::string& root() const { return root_; }
    // A path inside the folder (nothing is made).
    std::string path(std::string_view relative) const;
    // Writes the bytes to a file inside the folder, making the folders on its way, and returns its
    // full path; an empty path, with a line on stderr, when it cannot be written.
    std::string write(std::string_view relative, std::string_view bytes) const;

private:
    std::string root_;
};

}  // namespace headless
