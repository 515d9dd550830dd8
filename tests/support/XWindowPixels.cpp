/*
 * Talks to the X server straight through Xlib, on the display connection and window id that SDL
 * hands out. Each of the three public functions first checks that SDL runs the window on X11, then
 * looks up by name the Xlib calls it needs, and returns false before sending anything if either
 * step fails. One copies the window's pixels back, and the other two only send a request and
 * return without waiting for its effect.
 */
#include "tests/support/XWindowPixels.h"

#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>

namespace testing_support {
namespace {

// RTLD_NOLOAD loads nothing: it gives a handle only when the library is already in the process,
// otherwise null, which callers turn into false.
void* Xlib() { return dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD); }

}  // namespace

bool ReadXWindow(SDL_Window* window, engine::Image& out) {
    SDL_SysWMinfo info;
    // SDL reads this version to learn which layout of the struct the caller was built with, so it
    // must be set before the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // The Xlib SDL loaded; the test links none of its own.
    void* xlib = Xlib();
    if (!xlib) return false;
    using GetImage = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
    using Sync = int (*)(Display*, Bool);
    using GetAttributes = Status (*)(Display*, Window, XWindowAttributes*);
    const auto getImage = reinterpret_cast<GetImage>(dlsym(xlib, "XGetImage"));
    const auto sync = reinterpret_cast<Sync>(dlsym(xlib, "XSync"));
    const auto attributes = reinterpret_cast<GetAttributes>(dlsym(xlib, "XGetWindowAttributes"));
    if (!getImage || !sync || !attributes) return false;
    Display* display = info.info.x11.display;
    // Every copy sent so far has reached the server.
    sync(display, False);
    XWindowAttributes a;
    if (!attributes(display, info.info.x11.window, &a)) return false;
    XImage* image = getImage(display, info.info.x11.window, 0, 0, static_cast<unsigned>(a.width),
                             static_cast<unsigned>(a.height), ~0ul, ZPixmap);
    // Until here `out` is untouched, so a failed read leaves the caller's image as it was.
    if (!image) return false;
    out.width = a.width;
    out.height = a.height;
    // The fill of 255 supplies the alpha, since the loop writes only the first three bytes of each
    // pixel.
    out.rgba.assign(static_cast<size_t>(a.width) * static_cast<size_t>(a.height) * 4, 255);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const unsigned long p = image->f.get_pixel(image, x, y);
            uint8_t* d =
                &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(a.width) + static_cast<size_t>(x)) * 4];
            // The shifts fit masks of 0xff0000, 0xff00 and 0xff: a pixel 0x336699 then gives the
            // bytes 0x33, 0x66, 0x99.
            d[0] = static_cast<uint8_t>((p & image->red_mask) >> 16);
            d[1] = static_cast<uint8_t>((p & image->green_mask) >> 8);
            d[2] = static_cast<uint8_t>(p & image->blue_mask);
        }
    image->f.destroy_image(image);
    return true;
}

bool AskMaximised(SDL_Window* window, bool maximised) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    void* xlib = Xlib();
    if (!xlib) return false;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using SendEvent = Status (*)(Display*, Window, Bool, long, XEvent*);
    using Flush = int (*)(Display*);
    const auto intern = reinterpret_cast<InternAtom>(dlsym(xlib, "XInternAtom"));
    const auto send = reinterpret_cast<SendEvent>(dlsym(xlib, "XSendEvent"));
    const auto flush = reinterpret_cast<Flush>(dlsym(xlib, "XFlush"));
    if (!intern || !send || !flush) return false;
    Display* display = info.info.x11.display;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = info.info.x11.window;
    e.xclient.message_type = intern(display, "_NET_WM_STATE", False);
    // Format 32 makes the payload five longs, hence data.l below.
    e.xclient.format = 32;
    e.xclient.data.l[0] = maximised ? 1 : 0;  // add or remove
    e.xclient.data.l[1] = static_cast<long>(intern(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    e.xclient.data.l[2] = static_cast<long>(intern(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    e.xclient.data.l[3] = 1;  // from an application
    // The message goes to the root window with the substructure masks because that is where a
    // window manager listens. True therefore means asked, not maximised.
    send(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    flush(display);
    return true;
}

bool ProvokeXError(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    void* xlib = Xlib();
    if (!xlib) return false;
    using MapWindow = int (*)(Display*, Window);
    using Flush = int (*)(Display*);
    const auto map = reinterpret_cast<MapWindow>(dlsym(xlib, "XMapWindow"));
    const auto flush = reinterpret_cast<Flush>(dlsym(xlib, "XFlush"));
    if (!map || !flush) return false;
    // An id of the server's own range that no client was given.
    map(info.info.x11.display, 0x1fffff);
    // Xlib buffers requests, so without the flush the server might not see this one yet. The error
    // comes back later, possibly after this function has returned.
    flush(info.info.x11.display);
    return true;
}

}  // namespace testing_support
