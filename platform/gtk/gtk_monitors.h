// The monitors as GDK reports them (on X11, RandR's monitors with their primary flag, and the
// window manager's work area hints).
#pragma once

#include <gdk/gdk.h>

#include "platform/platform.h"

namespace platform::gtk {

// The primary monitor's rectangle; the first monitor when none is marked primary.
Rect primaryMonitorRect(GdkDisplay* display);

// The work area of the monitor that a window with this rectangle is on.
Rect workAreaFor(GdkDisplay* display, const Rect& window);

}  // namespace platform::gtk
