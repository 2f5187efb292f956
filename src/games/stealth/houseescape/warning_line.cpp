#include <algorithm>

#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/lights.h"
#include "games/stealth/houseescape/lines.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/sight.h"
#include "games/stealth/houseescape/stalker.h"
#include "games/stealth/houseescape/way.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {
namespace {

/// Nearer than this over the floor, and before the feet, the key out of the picture lies at them, under the view.
constexpr float kKeyUnderfoot = 0.6f;
/// Where on a door's leaf, above its foot, the eye looks to see it.
constexpr float kDoorMiddleHeight = 1.1f;
/// How long a turn away from it takes at the least: closer than it comes in this time, looking away is too late.
constexpr float kTurnAwaySeconds = 0.5f;
/// Of the red edge, by what threatens.
constexpr float kChaseEdge = 0.45f;
/// Looked at, it strikes: the edge is at its reddest, as the view faces it.
constexpr float kStareEdge = 1;
constexpr float kComingEdge = 0.55f;
constexpr float kNearEdge = 0.3f;
/// Within this, a stalker on its rounds in plain view is pointed out.
constexpr float kStalkerSeenReach = PlayScreen::kStalkerNear;
/// Burnt down this far, the lamps have dimmed for all to see, and why is told, for a while, once each time.
constexpr float kDimmedStrength = 0.6f;
constexpr float kLitAgainStrength = 0.9f;
constexpr float kDimmingToldSeconds = 5;
/// Of the way from the view to the stalker, across it, within which it stands near enough straight ahead.
constexpr float kTurnEitherWay = 0.15f;

}  // namespace

