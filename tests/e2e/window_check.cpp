// A window on the real backend to look at and to script: 410 x 150, translucent grey with a
// fully transparent 40 x 40 hole in the middle. A left drag moves it, a press in the 5-pixel
// band along its edges resizes it (never below 410 x 150). Prints one line per event on
// stdout and ends with status 0 when the window is closed.
//
//   window_check [--solid] [--at LEFT TOP] [--error-box]
//     --solid      opaque blue without a hole: a target to put behind another window
//     --at         place the window here instead of centring it on the primary screen
//     --error-box  show the error box instead, then end with status -1 (255)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gtk/gtk_platform.h"
#include "platform/platform.h"

namespace {

// Both the starting size and the lower size limit; the upper limit comes from the work area, so
// the window can only grow from here.
constexpr platform::Size kMinimum{410, 150};
constexpr int kHole = 40;
// A left press within this many pixels of any edge starts a resize instead of arming a move.
constexpr int kEdgeBand = 5;
// The pointer must travel more than this on either axis before a move begins: a press at x 100
// then a move to 105 starts one, a move to 104 does not.
constexpr int kDragThreshold = 4;

// at is read only when placed is set by --at; otherwise the window is centred.
struct Options {
    bool solid = false;
    bool errorBox = false;
    bool placed = false;
    platform::Point at;
};

// The switch has no default, so the trailing return covers a value outside the listed kinds.
const char* kindName(platform::MouseEvent::Kind kind) {
    using Kind = platform::MouseEvent::Kind;
    switch (kind) {
        case Kind::Move: return "move";
        case Kind::Leave: return "leave";
        case Kind::Press: return "press";
        case Kind::Release: return "release";
        case Kind::DoubleClick: return "double-click";
        case Kind::Wheel: return "wheel";
    }
    return "?";
}

const char* buttonName(platform::MouseButton button) {
    switch (button) {
        case platform::MouseButton::None: return "none";
        case platform::MouseButton::Left: return "left";
        case platform::MouseButton::Middle: return "middle";
        case platform::MouseButton::Right: return "right";
    }
    return "?";
}

// The values go through printf unchanged, so each must match its conversion in format.
void say(const char* format, auto... values) {
    std::printf(format, values...);
    std::printf("\n");
    std::fflush(stdout);  // the scripts read this while we run
}

// Premultiplied ARGB32: translucent grey with a transparent hole, or opaque blue.
std::vector<std::uint32_t> drawFrame(platform::Size size, bool solid) {
    // Row-major, one word per pixel; the cast comes before the multiply so the count is not formed
    // in int.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
    // For the 410 x 150 minimum the hole starts at (185, 55) and covers x 185..224, y 55..94.
    const int holeLeft = (size.width - kHole) / 2;
    const int holeTop = (size.height - kHole) / 2;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const bool inHole = x >= holeLeft && x < holeLeft + kHole && y >= holeTop && y < holeTop + kHole;
            // The top byte is alpha; the grey's channels (0x50) do not exceed its alpha (0x80), as
            // premultiplied pixels require.
            std::uint32_t pixel = solid ? 0xff0000ffu : (inHole ? 0u : 0x80505050u);
            pixels[static_cast<std::size_t>(y) * size.width + x] = pixel;
        }
    }
    return pixels;
}

// Corners are tested first, so a point in two bands gets the diagonal: with width 410, client
// (407, 2) is both east (x >= 405) and north, giving NorthEast.
std::optional<platform::ResizeEdge> edgeAt(platform::Point client, platform::Size size) {
    using Edge = platform::ResizeEdge;
    const bool west = client.x < kEdgeBand;
    const bool east = client.x >= size.width - kEdgeBand;
    const bool north = client.y < kEdgeBand;
    const bool south = client.y >= size.height - kEdgeBand;
    if (north && west) return Edge::NorthWest;
    if (north && east) return Edge::NorthEast;
    if (south && west) return Edge::SouthWest;
    if (south && east) return Edge::SouthEast;
    if (north) return Edge::North;
    if (south) return Edge::South;
    if (west) return Edge::West;
    if (east) return Edge::East;
    return std::nullopt;
}

