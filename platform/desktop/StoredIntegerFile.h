// The desktop's stored integers: a small text file of "key=value" lines, rewritten whole on every change.
#pragma once

#include <map>
#include <string>

namespace desktop_host {

class StoredIntegerFile {
public:
    explicit StoredIntegerFile(std::string path) : path_(std::move(path)) {}

    // Every stored value. A missing file is empty; a broken one (a line that is not "key=value" with a
    // decimal 32-bit value, or a file over the size bound) is logged and treated as empty.
    std::map<std::string, int> readAll() const;

    // Stores one value, keeping the others. The file is replaced atomically (a temporary file beside it,
    // flushed to disk, then renamed over it), so a crash leaves the old file or the new one, never half of
    // one. A broken file is not thrown away: it is first moved aside to "<path>.broken" (replacing an
    // older one there), so whoever edited it by hand can still get their values back. False, after a log
    // line, when the key cannot be stored or the file cannot be written.
    bool store(const std::string& key, int value) const;

    // A key fits the format when it is not empty, does not begin with "#" and holds no "=" or line break.
    static bool isStorableKey(const std::string& key);

    const std::string& path() const { return path_; }

    // A file bigger than this is not ours to read.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

private:
    enum class State { Missing, Read, Broken };
    // Every stored value and whether the file was there and sound; a broken file gives no values.
    State read(std::map<std::string, int>& values) const;
    bool writeAll(const std::map<std::string, int>& values) const;

    std::string path_;
};

}  // namespace desktop_host
