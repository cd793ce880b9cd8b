// The size limits of a GtkNativeWindow.
#include <algorithm>

#include "platform/gtk/gtk_window.h"

namespace platform::gtk {

void GtkNativeWindow::setSizeLimits(Size minimum, Size maximum) {
    if (widget_ == nullptr) return;
    minimum = {std::max(minimum.width, 0), std::max(minimum.height, 0)};
    maximum = {std::max(maximum.width, minimum.width), std::max(maximum.height, minimum.height)};
    // Asked at every resize: the hints go to the server only when they change.
    if (sizeLimits_ && sizeLimits_->first == minimum && sizeLimits_->second == maximum) return;
    sizeLimits_.emplace(minimum, maximum);
    GdkGeometry hints{};
    hints.min_width = minimum.width;
    hints.min_height = minimum.height;
    hints.max_width = maximum.width;
    hints.max_height = maximum.height;
    gtk_window_set_geometry_hints(gtkWindow(), nullptr, &hints,
                                  static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
}

}  // namespace platform::gtk
