#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"

namespace engine {

/// What a frame cost, shadows and interface included. Portraits, being drawn only once, are left out.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

struct Shot {
    Image image;
    DrawStats stats;
};

/// Draws the world with one OpenGL ES 3.0 context, which must be current whenever it is made, used or destroyed.
/// The window needs neither a depth buffer nor multisampling.
class Renderer : public Tracked {
public:
    /// Finds a GL function by name, as SDL_GL_GetProcAddress does.
    using FunctionFinder = void* (*)(const char* name);

    /// Throws if the context lacks something.
    explicit Renderer(FunctionFinder find);
    ~Renderer() override;

    /// What shows beside the virtual screen in a window of another shape, and on it where nothing is drawn.
    Colour blank = colours::black;

    /// Low on a software driver.
    Tier suggestedTier() const;

    /// Where the virtual screen lies in a window of this size, in whole pixels, y up.
    static Rect letterbox(int windowWidth, int windowHeight);

    /// Draws to the window's back buffer, with bars around the virtual screen.
    DrawStats drawToWindow(int windowWidth, int windowHeight, Tier tier);
    /// The same, unless the picture would be the one that the window shows since the last call, in which case it
    /// draws nothing and returns nothing: a still screen costs no drawing. A window whose back buffer `keepsFrames`,
    /// being put on the screen without a swap, is drawn only where the frame changed, which `windowParts` gives.
    std::optional<DrawStats> redrawWindow(int windowWidth, int windowHeight, Tier tier, bool keepsFrames = false);
    /// Where the last frame that redrawWindow drew differs from the one before it, in window pixels, y up: none for
    /// everywhere.
    std::span<const Rect> windowParts() const;
    /// Makes the next redraw draw, for a window whose pixels were lost.
    void forgetWindow();
    /// For a window that is shown by copying pictures to it, as a window is without a GPU: draws the frame as
    /// redrawWindow does, to a picture of the window's size that keeps it, so that each frame is drawn only where it
    /// changed, as `windowParts` then says. The context needs no window of its own.
    std::optional<DrawStats> redrawWindowInMemory(int windowWidth, int windowHeight, Tier tier);
    /// A part of that picture, in window pixels, y up, bottom row first; none if there is no picture.
    void readWindow(const Rect& part, std::vector<Pixel>& into) const;
    /// As redrawWindow does, but to memory, as drawOffscreen and drawToImage do.
    std::optional<DrawStats> redrawOffscreen(int width, int height, Tier tier);
    std::optional<Shot> redrawToImage(int width, int height, Tier tier);
    /// Draws to memory and waits until that is done, for measuring.
    DrawStats drawOffscreen(int width, int height, Tier tier);
    Shot drawToImage(int width, int height, Tier tier);
    /// Paints a portrait now, at its own size, for a tool that keeps the picture: opaque, so that its file need not
    /// hold a transparent ground.
    Image paintPortrait(const Texture& portrait);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// For main, before anything else: sets how the C library holds memory in a program that draws with this renderer,
/// which gives back what is left free itself.
void holdMemoryForDrawing();

/// The world's renderer for when there is no display. Its context is made at the first call, before which no GL
/// library is even loaded, and is current when this returns. Throws if there is no driver.
Renderer& headlessRenderer();

/// A picture of the whole screen, by the renderer that draws to the window or, where there is none, with no display.
Shot takeShot(int width, int height, Tier tier = Tier::High);

}  // namespace engine