std::pair<std::string_view, float> PlayScreen::threat() {
    const GameManager* game = GameManager::instance.get();
    const Stalker* stalker = Stalker::instance.get();
    const PlayerManager& player = *PlayerManager::instance;
    isSendingToWardrobe_ = false;
    offShare_.reset();
    chaseTurn_.reset();
    chaseSide_.reset();
    if (!game || !LevelLife::instance->isPlaying() || !stalker || !stalker->isActive) {
        forgetOrder();
        return {};
    }
    // Set down elsewhere at once, as a round starts, the player is bid afresh; a walk keeps what they were bid.
    constexpr float kSetDown = 1;
    if (glm::distance(player.object().position(), orderedFrom_) > kSetDown) {
        forgetOrder();
        steadyLine_.letGo();
    }
    orderedFrom_ = player.object().position();
    // Out of hiding, it is about.
    const bool isAway = stalker->currentState == stalker->idleState.get();
    if (!isAway) sinceGone_ = -1;
    // Away, it has no side, but while it is foretold, where it will come is pointed out and said as a side is.
    if (isAway && !foretoldPlace()) sideHeld_.forget();
    // Once seen, where it is is known: the side said next is said afresh.
    if (isStalkerInSight()) sideHeld_.letGo();
    if (stalker->currentState == stalker->chaseState.get()) {
        forgetOrder();
        return chaseLine(*stalker);
    }
    const bool isComing =
        stalker->currentState == stalker->idleState.get() && stalker->idleState->idleFor <= kWarnSeconds;
    // Gone, with no coming foretold, what it bade is done with.
    if (isAway && !isComing) forgetOrder();
    // On its rounds and near enough to spot the player: seen or not, it is told, before it turns and sees them.
    const bool isNear = stalker->currentState == stalker->patrolState.get() &&
                        glm::distance(stalker->object().position(), player.object().position()) < Stalker::kSpotReach;
    if (player.isInvincible) {
        forgetOrder();
        return hiddenLine(*stalker, isAway, isNear, isComing);
    }
    wasNearWhileHidden_ = false;
    nearWhileHiddenFor_ = 0;
    nearestWhileHidden_ = kStalkerNear;
    offHeldShare_ = 0;
    // Key in hand, with the way out no further than a wardrobe, the way out is the thing to do, not a wardrobe; but
    // not where the walk out passes where it stands or will show, into its arms: there hiding is what saves.
    const Vec3 itsPlace = isComing ? stalker->showUpPlace() : stalker->object().position();
    const bool isKeyHeld = player.holds(game->houseScene->mainKey.get());
    // What has been cut stays cut in this coming, so that the bidding never swings back to it and away again; but at
    // the way out, a step from escaping, there is no walk left to cut, and running out is what saves.
    const bool isAtTheWayOut = isKeyHeld && isWayOutWithin(kWayPastStalker);
    const bool isRunOpen = isKeyHeld && (!isWayOutCut_ || isAtTheWayOut) && !isWayOutPast(itsPlace);
    // Sent out once the wardrobe bid lay its way, the line says why while it bids the player run.
    const auto runLine = [&]() -> std::pair<std::string_view, float> {
        if (!isComing) return {kRunForExitLine, kNearEdge};
        return {isWardrobeCut_ && !isAtTheWayOut ? kComingWardrobeCutLine : kComingRunForExitLine, kComingEdge};
    };
    if ((isComing || isNear) && isAtTheWayOut && isRunOpen) {
        order_ = Order::Run;
        return runLine();
    }
    if (isComing || isNear) {
        // Sent out, the player runs on while the walk out keeps clear of it, a wardrobe come nearer or not; once the
        // walk out passes where it stands or will show, they are bid hide, and told why.
        if (order_ == Order::Run && isRunOpen) return runLine();
        if (order_ == Order::Run) {
            order_ = Order::Hide;
            isWayOutCut_ = true;
        }
        // Bid hide, the player is not then sent out as the way out comes a step nearer than the wardrobe.
        if (order_ == Order::None && isExitNearerThanAWardrobe(-kExitOverWardrobe) && isRunOpen) {
            order_ = Order::Run;
            return runLine();
        }
        // Bid hide, and come on towards the way out till it lies plainly nearer than any wardrobe, they are sent out.
        if (order_ == Order::Hide && !isWayOutCut_ && isRunOpen && isExitNearerThanAWardrobe(kExitPlainlyNearer)) {
            order_ = Order::Run;
            isWardrobeCut_ = false;
            return runLine();
        }
    }
    if (isComing) {
        // Sent to a wardrobe while none is within reach, the hide button showing only there; and pointed to it only
        // where the walk there does not lead towards where it will show.
        const bool isOutOfReach = !player.hideControl->object().isActive();
        isSendingToWardrobe_ = isOutOfReach && !isWardrobeTheStalkersWay();
        // The wardrobe the player was sent to come to lie its way, the nearest other, if it does not, is theirs now.
        if (isOutOfReach && !isSendingToWardrobe_ && orderedWardrobe_) {
            orderedWardrobe_ = {};
            isSendingToWardrobe_ = !isWardrobeTheStalkersWay();
        }
        const std::pair<std::string_view, float> hideLine{
            isWayOutCut_ ? kComingOnTheWayOutLine : (isOutOfReach ? kComingToWardrobeLine : kComingLine), kComingEdge};
        if (!isOutOfReach || isSendingToWardrobe_) {
            order_ = Order::Hide;
            if (isSendingToWardrobe_) orderedWardrobe_ = nearestWardrobe();
            return hideLine;
        }
        orderedWardrobe_ = {};
        // The nearest wardrobe lies its way, and no sign leads there: the line bids none, where HIDE IN A WARDROBE
        // went on under no sign and one stood facing a bare wall. Key in hand, with the walk out clear of it, the way
        // out is what saves, with the way's sign to show it; said why, where one was bid hide before.
        if (isRunOpen) {
            isWardrobeCut_ = order_ == Order::Hide;
            order_ = Order::Run;
            return runLine();
        }
        order_ = Order::Hide;
        return {isWayOutCut_ ? kComingOnTheWayOutLine : kComingLine, kComingEdge};
    }
    const bool isItsBackTurned =
        stalker->currentState == stalker->patrolState.get() && stalker->hasBackTo(player.object().position());
    // Its back turned where the way leads, sneaking on goes into it: the player is told to wait; facing them there,
    // to hide, with the nearest wardrobe pointed to while none is within reach.
    const WayTrail* way = WayTrail::instance.get();
    const bool isInTheWay = way && way->blockedAt() && stalker->currentState == stalker->patrolState.get();
    const auto isExitPastIt = [&] {
        return stalker->currentState == stalker->patrolState.get() && player.holds(game->houseScene->mainKey.get()) &&
               isWayOutPast(stalker->object().position());
    };
    const auto backTurnedLine = [&] {
        if (isInTheWay) return kInTheWayLine;
        return isExitPastIt() ? kSneakPastToExitLine : kSneakLine;
    };
    const auto facingLine = [&] { return isExitPastIt() ? kOnTheWayOutLine : kNearLine; };
    if (isNear && !isItsBackTurned && isInTheWay) isSendingToWardrobe_ = !player.hideControl->object().isActive();
    if (isNear) return {isItsBackTurned ? backTurnedLine() : facingLine(), kNearEdge};
    // Once it has vanished again, its going is told for a while.
    if (isAway && sinceGone_ < kGoneToldSeconds) {
        sinceGone_ = std::max(sinceGone_, 0.0f) + Time::delta();
        return {kPassedLine, 0};
    }
    // The lamps going down are its coming: a player with no sound is told why, before it is near. They go down only
    // over the stretch before its coming, so that what is told is always kept.
    if (const auto* lights = game->houseScene->object().get<HouseLights>().get()) {
        if (lights->steadyStrength() >= kLitAgainStrength) dimmingToldFor_ = 0;
        const bool isOnItsWay = stalker->idleState->idleFor <= kWarnSeconds + HouseLights::kDimmingSeconds;
        if (isAway && isOnItsWay && lights->steadyStrength() < kDimmedStrength &&
            dimmingToldFor_ < kDimmingToldSeconds) {
            return {player.holds(game->houseScene->mainKey.get()) ? kDimmingWithKeyLine : kDimmingLine, 0};
        }
    }
    // On its rounds further off, yet in plain view: it is pointed out too, before it comes near.
    const Ref<Camera> eye = Camera::main();
    if (eye && stalker->currentState == stalker->patrolState.get() &&
        isInSight(*stalker->stalkerModel->model, stalker->object().position() + Vec3(0, 1, 0), kStalkerSeenReach,
                  player, *eye)) {
        return {isItsBackTurned ? backTurnedLine() : facingLine(), 0};
    }
    if (stalkerToPointOut()) {
        if (isItsBackTurned) return {backTurnedLine(), 0};
        // Stepped out of a wardrobe with it as far off as the line inside called further off, that is still what is
        // said, and the way on is shown beside its arrow.
        const bool isStillFurtherOff =
            isPointedOutSinceHidden_ && stalker->currentState == stalker->patrolState.get() &&
            glm::distance(stalker->object().position(), player.object().position()) >= kStalkerNear;
        if (isStillFurtherOff) return {kFartherOutLine, 0};
        return {isExitPastIt() ? kOnTheWayOutLine : kAboutLine, 0};
    }
    return pointingOutLine();
}

