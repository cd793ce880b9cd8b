// Writes a rectangle of the screen as a binary PPM: what a tight poll needs, without the cost
// of ImageMagick's import, which fetches the whole screen each time.
//
//   grab_screen LEFT TOP WIDTH HEIGHT OUT.ppm              (display from $DISPLAY)
//   grab_screen LEFT TOP WIDTH HEIGHT PREFIX COUNT PERIOD_MS
//
// The second form takes COUNT shots PERIOD_MS apart, to PREFIX0.ppm, PREFIX1.ppm, ..., and
// prints when each was taken (milliseconds after the first), one a line. The shots keep to a
// schedule on the monotonic clock and are written only after the last, so that neither a slow
// disk nor a busy machine makes the period drift to that of something it samples.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

bool parse(const char* text, int& value) {
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < -100000 || parsed > 100000) return false;
    value = static_cast<int>(parsed);
    return true;
}

// The channel's top 8 bits under a TrueColor mask.
unsigned channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    int bits = 0;
    while (((mask >> (shift + bits)) & 1) != 0) ++bits;
    const unsigned long value = (pixel & mask) >> shift;
    return static_cast<unsigned>(bits >= 8 ? value >> (bits - 8) : value * 255 / ((1ul << bits) - 1));
}

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The rectangle as RGB bytes; empty when it is not on the screen.
std::vector<unsigned char> grab(Display* display, const Rect& r) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), r.left, r.top, static_cast<unsigned>(r.width),
                              static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
    if (image == nullptr) return {};
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 3);
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            rgb.push_back(static_cast<unsigned char>(channel(pixel, image->red_mask)));
            rgb.push_back(static_cast<unsigned char>(channel(pixel, image->green_mask)));
            rgb.push_back(static_cast<unsigned char>(channel(pixel, image->blue_mask)));
        }
    }
    XDestroyImage(image);
    return rgb;
}

bool writePpm(const std::string& path, const Rect& r, const std::vector<unsigned char>& rgb) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "grab_screen: cannot write %s\n", path.c_str());
        return false;
    }
    std::fprintf(out, "P6\n%d %d\n255\n", r.width, r.height);
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), out) == rgb.size();
    return std::fclose(out) == 0 && written;
}

int usage() {
    std::fprintf(stderr,
                 "usage: grab_screen LEFT TOP WIDTH HEIGHT OUT.ppm\n"
                 "       grab_screen LEFT TOP WIDTH HEIGHT PREFIX COUNT PERIOD_MS\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Rect rect;
    int count = 1, periodMs = 0;
    if ((argc != 6 && argc != 8) || !parse(argv[1], rect.left) || !parse(argv[2], rect.top) ||
        !parse(argv[3], rect.width) || !parse(argv[4], rect.height) || rect.width <= 0 || rect.height <= 0) {
        return usage();
    }
    const bool burst = argc == 8;
    if (burst && (!parse(argv[6], count) || !parse(argv[7], periodMs) || count < 1 || count > 1000 || periodMs < 0)) {
        return usage();
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "grab_screen: cannot open display\n");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point first = Clock::now();
    std::vector<std::vector<unsigned char>> shots;
    std::vector<long> takenMs;
    for (int i = 0; i < count; ++i) {
        // Each shot aims at its own time from the first, so one late shot does not delay the rest.
        std::this_thread::sleep_until(first + std::chrono::milliseconds(static_cast<long>(i) * periodMs));
        const Clock::time_point taken = Clock::now();
        shots.push_back(grab(display, rect));
        if (shots.back().empty()) {
            std::fprintf(stderr, "grab_screen: the rectangle is not on the screen\n");
            XCloseDisplay(display);
            return 1;
        }
        const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(taken - first);
        takenMs.push_back(static_cast<long>(since.count()));
    }
    XCloseDisplay(display);

    if (!burst) return writePpm(argv[5], rect, shots[0]) ? 0 : 1;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        if (!writePpm(std::string(argv[5]) + std::to_string(i) + ".ppm", rect, shots[i])) return 1;
        std::printf("%ld\n", takenMs[i]);
    }
    return 0;
}
