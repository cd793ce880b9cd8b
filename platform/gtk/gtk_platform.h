// The real window system: GTK 3 on X11. Start reading at gtk_platform.cpp; each window is a
// GtkNativeWindow (gtk_window.cpp), timers live in gtk_timers.cpp.
#pragma once

#include <memory>

#include "platform/platform.h"

namespace platform::gtk {

// Initialises GTK with the program's arguments (gtk_init): without a display the process ends
// there with GTK's message and status 1.
std::unique_ptr<platform::Platform> createGtkPlatform(int* argc, char*** argv);

}  // namespace platform::gtk
