/*
 * Implements the picture box unit: written properties set its decoded picture, drawing mode,
 * opacity, visibility and disabled flag, and paint() draws the picture clipped to the unit's box.
 * A change to the picture or the mode goes through lookChanged(), while an opacity change only
 * asks for a redraw and reaches drawing through alpha().
 */
#include "skinkit/picture_unit.h"

#include "skinkit/pixels.h"
#include "skinkit/property_value.h"
#include "skinkit/unit_numbers.h"

namespace skinkit {

using namespace picture_box;

PictureUnit::PictureUnit(UnitHost& host, std::int32_t id, const platform::Rect& rect)
    : KitUnit(host, rt::UnitType::PictureEx, id, rect) {}

// Copies all settings, the picture reference among them, then gives the copy its own id and rect.
std::unique_ptr<KitUnit> PictureUnit::cloneAs(std::int32_t id, const platform::Rect& rect) const {
    std::unique_ptr<PictureUnit> clone(new PictureUnit(*this));
    clone->rebind(id, rect);
    return clone;
}

UnitEvents PictureUnit::events() const {
    return UnitEvents{kEventMouseEntered, kEventMouseLeft, kEventMouseMoved, kEventDoubleClicked};
}

std::uint8_t PictureUnit::alpha() const { return alphaOfStoredOpacity(opacity_); }

bool PictureUnit::writeOwn(std::int32_t property, const rt::PropertyValue& value) {
    if (property == kPicture) {
        if (const rt::Bytes* bytes = bytesOf(value)) {
            // Undecodable bytes clear the box just as empty bytes do.
            picture_ = decodeToSurface(*bytes);
            lookChanged();
        }
        return true;
    }
    const auto number = intOf(value);
    // A value that is not a number, written to one of these number properties, is still claimed as
    // handled, so the property keeps what it held; a false return means the property is not this
    // unit's.
    if (!number) return property == kDrawingMode || property == kVisible || property == kOpacity ||
                        property == kDisabled;
    switch (property) {
    case kDrawingMode:
        if (*number != drawingMode_) {
            drawingMode_ = *number;
            lookChanged();
        }
        return true;
    case kVisible:
        setVisible(*number != 0);
        return true;
    case kOpacity:
        // storedOpacity turns 300 or -5 into 255 and keeps -1 and 0..255; an equal stored value
        // skips the redraw.
        if (storedOpacity(*number) != opacity_) {
            opacity_ = storedOpacity(*number);
            requestRedraw();
        }
        return true;
    case kDisabled:
        disabled_ = *number != 0;
        return true;
    default:
        return false;
    }
}

std::optional<std::int32_t> PictureUnit::readOwn(std::int32_t property) const {
    switch (property) {
    case kDrawingMode: return drawingMode_;
    // Reads back only whether a picture is held, as 1 or 0.
    case kPicture: return picture_ ? 1 : 0;
    case kVisible: return visibleWritten() ? 1 : 0;
    case kOpacity: return opacity_;
    case kDisabled: return disabled_ ? 1 : 0;
    default: return std::nullopt;
    }
}

void PictureUnit::paint(cairo_t* cr, int width, int height) const {
    if (!picture_) return;
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    // Any mode other than 0 stretches the picture over the whole box.
    if (drawingMode_ == 0) {
        // Mode 0: the picture at its own size from the box's top-left corner.
        cairo_set_source_surface(cr, picture_.get(), 0, 0);
        cairo_paint(cr);
        return;
    }
    picture_.paintStretched(cr, width, height);
}

}  // namespace skinkit
