#include "games/stealth/houseescape/way.h"

#include "engine/navigation/navigation.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/player.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {
namespace {

/// Inside the way out, from its door: where the walk to it ends, short of the leaf that stops the walkers.
constexpr float kInsideExit = 1.2f;
constexpr float kShortest = 1e-4f;

}  // namespace

Ref<Object> WayTrail::goal() const {
    const GameManager* game = GameManager::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    if (!game || !player || !LevelLife::instance->isPlaying() || player->isInvincible) return {};
    const House& house = *game->houseScene;
    if (!house.mainKey) return {};
    if (!player->holds(house.mainKey.get())) return house.mainKey->object();
    for (const Ref<Usable>& thing : house.usables) {
        if (thing->object().get<VictoryDoor>()) return thing->object();
    }
    return {};
}

Vec3 WayTrail::goalPoint() const {
    const Ref<Object> to = goal();
    if (!to) return Vec3(0);
    if (!to->get<VictoryDoor>()) return to->position();
    // The door faces out of the house: the walk ends a step in from it.
    return to->position() - to->forward() * kInsideExit;
}

Ref<Object> WayTrail::leadingMark() const {
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        if ((*mark)->isActive()) return *mark;
    }
    return {};
}

std::optional<Vec3> WayTrail::turnTowards(Vec3 eye, Vec3 heading) const {
    const Ref<Object> mark = leadingMark();
    if (!mark) return {};
    const Vec3 to = maths::flat(mark->position() - eye);
    if (maths::angleBetween(to, maths::flat(heading)) <= kAheadDegrees) return {};
    return mark->position();
}

void WayTrail::hideMarks(size_t from) {
    for (size_t index = from; index < marks.size(); ++index) marks[index]->setActive(false);
}

void WayTrail::onLateFrame() {
    const PlayerManager* player = PlayerManager::instance.get();
    if (!goal() || !player) {
        hideMarks(0);
        return;
    }
    const navigation::Path path = navigation::findPath(player->object().position(), goalPoint());
    float left = path.length() - shortOfGoal;
    // Drifting on towards the goal, each mark takes the place of the one ahead of it once a spacing is gone.
    const float phase = std::fmod(static_cast<float>(Time::sinceStart()) * drift, spacing);
    float along = firstAt + phase;
    size_t shown = 0;
    for (size_t corner = 1; corner < path.corners.size() && shown < marks.size(); ++corner) {
        const Vec3 from = path.corners[corner - 1];
        const Vec3 leg = path.corners[corner] - from;
        const float length = glm::length(leg);
        if (length < kShortest) continue;
        const Vec3 way = leg / length;
        for (; along <= length && shown < marks.size() && left >= along; ++shown) {
            Object& mark = *marks[shown];
            mark.setActive(true);
            mark.setPosition(from + way * along);
            mark.setEuler({0, glm::degrees(std::atan2(way.x, way.z)), 0});
            along += spacing;
        }
        along -= length;
        left -= length;
    }
    hideMarks(shown);
}

}  // namespace funfair::houseescape
