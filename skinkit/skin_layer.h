// WindowEx, the skin layer: the window's root unit. It always covers the whole client area,
// draws the background, the frame and the control-button strip, and owns the presses that
// close, resize or move the window.
#pragma once

#include <optional>

#include "skinkit/control_strip.h"
#include "skinkit/kit_unit.h"
#include "skinkit/size_limits.h"

namespace skinkit {

class SkinLayer final : public KitUnit {
public:
    SkinLayer(UnitHost& host, std::int32_t id, platform::Size window);

    // The skin layer cannot be cloned: a window has one.
    std::unique_ptr<KitUnit> cloneAs(std::int32_t id, const platform::Rect& rect) const override;
    UnitEvents events() const override;
    std::uint8_t alpha() const override;
    bool disabled() const override { return disabled_; }

    // Its box, like every unit's, is what it draws and caches its look for. The kit sets it
    // after the size limits held a new size, so during a resize it still tells the old size.
    void setWindowSize(platform::Size window) { setRect({0, 0, window.width, window.height}); }
    platform::Size windowSize() const { return {rect().width, rect().height}; }

    // The control button under the point, while the strip is drawn and can be pressed.
    std::optional<std::int32_t> controlButtonAt(platform::Point client) const;
    std::optional<platform::ResizeEdge> resizeEdgeAt(platform::Point client) const;
    bool movesWindowOnPress() const;
    // Alpha applied to the whole composed window.
    std::uint8_t windowAlpha() const;

    // The limits on a monitor with a work area of this size.
    SizeLimits sizeLimitsIn(platform::Size workArea) const;

    void setButtonHovered(bool hovered);
    void setButtonPressed(bool pressed);

protected:
    bool writeOwn(std::int32_t property, const rt::PropertyValue& value) override;
    std::optional<std::int32_t> readOwn(std::int32_t property) const override;
    void paint(cairo_t* cr, int width, int height) const override;

private:
    std::int32_t frameStyle_ = 0;
    std::int32_t outerColour_ = static_cast<std::int32_t>(0x96808080u);
    std::int32_t innerColour_ = static_cast<std::int32_t>(0x8CFFFFFFu);
    SurfaceRef background_;
    ControlStrip strip_;
    std::int32_t showControlButtons_ = 0;
    bool resizable_ = true;
    std::int32_t dragMode_ = 4;
    bool layered_ = true;
    std::int32_t windowOpacity_ = 255;
    std::int32_t opacity_ = 255;
    std::int32_t minimumWidth_ = 0;
    std::int32_t minimumHeight_ = 0;
    std::int32_t maximumWidth_ = -1;
    std::int32_t maximumHeight_ = -1;
    bool disabled_ = false;
};

}  // namespace skinkit
