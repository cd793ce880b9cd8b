// What every kit unit shares: its place, its settings by number, the two-step `visible`
// (written now, shown from the next redraw), and its look, drawn once into a cached surface
// and blended into the window's frame with the unit's own alpha at every redraw.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/platform.h"
#include "runtime/unit_types.h"
#include "skinkit/surface_ref.h"

namespace skinkit {

// What a unit may ask of the window that holds it.
class UnitHost {
public:
    // Something that shows in this area (window coordinates) changed: compose it again at
    // the next redraw tick.
    virtual void requestRedraw(const platform::Rect& area) = 0;
    // The skin layer's size settings changed: hand the window system the limits again.
    virtual void sizeSettingsChanged() = 0;

protected:
    ~UnitHost() = default;
};

struct UnitEvents {
    std::int32_t mouseEntered = 0;
    std::int32_t mouseLeft = 0;
    std::int32_t mouseMoved = 0;
    std::optional<std::int32_t> doubleClicked;
};

class KitUnit {
public:
    virtual ~KitUnit() = default;
    KitUnit& operator=(const KitUnit&) = delete;

    rt::UnitType type() const { return type_; }
    std::int32_t id() const { return id_; }
    const platform::Rect& rect() const { return rect_; }
    void setRect(const platform::Rect& rect);

    // Numbers the unit does not act on are kept as written and read back.
    void write(std::int32_t property, const rt::PropertyValue& value);
    // The stored settings a unit is created with, whatever order they come in.
    virtual void applySettings(const rt::StoredSettings& settings);
    std::int32_t read(std::int32_t property) const;

    // A copy with the current settings under a new identifier and place; no input state.
    virtual std::unique_ptr<KitUnit> cloneAs(std::int32_t id, const platform::Rect& rect) const = 0;

    virtual UnitEvents events() const = 0;
    virtual std::uint8_t alpha() const = 0;
    virtual bool disabled() const = 0;

    bool visibleWritten() const { return visibleWritten_; }
    // Whether the unit was drawn, and so can be found under the pointer, at the last redraw.
    bool shown() const { return shown_; }
    // The written `visible` takes effect; done at each redraw (and at creation).
    void latchVisible() { shown_ = visibleWritten_; }

    // Blends the unit's look into a frame of the window's size, drawn in logical pixels onto
    // `scale` device pixels each.
    void drawInto(cairo_t* frame, platform::Size window, int scale);
    // The look as drawInto last cached it, in device pixels (the part of the box inside the
    // window, from the surface's top-left), and a count that changes whenever it is drawn again.
    const SurfaceRef& cachedLook() const { return look_; }
    std::uint64_t lookVersion() const { return lookVersion_; }

protected:
    KitUnit(UnitHost& host, rt::UnitType type, std::int32_t id, const platform::Rect& rect);
    KitUnit(const KitUnit& other) = default;
    void rebind(std::int32_t id, const platform::Rect& rect);

    // False when the number is not one the unit acts on (it is then kept as written).
    virtual bool writeOwn(std::int32_t property, const rt::PropertyValue& value) = 0;
    virtual std::optional<std::int32_t> readOwn(std::int32_t property) const = 0;
    // Draws the unit in its own coordinates, into a box of this size.
    virtual void paint(cairo_t* cr, int width, int height) const = 0;

    void setVisible(bool visible);
    // Stores a setting that changes the unit's look; false when it held that value already.
    bool setLookSetting(std::int32_t& field, std::int32_t value);
    // The look must be drawn again.
    void lookChanged();
    void requestRedraw() { host_->requestRedraw(rect_); }
    UnitHost& host() const { return *host_; }

private:
    UnitHost* host_;
    rt::UnitType type_;
    std::int32_t id_;
    platform::Rect rect_;
    bool visibleWritten_ = true;
    bool shown_ = true;
    std::map<std::int32_t, rt::PropertyValue> kept_;
    // The cached look covers only the part of the box inside the window, so a box far
    // larger than the window costs no more than the window.
    SurfaceRef look_;
    platform::Rect lookRegion_;
    platform::Size lookBox_;
    int lookScale_ = 1;
    bool lookStale_ = true;
    std::uint64_t lookVersion_ = 0;
};

}  // namespace skinkit
