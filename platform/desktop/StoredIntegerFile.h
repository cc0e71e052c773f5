// The desktop's stored integers: a small text file of "key=value" lines, rewritten whole on every change.
#pragma once

#include <map>
#include <string>

namespace desktop_host {

class StoredIntegerFile {
public:
    explicit StoredIntegerFile(std::string path) : path_(std::move(path)) {}

    // Every stored value. A missing file is empty; a broken one (a line that is not "key=value" with a
    // decimal 32-bit value, or a file over the size bound) or one that cannot be read is logged and
    // treated as empty.
    std::map<std::string, int> readAll() const;

    // Stores one value, keeping the others. The new file is written beside the old one and synced before
    // it is renamed over it, so a crash or a full disk leaves the old file or the new one, never half of
    // one and never none. A broken file is not thrown away: before it is replaced, a copy is kept as
    // "<path>.broken.<n>" with the first n from 1 up that is free, so every broken version stays
    // recoverable. A file that cannot be read for any other reason (too many open files, an I/O error)
    // is left alone and the value is not stored. False, after a log line, when the value was not stored.
    bool store(const std::string& key, int value) const;

    // A key fits the format when it is not empty, does not begin with "#" and holds no "=" or line break.
    static bool isStorableKey(const std::string& key);

    const std::string& path() const { return path_; }

    // A file bigger than this is not ours to read.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

private:
    // Broken: the contents are not ours (parse error, over the bound). Unreadable: the file could not be
    // read at all, which says nothing about its contents.
    enum class State { Missing, Read, Broken, Unreadable };
    // Every stored value and whether the file was there and sound; only a sound file gives values.
    State read(std::map<std::string, int>& values) const;
    // The new contents in a synced temporary file beside the path; its name, or "" after a log line.
    std::string writeTemporary(const std::map<std::string, int>& values) const;
    // A copy of the broken file under the first free numbered name; false after a log line.
    bool keepBrokenCopy() const;

    // Numbered copies of broken files go no higher than this; beyond it the broken file is not replaced.
    static constexpr int kMaxBrokenCopies = 1000;

    std::string path_;
};

}  // namespace desktop_host
