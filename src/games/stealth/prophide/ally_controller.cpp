/*
 * Takes an ally from its spawn walk to its hiding place, and on to freezing or being eaten.
 * `becomeItem` must come before `chooseZone`, which compares the item's `zoneState` with the
 * zones, fixes whether the ally is well hidden and lays out its route. `onFrame` then steers the
 * agent through the decoys to the target zone, reached by nearness or, for a zone on a jump,
 * through a jump volume's trigger. Both ways end in `settleDown`, and reaching the spot picked
 * there turns the ally back into its item. `isSettled` and `isDone` mark these stages, and
 * `isActive` gates them all until `freeze` clears it.
 */
#include "games/stealth/prophide/ally_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/motion.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/hidden_look.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/jump.h"
#include "games/stealth/prophide/jump_collider.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/resource_paths.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::prophide {
namespace {

constexpr float kEntrySpeed = 6;
constexpr float kNear = 5;
constexpr float kSettled = 3;
constexpr int kMostDecoys = 4;

}  // namespace

void AllyController::initialize(LevelController& level) {
    levelController = &level;
    isActive = true;
    setAgent(false);
}

bool AllyController::isOverThePlayer() const {
    const GameManager* game = GameManager::instance.get();
    const Ref<Camera> camera = Camera::main();
    // Held by the dino, it is no longer in the way of anything.
    if (!game || !camera || !game->playerController || !levelController ||
        object().parent() != levelController->object()) {
        return false;
    }
    const PlayerController& player = *game->playerController;
    const Object* shown = player.itemModel && player.itemModel->object().isActiveInTree() ? &player.itemModel->object()
                          : player.root && player.root->isActiveInTree()                  ? player.root.get()
                                                                                          : nullptr;
    if (!shown) return false;
    const auto toy = screenRectOf(*shown, *camera), self = screenRectOf(object(), *camera);
    // Overlap on the screen alone would also catch an ally standing behind the player, which
    // covers nothing, so the distances below must agree as well.
    if (!toy || !self || !toy->overlaps(*self)) return false;
    // On the player's own spot, or between it and the camera.
    const Vec3 eye = camera->object().position();
    return maths::flatDistance(object().position(), player.object().position()) < kCrowdedAt ||
           glm::distance(object().position(), eye) < glm::distance(player.object().position(), eye);
}

void AllyController::onLateFrame() {
    // An ally that stands over the player's toy on the screen is drawn faint, so that the player's own toy, and its
    // puff as it turns, still show: allies that hide in the same place crowded round the player's spot and covered it.
    const float wanted = isOverThePlayer() ? kFaintAlpha : 1.0f;
    // The step is a share of the gap left: at 60 frames a second, going from 1 to 0.3 first takes
    // off 0.7 * 8/60, about 0.09. The cap at 1 keeps a frame longer than 1/8 s from overshooting,
    // and the snap below ends an approach that would otherwise only creep closer.
    shownAlpha_ += (wanted - shownAlpha_) * std::min(1.0f, kFadePerSecond * Time::delta());
    if (std::abs(shownAlpha_ - wanted) < 0.01f) shownAlpha_ = wanted;
    for (const Ref<MeshRenderer>& part : object().getAllInChildren<MeshRenderer>()) part->tint.a = shownAlpha_;
}

void AllyController::setAgent(bool on) {
    agent->setEnabled(on);
}

// Moves the object by a tween at a steady `kEntrySpeed`, so 12 units take 2 s. The agent is off
// since `initialize`, so the two don't both drive it; the tween is kept in `walk_` for `freeze` to
// kill.
Routine AllyController::moveTo(Vec3 point) {
    co_await seconds(0.5f);
    animator->setFloat("speed", 1);
    object().lookAt({point.x, object().position().y, point.z});
    const float distance = glm::distance(object().position(), point);
    walk_ = tween::move(object(), point, distance / kEntrySpeed).ease(Ease::Linear);
    co_await walk_;
    animator->setFloat("speed", 0);
}

void AllyController::showItem(bool item) {
    animator->object().setActive(!item);
    if (itemModel) itemModel->object().setActive(item);
}

void AllyController::becomeItem(int chosenItem) {
    itemId = chosenItem;
    if (itemModel) itemModel->object().destroy();
    itemModel = instantiate(paths::item(chosenItem), object()).get<ItemController>();
    smokeEffect->play();
    showItem(true);
}

