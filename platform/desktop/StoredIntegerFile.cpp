// Reading the stored-integer file defensively and replacing it atomically.
#include "platform/desktop/StoredIntegerFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace desktop_host {
namespace {

// Keeps named integers in a text file that is parsed whole on each read and rewritten whole on
// each store. A store reads the old values, changes one in the map, writes all of them to a
// temporary file, sets a broken old file aside under a numbered name, then renames the temporary
// over the path. The outcome of the read steers this: a missing or broken file gives an empty map
// to start from, while an unreadable one stops the store. No values are held between calls, so
// each call sees what is on disk.
constexpr const char* kLogTag = "desktop.StoredIntegerFile";
constexpr const char* kHeader = "# Blackjack stored integers, one key=value per line.\n";

// Missing and Failed stay apart because a missing file may be created, while one that could not be
// opened or read must not be replaced.
enum class ReadResult { Missing, Read, TooBig, Failed };

// The whole file, or nothing when it is missing, unreadable or over the bound.
ReadResult readBounded(const std::string& path, std::string& contents) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        if (errno == ENOENT) {
            return ReadResult::Missing;
        }
        engine::logDebug(kLogTag, "Stored integers file %s cannot be opened: %s", path.c_str(), std::strerror(errno));
        return ReadResult::Failed;
    }
    contents.clear();
    char chunk[4096];
    std::size_t got = 0;
    bool tooBig = false;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        // Tested before the append, so the string never grows past the bound; a file of exactly
        // 1048576 bytes still passes.
        if (contents.size() + got > StoredIntegerFile::kMaxFileBytes) {
            tooBig = true;
            break;
        }
        contents.append(chunk, got);
    }
    const bool readError = !tooBig && std::ferror(file) != 0;
    // Saved before fclose, which may change errno.
    const int readErrno = errno;
    std::fclose(file);
    if (readError) {
        engine::logDebug(kLogTag, "Stored integers file %s cannot be read: %s", path.c_str(), std::strerror(readErrno));
        return ReadResult::Failed;
    }
    if (tooBig) {
        engine::logDebug(kLogTag, "Stored integers file %s is larger than 1 MiB; treated as broken", path.c_str());
        return ReadResult::TooBig;
    }
    return ReadResult::Read;
}

// A whole decimal 32-bit number: an optional "-" and digits, nothing before or after them.
bool parseValue(std::string_view text, int& value) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    // Ten digits are enough for any 32-bit value and keep the sum well inside long long. Leading
    // zeros count too, so "00000000001" is refused.
    if (digits.empty() || digits.size() > 10) {
        return false;
    }
    long long magnitude = 0;
    for (char digit : digits) {
        if (digit < '0' || digit > '9') {
            return false;
        }
        magnitude = magnitude * 10 + (digit - '0');
    }
    const long long parsed = negative ? -magnitude : magnitude;
    // The range is checked after the sign is applied: "-2147483648" passes, "2147483648" does not.
    if (parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

// Declared early because copyToNewFile uses it.
bool writeFully(int descriptor, const std::string& data);

// Copies `from` to `to`, which must not exist yet, and syncs the copy. False with errno set.
bool copyToNewFile(const std::string& from, const std::string& to) {
    const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return false;
    // O_EXCL makes an existing target fail with EEXIST, which keepBrokenCopy takes as the sign to
    // try the next number.
    const int target = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (target < 0) {
        const int savedErrno = errno;
        ::close(source);
        errno = savedErrno;
        return false;
    }
    bool copied = true;
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(source, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            copied = false;
            break;
        }
        if (!writeFully(target, std::string(chunk, static_cast<std::size_t>(got)))) {
            copied = false;
            break;
        }
    }
    // Sync is skipped after a failed read or write, so errno still tells of that first failure.
    copied = copied && ::fsync(target) == 0;
    const int savedErrno = errno;
    ::close(source);
    // close stands first so that it runs even when the copy has already failed.
    copied = ::close(target) == 0 && copied;
    if (!copied) {
        ::unlink(to.c_str());
        // Restored because unlink may change errno, and the caller decides by it.
        errno = savedErrno;
    }
    return copied;
}

// The folder's entry for a renamed file reaches the disk only when the folder itself is synced.
void syncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // "saves/ints" gives "saves", "/ints" gives "/", and a bare "ints" gives ".".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: a folder that cannot be opened or synced is not reported to the caller.
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

bool writeFully(int descriptor, const std::string& data) {
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t step = ::write(descriptor, data.data() + written, data.size() - written);
        if (step < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take only part of the data; if 4096 of 10000 bytes went out, the next round
        // starts at byte 4096.
        written += static_cast<std::size_t>(step);
    }
    return true;
}

}  // namespace

// Used for both storing and parsing, so a key that is accepted reads back the same: a leading "#"
// would turn its line into a comment, "=" would move the split, and a line break would cut the
// line in two.
bool StoredIntegerFile::isStorableKey(const std::string& key) {
    return !key.empty() && key[0] != '#' && key.find_first_of("=\n\r") == std::string::npos &&
           key.find('\0') == std::string::npos;
}

std::map<std::string, int> StoredIntegerFile::readAll() const {
    std::map<std::string, int> values;
    read(values);
    return values;
}