void PlayScreen::forgetOrder() {
    order_ = Order::None;
    isWayOutCut_ = false;
    isWardrobeCut_ = false;
    orderedWardrobe_ = {};
}

std::pair<std::string_view, float> PlayScreen::hiddenLine(const Stalker& stalker, bool isAway, bool isNear,
                                                          bool isComing) {
    const PlayerManager& player = *PlayerManager::instance;
    // Its going is told to the hidden as they are.
    sinceGone_ = kGoneToldSeconds;
    // Hidden, the player is told while it is still about; once it walks on beyond spotting them, that it is
    // further off; and only once it has vanished, that it has gone.
    // On its rounds it never leaves of itself: told for a while to stay hidden, the player is then told what it
    // does instead, staying near with its back turned or facing their way, rather than left waiting for a change
    // that does not come; each change of bidding is its move.
    // What they wait for is shown: a ring that fills as it walks off, most of it by its walk from the nearest
    // it came to where it is further off, and the rest by the while it keeps so, full as the line bids them out.
    // Counted from nought at its nearest, each step off moves the ring, where a ring that counted from the
    // wardrobe stood a third full and all but still while it walked its rounds a few steps off.
    const float distance = glm::distance(stalker.object().position(), player.object().position());
    // Vanished, it is waited for afresh when it comes again.
    if (isAway) {
        nearestWhileHidden_ = kStalkerNear;
        nearWhileHiddenFor_ = 0;
        offHeldShare_ = 0;
    }
    if (wasNearWhileHidden_ || isNear) nearestWhileHidden_ = std::min(nearestWhileHidden_, distance);
    const auto nearLine = [&](float edge) -> std::pair<std::string_view, float> {
        nearWhileHiddenFor_ += Time::delta();
        constexpr float kByDistance = 0.8f;
        constexpr float kLeastWalk = 1;
        const float walked =
            (distance - nearestWhileHidden_) / std::max(kLeastWalk, kStalkerNear - nearestWhileHidden_);
        const float share = distance < kStalkerNear
                                ? kByDistance * std::clamp(walked, 0.0f, 1.0f)
                                : kByDistance + (1 - kByDistance) * std::min(1.0f, fartherFor_ / kFartherSeconds);
        // The ring holds the furthest it has got and never goes back: what the player waits for only comes
        // nearer. Come back well short of it, the stalker is pacing near and cannot be waited out, which is said
        // at once, where a ring that emptied and filled again as it paced was read as the wait starting over.
        offHeldShare_ = std::max(offHeldShare_, share);
        offShare_ = offHeldShare_;
        const bool isStayingNear = nearWhileHiddenFor_ >= kWaitToldSeconds || offHeldShare_ - share > kTurnedBackShare;
        // Only while stepping out would go unseen: its back to the place before the wardrobe.
        const Ref<HidingPlace> wardrobe =
            player.hidingIn ? player.hidingIn->object().get<HidingPlace>() : Ref<HidingPlace>{};
        const bool isSneakSafe =
            wardrobe && wardrobe->outsideSpot && stalker.hasBackTo(wardrobe->outsideSpot->position());
        if (!isStayingNear) return {kHiddenNearLine, edge};
        return isSneakSafe ? std::pair{kWalksItsRoundsLine, 0.0f} : std::pair{kFacingTheWardrobeLine, edge};
    };
    if (isNear) {
        wasNearWhileHidden_ = true;
        fartherFor_ = 0;
        return nearLine(kNearEdge);
    }
    if (wasNearWhileHidden_ && stalker.currentState == stalker.patrolState.get()) {
        // Only once it is truly further off, and has kept so for a while: the word is not taken back by its
        // coming near again as it turns on its round.
        fartherFor_ = distance >= kStalkerNear ? fartherFor_ + Time::delta() : 0;
        if (fartherFor_ < kFartherSeconds) return nearLine(0);
        // Full beside the line that bids them out, for a moment, and then gone.
        offHeldShare_ = 1;
        if (fartherFor_ < kFartherSeconds + kFullRingSeconds) offShare_ = 1;
        return {kFartherLine, 0};
    }
    if (wasNearWhileHidden_ && !isComing) return {kGoneLine, 0};
    return {kHiddenLine, isComing ? kComingEdge : 0};
}

