// The band along a window's edges in which a press resizes the window.
#pragma once

#include <optional>

#include "platform/platform.h"

namespace skinkit {

inline constexpr int kResizeBandWidth = 5;

// The edge or corner whose band holds the point, if any.
std::optional<platform::ResizeEdge> resizeEdgeAt(platform::Point client, platform::Size window,
                                                 int band = kResizeBandWidth);

}  // namespace skinkit
