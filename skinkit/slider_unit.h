// SliderbarEx: a position held within a range, moved by the user through a drag of the
// thumb, a press on the track or the wheel (while it has the window's focus). Program writes
// move the thumb silently; the kit raises `position changed` for the user's moves.
#pragma once

#include "skinkit/kit_unit.h"
#include "skinkit/slider_look.h"

namespace skinkit {

class SliderUnit final : public KitUnit {
public:
    SliderUnit(UnitHost& host, std::int32_t id, const platform::Rect& rect);

    std::unique_ptr<KitUnit> cloneAs(std::int32_t id, const platform::Rect& rect) const override;
    UnitEvents events() const override;
    std::uint8_t alpha() const override;
    bool disabled() const override { return disabled_; }
    void applySettings(const rt::StoredSettings& settings) override;

    std::int32_t position() const { return state_.position; }

    // User input, in window client coordinates. Each returns true when it changed the
    // position in a way that is to be reported now.
    struct PressResult {
        bool positionChanged = false;
        bool dragging = false;
    };
    PressResult press(platform::Point client);
    bool dragTo(platform::Point client);
    // Ends a drag. With `raise while dragging` off the drag's change is reported here, once.
    bool endDrag();
    bool wheel(int wheelSteps);

protected:
    bool writeOwn(std::int32_t property, const rt::PropertyValue& value) override;
    std::optional<std::int32_t> readOwn(std::int32_t property) const override;
    void paint(cairo_t* cr, int width, int height) const override;

private:
    SliderUnit(const SliderUnit&) = default;
    platform::Point local(platform::Point client) const;
    bool setPosition(std::int64_t position);

    SliderState state_;
    std::int32_t step_ = 1;
    std::int32_t trackPressMode_ = -1;
    bool raiseWhileDragging_ = true;
    std::int32_t opacity_ = 255;
    bool disabled_ = false;

    bool dragging_ = false;
    double dragOffset_ = 0;             // pointer minus thumb centre, along the track
    std::int32_t positionAtPress_ = 0;  // for reporting a whole drag at its end
};

}  // namespace skinkit
