#include "playtest/pilot.h"

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "games/brawler/enemies.h"
#include "games/brawler/game_manager.h"
#include "games/brawler/keys.h"
#include "games/brawler/layers.h"
#include "games/brawler/map.h"
#include "games/brawler/player.h"
#include "games/brawler/projectiles.h"

namespace funfair::brawler {
namespace {

using playtest::Hands;

const Vec2 kThumb(540, 420);
/// Where the aim is sure and the enemies' reach is not.
constexpr float kKeep = 6.5f;
constexpr float kFeeler = 1.6f;
/// A thumb's push that walks at full pace but short of the drag that dashes when it is let go: a dash would hold the
/// toy's aim back for a second each time the play is paused and the stick let go.
constexpr float kWalkPush = 60;

void walk(Hands& hands, Vec3 way) {
    hands.push(kThumb, Vec2(way.x, way.z) * kWalkPush);
}

Ref<GameManager> game() {
    return scenes::find<GameManager>();
}

bool isMelee(const EnemyController& enemy) {
    return dynamic_cast<const EnemyKnifeController*>(&enemy) || dynamic_cast<const EnemyGrabController*>(&enemy) ||
           dynamic_cast<const EnemyBonusController*>(&enemy) || dynamic_cast<const EnemyCharge*>(&enemy);
}

LayerMask solidThings() {
    return LayerMask{kWallLayer, "BrawlerProp"};
}

/// A way that does not run into a wall or a crate, as near to `wanted` as can be found.
Vec3 clearWay(Vec3 from, Vec3 wanted) {
    const Vec3 knee = from + axis::up * 0.6f;
    for (const float turn : {0.0f, 35.0f, -35.0f, 70.0f, -70.0f, 105.0f, -105.0f, 140.0f, -140.0f}) {
        const Vec3 way = maths::angleAxis(turn, axis::up) * wanted;
        if (!physics::raycast({knee, way}, kFeeler, QueryFilter(solidThings()).solidOnly())) return way;
    }
    return wanted;
}

/// Keeps a shot's length from the nearest enemy, out of the reach of the others, of bombs and of traps, and lets the
/// toy's own aim do the shooting.
class BrawlerPilot : public playtest::Pilot {
public:
    static constexpr int kLevels = 13;
    static void storeLevel(int level) { keys::stage.set(level - 1); }

    bool start(Hands& hands) override {
        const Ref<GameManager> brawl = game();
        if (!brawl) return false;
        if (brawl->gameStage != GameStage::Ready) return true;
        hands.tap(kThumb);
        return false;
    }

    void play(Hands& hands) override {
        const Ref<GameManager> brawl = game();
        if (!brawl || brawl->gameStage != GameStage::Start || !brawl->mapController()) return hands.letGo();
        const PlayerController& me = *brawl->playerCharacter;
        const auto& enemies = brawl->mapController()->listEnemies;
        if (enemies.empty() || me.state == State::Die) return hands.letGo();

        const Vec3 here = me.object().position();
        Ref<EnemyController> target;
        float nearest = 1e9f;
        for (const Ref<EnemyController>& enemy : enemies) {
            if (!enemy || enemy->state == State::Die) continue;
            const float distance = glm::distance(enemy->object().position(), here);
            if (distance < nearest) {
                nearest = distance;
                target = enemy;
            }
        }
        if (!target) return hands.letGo();

        // Hurt, it fetches the nearest heart first.
        if (me.currentValue <= me.maxValue / 2) {
            if (const std::optional<Vec3> heart = nearestHeart(here)) {
                way_ =
                    clearWay(here, maths::normalised(maths::flat(*heart - here) + awayFromHarm(here, enemies) * 0.5f));
                return walk(hands, way_);
            }
        }

        const Vec3 there = target->object().position();
        const Vec3 towards = maths::normalised(maths::flat(there - here));
        // Round the target, nearer or further as the distance asks; a wall between means going round it.
        const Vec3 aside = maths::angleAxis(90 * side_, axis::up) * towards;
        const bool isSeen = isInSight(here, there);
        Vec3 way = aside * 0.8f + towards * std::clamp((nearest - kKeep) / 2, -1.5f, 1.5f);
        if (!isSeen) way = towards + aside * 0.5f;
        way += awayFromHarm(here, enemies);
        if (maths::squaredLength(maths::flat(way)) < 1e-6f) way = aside;
        way = clearWay(here, maths::normalised(maths::flat(way)));
        // Turn about the other way now and then, by the clock so that a pause does not put it off, and at once when the
        // way round is blocked.
        if (Time::frameCount() % 240 == 0 ||
            physics::raycast({here + axis::up * 0.6f, aside}, 1.2f, QueryFilter(solidThings()).solidOnly())) {
            side_ = -side_;
        }
        walk(hands, way);
    }

