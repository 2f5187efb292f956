#include <array>
#include <cmath>

#include "engine/ui/build.h"
#include "games/stealth/houseescape/content/house_map.h"
#include "games/stealth/houseescape/content/parts.h"
#include "kit/mesh/model.h"
#include "kit/places/prop.h"
#include "kit/places/props.h"
#include "kit/widgets/hud.h"
#include "kit/widgets/motion.h"

namespace funfair::houseescape {
namespace {

namespace props = kit::props;

constexpr float kWardrobeScale = 1.25f;
/// How much of their colour the wardrobes show in the dark: enough to stand out from the walls round them across a
/// room, not so much that they look lit from inside.
constexpr float kWardrobeGlow = 0.25f;

/// The house's own pieces, beside the kit's: each stands on its origin with its front towards +z, and what hangs on a
/// wall has its back at z = 0, as the kit's picture does.

/// A round clock, its face cream in a coloured rim, its hands at ten past ten.
void describeClock(kit::Model& m, Colour colour) {
    m.cylinder(0.42f, 0.1f, colour, 0.04f).turned(90, 0, 0).at(0, 0.42f, 0);
    m.disc(Vec2(0.35f), palette::cream).at(0, 0.42f, 0.105f);
    for (int hour = 0; hour < 12; hour += 3) {
        const float angle = glm::radians(30.0f * static_cast<float>(hour));
        m.ball(0.035f, palette::ink).at(0.28f * std::sin(angle), 0.42f + 0.28f * std::cos(angle), 0.11f);
    }
    m.block({0.04f, 0.2f, 0.02f}, palette::ink, 0).turned(0, 0, 60).at(0, 0.42f, 0.115f);
    m.block({0.03f, 0.27f, 0.02f}, palette::ink, 0).turned(0, 0, -60).at(0, 0.42f, 0.12f);
    m.ball(0.04f, colour).at(0, 0.42f, 0.13f);
}

/// A board on two brackets with jars, a pile of books and a small plant on it, to break a long bare wall.
void describeShelf(kit::Model& m, Colour colour) {
    m.block({1.4f, 0.06f, 0.3f}, colour, 0.02f).at(0, 0, 0.15f);
    m.block({0.05f, 0.22f, 0.2f}, colour.mixed(palette::ink, 0.3f), 0).at(0.5f, -0.22f, 0.1f).mirrored();
    const std::array jars{palette::coral, palette::sun, palette::sky};
    for (int i = 0; i < 3; ++i) {
        const float x = -0.55f + 0.17f * static_cast<float>(i);
        m.cylinder(0.07f, 0.2f - 0.03f * static_cast<float>(i), jars[i].lighter(0.3f), 0.02f).at(x, 0.06f, 0.15f);
        m.cylinder(0.075f, 0.03f, jars[i], 0.01f).at(x, 0.26f - 0.03f * static_cast<float>(i), 0.15f);
    }
    const std::array books{palette::violet, palette::leaf, palette::orange};
    for (int i = 0; i < 3; ++i) {
        m.block({0.32f - 0.03f * static_cast<float>(i), 0.06f, 0.22f}, books[i], 0.01f)
            .at(0.05f, 0.06f + 0.06f * static_cast<float>(i), 0.15f);
    }
    m.cylinder(0.08f, 0.13f, palette::orange.mixed(palette::wood, 0.4f), 0.02f).at(0.45f, 0.06f, 0.15f);
    m.ball(Vec3(0.14f, 0.12f, 0.14f), palette::leaf).at(0.45f, 0.27f, 0.15f);
}

/// A cupboard under a worktop with a sink let into it and a tap over it: the kitchen's, as plain as the kit's drawers.
void describeSink(kit::Model& m, Colour colour) {
    m.block({1.8f, 1.3f, 0.9f}, palette::cream).at(0, 0.12f, 0);
    m.block({1.95f, 0.1f, 1}, palette::wood).at(0, 1.4f, 0);
    m.block({0.82f, 1.05f, 0.08f}, colour, 0.03f).at(0.44f, 0.25f, 0.45f).mirrored();
    m.ball(0.06f, palette::sun).at(0.12f, 0.85f, 0.52f).mirrored();
    // The basin, a grey well in the worktop, and the tap that bends over it.
    const Colour steel = Colour::hex(0xc5ccd8);
    m.block({0.9f, 0.04f, 0.6f}, steel, 0.02f).at(0, 1.5f, 0.05f);
    m.block({0.76f, 0.02f, 0.46f}, steel.mixed(palette::ink, 0.45f), 0).at(0, 1.53f, 0.05f);
    m.tube({{0, 1.5f, -0.35f}, {0, 1.95f, -0.3f}, {0, 2.0f, -0.12f}, {0, 1.85f, -0.02f}}, {0.04f}, steel);
    m.ball(0.05f, palette::coral).at(-0.14f, 1.56f, -0.35f);
    m.ball(0.05f, palette::sky).at(0.14f, 1.56f, -0.35f);
}

/// The hood over the cooker, in the kitchen's cream, with a lit strip under it.
void describeHood(kit::Model& m, Colour colour) {
    m.cone(0.62f, 0.4f, colour, 0.24f).scaled(1.1f, 1, 0.7f).at(0, 0, 0.45f);
    m.block({0.44f, 0.7f, 0.3f}, colour, 0.03f).at(0, 0.38f, 0.22f);
    m.block({0.8f, 0.04f, 0.3f}, palette::sun.lighter(0.4f), 0.01f).at(0, -0.02f, 0.5f).glowing();
}

/// A cat curled up asleep in a round basket: soft and toy-like, in no way a danger, so that the house is a home. Grey,
/// far from the stalker's orange, so that it is never taken for it.
void describeCatBasket(kit::Model& m, Colour colour) {
    const Colour wicker = Colour::hex(0xc9925a);
    m.lathe({{0.48f, 0}, {0.56f, 0.22f}, {0.58f, 0.3f}}, wicker);
    m.torus(0.56f, 0.05f, wicker.lighter(0.2f)).at(0, 0.3f, 0);
    m.cylinder(0.5f, 0.16f, palette::pink.lighter(0.4f), 0.06f).at(0, 0.05f, 0);
    // Curled round on the cushion, its head on its paws and its tail wrapped to its nose, high enough over the rim to
    // be seen from across the room.
    m.ball(Vec3(0.36f, 0.22f, 0.3f), colour).at(-0.05f, 0.36f, -0.02f);
    m.ball(Vec3(0.19f, 0.17f, 0.18f), colour).at(0.28f, 0.44f, 0.16f);
    for (const float side : {-1.0f, 1.0f}) {
        m.cone(0.07f, 0.13f, colour).turned(side * -18, 0, 0).at(0.28f, 0.57f, 0.16f + side * 0.09f);
    }
    m.ball(Vec3(0.07f, 0.06f, 0.09f), colour.lighter(0.5f)).at(0.44f, 0.39f, 0.16f);
    m.tube({{-0.38f, 0.32f, -0.05f}, {-0.27f, 0.3f, 0.26f}, {0.05f, 0.3f, 0.34f}, {0.22f, 0.32f, 0.32f}},
           {0.07f, 0.05f}, colour.mixed(palette::ink, 0.2f));
    // Closed eyes, two short dark lines.
    m.block({0.012f, 0.016f, 0.06f}, palette::ink, 0).at(0.465f, 0.47f, 0.11f).repeated(2, {.at = {0, 0, 0.1f}});
}

const kit::Prop kClock{"House clock", palette::violet, kit::Body::Box, describeClock};
const kit::Prop kShelf{"House shelf", palette::wood, kit::Body::Box, describeShelf};
const kit::Prop kSink{"House sink", palette::sky, kit::Body::Box, describeSink};
const kit::Prop kHood{"House cooker hood", palette::cream, kit::Body::Box, describeHood};
const kit::Prop kCatBasket{"House cat basket", Colour::hex(0xa9a4bd), kit::Body::Round, describeCatBasket};

/// A piece of furniture or a picture that gives a room its own look, in the map's columns and rows: `shift` moves it
/// from the middle of its cell, in units of half a cell, towards the wall or the corner it stands against.
struct Piece {
    const kit::Prop* kind;
    int column, row;
    Vec2 shift;
    float height;
    float yaw;
    float scale;
    Colour colour;
    bool isSolid;
    /// How much of its colour it shows in the dark of a corner.
    float glow = 0;
};

/// What hangs on a wall stands this far off its paper, and how far a piece on the floor stands short of it.
constexpr float kOffPaper = 0.06f;
constexpr float kPictureHeight = 1.7f;

/// Each room has pieces of its own, out of the ways walked and clear of the doors: a bedroom of toys and a pink
/// picture, a living room with its television and an armchair, a hall of pictures, a kitchen's counter.
/// A picture's back, or a piece's back, is against the wall that `shift` points to.
const std::array kPieces{
    // The bedroom: a picture over the head of the waking place, drawers by the door, a drum in the corner that holds
    // the rounds' balloons. Not a teddy: a bear in the room where the stalker is first told of, brown as it was, was
    // taken for the orange bear itself.
    Piece{&props::picture, 1, 3, {-1, 0}, kPictureHeight, 90, 1, palette::pink, false},
    Piece{&props::drawers, 4, 4, {0.3f, -0.64f}, 0, 0, 0.8f, Colour::hex(0xb48ae0), true},
    Piece{&props::drum, kDrumCell.x, kDrumCell.y, kDrumShift, 0, 45, 1.1f, palette::leaf, false},
    Piece{&props::toyBox, 4, 2, {0.6f, 0}, 0, 270, 0.8f, palette::sky, true},
    // A shelf of things on the wall beside the waking place, clear of the window; a clock over the drawers.
    Piece{&kShelf, 1, 2, {-1, 0}, 1.75f, 90, 1.1f, palette::pink, false},
    Piece{&kClock, 4, 4, {0.3f, -1}, 1.75f, 0, 1, palette::pink, false},
    // The living room: the television against the wall over the sofa, an armchair by the corner, a picture. The
    // armchair stands out in the room, square to the walls and with room to walk behind it: set across the corner,
    // its sides met the walls at a slant, and one who walked along either wall into the corner was wedged in the
    // narrow angle between the wall and the chair.
    Piece{&props::television, 8, 1, {0, 0.64f}, 0, 180, 0.9f, palette::orange, true},
    Piece{&props::armchair, 6, 4, {0.73f, 0.56f}, 0, 0, 0.8f, palette::pink, true},
    Piece{&props::picture, 6, 2, {-1, 0}, kPictureHeight, 90, 1, palette::leaf, false},
    // A clock over the plant in the corner, beside the window, and a shelf and a picture on the long wall across
    // from it.
    Piece{&kClock, 10, 1, {-0.2f, 1}, 1.9f, 180, 1, palette::sun, false},
    Piece{&kShelf, 7, 4, {0, -1}, 1.6f, 0, 1.2f, palette::wood, false},
    Piece{&props::picture, 9, 4, {0, -1}, kPictureHeight, 0, 0.9f, palette::orange, false},
    // The hall: a row of pictures along its long wall.
    Piece{&props::picture, 3, 6, {0, 1}, kPictureHeight, 180, 0.9f, palette::violet, false},
    Piece{&props::picture, 5, 6, {0, 1}, kPictureHeight, 180, 0.9f, palette::sun, false},
    // Between them a clock, a shelf across the hall from them, a picture at its far end, and a cat asleep in its
    // basket in the corner under the bedroom door, off every way walked.
    Piece{&kClock, 4, 6, {0, 1}, 1.85f, 180, 1.1f, palette::violet, false},
    Piece{&kShelf, 3, 8, {0, -1}, 1.5f, 0, 1.2f, palette::wood, false},
    Piece{&props::picture, 1, 7, {-1, 0}, 1.5f, 90, 0.9f, palette::sky, false},
    Piece{&kCatBasket, 1, 6, {-0.5f, 0.5f}, 0, 45, 1.3f, Colour::hex(0xa9a4bd), true, 0.3f},
    // The kitchen: a sink beside the cooker under a shelf of jars, a hood over the cooker, a picture on its far wall,
    // and a small table with its chair against the wall across from the cooker, clear of the way along its middle,
    // under a clock beside the picture there.
    Piece{&kSink, 8, 6, {-0.2f, 0.64f}, 0, 180, 0.8f, Colour::hex(0x5fbf9a), true},
    Piece{&kShelf, 8, 6, {-0.2f, 1}, 2, 180, 1, palette::wood, false},
    Piece{&kHood, 9, 6, {0, 1}, 1.95f, 180, 1, palette::cream, false},
    Piece{&kClock, 9, 8, {0.4f, -1}, 1.7f, 0, 1, palette::coral, false},
    Piece{&kShelf, 10, 8, {1, 0}, 1.6f, 270, 1.2f, palette::wood, false},
    Piece{&props::table, 9, 8, {0, -0.55f}, 0, 0, 0.7f, palette::leaf, true},
    Piece{&props::chair, 9, 8, {-0.25f, 0.05f}, 0, 160, 0.75f, palette::sun, true},
    Piece{&props::picture, 10, 7, {1, 0}, kPictureHeight, 270, 0.9f, palette::coral, false},
    // Toys about the house, as a toy's home has them, bright against the calmer rooms and off every way walked: a
    // ring stack and a duck by the bedroom's walls (the duck by the waking place, well off the door, where the eye
    // walked into it), a car under the living room's picture and a tower of blocks by its
    // television, a train under the hall's shelf and a ball by the cat.
    Piece{&props::ringStack, 3, 1, {0.2f, 0.62f}, 0, 0, 0.9f, palette::sun, false},
    Piece{&props::duck, 1, 3, {-0.62f, 0.2f}, 0, 110, 0.9f, palette::sun, false},
    Piece{&props::car, 6, 2, {-0.62f, 0.2f}, 0, 60, 0.9f, palette::coral, false},
    Piece{&props::blockTower, 9, 1, {0.2f, 0.62f}, 0, 20, 0.8f, palette::violet, false},
    Piece{&props::train, 3, 8, {0.3f, -0.66f}, 0, 90, 0.7f, palette::grass, false},
    Piece{&props::ball, 2, 6, {-0.3f, 0.62f}, 0, 0, 0.8f, palette::pink, false},
};

/// Where on a wardrobe's doors its mark stands, as a share of its height and off them, and its size in the world for
/// a unit of its own. It stands off the doors by half its width, so that, turned to a view from either side, no end of
/// it goes in behind the wardrobe's edge.
constexpr float kMarkHeight = 0.62f;
constexpr Vec2 kMarkSize{420, 110};
constexpr float kMarkUnit = 0.004f;
constexpr float kMarkGap = kMarkSize.x * kMarkUnit / 2 + 0.02f;

}  // namespace

void addWardrobe(Object& parent, Vec3 at, float yaw) {
    Object& place = parent.addChild("Wardrobe", {.at = at, .turn = {0, yaw, 0}});
    kit::prop(place, props::wardrobe,
              {.scale = kWardrobeScale, .colour = kWardrobeColour, .solid = true, .glow = kWardrobeGlow});
    auto& hide = place.add<HidingPlace>();
    // Hidden, the eye is just behind the doors, so that it peeks out between their slats into the room.
    const float doors = kit::propBounds(props::wardrobe).max.z * kWardrobeScale;
    hide.insideSpot = place.addChild("Inside", {.at = {0, 0.05f, doors + kPeekGap}});
    hide.outsideSpot = place.addChild("Out", {.at = {0, 0.05f, 1.5f}});
    // On its doors, at the height of the eye, where it is in view from across the room and from near by.
    const float top = kit::propBounds(props::wardrobe).max.y * kWardrobeScale;
    auto& mark = ui::worldCanvas(place, "HideHere", {{0, top * kMarkHeight, doors + kMarkGap}}, kMarkSize, kMarkUnit);
    mark.facesCamera = true;
    // Over whatever stands before the wardrobe, a lamp or a chair, so that it is read whole.
    mark.onTop = true;
    kit::pulse(kit::badge(mark.box(), "🙈 HIDE HERE", ui::fill(), palette::sky), 0.08f);
    mark.object().setActive(false);
    hide.targetMark = mark.object();
    hide.markScale = mark.object().localScale();
    hide.markAt = mark.object().localPosition();
}

/// Lays out the pieces that give each room its own look.
void furnish(Object& house, const kit::TextMap& map) {
    Object& scenery = kit::scenery(house, "Furnishings");
    for (const Piece& piece : kPieces) {
        const Vec3 middle = cellFloor(Vec2(piece.column, piece.row), map) + Vec3(0, piece.height, 0);
        // A whole shift of one lays a picture on the paper of the wall it points to.
        const auto along = [](float shift) {
            return std::abs(shift) >= 1 ? shift * (kCell / 2 - kPaperThickness - kOffPaper) : shift * kCell / 2;
        };
        const Vec3 at = middle + Vec3(along(piece.shift.x), 0, along(piece.shift.y));
        Object& parent = piece.isSolid ? house : scenery;
        kit::prop(parent, *piece.kind,
                  {.at = at,
                   .yaw = piece.yaw,
                   .scale = piece.scale,
                   .colour = piece.colour,
                   .solid = piece.isSolid,
                   .glow = piece.glow});
    }
}

}  // namespace funfair::houseescape
