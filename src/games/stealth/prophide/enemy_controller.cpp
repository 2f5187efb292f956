/*
 * Takes an ally from its walk into the room to its rest as a hidden item. checkHide picks a target
 * zone and some decoys and turns the nav agent on; onFrame then drives the walk until
 * isStopGround, and after that the last steps while isEnd holds. A jump volume on the way hands
 * over to the jump routine, and both ways meet in moveEnd. ChangerItem has to run before
 * checkHide, which reads the item's zone state.
 */
#include "games/stealth/prophide/enemy_controller.h"

#include "engine/physics/collider.h"
#include "engine/tween/motion.h"
#include "games/stealth/prophide/game_manager.h"
#include "games/stealth/prophide/hidden_look.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/item_map.h"
#include "games/stealth/prophide/jump.h"
#include "games/stealth/prophide/jump_collider.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/resource_paths.h"
#include "shell/shell.h"

namespace funfair::HN {
namespace {

constexpr float kEntrySpeed = 6;
constexpr float kNear = 5;
constexpr float kSettled = 3;
constexpr int kMostDecoys = 4;

}  // namespace

void EnemyController::initialize(LevelController& level) {
    levelController = &level;
    isActive = true;
    setAgent(false);
}

void EnemyController::setAgent(bool on) {
    navMeshAgent->setEnabled(on);
}

Routine EnemyController::moveTo(Vec3 point) {
    co_await seconds(0.5f);
    animator->setFloat("speed", 1);
    object().lookAt({point.x, object().position().y, point.z});
    const float distance = glm::distance(object().position(), point);
    // The tween moves the body here, as initialize leaves the nav agent off. At speed 6, a point
    // 12 units away takes 2 seconds.
    walk_ = tween::move(object(), point, distance / kEntrySpeed).ease(Ease::Linear);
    co_await walk_;
    animator->setFloat("speed", 0);
}

void EnemyController::showItem(bool item) {
    animator->object().setActive(!item);
    if (itemController) itemController->object().setActive(item);
}

void EnemyController::ChangerItem(int idItem) {
    IdItem = idItem;
    if (itemController) itemController->object().destroy();
    itemController = instantiate(paths::item(idItem), object()).get<ItemController>();
    fx_Smoke->play();
    showItem(true);
}

void EnemyController::checkHide(bool isHide) {
    const ItemMap& map = *levelController->itemMap;
    const int zones = static_cast<int>(map.zoneColliders.size());
    idZone.clear();
    int matching = 0;
    bool anyMatch = false;
    for (int i = 0; i < zones; ++i) {
        if (map.zoneColliders[i]->zoneState == itemController->zoneState) {
            matching = i;
            anyMatch = true;
        } else {
            idZone.push_back(i);
        }
    }
    if (!anyMatch) matching = 0;
    // Normal play starts at 0, so any free zone can be drawn. The tutorial starts at 1, which
    // holds back the first zone in the list until it is the only one left.
    const int start = GameManager::newGame.get() == 1 ? 0 : 1;
    const auto draw = [&] {
        const int j = Random::below(std::min(start, static_cast<int>(idZone.size()) - 1), std::ssize(idZone));
        const int zone = idZone[j];
        idZone.erase(idZone.begin() + j);
        return zone;
    };

    // When every zone matches the item there is no wrong one to send it to, so the ally hides well
    // even if isHide is false.
    isZone = isHide || idZone.empty();
    zoneCollider = map.zoneColliders[isZone ? matching : draw()];
    posMove = zoneCollider->posJump->position();

    listModeTut.clear();
    // Gives 0 to 3 decoys in normal play and 0 to 2 in the tutorial, or fewer if the free zones
    // run out.
    const int decoys = Random::below(start, kMostDecoys) - start;
    for (int i = 0; i < decoys && !idZone.empty(); ++i)
        listModeTut.push_back(map.zoneColliders[draw()]->posJump->position());

    isStopGround = false;
    idTut = 0;
    disMove = 0;
    isEnd = false;
    setAgent(true);
}

void EnemyController::onFrame() {
    if (GameManager::instance->gamestate != GAMESTATE::InGame || !isActive) return;
    if (!isStopGround) {
        showItem(false);
        animator->setFloat("speed", 1);
        const Vec3 at = object().position();
        if (idTut < std::ssize(listModeTut)) {
            navMeshAgent->setDestination(listModeTut[idTut]);
            disMove = glm::distance(at, listModeTut[idTut]);
            if (disMove <= kNear) ++idTut;
            return;
        }
        navMeshAgent->setDestination(posMove);
        disMove = glm::distance(at, posMove);
        // A zone entered by a jump does not end the walk here: the trigger of its jump volume
        // does.
        if (!zoneCollider->isJump && disMove <= kNear) {
            isStopGround = true;
            setAgent(false);
            moveEnd();
        }
    }
    if (isEnd) {
        navMeshAgent->setDestination(posEnd);
        if (glm::distance(object().position(), posEnd) <= kSettled) actionEnd();
    }
}

// Both ways in arrive with the agent off, so it is turned on again for the last steps. The spot
// keeps the body's present height.
void EnemyController::moveEnd() {
    setAgent(true);
    const Vec3 low = zoneCollider->PosMin->position();
    const Vec3 high = zoneCollider->PosMax->position();
    posEnd = {Random::range(low.x, high.x), object().position().y, Random::range(low.z, high.z)};
    isEnd = true;
}

void EnemyController::actionEnd() {
    isEnd = false;
    setAgent(false);
    fx_Smoke->play();
    showItem(true);
    animator->setFloat("speed", 0);
    giveHiddenLook(*itemController, matTut);
}

// May come at any stage: clearing isActive stops onFrame and keeps a jump under way from going on
// to moveEnd.
void EnemyController::CloseAction() {
    isActive = false;
    walk_.kill();
    setAgent(false);
    showItem(true);
    animator->setFloat("speed", 0);
    giveHiddenLook(*itemController, matTut);
}

void EnemyController::enemyDie() {
    fx_Smoke->play();
    showItem(false);
    AudioController::instance->playOneShot("Scream", 0.8f);
    animator->crossFade("Falling", 0.1f);
    if (fxMove) fxMove->stop();
}

void EnemyController::onTriggerEnter(Collider& other) {
    if (auto jumpVolume = other.object().get<JumpCollider>()) {
        // A frozen ally, or one that the boss carries off, is thrown nowhere.
        if (!isActive || isStopGround) return;
        // Stops the walk in onFrame, with any decoys left unvisited, so that it does not steer the
        // body during the jump.
        isStopGround = true;
        setAgent(false);
        run(jump(jumpVolume));
    } else if (auto zone = other.object().get<ZoneCollider>()) {
        // The zones are on only once the allies are frozen: the zone an ally stands in is where the boss looks for it.
        zoneCollider = zone;
        posMove = zone->posJump->position();
    }
}

Routine EnemyController::jump(Ref<JumpCollider> volume) {
    const Vec3 from = object().position();
    // Keeps the agent's pace: 10 units at speed 50 take 0.2 seconds.
    co_await jumpOver(object(), *volume, glm::distance(from, volume->posJump->position()) / navMeshAgent->speed);
    if (isActive) moveEnd();
}

}  // namespace funfair::HN
