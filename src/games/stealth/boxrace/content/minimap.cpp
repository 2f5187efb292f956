#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "games/stealth/boxrace/content/minimap_frame.h"
#include "games/stealth/boxrace/content/parts.h"
#include "kit/widgets/style.h"
#include "kit/widgets/widgets.h"

namespace funfair::boxrace {
namespace {

constexpr int kMiniMapPixels = 160;
/// Between the minimap's frame and its picture.
constexpr float kMiniMapInset = 16;
/// Half of what the minimap shows across, in units: most of a level, so that the boxes far off are on it too.
constexpr float kMiniMapReach = 30;
/// The minimap's marks of the player and its view.
constexpr float kPlayerArrowSize = 52;
constexpr float kViewFanSize = 230;
/// The key under the minimap, in the same frame's width: two short lines of two marks each, small, right under the
/// frame, where beside it a second panel stood over the far rooms.
constexpr float kKeyGap = 6;
constexpr float kKeyLineHeight = 34;
constexpr float kKeyPadding = 6;
constexpr float kKeySwatch = 24;
/// The boxes' four squares, each about as large as a box's square on the map.
constexpr float kBoxesSwatch = 28;
/// Between a mark and its words: close, so that the boxes' broader mark leaves the key no wider than the map.
constexpr float kKeySwatchGap = 6;
constexpr float kKeySpacing = 12;
constexpr float kKeyTextSize = 26;

/// The player's arrow on the minimap, blue rimmed white, pointing the way that the view looks, along its fan: a round
/// dot said where the player was and nothing of which it was, and a newcomer took the boss's or a box's mark for it.
Colour playerArrowAt(Vec2 uv) {
    return kit::style::arrowheadAt(uv, palette::white, palette::sky.mixed(palette::blue, 0.6f));
}

/// A round mark of the minimap, for its key.
Colour roundMarkAt(Vec2 uv, Colour colour) {
    return kit::style::rimmedShape(colour, colour, 0.5f - glm::distance(uv, Vec2(0.5f)), 0, 0.03f);
}

/// A square mark, for the key: the green area's, and a box's within a white rim, as each shows on the map.
Colour squareMarkAt(Vec2 uv, Colour rim, Colour fill, float rimWidth) {
    const Vec2 off = glm::abs(uv - Vec2(0.5f));
    return kit::style::rimmedShape(rim, fill, 0.42f - std::max(off.x, off.y), rimWidth, 0.03f);
}

/// The boxes' mark in the key: one white-rimmed square in each of the boxes' looks, two by two, as the boxes lie on
/// the map in their own colours. One pink square named them all, and a newcomer looked for pink on a map of yellow,
/// blue, violet and pink squares.
Colour boxesMarkAt(Vec2 uv) {
    const glm::ivec2 cell = glm::min(glm::ivec2(uv * 2.0f), glm::ivec2(1));
    const Colour look = kBoxLooks[static_cast<std::size_t>(cell.y * 2 + cell.x) % kBoxLooks.size()];
    return squareMarkAt(uv * 2.0f - Vec2(cell), palette::white, look, 0.13f);
}

/// The view's fan on the minimap, from its middle up: as wide as the view, light enough that the walls under it still
/// read, and fading out from the player. It is the one mark on the map that turns, and strong enough near the dot to
/// be seen as the way that the view looks.
Colour viewFanAt(Vec2 uv) {
    constexpr float kHalfWidth = 40;
    // Strong near the dot and fading only towards the rim, with a solid white line along each side that runs on
    // further than the fill: a faint wedge was not read as the view's heading, and the map's left was taken for the
    // screen's; at the small window's size a fill that faded from the dot, its side lines no brighter than it, read
    // as a glow round the dot rather than as a heading.
    constexpr float kMost = 0.75f;
    constexpr float kSideLine = 6;
    const Vec2 from = uv * 2.0f - Vec2(1);
    const float out = glm::length(from);
    const float off = glm::degrees(std::atan2(std::abs(from.x), from.y));
    const float edge = std::clamp((kHalfWidth - off) / 4, 0.0f, 1.0f);
    const float side = std::clamp(1.5f - std::abs(kHalfWidth - kSideLine / 2 - off) / (kSideLine / 2), 0.0f, 1.0f);
    const float fade = std::clamp(2 * (1 - out), 0.0f, 1.0f);
    const float lineFade = std::clamp(3 * (1 - out), 0.0f, 1.0f);
    return palette::white.withAlpha(std::min(1.0f, std::max(kMost * edge * fade, side * lineFade)));
}

/// Under the minimap, what its marks are: the player's arrow, the boss, the boxes and the green area. Two short lines
/// on a dark strip, as wide as their words and no wider than the map, so that map and key read as one piece.
Object& addMiniMapKey(ui::Parent hud) {
    const Sprite you = kit::style::sharedPicture("boxrace you", 96, playerArrowAt);
    const Sprite boss =
        kit::style::sharedPicture("boxrace key boss", 48, [](Vec2 uv) { return roundMarkAt(uv, kBossMapColour); });
    const Sprite box = kit::style::sharedPicture("boxrace key boxes", 64, boxesMarkAt);
    const Sprite green = kit::style::sharedPicture(
        "boxrace key green", 48, [](Vec2 uv) { return squareMarkAt(uv, palette::grass, palette::grass, 0); });
    struct Entry {
        std::string_view words;
        Sprite swatch;
        float side = kKeySwatch;
    };
    const std::vector<std::vector<Entry>> lines{{{"YOU", you}, {"BOSS", boss}},
                                                {{"BOXES", box, kBoxesSwatch}, {"GREEN AREA", green}}};

    const float height = 2 * kKeyPadding + std::ssize(lines) * kKeyLineHeight;
    auto& key =
        ui::box(hud, "MiniMapKey",
                ui::topRight({-kMiniMapRight - kMiniMapSize / 2, -kMiniMapTop - kMiniMapSize - kKeyGap}, {0, height})
                    .pivoted({0.5f, 1}));
    float widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto& line =
            ui::row(key, ui::top({0, -kKeyPadding - i * kKeyLineHeight}, {0, kKeyLineHeight}).pivoted({0.5f, 1}),
                    {.spacing = kKeySpacing});
        float width = -kKeySpacing;
        for (const auto& [words, swatch, side] : lines[i]) {
            auto& entry = ui::box(line, std::string(words), ui::sized({0, kKeyLineHeight}));
            ui::picture(entry, swatch, ui::left({side / 2, 0}, Vec2(side)));
            auto& text = kit::text(entry, std::string(words), ui::left({}, {0, kKeyLineHeight}), kKeyTextSize);
            const float wide = text.preferredSize().x;
            text.box().setSize({wide, kKeyLineHeight});
            text.box().setAnchoredPosition({side + kKeySwatchGap + wide / 2, 0});
            entry.setSize({side + kKeySwatchGap + wide, kKeyLineHeight});
            width += entry.size().x + kKeySpacing;
        }
        line.box().setSize({width, kKeyLineHeight});
        widest = std::max(widest, width);
    }
    key.setSize({widest + 2 * kKeyPadding, height});
    ui::panel(key, ui::fill(), palette::ink.withAlpha(0.55f), {.radius = ui::kRound}).object().setSiblingIndex(0);
    return key.object();
}

}  // namespace

