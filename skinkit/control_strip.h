// The skin layer's control-button strip: one close button at the top right, inside the
// frame, drawn from three pictures (at rest, under the pointer, pressed).
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "runtime/unit_types.h"
#include "skinkit/surface_ref.h"

namespace skinkit {

class ControlStrip {
public:
    static constexpr int kButtonWidth = 39;
    static constexpr int kButtonHeight = 20;
    static constexpr int kTopMargin = 2;    // clear of the two frame lines
    static constexpr int kRightMargin = 6;  // clear of the rounded corner

    // Decodes the button's pictures; missing or undecodable ones fall back to a drawn cross.
    void setPictures(const std::vector<rt::Bytes>& pictures);

    static platform::Rect closeButtonRect(platform::Size window);
    // The index (from 1) of the button at the point, if any.
    static std::optional<std::int32_t> buttonAt(platform::Point client, platform::Size window);

    // Look state; each returns true when it changed.
    bool setHovered(bool hovered);
    bool setPressed(bool pressed);

    void paint(cairo_t* cr, platform::Size window) const;

private:
    enum State { Rest = 0, Hover = 1, Pressed = 2 };
    State state() const;

    std::array<SurfaceRef, 3> pictures_;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace skinkit
