#pragma once

#include <map>

#include "engine/ui/build.h"
#include "shell/wheel/booster.h"
#include "shell/wheel/content/wheel_screen.h"

namespace funfair {

struct BoosterOptions {
    /// The wheel's own, and the setting that keeps a piece until it is used.
    std::string id;
    std::string key;
    /// Their number must divide 360. Their icons come from the resource store.
    std::vector<WheelPiece> pieces;
    /// What each piece does, by its id, in a few words: said under the wheel with the piece's name when it is won.
    std::map<int, std::string> uses;
    /// Whether the level opens on the wheel, unless a piece is held.
    bool startsOpen = true;
    ui::Place buttonAt = ui::right({-130, 0});
    /// How high up the right edge the button "skill" rests, as a share of the screen's height.
    float skillHeight = 0.5f;
};

namespace detail {
Booster& addBooster(Object& root, ui::Parent startScreen, BoosterOptions options, LuckySpin& (*addWheel)(Object&));
}

/// A game's whole booster: the button "booster" on `startScreen`, and on a canvas of its own below `root` the wheel
/// ("spin_free", "spin_medal", "spin_ad", "close") and the button "skill", which rests on the right edge.
///
///     game.booster = addBooster<RaceSpin>(root, menu, {.id = "race", .key = "my_skill_race", .pieces = {...}});
template <std::derived_from<LuckySpin> Wheel = LuckySpin>
Booster& addBooster(Object& root, ui::Parent startScreen, BoosterOptions options) {
    return detail::addBooster(root, startScreen, std::move(options),
                              [](Object& screen) -> LuckySpin& { return screen.add<Wheel>(); });
}

}  // namespace funfair
