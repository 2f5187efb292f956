#include "games/crowd/crowd_runner/tower/content/parts.h"

namespace funfair::crowd_runner::tower {
namespace {

/// The fair is built at a fifth of its size, to suit the towers' small folk, and reaches well beyond the row of towers
/// that stands along x from -1.2, and in front of it towards the camera.
constexpr float kScale = 0.22f;
const Vec3 kGroundMiddle{14, 0, -4};
const Vec2 kGroundSize{90, 40};

struct ThemePlan {
    kit::Mood mood;
    kit::Land land;
    kit::Pattern pattern;
    int seed;
};

}  // namespace

std::vector<Template> themes() {
    // A spring meadow by day, the sweet country at sunset, and an autumn fair by night.
    const std::vector<ThemePlan> plans = {{kit::Mood::Day, kit::Land::Meadow, kit::Pattern::Cobbles, 3},
                                          {kit::Mood::Sunset, kit::Land::Sweets, kit::Pattern::Checks, 5},
                                          {kit::Mood::Night, kit::Land::Autumn, kit::Pattern::Planks, 8}};
    std::vector<Template> made;
    for (const ThemePlan& plan : plans) {
        made.emplace_back([plan](Object& root) {
            kit::fairground(root.addChild("Fair", {.scale = Vec3(kScale)}), {.at = kGroundMiddle,
                                                                             .size = kGroundSize,
                                                                             .mood = plan.mood,
                                                                             .land = plan.land,
                                                                             .pattern = plan.pattern,
                                                                             .fence = std::nullopt,
                                                                             .seed = plan.seed});
        });
    }
    return made;
}

}  // namespace funfair::crowd_runner::tower
