#include "platform/gtk/gtk_monitors.h"

#include <vector>

#include "platform/monitor_choice.h"

namespace platform::gtk {

namespace {

Rect toRect(const GdkRectangle& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

Rect primaryMonitorRect(GdkDisplay* display) {
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (monitor == nullptr && gdk_display_get_n_monitors(display) > 0) {
        monitor = gdk_display_get_monitor(display, 0);  // no primary set (plain Xvfb, some setups)
    }
    if (monitor == nullptr) return {};
    GdkRectangle area{};
    gdk_monitor_get_geometry(monitor, &area);
    return toRect(area);
}

Rect workAreaFor(GdkDisplay* display, const Rect& window) {
    const int count = gdk_display_get_n_monitors(display);
    std::vector<Rect> geometries;
    for (int i = 0; i < count; ++i) {
        GdkRectangle area{};
        gdk_monitor_get_geometry(gdk_display_get_monitor(display, i), &area);
        geometries.push_back(toRect(area));
    }
    const auto index = monitorOf(geometries, window);
    if (!index) return {};
    // GDK takes _NET_WORKAREA (or its own per-monitor hint) where a window manager sets it,
    // cut to the monitor, and the whole monitor otherwise.
    GdkRectangle area{};
    gdk_monitor_get_workarea(gdk_display_get_monitor(display, static_cast<int>(*index)), &area);
    return toRect(area);
}

}  // namespace platform::gtk
