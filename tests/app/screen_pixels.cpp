/*
 * Opens a connection to an X display for a single reading, fetches a one by one image of its root
 * window and splits the value into channels by the image's own masks.
 */
#include "screen_pixels.h"

#include <memory>

// After everything of ours, whose names its macros would clash with.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace funfair {

std::optional<engine::Pixel> pixelOnDisplay(const std::string& display, int x, int y) {
    const std::unique_ptr<::Display, int (*)(::Display*)> server(XOpenDisplay(display.c_str()), XCloseDisplay);
    if (!server) return {};
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    const std::unique_ptr<XImage, decltype(destroy)> image(
        XGetImage(server.get(), DefaultRootWindow(server.get()), x, y, 1, 1, AllPlanes, ZPixmap), destroy);
    if (!image) return {};
    const unsigned long value = XGetPixel(image.get(), 0, 0);
    const auto channel = [&](unsigned long mask) {
        // Without a set bit the loop below would never end.
        if (mask == 0) return std::uint8_t{0};
        // A mask of 0xff00 gives a shift of 8.
        int shift = 0;
        while (!((mask >> shift) & 1)) ++shift;
        return static_cast<std::uint8_t>((value & mask) >> shift);
    };
    return engine::Pixel{channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask), 255};
}

}  // namespace funfair
