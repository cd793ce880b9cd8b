/*
 * SliderbarEx unit: it keeps a SliderState that both property writes and user input change, and
 * paints it with paintSlider. Every change of position goes through setPosition, which holds it in
 * the range and asks for a redraw only when it actually moves. The input methods rebuild a
 * SliderGeometry from the unit's current box on each call and return whether the kit should raise
 * a position change now. A drag is press, any number of dragTo calls, then endDrag, which shares
 * dragging_, dragOffset_ and positionAtPress_ with them.
 */
#include "skinkit/slider_unit.h"

#include "skinkit/property_value.h"
#include "skinkit/slider_geometry.h"
#include "skinkit/unit_numbers.h"

namespace skinkit {

using namespace slider;

SliderUnit::SliderUnit(UnitHost& host, std::int32_t id, const platform::Rect& rect)
    : KitUnit(host, rt::UnitType::SliderbarEx, id, rect) {}

std::unique_ptr<KitUnit> SliderUnit::cloneAs(std::int32_t id, const platform::Rect& rect) const {
    std::unique_ptr<SliderUnit> clone(new SliderUnit(*this));
    // A clone starts without the source's drag in progress; the rest of its state is copied.
    clone->dragging_ = false;
    clone->rebind(id, rect);
    return clone;
}

UnitEvents SliderUnit::events() const {
    return UnitEvents{kEventMouseEntered, kEventMouseLeft, kEventMouseMoved, std::nullopt};
}

std::uint8_t SliderUnit::alpha() const { return alphaOfStoredOpacity(opacity_); }

void SliderUnit::applySettings(const rt::StoredSettings& settings) {
    KitUnit::applySettings(settings);
    // The position is held within the range, which may come after it.
    if (const auto it = settings.find(kPosition); it != settings.end()) write(kPosition, it->second);
}

platform::Point SliderUnit::local(platform::Point client) const {
    // Unit-local coordinates: the press point less the box's top-left corner.
    return platform::Point{client.x - rect().left, client.y - rect().top};
}

bool SliderUnit::setPosition(std::int64_t position) {
    const std::int32_t held = holdWithin(position, state_.minimum, state_.maximum);
    // An unchanged position returns false, so callers neither redraw nor report it.
    if (held == state_.position) return false;
    state_.position = held;
    lookChanged();
    return true;
}

SliderUnit::PressResult SliderUnit::press(platform::Point client) {
    const SliderGeometry geometry({rect().width, rect().height}, state_.vertical, state_.minimum, state_.maximum);
    const platform::Point point = local(client);
    const double along = geometry.alongOf(point);
    positionAtPress_ = state_.position;
    PressResult result;
    if (geometry.onThumb(point, state_.position)) {
        // Keeps the grab point: a press 3 pixels past the thumb's centre keeps the thumb's centre
        // 3 pixels behind the pointer while dragging.
        dragOffset_ = along - geometry.centreOf(state_.position);
        dragging_ = result.dragging = true;
        return result;
    }
    // Mode -1 jumps and drags, a positive mode pages, and mode 0 or any other negative value does
    // nothing on a track press.
    if (trackPressMode_ == -1) {
        // The thumb's centre jumps to the press and follows the pointer from there.
        result.positionChanged = setPosition(geometry.positionAt(along));
        dragOffset_ = 0;
        dragging_ = result.dragging = true;
    } else if (trackPressMode_ > 0) {
        // A page of that many positions towards the press.
        const bool towardsMaximum = along > geometry.centreOf(state_.position);
        // Widened to 64 bits so that negating and adding cannot overflow; position 40 with mode 10
        // and a press past the thumb gives 50.
        const std::int64_t page = towardsMaximum ? trackPressMode_ : -static_cast<std::int64_t>(trackPressMode_);
        result.positionChanged = setPosition(state_.position + page);
    }
    // Set again after the track press so a change that press already reported is not reported a
    // second time by endDrag.
    positionAtPress_ = state_.position;
    return result;
}

bool SliderUnit::dragTo(platform::Point client) {
    if (!dragging_) return false;
    const SliderGeometry geometry({rect().width, rect().height}, state_.vertical, state_.minimum, state_.maximum);
    const bool changed = setPosition(geometry.positionAt(geometry.alongOf(local(client)) - dragOffset_));
    // With raising off, the change is kept silently here and endDrag reports the whole drag.
    return changed && raiseWhileDragging_;
}

bool SliderUnit::endDrag() {
    if (!dragging_) return false;
    dragging_ = false;
    // Reports only a net change: a drag that ends where it began reports nothing.
    return !raiseWhileDragging_ && state_.position != positionAtPress_;
}

bool SliderUnit::wheel(int wheelSteps) {
    if (wheelSteps == 0) return false;
    // Towards the user (negative steps) moves down the track, one step per message.
    const std::int64_t step = wheelSteps < 0 ? step_ : -static_cast<std::int64_t>(step_);
    return setPosition(state_.position + step);
}

bool SliderUnit::writeOwn(std::int32_t property, const rt::PropertyValue& value) {
    const auto number = intOf(value);
    // Property numbers kPosition to kSecondBandThickness run 8 to 21 without a gap, so this range
    // test claims each of them.
    const bool own = (property >= kPosition && property <= kSecondBandThickness) || property == kVisible ||
                     property == kOpacity || property == kDisabled;
    if (!own) return false;
    // An own property written with a value that is not a number is claimed but leaves the unit as
    // it was.
    if (!number) return true;
    const std::int32_t v = *number;
    switch (property) {
    case kPosition: setPosition(v); break;
    case kMinimum:
    case kMaximum:
        setLookSetting(property == kMinimum ? state_.minimum : state_.maximum, v);
        // The position is held again in the new range; a position of 80 becomes 50 when the
        // maximum is written as 50.
        setPosition(state_.position);
        break;
    case kVertical:
        if (state_.vertical != (v != 0)) {
            state_.vertical = v != 0;
            lookChanged();
        }
        break;
    case kFirstBandStart: setLookSetting(state_.firstBand.start, v); break;
    case kFirstBandLength: setLookSetting(state_.firstBand.length, v); break;
    case kSecondBandStart: setLookSetting(state_.secondBand.start, v); break;
    case kSecondBandLength: setLookSetting(state_.secondBand.length, v); break;
    // Step, track press mode and raise while dragging change only how input behaves, not the look,
    // so no redraw is asked for.
    case kStep: step_ = v; break;
    case kTrackPressMode: trackPressMode_ = v; break;
    case kRaiseWhileDragging: raiseWhileDragging_ = v != 0; break;
    case kTrackThickness: setLookSetting(state_.trackThickness, v); break;
    case kFirstBandThickness: setLookSetting(state_.firstBand.thickness, v); break;
    case kSecondBandThickness: setLookSetting(state_.secondBand.thickness, v); break;
    case kVisible: setVisible(v != 0); break;
    case kOpacity:
        // Compared in stored form, so a write that stores the same opacity does not redraw.
        if (storedOpacity(v) != opacity_) {
            opacity_ = storedOpacity(v);
            requestRedraw();
        }
        break;
    case kDisabled: disabled_ = v != 0; break;
    default: break;
    }
    return true;
}

std::optional<std::int32_t> SliderUnit::readOwn(std::int32_t property) const {
    switch (property) {
    case kPosition: return state_.position;
    case kMinimum: return state_.minimum;
    case kMaximum: return state_.maximum;
    case kVertical: return state_.vertical ? 1 : 0;
    case kFirstBandStart: return state_.firstBand.start;
    case kFirstBandLength: return state_.firstBand.length;
    case kSecondBandStart: return state_.secondBand.start;
    case kSecondBandLength: return state_.secondBand.length;
    case kStep: return step_;
    case kTrackPressMode: return trackPressMode_;
    case kRaiseWhileDragging: return raiseWhileDragging_ ? 1 : 0;
    case kTrackThickness: return state_.trackThickness;
    case kFirstBandThickness: return state_.firstBand.thickness;
    case kSecondBandThickness: return state_.secondBand.thickness;
    case kVisible: return visibleWritten() ? 1 : 0;
    case kOpacity: return opacity_;
    case kDisabled: return disabled_ ? 1 : 0;
    default: return std::nullopt;
    }
}

// Only the box's size reaches paintSlider; it draws from the unit's own origin.
void SliderUnit::paint(cairo_t* cr, int width, int height) const { paintSlider(cr, state_, {width, height}); }

}  // namespace skinkit
