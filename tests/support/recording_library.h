// Wraps a unit library and keeps a log of every property write that reaches it, so tests can
// assert which pictures were written and in which order, while the real kit does the work.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/unit_library.h"

namespace testing_support {

struct PropertyWrite {
    std::int32_t window;
    std::int32_t unit;
    std::int32_t property;
    rt::PropertyValue value;
};

class RecordingLibrary final : public rt::UnitLibrary {
public:
    explicit RecordingLibrary(std::unique_ptr<rt::UnitLibrary> inner) : inner_(std::move(inner)) {}

    std::vector<PropertyWrite> writes;
    int clonesMade = 0;
    bool failClones = false;  // the library cannot make units: every clone fails
    std::vector<std::pair<std::int32_t, platform::Rect>> moves;  // unit moves that reached the library
    rt::LibraryHost* host = nullptr;
    std::function<void()> duringCreateUnit;  // runs as each unit of a loading window is made

    bool ownsType(rt::UnitType type) const override { return inner_->ownsType(type); }
    void programStarts(rt::LibraryHost& libraryHost) override {
        host = &libraryHost;
        inner_->programStarts(libraryHost);
    }
    void programEnds() override {
        host = nullptr;
        inner_->programEnds();
    }
    void windowCreated(std::int32_t w, platform::NativeWindow& n) override { inner_->windowCreated(w, n); }
    void windowDestroyed(std::int32_t w) override { inner_->windowDestroyed(w); }
    void windowShowing(std::int32_t w) override { inner_->windowShowing(w); }
    void windowResized(std::int32_t w, platform::Size s) override { inner_->windowResized(w, s); }
    void windowScaleChanged(std::int32_t w) override { inner_->windowScaleChanged(w); }
    void createUnit(std::int32_t w, std::int32_t u, rt::UnitType t, const platform::Rect& r,
                    const rt::StoredSettings& s) override {
        inner_->createUnit(w, u, t, r, s);
        if (duringCreateUnit) duringCreateUnit();
    }
    bool cloneUnit(std::int32_t w, std::int32_t source, std::int32_t clone, const platform::Rect& r) override {
        if (failClones) return false;
        ++clonesMade;
        return inner_->cloneUnit(w, source, clone, r);
    }
    void unitMoved(std::int32_t w, std::int32_t u, const platform::Rect& r) override {
        moves.emplace_back(u, r);
        inner_->unitMoved(w, u, r);
    }
    void writeProperty(std::int32_t w, std::int32_t u, std::int32_t p, const rt::PropertyValue& v) override {
        writes.push_back(PropertyWrite{w, u, p, v});
        inner_->writeProperty(w, u, p, v);
    }
    std::int32_t readProperty(std::int32_t w, std::int32_t u, std::int32_t p) override {
        return inner_->readProperty(w, u, p);
    }
    rt::PressOutcome mouse(std::int32_t w, const platform::MouseEvent& e) override { return inner_->mouse(w, e); }

private:
    std::unique_ptr<rt::UnitLibrary> inner_;
};

}  // namespace testing_support