StoredIntegerFile::State StoredIntegerFile::read(std::map<std::string, int>& values) const {
    values.clear();
    std::string contents;
    switch (readBounded(path_, contents)) {
        case ReadResult::Missing:
            return State::Missing;
        case ReadResult::Failed:
            return State::Unreadable;
        case ReadResult::TooBig:
            return State::Broken;
        case ReadResult::Read:
            break;
    }
    std::size_t lineStart = 0;
    int lineNumber = 0;
    while (lineStart < contents.size()) {
        std::size_t lineEnd = contents.find('\n', lineStart);
        // The last line counts even without a line break at its end.
        if (lineEnd == std::string::npos) lineEnd = contents.size();
        std::string_view line(contents.data() + lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        // A file edited on another system may end its lines with CR LF.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        ++lineNumber;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        int value = 0;
        // With no "=" the key is left empty and the line is refused below. The first "=" splits,
        // so "a=b=3" has the value text "b=3" and is refused as well.
        const std::string key(line.substr(0, equals == std::string_view::npos ? 0 : equals));
        if (equals == std::string_view::npos || !isStorableKey(key) || !parseValue(line.substr(equals + 1), value)) {
            engine::logDebug(kLogTag, "Stored integers file %s is broken at line %d; treated as empty", path_.c_str(),
                             lineNumber);
            // Values from earlier lines are dropped too, so one bad line empties the whole result.
            values.clear();
            return State::Broken;
        }
        // When a key appears twice, the later line wins.
        values[key] = value;
    }
    return State::Read;
}

bool StoredIntegerFile::store(const std::string& key, int value) const {
    if (!isStorableKey(key)) {
        engine::logDebug(kLogTag, "Key \"%s\" cannot be stored: keys are not empty, do not begin with # and hold no = "
                         "or line break", key.c_str());
        return false;
    }
    std::map<std::string, int> values;
    const State state = read(values);
    if (state == State::Unreadable) {
        engine::logDebug(kLogTag, "Stored integers file %s left as it is; \"%s\" not stored", path_.c_str(), key.c_str());
        return false;
    }
    // After a missing or broken file the map was empty, so the new file holds just this key.
    values[key] = value;
    // The old file stays in place until the new one is complete on disk.
    const std::string temporary = writeTemporary(values);
    if (temporary.empty()) {
        return false;
    }
    // Done after the temporary file is complete, so a failed write does not use up a numbered
    // name. If no copy can be kept, the broken file stays in place.
    if (state == State::Broken && !keepBrokenCopy()) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The temporary lies in the same folder, so the rename swaps the name in one step.
    if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
        engine::logDebug(kLogTag, "Stored integers file %s could not be replaced: %s", path_.c_str(),
                         std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolderOf(path_);
    return true;
}

bool StoredIntegerFile::keepBrokenCopy() const {
    for (int number = 1; number <= kMaxBrokenCopies; ++number) {
        // A hard link is enough as a copy because the later rename gives the path a different file
        // and leaves the old contents under this name.
        const std::string copy = path_ + ".broken." + std::to_string(number);
        // A second name for the same file where the folder allows it, a synced copy where it does not;
        // either way an earlier copy is never overwritten.
        if (::link(path_.c_str(), copy.c_str()) == 0 || (errno != EEXIST && copyToNewFile(path_, copy))) {
            syncFolderOf(copy);
            engine::logDebug(kLogTag, "Stored integers file %s kept as %s before it is replaced", path_.c_str(),
                             copy.c_str());
            return true;
        }
        // EEXIST moves on to the next number; any other error ends the search.
        if (errno != EEXIST) {
            engine::logDebug(kLogTag, "Stored integers file %s could not be kept as %s: %s; it is left as it is",
                             path_.c_str(), copy.c_str(), std::strerror(errno));
            return false;
        }
    }
    engine::logDebug(kLogTag, "Stored integers file %s already has %d broken copies; it is left as it is", path_.c_str(),
                     kMaxBrokenCopies);
    return false;
}

std::string StoredIntegerFile::writeTemporary(const std::map<std::string, int>& values) const {
    std::string contents = kHeader;
    // The map gives the lines in key order. Comment lines of the old file are not carried over,
    // only the header is written anew.
    for (const auto& [key, value] : values) {
        contents += key;
        contents += '=';
        contents += std::to_string(value);
        contents += '\n';
    }
    // mkstemp puts the chosen name into this buffer in place of the X characters, so it has to be
    // writable: "saves/ints" becomes the pattern "saves/ints.XXXXXX".
    std::vector<char> temporary(path_.begin(), path_.end());
    const char suffix[] = ".XXXXXX";
    temporary.insert(temporary.end(), suffix, suffix + sizeof suffix);  // with its terminating zero
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        engine::logDebug(kLogTag, "Stored integers file %s: no temporary file beside it: %s", path_.c_str(),
                         std::strerror(errno));
        return {};
    }
    // Synced before store renames it, or a crash could leave the new name on contents that never
    // reached the disk.
    const bool written = writeFully(descriptor, contents) && ::fsync(descriptor) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        // When writing succeeded, the failure came from close and errno is its own; otherwise the
        // value saved before close is reported.
        engine::logDebug(kLogTag, "Stored integers file %s could not be written: %s", path_.c_str(),
                         std::strerror(written ? errno : savedErrno));
        ::unlink(temporary.data());
        return {};
    }
    return std::string(temporary.data());
}

}  // namespace desktop_host
