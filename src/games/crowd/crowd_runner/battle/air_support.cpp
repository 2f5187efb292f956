/*
 * Carries a support fighter around a loop of waypoints until it is accepted, then flies it over a
 * tile and lowers it. patrol must run first, since it stores the fighter, the battle and the
 * parent that the later steps use. A press only asks the battle to make the offer; the tile comes
 * later through sendSupport. When the fight starts, moveOut sends the plane away and
 * completeSupport puts down a fighter that has not landed yet.
 */
#include "games/crowd/crowd_runner/battle/air_support.h"

#include "engine/tween/motion.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/fighter.h"

namespace funfair::crowd_runner::battle {
namespace {

constexpr float kPatrolSeconds = 20;
constexpr float kTurnSeconds = 1;
constexpr Vec3 kCarried{0, -2, 0};
constexpr float kDropSeconds = 1;
constexpr float kAway = 35;
constexpr float kLeaveSeconds = 2;

}  // namespace

void AirSupport::patrol(AICharacter& fighter, BattleController& battle) {
    isActive = true;
    battleController = battle;
    complete = false;
    object().setActive(true);
    if (!point.empty()) object().setPosition(point[0]->position());
    character = fighter;
    p = object().parent();
    fighter.object().setParent(object());
    fighter.object().setLocalPosition(kCarried);
    std::vector<Vec3> way;
    for (const Ref<Object>& mark : point) way.push_back(mark->position());
    // With fewer than two marks there is no route, so the plane stays where it is but can still be
    // pressed.
    if (way.size() < 2) return;
    way.push_back(way.front());
    tween = tween::follow(object(), way, kPatrolSeconds,
                          {.onWaypoint = {this,
                                          [this, way](int at) {
                                              // `way` is captured by copy because this runs after
                                              // patrol has returned. With four marks it holds five
                                              // points, and at index 1 the plane turns towards
                                              // way[2].
                                              const Vec3 next = way[(at + 1) % way.size()];
                                              turning = tween::lookAt(object(), next, kTurnSeconds);
                                          }}})
                .ease(Ease::Linear)
                .loops(Tween::kForever);
}

void AirSupport::onPress() {
    if (isActive && battleController && battleController->getEmptySlot()) battleController->callSupport();
}

void AirSupport::sendSupport(Vec3 position) {
    tween.kill();
    turning.kill();
    pos = position;
    const Vec3 over(pos.x, flyHeight, pos.z);
    tween::lookAt(object(), over, 0.5f);
    // Only the distance along x sets the time: 20 units at speed 10 take 2 seconds, whatever the
    // distance along z.
    const float seconds = std::abs(pos.x - object().position().x) / speed;
    tween = tween::move(object(), over, seconds)
                .ease(Ease::Linear)
                .onComplete({this, [this] {
                                 if (!character) return;
                                 character->animatorHandle->setBool("IsFloating", true);
                                 Object& body = character->object();
                                 body.setParent(p);
                                 body.setLocalEuler(Vec3(0));
                                 // Kept apart from `tween`, which leave() takes over for the
                                 // flight away while the fighter is still coming down.
                                 lowering =
                                     tween::moveY(body, pos.y, kDropSeconds)
                                         .ease(Ease::InCubic)
                                         .onComplete({this, [this] {
                                                          complete = true;
                                                          if (character)
                                                              character->animatorHandle->setBool("IsFloating", false);
                                                      }});
                                 leave();
                             }});
}

void AirSupport::leave() {
    const Vec3 local = object().localPosition();
    tween::lookAt(
        object(),
        object().parent() ? object().parent()->toWorld({local.x, local.y, kAway}) : Vec3(local.x, local.y, kAway),
        kTurnSeconds);
    tween = tween::moveLocalX(object(), kAway, kLeaveSeconds);
}

void AirSupport::completeSupport() {
    if (complete) return;
    tween.kill();
    lowering.kill();
    if (character) {
        // The fighter has to leave the plane before the plane is switched off below, or it would
        // be switched off with it.
        character->object().setParent(p);
        character->object().setPosition(pos);
    }
    object().setActive(false);
}

void AirSupport::moveOut() {
    tween.kill();
    turning.kill();
    isActive = false;
    if (object().isActiveInTree()) leave();
}

}  // namespace funfair::crowd_runner::battle
