#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/image.h"
#include "prelude/prelude.h"

struct SDL_Window;

namespace funfair::desktop {

/// Puts pictures drawn in memory on an X window, through memory shared with the X server where it offers that, as the
/// software driver itself would have put its frames. Only for a window whose visual keeps red, green and blue in a
/// byte each of a 32-bit pixel, which is what `of` checks.
class XPicture {
public:
    /// Reads a part of the picture (in window pixels, y up) into `into`, bottom row first.
    using Reader = std::function<void(const Rect& part, std::vector<Pixel>& into)>;

    /// None unless SDL shows the window on X, in a visual that this can fill.
    static std::unique_ptr<XPicture> of(SDL_Window* window);
    XPicture(const XPicture&) = delete;
    ~XPicture();

    /// Puts these parts of a picture of this size, or all of it if none are given, on the window. Returns whether the
    /// server took them.
    bool show(glm::ivec2 size, std::span<const Rect> parts, const Reader& read);

private:
    struct Shared;

    XPicture(void* display, unsigned long window, void* visual, int depth);
    /// An image as wide as a picture this wide and a band of rows high, in shared memory if the server takes it.
    void makeImage(int width);
    void freeImage();
    /// Puts a part of the picture on the window a band at a time, its top row on the window's row `top`. Returns
    /// whether it was read whole.
    bool putBands(glm::ivec2 corner, glm::ivec2 extent, int top, const Reader& read);

    void* display_;
    unsigned long window_;
    void* visual_;
    int depth_;
    void* gc_ = nullptr;
    void* image_ = nullptr;
    std::unique_ptr<Shared> shared_;
    /// The image's size, and how many of its rows hold bands that the server may not have read yet.
    glm::ivec2 size_{0, 0};
    int rowsPut_ = 0;
    /// A band of the part being copied.
    std::vector<Pixel> part_;
};

}  // namespace funfair::desktop