std::pair<std::string_view, float> PlayScreen::pointingOutLine() const {
    const GameManager* game = GameManager::instance.get();
    const PlayerManager& player = *PlayerManager::instance;
    const Ref<Camera> eye = Camera::main();
    const Item* key = game->houseScene->mainKey.get();
    const bool isKeyNear =
        !player.heldItem && maths::flatDistance(key->object().position(), player.object().position()) < kKeyNear;
    if (!player.heldItem && player.seenAfar.get() == &key->object()) return {kKeyAfarLine, 0};
    // In sight is the key as drawn, not the glow about it on the floor that may reach into a corner of the view.
    const auto* shaped = dynamic_cast<const Key*>(key);
    Object& drawn = shaped && shaped->shape ? *shaped->shape : key->object();
    if (isKeyNear && player.lookingAt.get() != &key->object()) {
        // Near by and out of the picture, it is said where to look for it: under the view, or round about. Only well
        // inside the picture is the dot bid on it: a corner of it at the edge, just after it was dropped, is not where
        // the dot goes.
        if (eye && isPlainlyInView(key->object().position(), *eye)) return {kKeyLine, 0};
        // Under the view only while it lies in front, where looking down shows it and has it offered; behind, looking
        // down shows the floor.
        const Vec3 toKey = maths::flat(key->object().position() - player.object().position());
        const bool isUnderfoot =
            glm::length(toKey) < kKeyUnderfoot &&
            maths::angleBetween(maths::flat(player.viewDirection()), toKey) <= PlayerManager::kUnderfootFacing;
        return {isUnderfoot ? kKeyBelowLine : kKeyAboutLine, 0};
    }
    // The key comes first: with it in sight, a door under the dot is not what to walk up to.
    if (eye && !player.heldItem && player.lookingAt.get() != &key->object() &&
        isInSight(drawn, key->object().position(), PlayerManager::kSightReach, player, *eye) &&
        isPlainlyInView(key->object().position(), *eye)) {
        // Within the eye's reach it is taken with the dot on it, not by walking up: told to walk, the player stands
        // beside it, and the line never changes.
        const float reach = player.rayLength + glm::distance(eye->object().position(), player.yawPivot->position());
        const bool isWithinReach = glm::distance(eye->object().position(), key->object().position()) < reach;
        return {isWithinReach ? kKeyLine : kKeyAfarLine, 0};
    }
    // A door is worth walking up to only as the way on: another, or the way out before the key, is not.
    const WayTrail* trail = WayTrail::instance.get();
    if (player.seenAfar && trail && trail->leadsThrough(*player.seenAfar)) {
        if (player.seenAfar->get<VictoryDoor>()) return {kExitAfarLine, 0};
        if (player.seenAfar->get<Door>()) return {kDoorAfarLine, 0};
    }
    // A shut door on the way, within the eye's reach and well in the picture but not under the dot: its OPEN comes
    // only with the dot on it, and one who stood before it, the dot on the wall beside, was not told so.
    if (eye && trail && !player.lookingAt) {
        const Vec3 from = eye->object().position();
        const float reach = player.rayLength + glm::distance(from, player.yawPivot->position());
        for (const Ref<Usable>& thing : game->houseScene->usables) {
            const Ref<Door> door = thing->object().get<Door>();
            if (!door || door->isOpen || !door->door || !trail->leadsThrough(door->object())) continue;
            const Vec3 middle = door->object().position() + Vec3(0, kDoorMiddleHeight, 0);
            if (!isPlainlyInView(middle, *eye) || !isInSight(*door->door, middle, reach, player, *eye)) continue;
            return {door->object().get<VictoryDoor>() ? kExitAimLine : kDoorAimLine, 0};
        }
    }
    return {};
}

