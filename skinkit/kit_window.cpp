#include "skinkit/kit_window.h"

#include <algorithm>

#include "skinkit/picture_unit.h"
#include "skinkit/skin_layer.h"
#include "skinkit/slider_unit.h"

namespace skinkit {

KitWindow::KitWindow(rt::LibraryHost& host, std::int32_t id, platform::NativeWindow& native)
    : host_(host),
      platform_(host.platform()),
      id_(id),
      native_(native) {}

KitWindow::~KitWindow() { stopTimer(); }

void KitWindow::close() {
    stopTimer();
    closed_ = true;
    units_.clear();
    frame_ = SurfaceRef();
    hovered_.reset();
    focus_.reset();
    dragging_.reset();
    buttonPress_.reset();
}

KitUnit* KitWindow::unit(std::int32_t id) const {
    for (const auto& u : units_) {
        if (u->id() == id) return u.get();
    }
    return nullptr;
}

SkinLayer* KitWindow::skinLayer(std::int32_t id) const {
    KitUnit* u = unit(id);
    return u && u->type() == rt::UnitType::WindowEx ? static_cast<SkinLayer*>(u) : nullptr;
}

SkinLayer* KitWindow::rootSkin() const {
    for (const auto& u : units_) {
        if (u->type() == rt::UnitType::WindowEx) return static_cast<SkinLayer*>(u.get());
    }
    return nullptr;
}

SliderUnit* KitWindow::slider(std::int32_t id) const {
    KitUnit* u = unit(id);
    return u && u->type() == rt::UnitType::SliderbarEx ? static_cast<SliderUnit*>(u) : nullptr;
}

platform::Size KitWindow::windowSize() const {
    if (closed_) return {};
    const platform::Rect r = native_.rect();
    return {r.width, r.height};
}

int KitWindow::windowScale() const { return closed_ ? 1 : std::max(1, native_.scale()); }

std::optional<std::int32_t> KitWindow::unitAt(platform::Point client) const {
    const platform::Size size = windowSize();
    if (client.x < 0 || client.y < 0 || client.x >= size.width || client.y >= size.height) return std::nullopt;
    const auto x = static_cast<std::int64_t>(client.x);
    const auto y = static_cast<std::int64_t>(client.y);
    for (auto it = units_.rbegin(); it != units_.rend(); ++it) {
        const KitUnit& u = **it;
        if (!u.shown() || u.type() == rt::UnitType::WindowEx) continue;
        const platform::Rect& r = u.rect();
        if (r.left < x && x < static_cast<std::int64_t>(r.left) + r.width && r.top < y &&
            y < static_cast<std::int64_t>(r.top) + r.height) {
            return u.id();
        }
    }
    for (auto it = units_.rbegin(); it != units_.rend(); ++it) {
        if ((*it)->shown() && (*it)->type() == rt::UnitType::WindowEx) return (*it)->id();
    }
    return std::nullopt;
}

std::optional<SizeLimits> KitWindow::applySizeLimits() {
    const SkinLayer* skin = rootSkin();
    if (!skin) return std::nullopt;
    // Where the window is, at the size it had before any request under way: a request for a
    // huge size must not move the window onto the monitor that the huge size would cover.
    const platform::Rect r = native_.rect();
    const platform::Size before = skin->windowSize();
    const platform::Rect area = platform_.workArea({r.left, r.top, before.width, before.height});
    const SizeLimits limits = skin->sizeLimitsIn({area.width, area.height});
    native_.setSizeLimits(limits.minimum, limits.maximum);
    return limits;
}

platform::Size KitWindow::holdWithinLimits(platform::Size size) {
    // Asked again each time: the window may be on another monitor by now.
    const std::optional<SizeLimits> limits = applySizeLimits();
    if (!limits) return size;
    const platform::Size allowed = withinLimits(size, *limits);
    if (allowed != size) {
        // Hints bind only a window manager that keeps them; another client or none at all can
        // ask for any size: 100 x 50 would crop the digits, and a frame of 16384 x 16384 would
        // take a gigabyte.
        const platform::Rect r = native_.rect();
        native_.setRect({r.left, r.top, allowed.width, allowed.height});
    }
    return allowed;
}

void KitWindow::resize(platform::Size size) {
    if (closed_) return;
    size = holdWithinLimits(size);
    if (SkinLayer* skin = rootSkin()) {
        if (skin->windowSize() == size) return;  // held back to the size it had
        skin->setWindowSize(size);
    }
    requestRedraw({0, 0, size.width, size.height});
}

void KitWindow::createUnit(std::int32_t id, rt::UnitType type, const platform::Rect& rect,
                           const rt::StoredSettings& settings) {
    if (closed_ || unit(id)) return;
    // A window has one skin layer, its root; the kit finds it by type.
    if (type == rt::UnitType::WindowEx) {
        for (const auto& u : units_) {
            if (u->type() == rt::UnitType::WindowEx) return;
        }
    }
    std::unique_ptr<KitUnit> created;
    switch (type) {
    case rt::UnitType::PictureEx: created = std::make_unique<PictureUnit>(*this, id, rect); break;
    case rt::UnitType::SliderbarEx: created = std::make_unique<SliderUnit>(*this, id, rect); break;
    case rt::UnitType::WindowEx: created = std::make_unique<SkinLayer>(*this, id, windowSize()); break;
    default: return;
    }
    created->applySettings(settings);
    // Stored settings are the unit's start, not writes: they show from the start.
    created->latchVisible();
    const platform::Rect area = created->rect();
    units_.push_back(std::move(created));
    if (type == rt::UnitType::WindowEx) applySizeLimits();  // its settings were read before it was listed
    requestRedraw(area);
}

bool KitWindow::cloneUnit(std::int32_t source, std::int32_t clone, const platform::Rect& rect) {
    if (closed_ || unit(clone)) return false;
    const KitUnit* original = unit(source);
    if (!original) return false;
    auto copy = original->cloneAs(clone, rect);
    if (!copy) return false;
    const platform::Rect area = copy->rect();
    units_.push_back(std::move(copy));
    requestRedraw(area);
    return true;
}

void KitWindow::moveUnit(std::int32_t id, const platform::Rect& rect) {
    KitUnit* u = unit(id);
    // The skin layer always covers the window, whatever rectangle it is given.
    if (u && u->type() != rt::UnitType::WindowEx) u->setRect(rect);
}

void KitWindow::writeProperty(std::int32_t id, std::int32_t property, const rt::PropertyValue& value) {
    if (property < rt::kFirstTypeProperty) return;
    if (KitUnit* u = unit(id)) u->write(property, value);
}

std::int32_t KitWindow::readProperty(std::int32_t id, std::int32_t property) const {
    const KitUnit* u = unit(id);
    return u ? u->read(property) : 0;
}

}  // namespace skinkit
