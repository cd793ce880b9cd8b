/*
 * Lays out, hit-tests and paints the skin's single close button, which has a fixed size and is
 * placed from the window's top right. The owner passes pointer state through setHovered and
 * setPressed, and their result tells it whether a repaint is needed. paint chooses the picture for
 * the resulting state, falling back to the rest picture and then to a drawn cross.
 */
#include "skinkit/control_strip.h"

#include "skinkit/pixels.h"

namespace skinkit {

void ControlStrip::setPictures(const std::vector<rt::Bytes>& pictures) {
    // Slots beyond the given list are emptied, and pictures beyond the three slots are ignored.
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictures_[i] = i < pictures.size() ? decodeToSurface(pictures[i]) : SurfaceRef();
    }
}

platform::Rect ControlStrip::closeButtonRect(platform::Size window) {
    // Example: a window 300 wide puts the button at left 255 (300 - 6 - 39), top 2, 39 by 20.
    return platform::Rect{window.width - kRightMargin - kButtonWidth, kTopMargin, kButtonWidth, kButtonHeight};
}

std::optional<std::int32_t> ControlStrip::buttonAt(platform::Point client, platform::Size window) {
    const platform::Rect r = closeButtonRect(window);
    // The right and bottom edges are exclusive, matching the rectangle's extent.
    if (client.x >= r.left && client.x < r.left + r.width && client.y >= r.top && client.y < r.top + r.height) {
        return 1;
    }
    return std::nullopt;
}

bool ControlStrip::setHovered(bool hovered) {
    if (hovered == hovered_) return false;
    hovered_ = hovered;
    return true;
}

bool ControlStrip::setPressed(bool pressed) {
    if (pressed == pressed_) return false;
    pressed_ = pressed;
    return true;
}

ControlStrip::State ControlStrip::state() const {
    // Pressed shows only while the pointer is still over the button; if the pointer leaves during
    // a held press, the button shows Rest.
    if (pressed_ && hovered_) return Pressed;
    return hovered_ ? Hover : Rest;
}

void ControlStrip::paint(cairo_t* cr, platform::Size window) const {
    const platform::Rect r = closeButtonRect(window);
    const State s = state();
    // A missing hover or pressed picture uses the rest picture; if that is missing too, the cross
    // is drawn.
    const SurfaceRef& picture = pictures_[s] ? pictures_[s] : pictures_[Rest];
    cairo_save(cr);
    cairo_rectangle(cr, r.left, r.top, r.width, r.height);
    // The clip keeps the stretched picture or the background fill inside the button.
    cairo_clip(cr);
    if (picture) {
        cairo_translate(cr, r.left, r.top);
        picture.paintStretched(cr, r.width, r.height);
    } else {
        // No pictures: a plain cross, filled red while hovered or pressed.
        if (s != Rest) {
            // A red fill, darker while the button is pressed.
            cairo_set_source_rgb(cr, s == Pressed ? 0.69 : 0.96, s == Pressed ? 0.15 : 0.22, s == Pressed ? 0.0 : 0.04);
            cairo_paint(cr);
        }
        const double cx = r.left + r.width / 2.0;
        const double cy = r.top + r.height / 2.0;
        cairo_move_to(cr, cx - 4, cy - 4);
        cairo_line_to(cr, cx + 4, cy + 4);
        cairo_move_to(cr, cx + 4, cy - 4);
        cairo_line_to(cr, cx - 4, cy + 4);
        cairo_set_line_width(cr, 1.5);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace skinkit