std::pair<std::string_view, float> PlayScreen::chaseLine(const Stalker& stalker) {
    // Its back turned on it, the player is safe, and turning round is what kills: they are sent on to a wardrobe
    // only where the walk there keeps their back to it, and its sign says no turn round.
    if (stalker.isFacedAway()) {
        // Its arrow says where it is all the same, down at the bottom edge: one who turns to find what the line speaks
        // of turns into its grab, as it walks right up to their back.
        sayStalkerSide(Side::Behind, stalkerDanger());
        chaseSide_ = Side::Behind;
        if (PlayerManager::instance->hideControl->object().isActive()) return {kBackTurnedLine, kChaseEdge};
        isSendingToWardrobe_ = isWardrobeSafeToWalkTo(stalker);
        return {isSendingToWardrobe_ ? kBackTurnedToWardrobeLine : kKeepBackLine, kChaseEdge};
    }
    const PlayerManager& player = *PlayerManager::instance;
    // Facing its way: the way to turn is away from its side; near straight ahead, the shorter way round, kept as
    // told while it stays about the middle.
    const Vec3 toStalker = maths::flat(stalker.object().position() - player.object().position());
    const float across =
        glm::dot(maths::normalised(toStalker), maths::normalised(maths::flat(player.eyeCamera->right())));
    if (std::abs(across) > kTurnEitherWay) isTurnRightTold_ = across < 0;
    // Behind the back with the view tipped far up or down, it sees the player's face all the same: a turn to either
    // side would only bring it round, and levelling the view is what saves them.
    // Only while clearly turned from it as seen from above: by the line, a little more turn is the shorter way.
    constexpr float kClearlyTurned = 15;
    const bool isBehindTipped = stalker.isFacedAwayLevel(kClearlyTurned);
    // The one side that the line and its arrow both name, held as it is said: not faced away from with the view
    // level, it is never behind, and well to one side it is named by the side it stands on. A side held from before
    // the chase, or from a moment faced away, never has the arrow say BEHIND while the line says RIGHT.
    Side side = isBehindTipped ? Side::Behind : stalkerSide();
    if (!isBehindTipped && side == Side::Behind) side = across < 0 ? Side::Left : Side::Right;
    sayStalkerSide(side, stalkerDanger());
    chaseSide_ = side;
    // Facing it with it all but within its grab, it takes the player before any turn away is done: only hiding
    // saves, and with no wardrobe at hand no more than its nearness is told, rather than a turn that cannot work.
    // So too out of the picture: seen or not, its grab comes first.
    const bool isFacedWithinItsReach = !stalker.isFacedAway() && stalker.seesTarget(Stalker::kAttackReach, 179);
    if (isFacedWithinItsReach && glm::distance(stalker.object().position(), player.object().position()) <
                                     Stalker::kGrabReach + Stalker::kChaseSpeed * kTurnAwaySeconds) {
        return {player.hideControl->object().isActive() ? kTooCloseHideLine : kTooCloseLine, kStareEdge};
    }
    if (isBehindTipped) {
        const bool isLookingDown = player.viewDirection().y < 0;
        if (stalker.isFacedFromNear()) return {isLookingDown ? kStareLookUpLine : kStareLookDownLine, kStareEdge};
        return {isLookingDown ? kBehindLookUpLine : kBehindLookDownLine, kChaseEdge};
    }
    if (side == Side::Left) isTurnRightTold_ = true;
    if (side == Side::Right) isTurnRightTold_ = false;
    chaseTurn_ = isTurnRightTold_ ? Side::Right : Side::Left;
    // The eye fills only while its look counts, and only then does the line speak of its look.
    if (!stalker.isFacedFromNear()) {
        if (side == Side::Left) return {kOnLeftLine, kChaseEdge};
        if (side == Side::Right) return {kOnRightLine, kChaseEdge};
        return {isTurnRightTold_ ? kAheadTurnRightLine : kAheadTurnLeftLine, kChaseEdge};
    }
    return {isTurnRightTold_ ? kStareTurnRightLine : kStareTurnLeftLine, kStareEdge};
}

