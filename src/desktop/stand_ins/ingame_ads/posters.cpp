/*
 * Builds small stages of figures, a prop or lettering side by side in one scene, has that scene
 * rendered into a single texture, and hands out materials that each show one cell of it. poster()
 * and filmFrame() both go through cellOf(), which looks the picture up by its sheet's name and,
 * when there is none yet, makes it with buildSheet() and the sheet's own stage function. Staging
 * and texture lookup both use Sheet::placeOf(), so a number means the same cell in each.
 */
#include "desktop/stand_ins/ingame_ads/posters.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "kit/figures/figure.h"
#include "kit/places/props.h"
#include "kit/widgets/text.h"

namespace funfair::desktop {
namespace {

using namespace kit;

constexpr float kFilmFramesPerSecond = 9;
/// The camera looks along +z, so this turns a thing towards it.
constexpr float kFacing = 180;

/// A grid of pictures that are rendered together. Each is a small stage about its own origin.
struct Sheet {
    // The key under which the picture is kept among the sprites, so no two sheets may share it.
    const char* name;
    int columns;
    int rows;
    Vec2 cell;
    int pixelsPerUnit;
    void (*stage)(Object& cell, Vec2 size, int number);

    int count() const { return columns * rows; }
    Vec2 grid() const { return {columns, rows}; }
    // Column, then row, counted along the rows: with 3 columns, number 4 is at (1, 1).
    Vec2 placeOf(int number) const { return {number % columns, number / columns}; }
};

void buildSheet(Object& scene, const Sheet& sheet) {
    const Vec2 size = sheet.cell * sheet.grid();
    scene.add<Environment>(
        {.sun = {.direction = {0.4f, -0.5f, 0.77f}, .shadowStrength = 0}, .fog = {.enabled = false}});
    // The orthographic size is half the height in view. The poster sheet is 18 by 10 units, so its
    // camera stands over (9, 5) with size 5 and sees exactly the grid.
    scene.addChild("Camera", {.at = {size / 2.0f, -20}})
        .add<Camera>({.orthographic = true,
                      .orthographicSize = size.y / 2,
                      .backdrop = Backdrop::Colour,
                      .background = palette::cream});
    // The added half puts a cell's origin at its centre: poster 4 is staged about (9, 7.5).
    for (int number = 0; number < sheet.count(); ++number) {
        sheet.stage(scene.addChild("Cell", {.at = {(sheet.placeOf(number) + 0.5f) * sheet.cell, 0}}), sheet.cell,
                    number);
    }
}

Material cellOf(const Sheet& sheet, int number) {
    Sprite picture = sprites::find(sheet.name);
    if (!picture) {
        // Matches the shape of the camera's view, so nothing is stretched: 864 by 480 pixels for
        // the posters, 800 by 300 for the film.
        const Vec2 pixels = sheet.cell * sheet.grid() * static_cast<float>(sheet.pixelsPerUnit);
        picture = Texture::portrait(static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                                    [&sheet](Object& scene) { buildSheet(scene, sheet); });
        sprites::add(sheet.name, picture);
    }
    // The scale shrinks the texture coordinates to one cell and the offset moves them to the right
    // one. Poster 7 wraps to 1, which gives a scale of (1/3, 1/2) and an offset of (1/3, 0).
    return {.texture = picture,
            .textureScale = 1.0f / sheet.grid(),
            .textureOffset = sheet.placeOf(number % sheet.count()) / sheet.grid(),
            .unlit = true};
}

Outline rectangle(Vec2 min, Vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

/// Rays of one colour above a floor, inside a margin that keeps neighbours on the sheet from bleeding in.
void addBackcloth(Object& cell, Vec2 size, Colour colour, bool otherRays = false) {
    // Must be even, so that the two shades still alternate where one side's last ray meets the
    // next side's first.
    constexpr int kRaysPerSide = 4;
    constexpr float kMargin = 0.14f;
    const Vec2 half = size / 2.0f - kMargin;
    const Outline corners = rectangle(-half, half);
    Model m;
    for (int side = 0; side < 4; ++side) {
        const Vec2 step = (corners[(side + 1) % 4] - corners[side]) / float{kRaysPerSide};
        for (int ray = 0; ray < kRaysPerSide; ++ray) {
            const Vec2 from = corners[side] + step * static_cast<float>(ray);
            // Normally the even rays are the lighter ones; otherRays swaps the two shades.
            const Colour shade = (ray % 2 == 0) == otherRays ? colour : colour.lighter(0.28f);
            m.extrusion({{0, -0.6f}, from, from + step}, 0, shade).at(0, 0, 8.1f);
        }
    }
    // The floor lies at depth 8, just before the rays at 8.1, so that it covers their lower ends.
    m.extrusion(rectangle(-half, {half.x, -half.y * 0.72f}), 0, colour.mixed(palette::ink, 0.45f)).at(0, 0, 8);
    cell.add<MeshRenderer>({.mesh = m.finish(), .material = makeMaterial({.unlit = true})});
}

// Depth -8 puts lettering in front of the figures at -4 and the attraction at 2, as the camera
// looks from -20.
void addLine(Object& cell, const char* text, float y, float size, float width, Colour colour) {
    worldText(cell, text, {.at = {0, y, -8}, .size = size, .colour = colour, .facesCamera = false, .width = width});
}

// Places a figure turned a little according to where it stands: at x = -1.45 it is 13 degrees off
// facing the camera. play() enters the state at once, so the figure has the pose of this phase
// without a step of its animator.
void addStar(Object& cell, const Look& look, const SharedClip& clip, float phase, Vec2 at, float scale) {
    Figure& star = figure(cell, look, {.at = {at, -4}, .turn = {0, kFacing + at.x * 9, 0}, .scale = Vec3(scale)});
    star.blinks = false;
    star.animator().addState("Shown", clip);
    star.animator().play("Shown", Animator::kBaseLayer, phase);
}

/// As large as fits in a square of this side.
void addAttraction(Object& cell, const Prop& kind, Vec2 at, float side) {
    // The larger of width and height decides the scale, and the lowest point is lifted to at.y. A
    // prop 4 wide and 7 high whose lowest point is at -0.5 gets scale 0.4 for a side of 2.8, and
    // is raised by 0.2.
    const Bounds bounds = propBounds(kind);
    const float scale = side / std::max(bounds.size().x, bounds.size().y);
    prop(cell, kind, {.at = {at.x, at.y - bounds.min.y * scale, 2}, .yaw = kFacing, .scale = scale});
}

// The clip is held as a function, so it is asked for when the poster is staged and not when the
// table is filled.
struct Poster {
    const char* lead;
    const char* title;
    Colour colour;
    const Prop& attraction;
    Look star;
    SharedClip (*clip)();
};

const Poster kPosters[] = {
    {"ROLL UP FOR THE",
     "BIG TOP",
     palette::sky,
     props::bigTop,
     {Head::Elephant, palette::violet, Outfit::Clown, Hair::None, Hat::Party},
     clips::wave},
    {"FRESHLY BAKED",
     "CUPCAKES",
     palette::violet,
     props::cupcake,
     {Head::Pig, palette::pink, Outfit::Dungarees, Hair::None, Hat::Chef},
     clips::laugh},
    {"EVERY GO WINS",
     "A PRIZE!",
     palette::coral,
     props::trophy,
     {Head::Bear, palette::sky, Outfit::Sport, Hair::None, Hat::Crown},
     clips::cheer},
    {"RIDE THE", "CAROUSEL", palette::leaf, props::carousel, {Head::Unicorn, palette::pink, Outfit::Tutu}, clips::sing},
    {"UP, UP AND AWAY",
     "BALLOONS",
     palette::blue,
     props::hotAirBalloon,
     {Head::Fox, palette::orange, Outfit::Hero, Hair::None, Hat::Propeller},
     clips::wave},
    {"HIT THE",
     "BULLSEYE",
     palette::orange,
     props::target,
     {Head::Cat, palette::blue, Outfit::Jumper, Hair::None, Hat::Cowboy},
     clips::cheer},
};

// Odd posters mirror even ones, so that neighbours differ: the attraction stands right of the star
// on even numbers and left of it on odd ones. The number indexes the table unchecked, which the
// assertion on the sheet's size below allows.
void stagePoster(Object& cell, Vec2 size, int number) {
    const Poster& design = kPosters[number];
    const float side = number % 2 == 0 ? 1 : -1;
    addBackcloth(cell, size, design.colour);
    addAttraction(cell, design.attraction, {side * 1.15f, -2.1f}, 2.8f);
    addStar(cell, design.star, design.clip(), 0.3f, {side * -1.45f, -2.2f}, 1.35f);
    addLine(cell, design.lead, 2.0f, 0.48f, 5.2f, palette::white);
    addLine(cell, design.title, 1.25f, 1.05f, 5.4f, palette::sun);
}

constexpr int kFilmColumns = 4, kFilmRows = 2;

void stageFilm(Object& cell, Vec2 size, int number) {
    constexpr int kFrames = kFilmColumns * kFilmRows;
    // Frame 3 shows phase 0.375. The last frame stops at 0.875, because phase 1 would show the
    // first frame a second time. The rays swap shades from frame 4 on.
    const float phase = static_cast<float>(number) / kFrames;
    addBackcloth(cell, size, palette::pink, phase >= 0.5f);
    addStar(cell, {Head::Frog, palette::grass, Outfit::Tuxedo}, clips::dance(), phase, {-0.75f, -1.3f}, 0.95f);
    addStar(cell, {Head::Chick, palette::sun, Outfit::Tutu}, clips::dance(), phase, {0.75f, -1.3f}, 0.95f);
    addLine(cell, "TOY DISCO", 0.98f, 0.62f, 3.5f, palette::white);
}

constexpr Sheet kPosterSheet{"posters/still", 3, 2, {6, 5}, 48, stagePoster};
constexpr Sheet kFilmSheet{"posters/film", kFilmColumns, kFilmRows, {4, 3}, 50, stageFilm};
static_assert(std::size(kPosters) == kPosterSheet.columns * kPosterSheet.rows);

}  // namespace

Material poster(int number) {
    return cellOf(kPosterSheet, number);
}

// Truncation holds each frame for a ninth of a second, and cellOf() wraps the count, so the 8
// frames repeat about every 0.89 seconds.
Material filmFrame(double seconds) {
    return cellOf(kFilmSheet, static_cast<int>(seconds * kFilmFramesPerSecond));
}

}  // namespace funfair::desktop
