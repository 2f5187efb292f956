#include "games/party/memory_light/content/parts.h"
#include "kit/sound/sound.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"

namespace funfair::memory_light {
namespace {

constexpr float kMarkerSize = 118;
constexpr float kMarkerSpacing = 22;

/// A round slot for one colour of the sequence: an empty ring until the colour is repeated.
void buildMarker(Object& marker) {
    ui::Box& box = ui::place(marker, ui::sized({kMarkerSize, kMarkerSize}));
    ui::panel(box, ui::fill(), palette::ink.withAlpha(0.7f),
              {.radius = ui::kRound, .outline = 7, .outlineColour = palette::cream, .shadow = 6});
    auto& step = marker.add<StepMarker>();
    step.color = ui::panel(box, ui::fill(16), colours::clear, {.radius = ui::kRound, .shading = 0.3f});
}

void addInPlay(GameManager& game, ui::Parent hud) {
    auto& inPlay = ui::box(hud, "InPlay");
    game.inGameUi = inPlay.object();
    game.stageText = kit::pill(inPlay, "🚩", "", ui::topRight({-165, -90}, {250, 84}));
    game.tut = kit::text(inPlay, "", ui::top({0, -345}, {1000, 90}), 64);
    kit::popOnChange(*game.tut);
    const float width = GameManager::kLongestSequence * (kMarkerSize + kMarkerSpacing);
    // High, under the home button and over the line that says what to do, both clear of the bunting that hangs over
    // the lamps; the toy stands low, at the bottom.
    auto& row = ui::row(inPlay, ui::top({0, -215}, {width, kMarkerSize}), {.spacing = kMarkerSpacing});
    game.stepHolder = row.object();
    game.stepPrefab = buildMarker;
}

void addStartScreen(GameManager& game, ui::Parent hud) {
    const kit::StartScreen menu = kit::startScreen(hud, "WATCH THE LIGHTS FLASH", {"THEN TAP THEM IN THE SAME ORDER"});
    game.startScreen = menu.screen;
    game.playButton = menu.play;
}

}  // namespace

void addScreens(GameManager& game, Object& root) {
    auto& hud = ui::canvas(root, "Screens");
    game.canvas = hud;
    game.audioAdPlace = shell::audioAdPlace(hud);
    addInPlay(game, hud);
    addStartScreen(game, hud);
}

}  // namespace funfair::memory_light
