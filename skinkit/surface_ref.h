// A counted reference to a cairo surface. Copies share the surface (cairo's own count), so
// clones of a unit share its decoded picture; a look is never drawn into once it is shared.
#pragma once

#include <cairo.h>

#include <utility>

namespace skinkit {

class SurfaceRef {
public:
    SurfaceRef() = default;
    // Takes over the reference that `surface` carries (as cairo's create functions return it).
    explicit SurfaceRef(cairo_surface_t* surface) : surface_(surface) {}
    SurfaceRef(const SurfaceRef& other) : surface_(other.surface_) {
        if (surface_) cairo_surface_reference(surface_);
    }
    SurfaceRef(SurfaceRef&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}
    SurfaceRef& operator=(SurfaceRef other) noexcept {
        std::swap(surface_, other.surface_);
        return *this;
    }
    ~SurfaceRef() {
        if (surface_) cairo_surface_destroy(surface_);
    }

    cairo_surface_t* get() const { return surface_; }
    explicit operator bool() const { return surface_ != nullptr; }
    int width() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }
    int height() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }

    // A new transparent ARGB32 surface, or an empty reference when cairo cannot make one.
    static SurfaceRef createArgb(int width, int height);

    // Makes `surface` an unshared ARGB32 surface of at least this size. One that is already
    // large enough (and not far too large) is kept, so that a window being resized does not
    // allocate two frames at every redraw; a new one gets room to grow. False when none can
    // be made. Callers draw into, and read from, the top-left width x height only.
    static bool reserve(SurfaceRef& surface, int width, int height);

    // Draws the surface stretched over (0, 0, width, height) of the current user space with
    // a smooth filter; its edges are padded, so a stretched edge stays solid.
    void paintStretched(cairo_t* cr, double width, double height) const;

private:
    cairo_surface_t* surface_ = nullptr;
};

// A drawing context that is destroyed with its scope.
class Painter {
public:
    explicit Painter(const SurfaceRef& target) : cr_(cairo_create(target.get())) {}
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter() { cairo_destroy(cr_); }
    cairo_t* get() const { return cr_; }

private:
    cairo_t* cr_;
};

}  // namespace skinkit
