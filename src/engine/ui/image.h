#pragma once

#include <optional>

#include "engine/core/colour.h"
#include "engine/render/texture.h"
#include "engine/ui/box.h"

namespace engine::ui {

/// What is drawn in a box: an Image or a Label. Disable it to hide it and keep its children.
class Graphic : public Element {
public:
    /// Its alpha fades the outline and the shadow too.
    Colour colour;
};

/// As a radius: as round as the box allows, which makes a pill or a disc.
inline constexpr float kRound = 1e6f;

/// The finish of an image's rectangle. Lengths are in the units of its box.
struct Shape {
    float radius = 0;
    /// Darkens the colour towards the bottom and lightens it towards the top, by this much (0..1).
    float shading = 0;
    /// Makes a gradient from the image's colour at the top to this one.
    std::optional<Colour> bottomColour;
    /// The height of a darker edge along the bottom, inside the box, which makes it look thick.
    float lip = 0;
    /// Inside the box. With a clear colour, only this ring is drawn.
    float outline = 0;
    Colour outlineColour = colours::black;
    /// How far below the box a soft shadow falls.
    float shadow = 0;
    /// A thin dark line around what is opaque in a picture, tinted by the outline's colour.
    float contour = 0;
};

/// Where a partly filled image starts from. The round ones start at twelve o'clock.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// How a picture meets a box of another shape.
enum class Scaling {
    /// All of it shows, undistorted.
    Contain,
    /// It covers the box, undistorted and cropped.
    Cover,
    Stretch,
};

/// A coloured shape, or a picture tinted by the colour and cut to the shape.
class Image final : public Graphic {
public:
    Sprite sprite;
    Scaling scaling = Scaling::Contain;
    Shape shape;
    Fill fill = Fill::FromLeft;
    /// How much of it shows, 0..1. A rounded shape without a picture keeps its round ends in a bar fill.
    float fillAmount = 1;

    /// Gives the box the sprite's size in pixels.
    void setNativeSize();
};

}  // namespace engine::ui
