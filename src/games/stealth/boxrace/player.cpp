#include "games/stealth/boxrace/player.h"

#include "engine/input/input.h"
#include "engine/physics/doorway_funnel.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/tweens.h"
#include "engine/tween/motion.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/hud.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "shell/shell.h"

namespace funfair::boxrace {
namespace {

constexpr float kStill = 1e-4f;
constexpr float kLeaveHeightSeconds = 0.25f;
constexpr float kDeathTurnSeconds = 0.2f;
constexpr float kShakeDelay = 0.3f;
/// As the view turns to the boss.
const Colour kNews(1, 1, 1, 1);

void notify(std::string text) {
    Hud::instance->showNotification(std::move(text), kNews.r, kNews.g, kNews.b, kNews.a);
}

Ref<HidingPlace> hidingPlaceOf(const Collider& other) {
    return other.object().getInParents<HidingPlace>();
}

/// Whether anything solid but a walker stands on the line from `eye` to `point`: a wall, a drum, a piece of furniture,
/// a wardrobe or a door's leaf, which fade there; not the unseen bounds at the map's edge and round the room.
bool isInTheWay(Vec3 eye, Vec3 point) {
    const Vec3 apart = point - eye;
    const float reach = glm::length(apart);
    if (reach < kStill) return false;
    const LayerMask seen = ~LayerMask{Layer("Edge"), Layer("Fence"), Layer("MiniMap")};
    const auto hits = physics::raycastAll({eye, apart / reach}, reach, QueryFilter(seen).solidOnly());
    return std::ranges::any_of(hits, [](const RayHit& hit) { return !Door::isWalker(*hit.collider); });
}

}  // namespace

void HidingPlace::open(bool isClose) {
    if (!hasDoors) return;
    tween::rotateLocal(*leftDoor, {0, -90, 0}, kSwingSeconds).ease(Ease::Linear);
    const Tween swing = tween::rotateLocal(*rightDoor, {0, 90, 0}, kSwingSeconds).ease(Ease::Linear);
    if (isClose) swing.onComplete({this, [this] { close(); }});
}

void HidingPlace::close() {
    if (!hasDoors) return;
    tween::rotateLocal(*leftDoor, {0, 0, 0}, kSwingSeconds).ease(Ease::Linear);
    tween::rotateLocal(*rightDoor, {0, 0, 0}, kSwingSeconds).ease(Ease::Linear);
}

void Controls::onCreate() {
    hideButton->onClick.add(this, &Controls::toggleDisguise);
}

void Controls::onFirstFrame() {
    moveDirection = Vec2(0);
}

void Controls::onFrame() {
    if (inputPlatform == InputPlatform::MOBILE) {
        moveDirection = joystick->direction();
        cameraDirection = {touchPad->delta.x, touchPad->delta.y, 0};
        return;
    }
    const auto axis = [](std::string_view minus, std::string_view plus) {
        return (Input::isKeyHeld(plus) ? 1.0f : 0.0f) - (Input::isKeyHeld(minus) ? 1.0f : 0.0f);
    };
    moveDirection = {axis("Left", "Right"), axis("Down", "Up")};
    cameraDirection = Vec3(0);
    isJumpPressed = Input::wasKeyPressed("Space");
    isPushPressed = Input::wasKeyPressed("F");
    if (isPushPressed) toggleDisguise();
}

void Controls::toggleDisguise() {
    Player* player = Player::instance.get();
    if (!player) return;
    // Once the boss has the player a HIDE changes nothing, and says why, once: it came within reach first.
    if (player->gameManager->isOver()) {
        if (player->isCaught && !player->isTooLateSaid) {
            player->isTooLateSaid = true;
            notify("TOO LATE: IT HAD YOU. HIDE AS SOON AS IT SAYS BOSS NEAR");
        }
        return;
    }
    isHidden = !isHidden;
    player->setDisguise(isHidden);
}

void Player::initialize(GameManager& manager) {
    gameManager = manager;
    cameraHandle = manager.cameraHandle;
}

void Player::startGame() {
    object().setPosition(kStart);
    object().setRotation(Quat());
    isHidden = isInHidingPoint = isRunning = isCaught = isTooLateSaid = false;
    disguise->setActive(false);
    showBody(true);
    speed = kWalkSpeed;
}

void Player::showBody(bool isShown) {
    // Its outline over a wall, hidden while the wall is not in the way, goes with it.
    for (const Ref<MeshRenderer>& part : animator->object().getAllInChildren<MeshRenderer>(Search::IncludeInactive))
        part->setEnabled(isShown);
}

void Player::setDisguise(bool on) {
    // Out of the box in a wardrobe, the wardrobe still hides the player.
    isHidden = on || static_cast<bool>(hidingPlace);
    disguise->setActive(on);
    // Under the box nothing of the player shows, not even the tips of its ears through the lid.
    showBody(!on);
    AudioController::instance->playOneShot("Hide");
    if (on) {
        speed = kHiddenSpeed;
        tween::punchScale(*disguise, Vec3(0.25f), 0.3f);
    } else {
        speed = gameManager->isSpeedBoosted ? GameManager::kBoostedSpeed : kWalkSpeed;
    }
}

void Player::onFrame() {
    // Under the disguise the present alone shows.
    if (heldBox) heldBox->setActive((firstBox || secondBox) && !isDisguised());
    if (secondHeldBox) secondHeldBox->setActive(firstBox && secondBox);
    if (gameManager->isOver()) {
        animator->setFloat("speed", 0);
        return;
    }
    if (inputHandle->isJumpPressed && hidingPlace && hidingPoint) fleeIntoHiding();
    walk();
}

void Player::fleeIntoHiding() {
    Object& rig = cameraHandle->object();
    const Quat turn = hidingPoint->rotation();
    tween::move(object(), hidingPoint->position(), kIntoHiding).ease(Ease::Linear);
    tween::rotate(object(), maths::eulerAngles(turn), kIntoHiding).ease(Ease::Linear);
    tween::rotate(rig, maths::eulerAngles(turn), kIntoHiding).ease(Ease::Linear);
    cameraHandle->lookAngle = maths::yawOf(hidingPoint->forward());
    tween::rotateLocal(*cameraHandle->pivot, Vec3(0), kIntoHiding).ease(Ease::Linear);
    cameraHandle->pivotAngle = 0;
    hidingPlace->open(true);
    isInHidingPoint = true;
}

void Player::walk() {
    const Vec2 input = inputHandle->moveDirection;
    const Object& rig = cameraHandle->object();
    Vec3 direction = maths::flat(rig.forward()) * input.y + maths::flat(rig.right()) * input.x;
    moveDirection = direction;
    characterController->move(slidRound(funnelled(direction)) * speed * Time::delta());
    const bool moves = glm::length(direction) > kStill;
    if (moves) {
        // Round to the walk at a bounded pace, not at once: a figure that flipped to face a key pressed aside read as
        // the view swinging round, though the view stays where the look left it.
        const float facing = maths::yawOf(object().forward()), wanted = maths::yawOf(direction);
        const float left = std::remainder(wanted - facing, 360.0f);
        const float step = kTurnSpeed * Time::delta();
        object().setEuler({0, facing + std::clamp(left, -step, step), 0});
        if (isInHidingPoint) {
            isInHidingPoint = false;
            if (hidingPlace) hidingPlace->open(false);
        }
    }
    isRunning = moves;
    animator->setFloat("speed", isRunning ? 1.0f : 0.0f);
    if (!isInHidingPoint && !heightTween_.isRunning()) {
        const Vec3 at = object().position();
        if (at.y != walkHeight) object().setPosition({at.x, walkHeight, at.z});
    }
}

Vec3 Player::funnelled(Vec3 direction) const {
    const std::optional<Stride> stride = strideOf(direction);
    if (!stride) return direction;
    std::vector<engine::FunnelDoorway> doorways;
    doorways.reserve(stride->map->doorways.size());
    for (const Ref<Door>& door : stride->map->doorways)
        doorways.push_back(engine::FunnelDoorway::ofFrame(door->object(), door->gapHalf));
    return engine::funnelled(doorways, stride->at, direction, stride->breadth,
                             {.reach = kFunnelReach, .depth = kFunnelDepth});
}

std::optional<Player::Stride> Player::strideOf(Vec3 direction) const {
    const float pace = glm::length(direction);
    const Ref<Map> map = gameManager->levelManager ? gameManager->levelManager->currentMap : Ref<Map>{};
    if (pace <= kStill || !map) return std::nullopt;
    return Stride{.map = map,
                  .pace = pace,
                  .heading = direction / pace,
                  .at = maths::flat(object().position()),
                  .breadth = characterController ? characterController->radius() : 0};
}

Vec3 Player::slidRound(Vec3 direction) const {
    const std::optional<Stride> stride = strideOf(direction);
    if (!stride) return direction;
    const auto& [map, pace, heading, at, breadth] = *stride;
    for (const Map::RoundPiece& round : map->roundPieces) {
        if (!round.piece || !round.piece->isActiveInTree()) continue;
        const Vec3 towards = maths::flat(round.piece->position()) - at;
        const float apart = glm::length(towards);
        if (apart <= kStill || apart >= round.radius + breadth + kRoundReach) continue;
        const Vec3 inward = towards / apart;
        if (glm::dot(heading, inward) <= 0) continue;
        // Against its side the walk met a face of it almost square, slid along it hardly at all, and stood there as
        // though snagged: round it, as round a wall's end into a doorway.
        const Vec3 right = maths::normalised(glm::cross(axis::up, inward));
        return (glm::dot(heading, right) >= 0 ? right : -right) * pace;
    }
    return direction;
}

void Player::onTriggerEnter(Collider& other) {
    if (const Ref<Door> door = other.object().get<Door>(); door && !door->isExit) {
        ++doorwaysIn;
        doorway = door;
    }
    if (gameManager->isOver()) return;
    if (const Ref<HidingPlace> place = hidingPlaceOf(other)) {
        hidingPoint = place->hidingPoint;
        hidingPlace = place;
        isHidden = true;
        return;
    }
    if (const Ref<MysteryBox> box = other.object().get<MysteryBox>()) {
        if (&other != box->collider.get() || box->isTaken) return;
        if (!isFull && !isHidden) {
            take(*box);
        } else {
            refuse(*box);
        }
        return;
    }
    if (other.object().get<GreenArea>()) deliverAll();
}

void Player::onTriggerStay(Collider& other) {
    if (gameManager->isOver()) return;
    // Standing on the green area is touching it: a box taken there, or one left there while the hands were full and
    // taken once they were not, stood uncounted in the player's hands until they stepped off and back on.
    if (other.object().get<GreenArea>()) {
        if (gameManager->carriedCount > 0) deliverAll();
        return;
    }
    // Taken at the touch alone, one who came out of the box or stepped off a wardrobe's mat beside a box had to walk
    // off it and back on: the box they stood at seemed to dodge them.
    if (isFull || isHidden) return;
    const Ref<MysteryBox> box = other.object().get<MysteryBox>();
    if (box && &other == box->collider.get() && !box->isTaken) take(*box);
}

void Player::onTriggerExit(Collider& other) {
    if (const Ref<Door> door = other.object().get<Door>(); door && !door->isExit)
        doorwaysIn = std::max(0, doorwaysIn - 1);
    const Ref<HidingPlace> place = hidingPlaceOf(other);
    if (!place) return;
    // The disguise keeps the player hidden out of a hiding place too.
    isHidden = isDisguised();
    isInHidingPoint = false;
    place->close();
    if (hidingPlace == place) hidingPlace = {};
    heightTween_ = tween::moveY(object(), walkHeight, kLeaveHeightSeconds).ease(Ease::Linear);
}

void Player::take(MysteryBox& box) {
    Object& carried = box.object();
    carried.setParent(carryPoint);
    carried.setLocalPosition(Vec3(0));
    const bool isFirst = gameManager->carriedCount == 0;
    (isFirst ? firstBox : secondBox) = box;
    // In the carried box's own colour, as its icon on the HUD.
    if (const Ref<Object> shown = isFirst ? heldBox : secondHeldBox)
        shown->get<MeshRenderer>()->tint = box.meshRenderer->tint;
    hopOnto(isFirst ? 0 : 1, box.meshRenderer ? box.meshRenderer->object().position() : carried.position());
    Hud::instance->showCarried(box.look);
    box.pickUp(true);
    carried.setActive(false);
    LevelManager::instance->currentMap->remove(box);
    isFull = gameManager->carriedCount == 2 || !gameManager->isDoubleCarry;
    notify("You found a mystery box");
    AudioController::instance->playOneShot("Pick");
}

void Player::hopOnto(int which, Vec3 from) {
    const Ref<Object> shown = which == 0 ? heldBox : secondHeldBox;
    if (!shown) return;
    std::optional<Vec3>& rest = heldRests_.at(which);
    if (!rest) rest = shown->localPosition();
    shown->setPosition(from);
    hop_ = tween::jumpLocal(*shown, *rest, kHopSeconds, {.height = 1.2f})
               .ease(Ease::OutQuad)
               .onComplete({this, [this, which] {
                                if (const Ref<Object> landed = which == 0 ? heldBox : secondHeldBox)
                                    tween::punchScale(*landed, Vec3(0.25f), 0.25f);
                            }});
}

void Player::refuse(MysteryBox& box) {
    box.refuse();
    const double now = Time::sinceSceneLoad();
    if (now - refusalNewsAt_ < kRefusalNewsSeconds) return;
    refusalNewsAt_ = now;
    notify(isHidden                     ? "HIDDEN: COME OUT TO TAKE A BOX"
           : gameManager->isDoubleCarry ? "YOU CARRY TWO ALREADY: TAKE THEM TO THE GREEN AREA"
                                        : "YOU CARRY ONE ALREADY: TAKE IT TO THE GREEN AREA");
}

void Player::deliverAll() {
    if (!gameManager->isDoubleCarry) {
        if (isFull) deliver();
        return;
    }
    if (gameManager->carriedCount == 2) {
        Hud& ui = *Hud::instance;
        GreenArea& green = *LevelManager::instance->currentMap->greenArea;
        ui.clearCarried();
        notify(fmt::format("You put the box in the green area ({}/{})", green.nextSlot + 1, ui.boxesAtStart));
        const Ref<MysteryBox> second = secondBox;
        secondBox = {};
        green.stackBox(second, GreenArea::kYou, heldAt(1));
        if (gameManager->isOver()) return;
        deliver();
    } else if (gameManager->carriedCount == 1) {
        deliver();
    }
}

void Player::deliver() {
    isFull = false;
    Hud& ui = *Hud::instance;
    GreenArea& green = *LevelManager::instance->currentMap->greenArea;
    ui.clearCarried();
    notify(fmt::format("You put the box in the green area ({}/{})", green.nextSlot + 1, ui.boxesAtStart));
    const Ref<MysteryBox> box = firstBox;
    firstBox = {};
    AudioController::instance->playOneShot("Deliver");
    green.stackBox(box, GreenArea::kYou, heldAt(0));
}

std::optional<Vec3> Player::heldAt(int which) const {
    const Ref<Object> shown = which == 0 ? heldBox : secondHeldBox;
    if (!shown || !shown->isActiveInTree()) return std::nullopt;
    return shown->position();
}

void Player::caught() {
    isCaught = true;
    gameManager->finish(false, GameManager::kCaughtReason);
    AudioController::instance->playOneShot("Caught");
    const Ref<Boss> boss = LevelManager::instance->currentBoss;
    if (boss) {
        const Vec3 at = boss->object().position();
        cameraHandle->lookTowards({at.x, 3, at.z}, kDeathTurnSeconds);
    }
    // The camera stays back on its boom as the view turns to the boss, and the fallen player stands before it: coming
    // in close behind the body, it dived into the boss's face with the player off the screen.
    // The shake is asked for once the turn is over.
    cameraHandle->shake(kDeathTurnSeconds + kShakeDelay);
    animator->crossFade("Die", 0.1f);
    Hud::instance->warning->setActive(true);
}

void CameraRig::onLateFrame() {
    if (!gameManager || gameManager->isOver() || gameManager->isPaused) return;
    if (const Ref<Camera> lens = mainCamera->get<Camera>()) lens->fieldOfView = fieldOfView;
    if (target) {
        if (const Ref<Player> player = target->get<Player>(); player && player->isInHidingPoint) return;
    }
    const Vec3 input = inputHandle->cameraDirection;
    lookAngle += input.x * lookSpeed;
    pivotAngle = std::clamp(pivotAngle - lookSpeed * input.y, kLeastPitch, kPitchLimit);
    object().setEuler({0, lookAngle, 0});
    pivot->setLocalPosition({0, offset.y, 0});
    pivot->setLocalEuler({pivotAngle, 0, 0});
    const Ref<Player> walker = target ? target->get<Player>() : Ref<Player>();
    const Vec3 playerAt = target ? target->position() : object().position();
    object().setPosition(playerAt);

    // Out along the pivot's back, tipped down over a wall as far as it must, and as far as the walls let it see the
    // player.
    const WallClearance& sight = walker && walker->isInDoorway() ? doorwayClearance : clearance;
    const float side = offset.z < 0 ? -1.0f : 1.0f;
    const float length = std::abs(offset.z);
    const Vec3 from = pivot->position();
    const auto boomAt = [&](float tip) { return pivot->rotation() * maths::euler({tip, 0, 0}) * Vec3(0, 0, side); };
    float wantedTip = 0;
    while (wantedTip < kMostTip && sight.reach(from, boomAt(wantedTip), length, playerAt) < kOutShare * length) {
        wantedTip = std::min(wantedTip + kTipStep, kMostTip);
    }
    clearAbove_ = wantedTip < tip_ ? clearAbove_ + Time::delta() : 0;
    if (wantedTip > tip_) {
        tip_ = std::min(wantedTip, tip_ + kTipSpeed * Time::delta());
    } else if (clearAbove_ >= kHoldSeconds) {
        tip_ = std::max(wantedTip, tip_ - kTipSpeed * Time::delta());
    }
    tip_ = std::min(tip_, std::max(0.0f, kSteepest - pivotAngle));

    const Vec3 way = boomAt(tip_);
    const float reach = sight.reach(from, way, length, playerAt);
    wantedDistance = side * reach;
    float distance = glm::length(mainCamera->localPosition());
    clearBeyond_ = reach > distance ? clearBeyond_ + Time::delta() : 0;
    if (reach < distance) {
        distance = std::max(reach, distance - kComeInSpeed * Time::delta());
    } else if (clearBeyond_ >= kHoldSeconds) {
        distance = std::min(reach, distance + kGoOutSpeed * Time::delta());
    }
    distance = std::min(distance, clearance.boomReach(from, way, length));
    // Off the walls round it too, in a corner as along a wall, at once, as a wall on its boom: nearer, one fills the
    // view.
    distance = sight.gapReach(from, way, distance);
    mainCamera->setLocalPosition(maths::euler({tip_, 0, 0}) * Vec3(0, 0, side * distance));

    // Along the boom, unless that would leave the player low in the view, or under it, close in.
    const Vec3 eye = mainCamera->position();
    const Vec3 toMiddle = playerAt + middle - eye;
    const float middleBelow = glm::degrees(std::atan2(-toMiddle.y, glm::length(maths::flat(toMiddle))));
    const float along = pivotAngle + tip_;
    const float pitch = std::clamp(middleBelow - kMostBelowCentre, along, std::max(along, kSteepest));
    mainCamera->setLocalEuler({pitch - pivotAngle, 0, 0});
}

void CameraRig::lookTowards(Vec3 point, float seconds) {
    tween::lookAt(object(), point, seconds).ease(Ease::Linear);
    // In from far back to a short boom under a wider lens, from which the catch is framed: from the race's far boom,
    // the turn up at the boss swung the camera off over the rooms, and the narrow lens showed neither.
    tween::moveLocal(*pivot, {0, kCatchPivotHeight, 0}, seconds).ease(Ease::Linear);
    const Vec3 boom = mainCamera->localPosition();
    if (glm::length(boom) > kCatchBoom)
        tween::moveLocal(*mainCamera, boom * (kCatchBoom / glm::length(boom)), seconds).ease(Ease::Linear);
    tween::value(this, fieldOfView, kCatchLens, seconds, [this](float lens) {
        if (const Ref<Camera> camera = mainCamera->get<Camera>()) camera->fieldOfView = lens;
    }).ease(Ease::Linear);
}

Vec3 CameraRig::catchEye(Vec3 player, Vec3 hunter) const {
    Vec3 way = maths::flat(hunter - player);
    way = glm::length(way) > kStill ? glm::normalize(way) : maths::normalised(maths::flat(object().forward()));
    const Vec3 side = glm::normalize(glm::cross(axis::up, way));
    const Vec3 look{glm::mix(player.x, hunter.x, kCatchLookShare), kCatchLookHeight,
                    glm::mix(player.z, hunter.z, kCatchLookShare)};
    const QueryFilter walls = QueryFilter(LayerMask{Layer("Ground")}).solidOnly();
    // Behind the player from the boss and to one side, in front of any wall on the way out: on whichever side the
    // walls leave the more room, and swung further round the player where a drum, a piece of furniture or a
    // wardrobe would stand between it and the fallen toy or the boss, which drawn see-through over the toy hid it.
    struct Framing {
        Vec3 eye{0};
        float swing = 0, room = 0;
    };
    std::vector<Framing> framings;
    for (const float swing : {0.0f, 20.0f, -20.0f, 40.0f, -40.0f, 60.0f, -60.0f}) {
        for (const float hand : {1.0f, -1.0f}) {
            const Vec3 off = maths::euler({0, swing, 0}) * (side * (hand * kCatchSide) - way * kCatchBack);
            const Vec3 wanted = Vec3(player.x, 0, player.z) + off + Vec3(0, kCatchHeight, 0);
            const float reach = glm::distance(look, wanted);
            float room = reach;
            if (const auto hit = physics::raycast({look, wanted - look}, reach, walls)) {
                room = std::max(hit->distance - kCatchWallGap, kCatchNearest);
            }
            framings.push_back({look + glm::normalize(wanted - look) * room, std::abs(swing), room});
        }
    }
    std::ranges::stable_sort(framings, [](const Framing& a, const Framing& b) {
        return a.swing != b.swing ? a.swing < b.swing : a.room > b.room;
    });
    const Ref<Player> walker = target ? target->get<Player>() : Ref<Player>();
    const Vec3 feet = player - Vec3(0, walker ? walker->walkHeight : 0, 0);
    const std::array<Vec3, 3> shown{feet + Vec3(0, kCatchToyLow, 0), feet + Vec3(0, kCatchToyHigh, 0),
                                    maths::flat(hunter) + Vec3(0, kCatchBossMiddle, 0)};
    const auto isClear = [&](Vec3 eye) {
        return std::ranges::none_of(shown, [&](Vec3 point) { return isInTheWay(eye, point); });
    };
    const auto clear = std::ranges::find_if(framings, [&](const Framing& framing) { return isClear(framing.eye); });
    return clear != framings.end() ? clear->eye : framings.front().eye;
}

void CameraRig::shake(float timeDelay) {
    constexpr float kDropSeconds = 0.5f;
    constexpr float kTurnDelay = 0.4f;
    tween::shakePosition(*mainCamera, 2, {.strength = Vec3(1), .perSecond = 5}).delay(timeDelay);
    tween::moveLocal(*pivot, kCaughtPivotAt, kDropSeconds).delay(timeDelay + 0.3f).ease(Ease::Linear);
    tween::rotateLocal(*pivot, kCaughtPivotTurn, kDropSeconds).delay(timeDelay + kTurnDelay).ease(Ease::Linear);
    // As the pivot drops and turns up at the boss, the camera moves from it to a view of the two from behind and to
    // one side, a little above: the boss standing over the fallen player, both whole, where the view dropped in close
    // behind the faded body and looked up past it, against the wall behind.
    after(timeDelay + kTurnDelay, [this] {
        const Ref<Boss> boss = LevelManager::instance ? LevelManager::instance->currentBoss : Ref<Boss>();
        if (!boss || !target) return;
        const Vec3 player = target->position(), hunter = boss->object().position();
        const Vec3 look{glm::mix(player.x, hunter.x, kCatchLookShare), kCatchLookHeight,
                        glm::mix(player.z, hunter.z, kCatchLookShare)};
        const Vec3 eye = catchEye(player, hunter);
        // Where that lies from the pivot once it has dropped and turned.
        const Quat turn = object().rotation() * maths::euler(kCaughtPivotTurn);
        const Vec3 pivotAt = object().position() + object().rotation() * kCaughtPivotAt;
        const Quat inverse = glm::inverse(turn);
        const Vec3 local = inverse * (eye - pivotAt);
        const Vec3 angles = maths::eulerAngles(inverse * maths::lookRotation(look - eye));
        tween::moveLocal(*mainCamera, local, kDropSeconds).ease(Ease::Linear);
        tween::rotateLocal(*mainCamera, angles, kDropSeconds).ease(Ease::Linear);
    });
}

void MiniMapCamera::onLateFrame() {
    if (target) {
        Vec3 to = target->position() + offset;
        if (const Ref<Map> map = LevelManager::instance ? LevelManager::instance->currentMap : Ref<Map>()) {
            const Vec3 middle = map->object().position();
            const auto within = [&](float at, float lowest, float highest) {
                return lowest + reach <= highest - reach ? std::clamp(at, lowest + reach, highest - reach)
                                                         : (lowest + highest) / 2;
            };
            to.x = within(to.x, middle.x + map->lowest.x, middle.x + map->highest.x);
            to.z = within(to.z, middle.z + map->lowest.y, middle.z + map->highest.y);
        }
        object().setPosition(glm::mix(object().position(), to, std::clamp(speed * Time::delta(), 0.0f, 1.0f)));
    }
    // Where the player is, against the map that the lagging camera shows: the dot and the rooms agree.
    if (playerDot && walker) {
        const Vec3 apart = walker->object().position() - object().position();
        playerDot->setLocalPosition(Vec3(apart.x, apart.z, 0) * pixelsPerUnit);
        if (viewFan) viewFan->setLocalPosition(playerDot->localPosition());
    }
    if (viewOf) {
        // The arrow and the fan turn with the view alone, as the camera's yaw.
        const float heading = -maths::yawOf(viewOf->forward());
        if (viewFan) viewFan->setLocalEuler({0, 0, heading});
        if (playerDot) playerDot->setLocalEuler({0, 0, heading});
    }
    if (centreGuide && centre && arrowToCentre) guide(*centreGuide, *centre, *arrowToCentre, centreReach);
    if (!arrowToBox) return;
    if (!markedBox || !boxGuide) {
        arrowToBox->setActive(false);
        if (boxStar) boxStar->setActive(false);
        return;
    }
    guide(*boxGuide, *markedBox, *arrowToBox, itemReach);
    if (!boxStar) return;
    // Nearer, the box lies on the map: its star stands there, the map's north up, as the camera looks down.
    boxStar->setActive(!arrowToBox->isActive());
    const Vec3 apart = markedBox->position() - object().position();
    boxStar->setLocalPosition(Vec3(apart.x, apart.z, 0) * pixelsPerUnit);
}

void MiniMapCamera::guide(Object& fake, Object& to, Object& arrowShown, float reach) const {
    // From the middle of what the map shows, where the arrows turn on its rim: by the map's edge the player's dot
    // stands off it.
    const Vec3 at = object().position();
    fake.setPosition({at.x, to.localPosition().y, at.z});
    fake.lookAt(to.position());
    arrowShown.setActive(glm::distance(fake.position(), to.position()) >= reach);
    arrowShown.setLocalEuler({0, 0, -maths::yawOf(fake.forward())});
}

}  // namespace funfair::boxrace
