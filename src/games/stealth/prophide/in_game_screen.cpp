#include "games/stealth/prophide/in_game_screen.h"

#include <array>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/motion.h"
#include "engine/ui/box.h"
#include "games/stealth/prophide/boss_controller.h"
#include "games/stealth/prophide/camera_controller.h"
#include "games/stealth/prophide/item_controller.h"
#include "games/stealth/prophide/item_reminder.h"
#include "games/stealth/prophide/level_controller.h"
#include "games/stealth/prophide/player_controller.h"
#include "games/stealth/prophide/sign_board.h"
#include "games/stealth/prophide/tag_on_screen.h"
#include "shell/root/shell_ui.h"
#include "shell/shell.h"

namespace funfair::prophide {

void InGameScreen::initialize(UIController& owner) {
    ScreenPanel::initialize(owner);
    screenName = ScreenName::InGameScreen;
    endHideButton->onClick.add(this, &InGameScreen::finishHide);
    showPlayerButton->onClick.add(this, &InGameScreen::viewPlayer);
    showBossButton->onClick.add(this, &InGameScreen::viewBoss);
    joystick->object().setActive(false);
    reminder->setActive(false);
}

void InGameScreen::activate() {
    ScreenPanel::activate();
    timeUpSeconds_ = 0;
    if (seekingHeading) seekingHeading->text = "THE DINO IS SEEKING!";
    joystick->object().setActive(true);
    reminder->setActive(true);
    timeGroup->setActive(true);
    fill->fillAmount = 1;
    hideSecondsLeft = kHideSeconds;
    timeText->text = fmt::format("{}", static_cast<int>(kHideSeconds));
    isActive = true;
    shownBodiesLeft_ = bodiesLeft_ = -1;
    for (Object* hidden :
         {&showBossButton->object(), &showPlayerButton->object(), caughtNotice.get(), recording.get(), tapHand.get(),
          pathHand.get(), &playerPing->object(), lessonDimmer.get(), seekingNotice.get(), passedNotice.get(),
          lostText->object().parent().get(), &foundMark->object(), &lookingMark->object()}) {
        hidden->setActive(false);
    }
    endHideButton->object().setActive(GameManager::decoysVisited.get() != 0);
    hasHintedSeeMe_ = isSeeMeHintDue_ = false;
    if (seeMeHint) seeMeHint->setActive(false);
    if (newMark) newMark->setActive(GameManager::isTutorial() && GameManager::decoysVisited.get() == 1);
    endHideHintSeconds_ = 0;
    if (endHideHint) endHideHint->setActive(false);
}

void InGameScreen::stepEndHideHint() {
    if (!endHideHint) return;
    // Not over the walk hint, which the level starts with: once the player has walked and let go, the button that
    // comes back up is the one to read about.
    const bool isDue = newMark && newMark->isActiveInTree() && isActive && endHideHintSeconds_ < kEndHideHintSeconds;
    const bool isShown = isDue && endHideButton->object().isActiveInTree() && walkHint && !walkHint->isActiveInTree();
    endHideHint->setActive(isShown);
    if (!isShown) return;
    endHideHintSeconds_ += Time::delta();
    placeEndHideLine();
    // The lesson in the pool brings its own hand to the button.
    endHideHint->child(0).setActive(!tapHand->isActiveInTree());
}

void InGameScreen::placeEndHideLine() {
    const Ref<Camera> camera = Camera::main();
    if (!endHideLine || !camera || !reminder) return;
    if (!endHideLineRest_) endHideLineRest_ = endHideLine->anchoredPosition();
    endHideLine->setAnchoredPosition(*endHideLineRest_);
    // It stood over the player's toy, and ran into the YOU over a toy in the pool: it keeps off YOU, the toy and the
    // line of where to hide, moving up or down no further than it must, between that line's bounds.
    constexpr float kGap = 12;
    const PlayerController& player = *GameManager::instance->playerController;
    std::vector<Rect> keepOff;
    if (const Ref<TagOnScreen> you = player.lessonUi->getInChildren<TagOnScreen>()) {
        if (const auto on = you->screenRect()) keepOff.push_back(on->grown(kGap));
    }
    if (const auto toy = screenRectOf(player.object(), *camera)) keepOff.push_back(toy->grown(kGap));
    if (reminder->isActiveInTree()) keepOff.push_back(reminder->get<ui::Box>()->screenRect().grown(kGap));
    const Rect line = endHideLine->screenRect();
    const ItemReminder* bounds = reminder->get<ItemReminder>().get();
    const auto isClear = [&](float up) {
        const Rect at{line.min + Vec2(0, up), line.max + Vec2(0, up)};
        if (bounds && (at.min.y < bounds->lowest || at.max.y > Screen::size().y - bounds->belowTop)) return false;
        return std::ranges::none_of(keepOff, [&](const Rect& off) { return at.overlaps(off); });
    };
    std::vector<float> ups{0};
    for (const Rect& off : keepOff) {
        ups.push_back(off.max.y + 1 - line.min.y);
        ups.push_back(off.min.y - 1 - line.max.y);
    }
    std::ranges::stable_sort(ups, {}, [](float up) { return std::abs(up); });
    if (const auto clear = std::ranges::find_if(ups, isClear); clear != ups.end())
        endHideLine->setAnchoredPosition(*endHideLineRest_ + Vec2(0, *clear));
}

bool InGameScreen::isPlayersToyInView() const {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return false;
    const Vec3 toy = GameManager::instance->playerController->object().position() + Vec3(0, kFoundMarkHeight, 0);
    const Vec3 seen = camera->worldToViewport(toy);
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

void InGameScreen::stepSeeMeHint() {
    if (!seeMeHint) return;
    const bool isUp = showPlayerButton->object().isActiveInTree();
    if (!hasHintedSeeMe_ && isUp) {
        hasHintedSeeMe_ = true;
        seeMeHintSeconds_ = 0;
        isSeeMeHintDue_ = GameManager::decoysVisited.get() < kSeeMeHintLevels;
    }
    // Only while the view is away from the player's toy: over a view that shows it, "back to your toy" made no sense.
    const bool isShown = isSeeMeHintDue_ && isUp && seeMeHintSeconds_ < kSeeMeHintSeconds && !isPlayersToyInView();
    seeMeHint->setActive(isShown);
    if (isShown) seeMeHintSeconds_ += Time::delta();
}

void InGameScreen::onFrame() {
    stepSeekCount();
    stepSeeMeHint();
    stepEndHideHint();
    dragTowardsHidingPlace();
    if (timeUpSeconds_ > 0 && (timeUpSeconds_ -= Time::delta()) <= 0 && seekingHeading)
        seekingHeading->text = "THE DINO IS SEEKING!";
    if (!isActive) return;
    hideSecondsLeft -= Time::delta();
    if (hideSecondsLeft <= 0) {
        hideSecondsLeft = 0;
        isActive = false;
        stopTime();
    }
    fill->fillAmount = hideSecondsLeft / kHideSeconds;
    const std::string shown = fmt::format("{}S", static_cast<int>(hideSecondsLeft));
    const bool isUrgent = hideSecondsLeft < kUrgentSeconds;
    const ClockLook& look = isUrgent ? urgentClock : calmClock;
    fill->colour = look.ring;
    if (clockFace) clockFace->colour = look.face;
    if (isUrgent && shown != timeText->text) tween::punchScale(*timeGroup, Vec3(0.18f), 0.35f);
    timeText->text = shown;
}

std::optional<Vec3> InGameScreen::hidingPlace() const {
    const GameManager& game = *GameManager::instance;
    const ItemMap& map = *game.levelController->itemMap;
    // The first lesson's line leads to the one place it teaches.
    if (map.tutorialLine && map.tutorialLine->object().isActiveInTree())
        return map.tutorialLine->lineTarget->position();
    const PlayerController& player = *game.playerController;
    if (!player.itemModel) return std::nullopt;
    std::optional<Vec3> nearest;
    for (const auto& zone : map.hidingZones) {
        if (zone->zoneState != player.itemModel->zoneState) continue;
        const Vec3 at = zone->landingPoint ? zone->landingPoint->position() : zone->object().position();
        if (!nearest ||
            glm::distance(at, player.object().position()) < glm::distance(*nearest, player.object().position())) {
            nearest = at;
        }
    }
    return nearest;
}

void InGameScreen::dragTowardsHidingPlace() {
    if (!walkHint || !pathHand) return;
    const std::optional<Vec3> target = walkHint->isActiveInTree() ? hidingPlace() : std::nullopt;
    // The hint's own hand, its first child, would roam about the room and point nowhere in particular.
    walkHint->child(0).setActive(!target);
    if (!target) {
        pathHand->setActive(false);
        return;
    }
    if (!pathHand->isActive()) {
        pathHand->setActive(true);
        dragSeconds_ = 0;
    }
    dragSeconds_ += Time::delta();
    const Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const Vec3 player = GameManager::instance->playerController->object().position();
    const Vec2 way = Vec2(camera->worldToScreen(*target)) - Vec2(camera->worldToScreen(player));
    if (glm::length(way) < 1) return;
    // The thumb drags the stick, from the middle of its ring the way the path goes: over the player the hand would
    // cover the YOU tag, and it would not show where a thumb goes.
    const ui::Box& ring = joystick->restMark && joystick->restMark->object().isActiveInTree() ? *joystick->restMark
                                                                                              : *joystick->background;
    const Rect rest = ring.screenRect();
    // The hand's hold keeps the finger down for the first four fifths of each stroke, and lifts it to come back.
    const float phase = maths::repeat(dragSeconds_ / kDragSeconds, 1);
    const float stroke = std::min(phase / 0.8f, 1.0f) * rest.size().x * 0.5f;
    const Vec2 at = (rest.centre() + glm::normalize(way) * stroke) / Screen::size();
    ui::Box& hand = *pathHand->get<ui::Box>();
    hand.setAnchors(at, at);
    hand.setAnchoredPosition({0, 0});
}

void InGameScreen::stopCountdown() {
    isActive = false;
    // The lesson's dimmer lifts however the hide ends, by the button or by the clock.
    lessonDimmer->setActive(false);
    // Unless it stays as a ghost under the thumb until it lets go, as after the jump into the water.
    if (!GameManager::instance || !GameManager::instance->playerController ||
        !GameManager::instance->playerController->isStickGhost())
        joystick->object().setActive(false);
    reminder->setActive(false);
    endHideButton->object().setActive(false);
    timeGroup->setActive(false);
    tapHand->setActive(false);
    seekingNotice->setActive(true);
    // Its strip waits, empty, until the boss sets off for its first body.
    seekingLeftText->object().parent()->setActive(false);
}

void InGameScreen::finishHide() {
    stopCountdown();
    GameManager::instance->finishHide(true);
    AudioController::instance->playOneShot("button_click", 1);
}

void InGameScreen::stopTime() {
    stopCountdown();
    if (seekingHeading) {
        seekingHeading->text = "TIME'S UP!";
        timeUpSeconds_ = kTimeUpSeconds;
    }
    GameManager::instance->finishHide(false);
}

void InGameScreen::viewBoss() {
    showBossButton->object().setActive(false);
    showPlayerButton->object().setActive(true);
    GameManager::instance->cameraController->followBoss();
    AudioController::instance->playOneShot("button_click", 1);
}

void InGameScreen::viewPlayer() {
    showBossButton->object().setActive(true);
    showPlayerButton->object().setActive(false);
    if (seeMeHint) seeMeHint->setActive(false);
    isSeeMeHintDue_ = false;
    GameManager::instance->cameraController->followPlayer();
    recording->setActive(false);
    pingPlayer();
    AudioController::instance->playOneShot("button_click", 1);
}

void InGameScreen::pingPlayer() {
    pingSeconds_ = 0;
    playerPing->object().setActive(true);
    stepPlayerPing();
}

void InGameScreen::onLateFrame() {
    // After the camera has moved, so that the ring stands where the toy is drawn.
    stepPlayerPing();
    stepFoundMark();
    stepLookingMark();
}

void InGameScreen::showDinoLooking(bool isLooking) {
    if (isLooking && !lookingMark->object().isActive()) lookingSeconds_ = 0;
    lookingMark->object().setActive(isLooking);
    stepLookingMark();
}

void InGameScreen::stepLookingMark() {
    const GameManager& game = *GameManager::instance;
    const Ref<Camera> camera = Camera::main();
    if (!lookingMark->object().isActive() || !camera || !game.levelController->bossController) return;
    lookingSeconds_ += Time::delta();
    const Vec3 head = game.levelController->bossController->object().position() + Vec3(0, kLookingMarkHeight, 0);
    const Vec3 seen = camera->worldToViewport(head);
    ui::Box& box = *lookingMark->object().get<ui::Box>();
    box.setAnchors(Vec2(seen), Vec2(seen));
    // It bobs, tipping from side to side as a head turning to look would.
    constexpr float kBobSeconds = 0.9f;
    const float phase = std::sin(2 * glm::pi<float>() * lookingSeconds_ / kBobSeconds);
    box.setAnchoredPosition({0, 8 * std::abs(phase)});
    lookingMark->object().setLocalEuler({0, 0, 12 * phase});
    lookingMark->alpha = seen.z > 0 ? std::min(1.0f, lookingSeconds_ / 0.2f) : 0;
}

void InGameScreen::markChecked(Vec3 at, bool isFound) {
    isFound_ = isFound;
    if (foundWord) foundWord->setActive(isFound);
    if (passedWord) passedWord->setActive(!isFound);
    const Colour ring = isFound ? foundColour : passedColour;
    foundFlash->shape.outlineColour = {ring.r, ring.g, ring.b, foundFlash->shape.outlineColour.a};
    foundAt_ = at;
    foundSeconds_ = 0;
    plateSide_ = 0;
    foundMark->object().setActive(true);
    stepFoundMark();
}

void InGameScreen::stepFoundMark() {
    if (!foundMark->object().isActive() || !foundAt_) return;
    const Ref<Camera> camera = Camera::main();
    foundSeconds_ += Time::delta();
    if (!camera || foundSeconds_ >= kFoundMarkSeconds) {
        foundMark->object().setActive(false);
        return;
    }
    const Vec3 seen = camera->worldToViewport(*foundAt_ + Vec3(0, kFoundMarkHeight, 0));
    ui::Box& box = *foundMark->object().get<ui::Box>();
    box.setAnchors(Vec2(seen), Vec2(seen));
    box.setAnchoredPosition({0, 0});
    // It pops in larger than its size and settles, and fades over its last half second.
    constexpr float kPopSeconds = 0.25f, kFadeSeconds = 0.5f;
    const float pop = std::min(1.0f, foundSeconds_ / kPopSeconds);
    foundMark->object().setLocalScale(Vec3(1.4f - 0.4f * pop));
    constexpr float kFlashSeconds = 0.6f;
    const float flash = std::min(1.0f, foundSeconds_ / kFlashSeconds);
    foundFlash->object().setLocalScale(Vec3(0.5f + 1.5f * flash));
    foundFlash->shape.outlineColour.a = 1 - flash;
    // Over the toy, or beside it or under it where over it the plate would come near the player's own toy or its
    // YOU, or lie on the seek's heading: a plate just over YOU was read as the player's own result. Once it has a
    // side it keeps it, rather than hop back and forth as the view drifts, until that side is no longer clear.
    constexpr float kEdge = 12;
    const PlayerController& player = *GameManager::instance->playerController;
    std::vector<Rect> players;
    if (const Ref<TagOnScreen> you = player.lessonUi->getInChildren<TagOnScreen>()) {
        if (const auto on = you->screenRect()) players.push_back(*on);
    }
    if (player.disguiseBadge && player.disguiseBadge->isActiveInTree())
        players.push_back(player.disguiseBadge->get<ui::Box>()->screenRect());
    if (const auto toy = screenRectOf(player.object(), *camera)) players.push_back(*toy);
    // And off the buttons that switch the view, with their words: HIDDEN RIGHT! was read under SEE ME.
    std::vector<Rect> buttons;
    for (const Ref<ui::Button>& button : {showPlayerButton, showBossButton}) {
        if (!button || !button->object().isActiveInTree()) continue;
        for (const Ref<ui::Box>& part : button->object().getAllInChildren<ui::Box>()) {
            if (part->object().isActiveInTree()) buttons.push_back(part->screenRect());
        }
    }
    players.insert(players.end(), buttons.begin(), buttons.end());
    // Whether the plate at `off` is whole on the screen, in from its edges.
    const auto isWholeAt = [&](Vec2 off) {
        foundPlate->setAnchoredPosition(off);
        const Rect whole = foundPlate->screenRect();
        return !glm::any(glm::lessThan(whole.min, Vec2(kEdge))) &&
               !glm::any(glm::greaterThan(whole.max, Screen::size() - kEdge));
    };
    // Whether the plate at `off` lies over the view buttons or the seek's words, which would cover it or read as
    // its own.
    const auto isOnWordsAt = [&](Vec2 off) {
        foundPlate->setAnchoredPosition(off);
        const Rect plate = foundPlate->screenRect();
        if (std::ranges::any_of(buttons, [&](const Rect& part) { return plate.overlaps(part); })) return true;
        if (!seekingNotice || !seekingNotice->isActiveInTree()) return false;
        return std::ranges::any_of(seekingNotice->getAllInChildren<ui::Box>(), [&](const Ref<ui::Box>& part) {
            return part->object().isActiveInTree() && plate.overlaps(part->screenRect());
        });
    };
    // A plate near the player's toy and nearer it than its own, as on the player's side of a toy just beside it, was
    // read as the player's result, clear of YOU as it stood.
    const Vec3 playerSeen = camera->worldToViewport(player.object().position() + Vec3(0, kFoundMarkHeight, 0));
    const auto isOnItsToysSide = [&](Vec2 off) {
        if (playerSeen.z <= 0) return true;
        // At its settled size: the swell it comes up with would take it across the player's way from further out.
        const Vec2 middle = Vec2(seen) * Screen::size() + off;
        const float fromPlayer = glm::distance(middle, Vec2(playerSeen) * Screen::size());
        return fromPlayer >= kFoundPlateFarFromPlayer || glm::length(off) < fromPlayer;
    };
    const auto isClearAt = [&](Vec2 off) {
        foundPlate->setAnchoredPosition(off);
        const Rect plate = foundPlate->screenRect().grown(kFoundPlateClear);
        if (std::ranges::any_of(players, [&](const Rect& near) { return plate.overlaps(near); })) return false;
        return !isOnWordsAt(off) && isOnItsToysSide(off);
    };
    // Near the toy first, then farther out where a toy stands so close to the player's that every near side touches
    // it; failing all, the side farthest from the player's toy.
    const float aside = foundPlate->size().x / 2 + kFoundPlateOff * 0.6f;
    std::array<Vec2, 8> sides;
    for (int far = 0; far < 2; ++far) {
        const float reach = far == 0 ? 1.0f : 1.9f;
        sides[far * 4 + 0] = Vec2(0, kFoundPlateOff * reach);
        sides[far * 4 + 1] = Vec2(0, -kFoundPlateOff * reach);
        sides[far * 4 + 2] = Vec2(aside * reach, 0);
        sides[far * 4 + 3] = Vec2(-aside * reach, 0);
    }
    // A plate stands only where it is whole on the screen and uncovered, beside its toy with its tail to it: slid in
    // along the edge for a toy at it or beyond it, it was read stuck in a corner, small and for no one, and cut by the
    // edge as it popped in; nor on the player's side of it. Where no side will do, the dino's line to the toy still
    // shows the check.
    const auto isFree = [&](Vec2 off) { return isWholeAt(off) && !isOnWordsAt(off) && isOnItsToysSide(off); };
    const auto isClear = [&](Vec2 off) { return isWholeAt(off) && isClearAt(off); };
    // Measured as shown, though it went for want of a side in the frame before.
    foundPlate->object().setActive(true);
    bool isShown = true;
    if (!isClear(sides[plateSide_])) {
        const auto clear = std::ranges::find_if(sides, isClear);
        const auto toy = screenRectOf(player.object(), *camera);
        if (clear != sides.end()) {
            plateSide_ = static_cast<int>(clear - sides.begin());
        } else if (!std::ranges::any_of(sides, isFree)) {
            isShown = false;
        } else if (toy) {
            // Where a toy stands so near the player's that no side is clear of it: the free side farthest from it.
            const auto farthest = std::ranges::max_element(sides, {}, [&](Vec2 off) {
                if (!isFree(off)) return -1e6f;
                return glm::distance(foundPlate->screenRect().centre(), toy->centre());
            });
            plateSide_ = static_cast<int>(farthest - sides.begin());
        } else if (!isFree(sides[plateSide_])) {
            plateSide_ = static_cast<int>(std::ranges::find_if(sides, isFree) - sides.begin());
        }
    }
    // Nor for a toy beyond the edge, where it would speak of nothing in the picture.
    if (seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) isShown = false;
    foundPlate->object().setActive(isShown);
    foundPlate->setAnchoredPosition(sides[plateSide_]);
    // Its tail points down at the toy from the plate's side towards it, so that the word reads as the toy's.
    if (foundTail) {
        foundTail->object().setActive(isShown);
        const Vec2 towards = -glm::normalize(sides[plateSide_]);
        const Vec2 half = foundPlate->size() / 2.0f;
        foundTail->object().get<ui::Box>()->setAnchoredPosition(sides[plateSide_] +
                                                                towards * (std::abs(towards.x) > 0 ? half.x : half.y));
        foundTail->colour = isFound_ ? foundColour : passedColour;
    }
    if (foundSpot) {
        foundSpot->object().setActive(isShown);
        foundSpot->colour = isFound_ ? foundColour : passedColour;
    }
    if (foundLeader) {
        // From the dot to the plate's near edge, along the side it stands on.
        foundLeader->object().setActive(isShown);
        const Vec2 off = sides[plateSide_];
        const bool isAside = std::abs(off.x) > 0;
        const float reach = glm::length(off) - (isAside ? foundPlate->size().x : foundPlate->size().y) / 2;
        ui::Box& leader = *foundLeader->object().get<ui::Box>();
        leader.setSize(isAside ? Vec2(reach, kFoundLeaderWidth) : Vec2(kFoundLeaderWidth, reach));
        leader.setAnchoredPosition(glm::normalize(off) * (reach / 2));
        foundLeader->colour = isFound_ ? foundColour : passedColour;
    }
    foundMark->alpha = seen.z > 0 ? std::min(1.0f, (kFoundMarkSeconds - foundSeconds_) / kFadeSeconds) : 0;
}

void InGameScreen::stepPlayerPing() {
    if (!playerPing->object().isActive()) return;
    const Ref<Camera> camera = Camera::main();
    pingSeconds_ += Time::delta();
    if (!camera || pingSeconds_ >= kPingSeconds * kPings) {
        playerPing->object().setActive(false);
        return;
    }
    // Round the toy's middle, following it on the screen as the camera glides back.
    const Vec3 toy = GameManager::instance->playerController->object().position() + Vec3(0, 0.5f, 0);
    const Vec2 at = Vec2(camera->worldToScreen(toy)) / Screen::size();
    ui::Box& ring = *playerPing->object().get<ui::Box>();
    ring.setAnchors(at, at);
    ring.setAnchoredPosition({0, 0});
    const float phase = maths::repeat(pingSeconds_ / kPingSeconds, 1);
    playerPing->object().setLocalScale(Vec3(0.4f + 1.2f * phase));
    playerPing->alpha = 1 - phase;
}

void InGameScreen::showSeekProgress(int bodiesBeforePlayer) {
    bodiesLeft_ = bodiesBeforePlayer;
    // The first count shows at once, on the strip that waited empty.
    if (shownBodiesLeft_ < 0) {
        seekingLeftText->object().parent()->setActive(true);
        showSeekCount(bodiesBeforePlayer);
    }
}

void InGameScreen::endSeek(Ref<Object> next) {
    isSeekEnding_ = true;
    afterSeek_ = next;
}

void InGameScreen::stepSeekCount() {
    seekStepWait_ -= Time::delta();
    if (isSeekEnding_ && shownBodiesLeft_ <= 0 && seekStepWait_ <= 0) {
        isSeekEnding_ = false;
        seekingNotice->setActive(false);
        if (afterSeek_) afterSeek_->setActive(true);
        return;
    }
    if (shownBodiesLeft_ < 0 || shownBodiesLeft_ == bodiesLeft_ || seekStepWait_ > 0) return;
    showSeekCount(shownBodiesLeft_ > bodiesLeft_ ? shownBodiesLeft_ - 1 : bodiesLeft_);
    // Each body gone swells the strip, so that a catch is seen on it as well as in the room.
    tween::punchScale(*seekingLeftText->object().parent(), Vec3(0.15f), 0.3f);
}

void InGameScreen::showSeekCount(int bodiesBeforePlayer) {
    shownBodiesLeft_ = bodiesBeforePlayer;
    seekStepWait_ = kSeekStepSeconds;
    // What the dino does, plainly, and what comes after: "it looks at 6 toys first" left a newcomer asking first
    // before what. It is the player's toy that it comes to, not the player, since a toy hidden where it belongs is
    // passed by as the line under it says: "then you" read as a threat.
    seekingLeftText->text = bodiesBeforePlayer > 1    ? fmt::format("IT CHECKS {} TOYS, THEN YOURS", bodiesBeforePlayer)
                            : bodiesBeforePlayer == 1 ? "IT CHECKS 1 TOY, THEN YOURS"
                                                      : "NOW IT CHECKS YOURS...";
}

void InGameScreen::showWhyCaught(ZoneState belongsIn, bool wasInAPlace, bool didTimeRunOut) {
    // A player caught out in the open when the clock ran out was never in a wrong place: the time was too short.
    const std::string place = zoneName(belongsIn);
    lostText->text = wasInAPlace     ? fmt::format("WRONG PLACE!\nHIDE IN THE {}", place)
                     : didTimeRunOut ? fmt::format("TIME'S UP!\nHIDE IN THE {}", place)
                                     : fmt::format("NOT HIDDEN!\nHIDE IN THE {}", place);
    lostText->object().parent()->setActive(true);
}

void InGameScreen::showEndHideLesson() {
    // A jump that lands after the clock ran out must not hint at ending the hide over the seek.
    if (GameManager::instance->hasHideEnded()) return;
    endHideButton->object().setActive(true);
    lessonDimmer->setActive(true);
    tapHand->setActive(true);
}

}  // namespace funfair::prophide
