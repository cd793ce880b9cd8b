// PictureEx: one picture, decoded when it is written, stretched into the unit's box and
// blended with a constant alpha.
#pragma once

#include "skinkit/kit_unit.h"

namespace skinkit {

class PictureUnit final : public KitUnit {
public:
    PictureUnit(UnitHost& host, std::int32_t id, const platform::Rect& rect);

    std::unique_ptr<KitUnit> cloneAs(std::int32_t id, const platform::Rect& rect) const override;
    UnitEvents events() const override;
    std::uint8_t alpha() const override;
    bool disabled() const override { return disabled_; }

protected:
    bool writeOwn(std::int32_t property, const rt::PropertyValue& value) override;
    std::optional<std::int32_t> readOwn(std::int32_t property) const override;
    void paint(cairo_t* cr, int width, int height) const override;

private:
    PictureUnit(const PictureUnit&) = default;

    std::int32_t drawingMode_ = 1;
    std::int32_t opacity_ = 255;
    bool disabled_ = false;
    SurfaceRef picture_;
};

}  // namespace skinkit