std::pair<std::string_view, float> PlayScreen::steadied(std::pair<std::string_view, float> said) {
    const SteadyLine::Said shown = steadyLine_.steadied(
        {said.first, said.second, isSendingToWardrobe_, PlayerManager::instance->hideControl->object().isActive()},
        chaseVoice() != ChaseVoice::None, LevelLife::instance->isPlaying(), PlayerManager::instance->isInvincible);
    isSendingToWardrobe_ = shown.isSendingToWardrobe;
    return {shown.line, shown.edge};
}

ChaseVoice PlayScreen::chaseVoice() const {
    const Stalker* stalker = Stalker::instance.get();
    if (!stalker || !stalker->isActive || !LevelLife::instance->isPlaying() ||
        stalker->currentState != stalker->chaseState.get())
        return ChaseVoice::None;
    // What hurts now first: its look on the player's face takes them once it has added up.
    if (stalker->chaseState->isLookCounting) return ChaseVoice::Seen;
    return ChaseVoice::Where;
}

bool PlayScreen::isWarning() const {
    // Sent out before it comes, the player is shown the way out beside where it will show: the line asks for that
    // way, and only the way's sign shows it.
    if (warningStrip && warningStrip->isActive() &&
        (warning->text == kComingRunForExitLine || warning->text == kComingWardrobeCutLine))
        return false;
    if (stalkerToPointOut()) return true;
    // The rings' meaning, told in the line's stead, speaks of the stalker as the line would; so does its lesson in
    // the guide box.
    if (ringsLesson && ringsLesson->object().isActive()) return true;
    if (isStalkerLessonSpoken()) return true;
    if (!warningStrip || !warningStrip->isActive()) return false;
    // Every line but those that point out the key, a door or the way out speaks of the stalker; and that of the lamps
    // dimming with the key in hand, which sends the player out, with the way's sign to show where; and that of its
    // going, after which the way is what is wanted, where one turned in circles for want of its sign.
    return !isPointingOut(warning->text) && warning->text != kDimmingWithKeyLine && warning->text != kPassedLine;
}

bool PlayScreen::isBiddingToGo() const {
    return warningStrip && warningStrip->isActive() && biddingOf(warning->text) == Bidding::Go;
}

}  // namespace funfair::houseescape
