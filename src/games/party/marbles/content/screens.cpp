#include "games/party/marbles/content/parts.h"
#include "kit/widgets/widgets.h"

namespace funfair::marbles {
namespace {

constexpr float kIconSize = 78;
constexpr float kIconGap = 84;
constexpr int kIconPixels = 96;
/// Of the picture's half side, as the model's portrait left a margin round it.
constexpr float kBallRadius = 0.9f;

/// A white marble under the house light, worked out a pixel at a time, with the glint that the model has. Painting it
/// costs a fraction of a millisecond, where a portrait of the model would hold up the level's first picture.
Colour marbleAt(Vec2 uv) {
    const Vec2 p = (uv * 2.0f - 1.0f) / kBallRadius;
    const float across = glm::length(p);
    // A pixel's worth of soft edge.
    const float cover = std::clamp((1 - across) * kBallRadius * kIconPixels / 2, 0.0f, 1.0f);
    if (cover <= 0) return colours::clear;
    const Vec3 normal(p.x, p.y, std::sqrt(std::max(0.0f, 1 - across * across)));
    const Vec3 towardsSun = glm::normalize(Vec3(0.45f, 0.75f, 0.5f));
    const float lit = glm::smoothstep(-0.15f, 0.7f, glm::dot(normal, towardsSun));
    const float glint = 1 - glm::smoothstep(0.1f, 0.17f, glm::length(p - Vec2(-0.36f, 0.46f)));
    const float value =
        glm::mix(std::min(1.0f, glm::mix(0.66f, 0.8f, normal.y * 0.5f + 0.5f) + 0.3f * lit), 1.0f, glint);
    return Colour{value, value, value, cover};
}

/// The marbles left in reserve, as pictures of them in a row at the top right.
void addReserve(MarblesScreens& screens, ui::Parent inPlay) {
    auto& tray = ui::box(inPlay, "Reserve", ui::topRight({-200, -100}, {360, 104}));
    ui::panel(tray, ui::fill(), palette::ink.withAlpha(0.55f), {.radius = ui::kRound});
    // One white picture, tinted for each marble.
    const Sprite white = Texture::generated(kIconPixels, kIconPixels, marbleAt);
    for (int k = 0; k < MarblesScreens::kIcons; ++k) {
        const float x = (static_cast<float>(k) - 2.5f) * kIconGap;
        auto& icon = ui::picture(tray, white, ui::centre({x, 0}, Vec2(kIconSize)));
        icon.colour = kMarbleColours[k];
        screens.reserveIcons[k] = icon.object();
    }
    // The marble in hand has no icon.
    screens.reserveIcons[0]->setActive(false);
}

void addInPlay(MarblesScreens& screens, ui::Parent hud, Ref<Object> handRing) {
    auto& inPlay = ui::box(hud, "InPlay");
    screens.inPlay = inPlay.object();
    addReserve(screens, inPlay);

    const kit::HintOptions swipe{
        .gesture = kit::Gesture::SwipeUp, .place = ui::bottom({0, 250}), .hidesOnTouch = false};
    screens.tutorial = kit::hint(inPlay, "SWIPE UP TO THROW", swipe).object().parent();
    screens.tutorialCircle = handRing;

    // Beside the swipe, over the grass in front of the player: it fills as the finger goes, green while the swipe
    // would throw.
    auto& power = ui::box(inPlay, "Power", ui::bottom({0, 130}, {640, 110}));
    ui::panel(power, ui::fill(), palette::ink.withAlpha(0.55f), {.radius = ui::kRound});
    kit::text(power, "POWER", ui::left({90, 0}, {150, 60}), 38);
    screens.powerFill = kit::bar(power, ui::right({-40, 0}, {420, 44}), palette::grass);
    screens.throwsColour = palette::grass;
    screens.throwsNothingColour = palette::coral;
    screens.power = power.object();
    screens.power->setActive(false);

    auto& wrong = kit::notice(inPlay, "SWIPE STRAIGHT UP!", ui::centre({0, 120}, {760, 130}));
    screens.wrongFlick = wrong.object().parent();
    screens.wrongFlick->setActive(false);
}

void addStartScreen(MarblesScreens& screens, ui::Parent hud) {
    auto& menu = ui::box(hud, "StartScreen");
    screens.startScreen = menu.object();
    ui::panel(menu, ui::top({0, -270}, {940, 150}), palette::ink.withAlpha(0.5f), {.radius = 40});
    kit::text(menu, "MARBLES!", ui::top({0, -235}, {900, 80}), 64);
    kit::text(menu, "LAND ONE IN THE HOLE, FIVE TRIES", ui::top({0, -305}, {900, 60}), 40);
}

}  // namespace

void addScreens(Object& root, MarblesController& game, Ref<Object> handRing) {
    auto& hud = ui::canvas(root, "Screens");
    auto& screens = hud.object().add<MarblesScreens>();
    game.screens = screens;
    addInPlay(screens, hud, handRing);
    addStartScreen(screens, hud);
}

}  // namespace funfair::marbles
