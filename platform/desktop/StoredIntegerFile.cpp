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

constexpr const char* kLogTag = "desktop.StoredIntegerFile";
constexpr const char* kHeader = "# Blackjack stored integers, one key=value per line.\n";

enum class ReadResult { Missing, Read, Failed };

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
        if (contents.size() + got > StoredIntegerFile::kMaxFileBytes) {
            tooBig = true;
            break;
        }
        contents.append(chunk, got);
    }
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (tooBig || readError) {
        engine::logDebug(kLogTag, "Stored integers file %s is %s; treated as empty", path.c_str(),
                         tooBig ? "larger than 1 MiB" : "unreadable");
        return ReadResult::Failed;
    }
    return ReadResult::Read;
}

// A whole decimal 32-bit number: an optional "-" and digits, nothing before or after them.
bool parseValue(std::string_view text, int& value) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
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
    if (parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

bool writeFully(int descriptor, const std::string& data) {
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t step = ::write(descriptor, data.data() + written, data.size() - written);
        if (step < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(step);
    }
    return true;
}

}  // namespace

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
            return State::Broken;
        case ReadResult::Read:
            break;
    }
    std::size_t lineStart = 0;
    int lineNumber = 0;
    while (lineStart < contents.size()) {
        std::size_t lineEnd = contents.find('\n', lineStart);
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
        const std::string key(line.substr(0, equals == std::string_view::npos ? 0 : equals));
        if (equals == std::string_view::npos || !isStorableKey(key) || !parseValue(line.substr(equals + 1), value)) {
            engine::logDebug(kLogTag, "Stored integers file %s is broken at line %d; treated as empty", path_.c_str(),
                             lineNumber);
            values.clear();
            return State::Broken;
        }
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
    if (read(values) == State::Broken) {
        const std::string keptAside = path_ + ".broken";
        if (std::rename(path_.c_str(), keptAside.c_str()) == 0) {
            engine::logDebug(kLogTag, "Stored integers file %s kept aside as %s before it is replaced", path_.c_str(),
                             keptAside.c_str());
        } else {
            engine::logDebug(kLogTag, "Stored integers file %s could not be kept aside as %s: %s; it is replaced",
                             path_.c_str(), keptAside.c_str(), std::strerror(errno));
        }
    }
    values[key] = value;
    return writeAll(values);
}

bool StoredIntegerFile::writeAll(const std::map<std::string, int>& values) const {
    std::string contents = kHeader;
    for (const auto& [key, value] : values) {
        contents += key;
        contents += '=';
        contents += std::to_string(value);
        contents += '\n';
    }
    std::vector<char> temporary(path_.begin(), path_.end());
    const char suffix[] = ".XXXXXX";
    temporary.insert(temporary.end(), suffix, suffix + sizeof suffix);  // with its terminating zero
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        engine::logDebug(kLogTag, "Stored integers file %s: no temporary file beside it: %s", path_.c_str(),
                         std::strerror(errno));
        return false;
    }
    const bool written = writeFully(descriptor, contents) && ::fsync(descriptor) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || std::rename(temporary.data(), path_.c_str()) != 0) {
        engine::logDebug(kLogTag, "Stored integers file %s could not be written: %s", path_.c_str(),
                         std::strerror(written && closed ? errno : savedErrno));
        ::unlink(temporary.data());
        return false;
    }
    return true;
}

}  // namespace desktop_host