// Zones that match the item are kept out of `zoneChoices`, so neither a decoy nor a badly hidden
// ally's target can be a right place by chance. Where several match, the last one is the target of
// a well hidden ally.
void AllyController::chooseZone(bool isHide) {
    const ItemMap& map = *levelController->itemMap;
    const int zones = static_cast<int>(map.hidingZones.size());
    zoneChoices.clear();
    int matching = 0;
    bool anyMatch = false;
    for (int i = 0; i < zones; ++i) {
        if (map.hidingZones[i]->zoneState == itemModel->zoneState) {
            matching = i;
            anyMatch = true;
        } else {
            zoneChoices.push_back(i);
        }
    }
    if (!anyMatch) matching = 0;
    const int start = GameManager::newGame.get() == 1 ? 0 : 1;
    // Takes the zone out as it is drawn, so no zone is visited twice and the target is not also a
    // decoy. With `start` at 1 the first choice left is passed over unless it is the only one. The
    // list must not be empty, which both callers check first.
    const auto draw = [&] {
        const int j = Random::below(std::min(start, static_cast<int>(zoneChoices.size()) - 1), std::ssize(zoneChoices));
        const int zone = zoneChoices[j];
        zoneChoices.erase(zoneChoices.begin() + j);
        return zone;
    };

    // When every zone matches there is no wrong one to send it to, so the ally counts as well
    // hidden whatever was asked.
    isInZone = isHide || zoneChoices.empty();
    currentZone = map.hidingZones[isInZone ? matching : draw()];
    destination = currentZone->landingPoint->position();

    decoyPoints.clear();
    // Gives 0 to 3 decoys when `start` is 0 and 0 to 2 when it is 1; the loop stops sooner if the
    // zones run out.
    const int decoys = Random::below(start, kMostDecoys) - start;
    for (int i = 0; i < decoys && !zoneChoices.empty(); ++i)
        decoyPoints.push_back(map.hidingZones[draw()]->landingPoint->position());

    isSettled = false;
    decoysVisited = 0;
    distanceToDecoy = 0;
    isDone = false;
    setAgent(true);
}

// Needs `chooseZone` to have run before play starts, since `currentZone` is read without a check
// once the decoys are done.
void AllyController::onFrame() {
    if (!LevelLife::instance->isPlaying() || !isActive) return;
    if (!isSettled) {
        showItem(false);
        animator->setFloat("speed", 1);
        const Vec3 at = object().position();
        if (decoysVisited < std::ssize(decoyPoints)) {
            agent->setDestination(decoyPoints[decoysVisited]);
            distanceToDecoy = glm::distance(at, decoyPoints[decoysVisited]);
            if (distanceToDecoy <= kNear) ++decoysVisited;
            return;
        }
        agent->setDestination(destination);
        distanceToDecoy = glm::distance(at, destination);
        // A zone on a jump is not settled by nearness: the agent keeps heading for it until the
        // ally enters a jump volume, and `onTriggerEnter` takes over.
        if (!currentZone->isOnJump && distanceToDecoy <= kNear) {
            isSettled = true;
            setAgent(false);
            settleDown();
        }
    }
    if (isDone) {
        agent->setDestination(settlePoint);
        if (glm::distance(object().position(), settlePoint) <= kSettled) becomeHidden();
    }
}

// Both callers have switched the agent off, so it is switched on again for the last stretch to a
// random spot between the zone's bounds, at the ally's present height.
void AllyController::settleDown() {
    setAgent(true);
    const Vec3 low = currentZone->minBound->position();
    const Vec3 high = currentZone->maxBound->position();
    settlePoint = {Random::range(low.x, high.x), object().position().y, Random::range(low.z, high.z)};
    isDone = true;
}

void AllyController::becomeHidden() {
    isDone = false;
    setAgent(false);
    smokeEffect->play();
    showItem(true);
    animator->setFloat("speed", 0);
    giveHiddenLook(*itemModel, hiddenLook);
}

// Clearing `isActive` stops `onFrame` and also keeps a jump under way from settling when it lands.
// An item must have been chosen by now, as its model is used unchecked.
void AllyController::freeze() {
    isActive = false;
    walk_.kill();
    setAgent(false);
    showItem(true);
    animator->setFloat("speed", 0);
    giveHiddenLook(*itemModel, hiddenLook);
}

void AllyController::die() {
    smokeEffect->play();
    showItem(false);
    AudioController::instance->playOneShot("Scream", 0.8f);
    animator->crossFade("Falling", 0.1f);
    if (trail) trail->stop();
}

void AllyController::onTriggerEnter(Collider& other) {
    if (auto jumpVolume = other.object().get<JumpCollider>()) {
        // A frozen ally, or one that the boss carries off, is thrown nowhere.
        if (!isActive || isSettled) return;
        // Set before the jump so that `onFrame` leaves the ally alone in the air and a second
        // volume can't start another jump; `isDone` is still false, so nothing steers it until it
        // lands.
        isSettled = true;
        setAgent(false);
        run(jump(jumpVolume));
    } else if (auto zone = other.object().get<ZoneCollider>()) {
        // The zones are on only once the allies are frozen: the zone an ally stands in is where the boss looks for it.
        currentZone = zone;
        destination = zone->landingPoint->position();
    }
}

Routine AllyController::jump(Ref<JumpCollider> volume) {
    const Vec3 from = object().position();
    // The jump lasts as long as covering the distance at the agent's speed would: 6 units at speed
    // 3 take 2 s, and less after `rush`.
    co_await jumpOver(object(), *volume, glm::distance(from, volume->landingPoint->position()) / agent->speed);
    if (isActive) settleDown();
}

}  // namespace funfair::prophide
