// The modal error box: error icon, one OK button, no owner window.
#pragma once

#include <string>

namespace platform::gtk {

// Returns once the user has closed the box.
void runErrorBox(const std::string& caption, const std::string& text);

}  // namespace platform::gtk