MiniMapCamera& addMiniMap(Object& root, ui::Parent hud, GameManager& game) {
    const Sprite picture = Texture::forCamera(kMiniMapPixels, kMiniMapPixels);
    Object& eye = root.addChild("MiniMapCamera", {.at = Player::kStart + Vec3(0, 60, 0), .turn = {90, 0, 0}});
    eye.add<Camera>({.orthographic = true,
                     .orthographicSize = kMiniMapReach,
                     .nearClip = 1,
                     .farClip = 120,
                     .cullingMask = LayerMask{Layer(kMiniMapLayer)},
                     .backdrop = Backdrop::Colour,
                     .background = palette::ink,
                     .target = picture,
                     // Flat light and no shadows: it shows only marks.
                     .atmosphere = Atmosphere{
                         .sun = {.shadowStrength = 0}, .ambient = Ambient::flat(Vec3(1)), .fog = {.enabled = false}}});
    auto& minimap = eye.add<MiniMapCamera>();
    minimap.target = game.player->object();
    minimap.offset = {0, 60, 0};
    minimap.speed = 6;
    minimap.centreReach = minimap.itemReach = minimap.reach = kMiniMapReach;

    ui::Image& frame = ui::panel(
        hud, ui::topRight({-kMiniMapRight - kMiniMapSize / 2, -kMiniMapTop - kMiniMapSize / 2}, Vec2(kMiniMapSize)),
        palette::cream, {.radius = 36, .outline = 6, .outlineColour = palette::ink, .shadow = 8});
    ui::picture(frame, picture, ui::fill(kMiniMapInset));
    minimap.key = addMiniMapKey(hud);
    // Under the arrow, the one wedge: the way that the view looks.
    auto& fan = ui::box(frame, "View", ui::centre({}, {kViewFanSize, kViewFanSize}));
    ui::picture(fan, kit::style::sharedPicture("boxrace view", 96, viewFanAt), ui::fill());
    minimap.viewFan = fan.object();
    minimap.viewOf = game.cameraHandle->mainCamera;
    auto& you = ui::box(frame, "You", ui::centre({}, {kPlayerArrowSize, kPlayerArrowSize}));
    ui::picture(you, kit::style::sharedPicture("boxrace you", 96, playerArrowAt), ui::fill());
    minimap.playerDot = you.object();
    minimap.walker = *game.player;

    const auto rimArrow = [&](std::string name, std::string_view emoji) -> Object& {
        auto& pivot = ui::box(frame, std::move(name), ui::centre({}, {10, 10}));
        kit::icon(pivot, emoji, ui::centre({0, kMiniMapSize / 2 - 40}, {56, 56}));
        pivot.object().setActive(false);
        return pivot.object();
    };
    minimap.arrowToCentre = rimArrow("ToGreen", "🟩");
    minimap.arrowToBox = rimArrow("ToBox", "⭐");
    // The same star where the marked box lies, while it is on the map.
    auto& star = ui::box(frame, "BoxStar", ui::centre({}, {56, 56}));
    kit::icon(star, "⭐", ui::fill());
    star.object().setActive(false);
    minimap.boxStar = star.object();
    minimap.pixelsPerUnit = (kMiniMapSize / 2 - kMiniMapInset) / kMiniMapReach;
    minimap.centre = root.addChild("GreenAreaGuide", {.at = kGreenAt});
    minimap.centreGuide = game.player->object().addChild("CentreGuide");
    minimap.boxGuide = game.player->object().addChild("BoxGuide");
    game.miniMapCamera = minimap;
    return minimap;
}

}  // namespace funfair::boxrace
