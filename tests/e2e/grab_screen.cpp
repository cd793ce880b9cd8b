// Writes a rectangle of the screen as a binary PPM: what a tight poll needs, without the cost
// of ImageMagick's import, which fetches the whole screen each time.
//
//   grab_screen LEFT TOP WIDTH HEIGHT OUT.ppm     (display from $DISPLAY)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
    int left = 0, top = 0, width = 0, height = 0;
    if (argc != 6 || !parse(argv[1], left) || !parse(argv[2], top) || !parse(argv[3], width) ||
        !parse(argv[4], height) || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: grab_screen LEFT TOP WIDTH HEIGHT OUT.ppm\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "grab_screen: cannot open display\n");
        return 1;
    }
    XImage* image = XGetImage(display, DefaultRootWindow(display), left, top, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        std::fprintf(stderr, "grab_screen: the rectangle is not on the screen\n");
        XCloseDisplay(display);
        return 1;
    }
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            rgb.push_back(static_cast<unsigned char>(channel(pixel, image->red_mask)));
            rgb.push_back(static_cast<unsigned char>(channel(pixel, image->green_mask)));
            rgb.push_back(static_cast<unsigned char>(channel(pixel, image->blue_mask)));
        }
    }
    XDestroyImage(image);
    XCloseDisplay(display);

    FILE* out = std::fopen(argv[5], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "grab_screen: cannot write %s\n", argv[5]);
        return 1;
    }
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    const bool written = std::fwrite(rgb.data(), 1, rgb.size(), out) == rgb.size();
    return std::fclose(out) == 0 && written ? 0 : 1;
}
