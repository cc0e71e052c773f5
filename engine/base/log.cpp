// The debug log through the Android log API, with capture for tests.
#include "engine/base/log.h"

#include <android/log.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "engine/base/string_format.h"

namespace engine {
namespace {

std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}

// A host that breaks the one-thread rule may call a native (which logs) while the game logs too:
// the capture list and each capture's lines are only touched under this lock.
std::mutex& captureMutex() {
    static std::mutex mutex;
    return mutex;
}

void routeLine(const struct __android_logger_data* data, const char* message) {
    const char* tag = data && data->tag ? data->tag : "";
    {
        std::lock_guard<std::mutex> lock(captureMutex());
        for (LogCapture* capture : captures()) capture->append({tag, message ? message : ""});
    }
    __android_log_stderr_logger(data, message);
}

}  // namespace

void initLogging() {
    static std::once_flag once;
    std::call_once(once, [] {
        __android_log_set_minimum_priority(ANDROID_LOG_DEBUG);
        __android_log_set_logger(routeLine);
    });
}

void logLine(const char* tag, std::string_view message) {
    initLogging();
    std::string text(message);
    __android_log_write(ANDROID_LOG_DEBUG, tag ? tag : "", text.c_str());
}

void logDebug(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatString(format, args);
    va_end(args);
    logLine(tag, text);
}

LogCapture::LogCapture() {
    initLogging();
    std::lock_guard<std::mutex> lock(captureMutex());
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(captureMutex());
    auto& list = captures();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == this) {
            list.erase(it);
            break;
        }
    }
}

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

size_t LogCapture::count(std::string_view text) const {
    size_t n = 0;
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) ++n;
    return n;
}

std::string LogCapture::dump() const {
    std::string out;
    for (const auto& line : lines_) out += line.tag + ": " + line.text + "\n";
    return out;
}

}  // namespace engine