// Listens to the window it owns and turns left presses into a native resize or, past the drag
// threshold, a native move; pixels_ keeps the last frame alive as a member after present returns.
class CheckWindow final : public platform::WindowListener {
public:
    CheckWindow(platform::Platform& system, const Options& options) : system_(system), solid_(options.solid) {
        const platform::Rect screen = system.primaryMonitor();
        // Centring on a 1920-wide monitor at left 0 gives left (1920 - 410) / 2 = 755.
        const platform::Rect rect = options.placed ? platform::Rect{options.at.x, options.at.y, kMinimum.width,
                                                                    kMinimum.height}
                                                   : platform::Rect{screen.left + (screen.width - kMinimum.width) / 2,
                                                                    screen.top + (screen.height - kMinimum.height) / 2,
                                                                    kMinimum.width, kMinimum.height};
        window_ = system.createWindow(rect, *this);
        const platform::Rect workArea = system.workArea(rect);
        window_->setSizeLimits(kMinimum, {workArea.width, workArea.height});
        // The first frame is handed over before show, sized from the window's own rectangle.
        present();
        window_->show();
        // Reports the rectangle the window holds after showing, which need not be the one asked
        // for.
        const platform::Rect shown = window_->rect();
        say("shown %d %d %d %d", shown.left, shown.top, shown.width, shown.height);
    }

    void onMouse(const platform::MouseEvent& event) override {
        say("mouse %s client %d %d screen %d %d button %s left %d wheel %d", kindName(event.kind), event.client.x,
            event.client.y, event.screen.x, event.screen.y, buttonName(event.button), event.leftHeld ? 1 : 0,
            event.wheelSteps);
        using Kind = platform::MouseEvent::Kind;
        if (event.kind == Kind::Press && event.button == platform::MouseButton::Left) {
            const platform::Rect rect = window_->rect();
            // A press in an edge band starts a resize and returns without arming a move.
            if (const auto edge = edgeAt(event.client, {rect.width, rect.height})) {
                say("begin resize");
                window_->beginResize(*edge);
                return;
            }
            pressedAt_ = event.screen;
            armed_ = true;
        } else if (event.kind == Kind::Move && armed_ && event.leftHeld) {
            if (std::abs(event.screen.x - pressedAt_.x) > kDragThreshold ||
                std::abs(event.screen.y - pressedAt_.y) > kDragThreshold) {
                // Disarmed before beginMove so later moves in the same drag start no second move.
                armed_ = false;
                say("begin move");
                window_->beginMove();
            }
        } else if (event.kind == Kind::Release || !event.leftHeld) {
            armed_ = false;
        }
    }

    void onGeometryChanged(const platform::Rect& rect) override {
        say("geometry %d %d %d %d", rect.left, rect.top, rect.width, rect.height);
        // Only a size change redraws; a pure move just prints, since presented_ holds the size of
        // the last frame.
        if (rect.width != presented_.width || rect.height != presented_.height) {
            present();
        }
    }

    void onCloseRequested() override {
        say("close requested");
        // The window is destroyed from inside its own callback, then the loop is asked to quit so
        // runLoop in main returns.
        window_.reset();
        system_.quitLoop();
    }

private:
    void present() {
        const platform::Rect rect = window_->rect();
        presented_ = {rect.width, rect.height};
        pixels_ = drawFrame(presented_, solid_);
        // Four bytes per pixel gives the row stride; both rectangles cover the whole frame.
        window_->present({presented_.width, presented_.height, presented_.width * 4,
                          reinterpret_cast<const std::uint8_t*>(pixels_.data()),
                          {0, 0, presented_.width, presented_.height},
                          {0, 0, presented_.width, presented_.height}});
    }

    // The platform must outlive this object; main ensures it by scope.
    platform::Platform& system_;
    bool solid_;
    std::unique_ptr<platform::NativeWindow> window_;
    platform::Size presented_;
    std::vector<std::uint32_t> pixels_;
    platform::Point pressedAt_;
    bool armed_ = false;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--solid") {
            options.solid = true;
        } else if (arg == "--error-box") {
            options.errorBox = true;
        } else if (arg == "--at" && i + 2 < argc) {
            options.placed = true;
            options.at = {std::atoi(argv[i + 1]), std::atoi(argv[i + 2])};
            i += 2;
        } else {
            std::fprintf(stderr, "usage: window_check [--solid] [--at LEFT TOP] [--error-box]\n");
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The platform gets argc and argv by address before they are parsed, so parseOptions sees them
    // as the platform leaves them.
    std::unique_ptr<platform::Platform> system = platform::gtk::createGtkPlatform(&argc, &argv);
    Options options;
    if (!parseOptions(argc, argv, options)) {
        return 2;
    }
    const platform::Rect screen = system->primaryMonitor();
    const platform::Point cursor = system->cursorPosition();
    say("screen %d %d", screen.width, screen.height);
    say("cursor %d %d", cursor.x, cursor.y);
    if (options.errorBox) {
        system->showErrorBox("错误", "运行时出错!\r\n\r\n错误代码：4\r\n\r\n错误信息：数组成员引用下标必须大于等于1\r\n");
        say("error box closed");
        // -1 surfaces as exit status 255, which the header's usage notes.
        system->exitProcess(-1);
    }
    {
        CheckWindow window(*system, options);
        system->runLoop();
    }
    say("exit 0");
    return 0;
}