    /// Rushes at the enemies, dashing all the way, so that the toy never takes aim.
    void lose(Hands& hands) override {
        const Ref<GameManager> brawl = game();
        if (!brawl || brawl->gameStage != GameStage::Start || !brawl->mapController()) return hands.letGo();
        const auto& enemies = brawl->mapController()->listEnemies;
        if (enemies.empty() || !enemies.front()) return hands.letGo();
        const Vec3 here = brawl->playerCharacter->object().position();
        const Vec3 way = clearWay(here, maths::normalised(maths::flat(enemies.front()->object().position() - here)));
        if (++frames_ % 12 == 0) return hands.letGo();
        hands.steer(kThumb, {way.x, way.z});
    }

private:
    static std::optional<Vec3> nearestHeart(Vec3 here) {
        std::optional<Vec3> nearest;
        for (const Ref<Collider>& item : physics::overlapSphere(here, 40, QueryFilter(Layer::ignoreRays()))) {
            if (!item->hasTag("ItemHealth")) continue;
            const Vec3 at = item->object().position();
            if (!nearest || glm::distance(at, here) < glm::distance(*nearest, here)) nearest = at;
        }
        return nearest;
    }

    static bool isInSight(Vec3 here, Vec3 there) {
        const Vec3 lift = axis::up * 3.0f;
        return !physics::linecast(here + lift, there + lift, QueryFilter(LayerMask{kWallLayer}).solidOnly());
    }

    /// Away from close enemies that hit by touch, from bombs and from traps.
    static Vec3 awayFromHarm(Vec3 here, const std::vector<Ref<EnemyController>>& enemies) {
        Vec3 push(0);
        const auto flee = [&](Vec3 from, float reach, float strength) {
            const Vec3 off = maths::flat(here - from);
            const float distance = glm::length(off);
            if (distance < reach) push += maths::normalised(off) * (strength * (reach - distance) / reach);
        };
        for (const Ref<EnemyController>& enemy : enemies) {
            if (enemy && isMelee(*enemy)) flee(enemy->object().position(), 4.5f, 3);
        }
        for (const Ref<BulletBomb2>& bomb : scenes::findAll<BulletBomb2>()) flee(bomb->object().position(), 3.5f, 3);
        // A shot flies along its own forward: one that will pass close is sidestepped, off its line.
        for (const Ref<MoveController>& shot : scenes::findAll<MoveController>()) {
            const Object& flying = shot->object();
            const Vec3 ahead = maths::flat(flying.forward());
            const Vec3 off = maths::flat(here - flying.position());
            const float along = glm::dot(off, ahead);
            if (along <= 0 || along > 7 || maths::squaredLength(ahead) < 1e-6f) continue;
            const Vec3 across = off - ahead * along;
            const float miss = glm::length(across);
            if (miss > 1.4f) continue;
            const Vec3 aside = miss > 1e-3f ? across / miss : maths::angleAxis(90, axis::up) * ahead;
            push += aside * (3 * (1.4f - miss) / 1.4f);
        }
        for (const Ref<Collider>& harm : physics::overlapSphere(here, 3, QueryFilter(Layer::ignoreRays()))) {
            if (harm->hasTag("Obstacle") || harm->hasTag("Enemy")) flee(harm->bounds().centre(), 3, 4);
        }
        return push;
    }

    float side_ = 1;
    int frames_ = 0;
    Vec3 way_{0};
};

const playtest::PilotRegistration<BrawlerPilot> kRegistration("brawler");

}  // namespace
}  // namespace funfair::brawler
