// The message box: a title and a message shown by whatever the host installs; every one shown is recorded.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct ShownMessageBox {
    std::string title;
    std::string message;
};

// Shows the box through the installed handler (by default: a log line) and records it.
void showMessageBox(const std::string& message, const std::string& title);

using MessageBoxHandler = std::function<void(const std::string& title, const std::string& message)>;
// Null restores the default.
void setMessageBoxHandler(MessageBoxHandler handler);

// Every box shown since the last clear, oldest first.
const std::vector<ShownMessageBox>& shownMessageBoxes();
void clearShownMessageBoxes();

}  // namespace engine
