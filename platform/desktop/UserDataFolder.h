// Where the desktop game keeps the player's files: the XDG data home's "blackjack" folder.
#pragma once

#include <string>

namespace desktop_host {

// $XDG_DATA_HOME/blackjack, or ~/.local/share/blackjack when XDG_DATA_HOME is unset or not absolute;
// created (with its parents) when missing. Empty, after a log line, when there is no home to put it in or
// it cannot be created.
std::string userDataFolder();

}  // namespace desktop_host
