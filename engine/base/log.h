// The debug log: lines go to the platform log at debug priority under a tag per unit; tests can capture them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes one line through __android_log_print at debug priority. Each source file names its unit
// with its own tag, e.g. `constexpr const char* kLogTag = "engine.plist";`.
void logDebug(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logLine(const char* tag, std::string_view message);

// Sets the platform log's minimum priority to debug and routes every line, ours and any written
// straight through __android_log_print by other units, through the capture below and then to the
// platform's own output. Called on the first log line; hosts and tests may call it early.
void initLogging();

// While alive, collects every line written to the platform log (tag and text). Captures nest.
class LogCapture {
public:
    struct Line {
        std::string tag;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when some captured line contains `text`.
    bool contains(std::string_view text) const;
    // How many captured lines contain `text`.
    size_t count(std::string_view text) const;
    const std::vector<Line>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // Every line as "tag: text\n", for failure messages.
    std::string dump() const;
    // Used by the log router; tests do not call it.
    void append(Line line) { lines_.push_back(std::move(line)); }

private:
    std::vector<Line> lines_;
};

}  // namespace engine
