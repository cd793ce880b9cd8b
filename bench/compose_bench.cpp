// Composing the clock's 410 x 150 frame: the skin layer and eight picture boxes (four 60 x 90
// digits, two 30 x 90 colons, two 30 x 50 digits), blended and handed to the window system.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless/headless_platform.h"
#include "runtime/unit_library.h"
#include "skinkit/skinkit.h"
#include "skinkit/unit_numbers.h"
#include "tests/skinkit/test_pictures.h"

namespace {

using namespace skinkit;
using skinkit::testing::Rgba;

constexpr std::int32_t kWindow = 1;
constexpr std::int32_t kSkin = 10;
constexpr std::int32_t kFirstSlot = 20;
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kFaint{255, 255, 255, 60};

class QuietHost final : public rt::LibraryHost, public platform::WindowListener {
public:
    explicit QuietHost(platform::Platform& platform) : platform_(platform) {}
    void raiseEvent(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    platform::Platform& platform() override { return platform_; }
    void closeWindow(std::int32_t) override {}
    void onMouse(const platform::MouseEvent&) override {}
    void onGeometryChanged(const platform::Rect&) override {}
    void onCloseRequested() override {}

private:
    platform::Platform& platform_;
};

struct Slot {
    platform::Rect box;
    int pictureWidth, pictureHeight;
};

// The slots where the clock's layout puts them in a 410 x 150 window.
constexpr Slot kSlots[] = {
    {{35, 30, 60, 90}, 60, 100}, {{90, 30, 60, 90}, 60, 100}, {{145, 30, 30, 90}, 30, 90},
    {{175, 30, 60, 90}, 60, 100}, {{230, 30, 60, 90}, 60, 100}, {{285, 30, 30, 90}, 30, 90},
    {{315, 60, 30, 50}, 30, 50}, {{345, 60, 30, 50}, 30, 50},
};

class ClockFrame {
public:
    // On a desktop at this scale, the frame composed at its device resolution.
    explicit ClockFrame(int scale = 1) : host_(platform_) {
        platform_.setScale(scale);
        kit_->programStarts(host_);
        native_ = platform_.createWindow({100, 100, 410, 150}, host_);
        kit_->windowCreated(kWindow, *native_);
        kit_->createUnit(kWindow, kSkin, rt::UnitType::WindowEx, {0, 0, 60, 60},
                         {{skin::kBackgroundPicture, testing::solidPng(367, 104, {150, 150, 150, 97})},
                          {skin::kControlButtonMaterial,
                           std::vector<rt::Bytes>{testing::solidPng(39, 20, kFaint), testing::solidPng(39, 20, kWhite),
                                                  testing::solidPng(39, 20, kWhite)}},
                          {skin::kShowControlButtons, 1},
                          {skin::kOpacity, 128},
                          {skin::kOuterFrameColour, static_cast<std::int32_t>(0x96808080u)},
                          {skin::kInnerFrameColour, static_cast<std::int32_t>(0x8CFFFFFFu)}});
        for (std::int32_t i = 0; i < 8; ++i) {
            pictures_[i] = testing::splitPng(kSlots[i].pictureWidth, kSlots[i].pictureHeight, kWhite, kFaint);
            kit_->createUnit(kWindow, kFirstSlot + i, rt::UnitType::PictureEx, kSlots[i].box,
                             {{picture_box::kDrawingMode, 1}, {picture_box::kPicture, pictures_[i]},
                              {picture_box::kVisible, 1}, {picture_box::kOpacity, 255}});
        }
        kit_->windowShowing(kWindow);
    }
    ~ClockFrame() { kit_->programEnds(); }

    void composeNow() { kit_->windowShowing(kWindow); }
    // A change of look nothing else: the skin's opacity covers the whole window, a digit's only its box.
    void touchSkin(bool odd) { kit_->writeProperty(kWindow, kSkin, skin::kOpacity, odd ? 128 : 129); }
    void touchSecondsDigit(bool odd) {
        kit_->writeProperty(kWindow, kFirstSlot + 7, picture_box::kOpacity, odd ? 254 : 255);
    }
    void rewritePictures() {
        for (std::int32_t i = 0; i < 8; ++i) kit_->writeProperty(kWindow, kFirstSlot + i, picture_box::kPicture, pictures_[i]);
    }
    void resize(platform::Size size) {
        native_->setRect({100, 100, size.width, size.height});
        kit_->windowResized(kWindow, size);
    }
    int presents() { return static_cast<platform::headless::HeadlessWindow&>(*native_).presentCount(); }

private:
    platform::headless::HeadlessPlatform platform_;
    QuietHost host_;
    std::unique_ptr<rt::UnitLibrary> kit_ = createSkinKit();
    std::unique_ptr<platform::NativeWindow> native_;
    rt::Bytes pictures_[8];
};

// The whole frame composed again, no look drawn anew (the skin layer's opacity changed).
void BM_ComposeFrame(benchmark::State& state) {
    ClockFrame frame;
    bool odd = false;
    for (auto _ : state) {
        frame.touchSkin(odd = !odd);
        frame.composeNow();
    }
    benchmark::DoNotOptimize(frame.presents());
}
BENCHMARK(BM_ComposeFrame);

// The usual tick: only the box of the units digit of the second is composed again.
void BM_ComposeSecondsDigitBox(benchmark::State& state) {
    ClockFrame frame;
    bool odd = false;
    for (auto _ : state) {
        frame.touchSecondsDigit(odd = !odd);
        frame.composeNow();
    }
    benchmark::DoNotOptimize(frame.presents());
}
BENCHMARK(BM_ComposeSecondsDigitBox);

// The same two at 200 %: four times the pixels.
void BM_ComposeFrameAtDoubleScale(benchmark::State& state) {
    ClockFrame frame(2);
    bool odd = false;
    for (auto _ : state) {
        frame.touchSkin(odd = !odd);
        frame.composeNow();
    }
    benchmark::DoNotOptimize(frame.presents());
}
BENCHMARK(BM_ComposeFrameAtDoubleScale);

void BM_ComposeSecondsDigitBoxAtDoubleScale(benchmark::State& state) {
    ClockFrame frame(2);
    bool odd = false;
    for (auto _ : state) {
        frame.touchSecondsDigit(odd = !odd);
        frame.composeNow();
    }
    benchmark::DoNotOptimize(frame.presents());
}
BENCHMARK(BM_ComposeSecondsDigitBoxAtDoubleScale);

// A tick after every digit got a new picture: eight decodes, eight stretched looks, the blend.
void BM_RewriteEightPicturesAndCompose(benchmark::State& state) {
    ClockFrame frame;
    for (auto _ : state) {
        frame.rewritePictures();
        frame.composeNow();
    }
    benchmark::DoNotOptimize(frame.presents());
}
BENCHMARK(BM_RewriteEightPicturesAndCompose);

// A tick during a resize: the skin layer's background and frame are drawn anew.
void BM_ComposeAfterResize(benchmark::State& state) {
    ClockFrame frame;
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        frame.resize({wide ? 411 : 410, 150});
        frame.composeNow();
    }
    benchmark::DoNotOptimize(frame.presents());
}
BENCHMARK(BM_ComposeAfterResize);

}  // namespace
