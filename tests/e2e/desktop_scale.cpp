// Plays the desktop's settings daemon for one setting, the window scale that GNOME, Cinnamon
// and MATE hand to GTK programs through XSETTINGS: it takes over the settings selection with
// Gdk/WindowScalingFactor set to SCALE, and keeps it until another owner takes it (then it
// ends with status 0) or it is stopped. Starting a second one with another scale is how a
// script changes the desktop's scale while programs run.
//
//   desktop_scale SCALE     (display from $DISPLAY; prints "owner" once it owns the selection)
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void put32(std::vector<unsigned char>& out, std::uint32_t value) {
    unsigned char bytes[4];
    std::memcpy(bytes, &value, 4);  // in the machine's order, which the first byte names
    out.insert(out.end(), bytes, bytes + 4);
}

// The settings property: one integer setting.
std::vector<unsigned char> settings(std::int32_t scale) {
    const std::string name = "Gdk/WindowScalingFactor";
    std::vector<unsigned char> out;
    const std::uint16_t one = 1;
    unsigned char first = 0;
    std::memcpy(&first, &one, 1);
    out.push_back(first == 1 ? LSBFirst : MSBFirst);
    out.insert(out.end(), 3, 0);
    put32(out, 0);  // serial
    put32(out, 1);  // settings
    out.push_back(0);  // an integer
    out.push_back(0);
    const auto length = static_cast<std::uint16_t>(name.size());
    unsigned char lengthBytes[2];
    std::memcpy(lengthBytes, &length, 2);
    out.insert(out.end(), lengthBytes, lengthBytes + 2);
    out.insert(out.end(), name.begin(), name.end());
    out.insert(out.end(), (4 - name.size() % 4) % 4, 0);
    put32(out, 0);  // last change
    put32(out, static_cast<std::uint32_t>(scale));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const int scale = argc == 2 ? std::atoi(argv[1]) : 0;
    if (scale < 1) {
        std::fprintf(stderr, "usage: desktop_scale SCALE\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "desktop_scale: no display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const Atom selection = XInternAtom(display, ("_XSETTINGS_S" + std::to_string(screen)).c_str(), False);
    const Atom property = XInternAtom(display, "_XSETTINGS_SETTINGS", False);
    const Atom manager = XInternAtom(display, "MANAGER", False);

    const Window owner = XCreateSimpleWindow(display, root, -10, -10, 1, 1, 0, 0, 0);
    XSelectInput(display, owner, PropertyChangeMask);
    const std::vector<unsigned char> data = settings(scale);
    XChangeProperty(display, owner, property, property, 8, PropModeReplace, data.data(), static_cast<int>(data.size()));
    // A server timestamp for the selection, from the property change just made.
    XEvent event;
    XWindowEvent(display, owner, PropertyChangeMask, &event);
    const Time now = event.xproperty.time;
    XSetSelectionOwner(display, selection, owner, now);
    if (XGetSelectionOwner(display, selection) != owner) {
        std::fprintf(stderr, "desktop_scale: could not take the settings selection\n");
        return 1;
    }
    XEvent announce{};
    announce.xclient.type = ClientMessage;
    announce.xclient.window = root;
    announce.xclient.message_type = manager;
    announce.xclient.format = 32;
    announce.xclient.data.l[0] = static_cast<long>(now);
    announce.xclient.data.l[1] = static_cast<long>(selection);
    announce.xclient.data.l[2] = static_cast<long>(owner);
    XSendEvent(display, root, False, StructureNotifyMask, &announce);
    XFlush(display);
    std::printf("owner\n");
    std::fflush(stdout);

    for (;;) {
        XNextEvent(display, &event);
        if (event.type == SelectionClear && event.xselectionclear.selection == selection) break;
    }
    XCloseDisplay(display);
    return 0;
}
