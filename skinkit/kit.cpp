// The skin kit as the runtime sees it: a registry of windows, each a KitWindow that holds
// its units, composes them and runs their mouse model. Start reading at SkinKit::mouse and
// KitWindow (kit_window.h); units are in kit_unit.h and its three kinds beside it.
#include <map>
#include <memory>

#include "skinkit/kit_window.h"
#include "skinkit/skinkit.h"

namespace skinkit {

namespace {

class SkinKit final : public rt::UnitLibrary {
public:
    ~SkinKit() override { programEnds(); }

    bool ownsType(rt::UnitType type) const override {
        return type == rt::UnitType::PictureEx || type == rt::UnitType::SliderbarEx ||
               type == rt::UnitType::WindowEx;
    }

    void programStarts(rt::LibraryHost& host) override { host_ = &host; }

    void programEnds() override {
        auto windows = std::move(windows_);
        windows_.clear();
        for (auto& [id, window] : windows) window->close();
        host_ = nullptr;
    }

    void windowCreated(std::int32_t window, platform::NativeWindow& native) override {
        if (!host_) return;
        windowDestroyed(window);
        windows_[window] = std::make_shared<KitWindow>(*host_, window, native);
    }

    void windowDestroyed(std::int32_t window) override {
        const auto it = windows_.find(window);
        if (it == windows_.end()) return;
        const auto closing = std::move(it->second);
        windows_.erase(it);
        closing->close();
    }

    void windowShowing(std::int32_t window) override {
        if (const auto w = find(window)) w->redrawNow();
    }

    void windowResized(std::int32_t window, platform::Size size) override {
        if (const auto w = find(window)) w->resize(size);
    }

    void windowScaleChanged(std::int32_t window) override {
        if (const auto w = find(window)) w->rescale();
    }

    void createUnit(std::int32_t window, std::int32_t unit, rt::UnitType type, const platform::Rect& rect,
                    const rt::StoredSettings& settings) override {
        if (const auto w = find(window)) w->createUnit(unit, type, rect, settings);
    }

    bool cloneUnit(std::int32_t window, std::int32_t source, std::int32_t clone, const platform::Rect& rect) override {
        const auto w = find(window);
        return w && w->cloneUnit(source, clone, rect);
    }

    void unitMoved(std::int32_t window, std::int32_t unit, const platform::Rect& rect) override {
        if (const auto w = find(window)) w->moveUnit(unit, rect);
    }

    void writeProperty(std::int32_t window, std::int32_t unit, std::int32_t property,
                       const rt::PropertyValue& value) override {
        if (const auto w = find(window)) w->writeProperty(unit, property, value);
    }

    std::int32_t readProperty(std::int32_t window, std::int32_t unit, std::int32_t property) override {
        const auto w = find(window);
        return w ? w->readProperty(unit, property) : 0;
    }

    rt::PressOutcome mouse(std::int32_t window, const platform::MouseEvent& event) override {
        // The copy keeps the window's state alive while its handlers run, even if one of them
        // closes the window or ends the program.
        const auto w = find(window);
        return w ? w->mouse(event) : rt::PressOutcome::NotHandled;
    }

private:
    std::shared_ptr<KitWindow> find(std::int32_t window) const {
        const auto it = windows_.find(window);
        return it == windows_.end() ? nullptr : it->second;
    }

    rt::LibraryHost* host_ = nullptr;
    std::map<std::int32_t, std::shared_ptr<KitWindow>> windows_;
};

}  // namespace

std::unique_ptr<rt::UnitLibrary> createSkinKit() { return std::make_unique<SkinKit>(); }

}  // namespace skinkit
