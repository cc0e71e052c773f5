// The message box: a settable host handler, a default log line, and the record tests read.
#include "engine/base/message_box.h"

#include "engine/base/log.h"

namespace engine {
namespace {
constexpr const char* kLogTag = "engine.messagebox";

struct MessageBoxState {
    MessageBoxHandler handler;
    std::vector<ShownMessageBox> shown;
};

MessageBoxState& state() {
    static MessageBoxState* s = new MessageBoxState;
    return *s;
}
}  // namespace

void showMessageBox(const std::string& message, const std::string& title) {
    MessageBoxState& s = state();
    s.shown.push_back({title, message});
    if (s.handler) {
        s.handler(title, message);
    } else {
        logDebug(kLogTag, "message box \"%s\": %s", title.c_str(), message.c_str());
    }
}

void setMessageBoxHandler(MessageBoxHandler handler) { state().handler = std::move(handler); }

const std::vector<ShownMessageBox>& shownMessageBoxes() { return state().shown; }

void clearShownMessageBoxes() { state().shown.clear(); }

}  // namespace engine
