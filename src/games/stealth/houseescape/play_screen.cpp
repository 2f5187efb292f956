#include "games/stealth/houseescape/play_screen.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/box.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/keys.h"
#include "games/stealth/houseescape/lights.h"
#include "games/stealth/houseescape/lines.h"
#include "games/stealth/houseescape/stalker.h"
#include "games/stealth/houseescape/way.h"
#include "shell/level/level_life.h"
#include "shell/root/shell_ui.h"

namespace funfair::houseescape {
namespace {

/// Over the stalker in sight, a corner piece is faint, so that it is seen through: one standing behind the corner's
/// card was not seen. Over a door's plaque it stays whole: the HUD is drawn over the house, and a card that gave way
/// to a sign read as the sign drawn over it, or as a glitch.
constexpr float kOverStalkerAlpha = 0.35f;
/// The home button gives way by less: it still answers a press, and drawn as a ghost it read as switched off.
constexpr float kHomeGivingWayAlpha = 0.6f;
/// Over the EXIT sign by more: the word must read through it, and it is there only as the view frames the way out.
constexpr float kHomeOverSignAlpha = 0.4f;
/// How often a second the red edge pulses while the stalker threatens.
constexpr float kPulsesPerSecond = 1.25f;
/// From this danger up, what a line tells of the stalker speaks over the guide box, which gives way to it.
constexpr int kUrgentRank = 30;

}  // namespace

void PlayScreen::initialize(UIManager& /*manager*/) {
    screenName = ScreenName::InGame;
    lineLow_ = warningStrip->get<ui::Box>()->anchoredPosition();
    actionAt_ = pickUpButton->object().get<ui::Box>()->anchoredPosition();
    if (stalkerFace) stalkerFaceAt_ = stalkerFace->get<ui::Box>()->anchoredPosition();
}

void PlayScreen::onLateFrame() {
    // After the player's step has chosen the buttons of this frame, so that none shows a frame in another's place.
    placeButtons();
    // Over the waking, the ending or the catch, the view is not the player's to aim.
    const PlayerManager* player = PlayerManager::instance.get();
    dot->object().setActive(LevelLife::instance->isPlaying() && player && !player->isTurningBlocked);
    // Over something that a button answers, the dot grows and turns gold: the player sees why the button came, and
    // where it did not, that the dot is on nothing to use.
    const bool isOnUsable = player && player->lookingAt;
    dot->object().get<ui::Box>()->setSize(Vec2(isOnUsable ? kDotOnUsable : kDot));
    (dotRing ? dotRing->shape.outlineColour : dot->colour) = isOnUsable ? dotOnUsable : dotIdle;
    const std::optional<Vec2> markAt = LevelLife::instance->isPlaying() ? stalkerMarkAt() : std::nullopt;
    stalkerMark->object().setActive(markAt.has_value());
    if (stalkerMarkWords) stalkerMarkWords->text = foretoldPlace() || !markAt ? "IT COMES HERE" : hiderWordsAt(*markAt);
    if (markAt) {
        const Vec2 at = *markAt / engine::Screen::size();
        stalkerMark->setAnchors(at, at);
        stalkerMark->setAnchoredPosition(Vec2(0));
    }
    pointToForetoldPlace(markAt);
    placeWayPlaque();
    placeDoorOutline();
    placeRoundTitle();
    placeDotLesson();
    // Once the ring, the dot and the buttons of this frame stand where they will be drawn, so that the line keeps off
    // them as they are, not as they were a frame ago while the view turns.
    moveLine();
}

void PlayScreen::pointToForetoldPlace(std::optional<Vec2> markAt) {
    if (!stalkerMarkPointer) return;
    const std::optional<Vec2> place = markAt ? foretoldOnScreen() : std::nullopt;
    stalkerMarkPointer->object().setActive(place.has_value());
    if (!place) return;
    // On the ring's rim, its head towards the place.
    const Vec2 way = glm::normalize(*place - *markAt + Vec2(0.001f, 0));
    constexpr float kOnTheRim = 0.62f;
    stalkerMarkPointer->setAnchoredPosition(way * stalkerMark->rect().size().x * kOnTheRim);
    stalkerMarkPointer->object().setLocalEuler({0, 0, glm::degrees(std::atan2(-way.x, way.y))});
}

std::optional<Rect> PlayScreen::aimedRect() const {
    const PlayerManager* player = PlayerManager::instance.get();
    const Ref<Camera> eye = Camera::main();
    if (!player || !player->lookingAt || !eye) return {};
    const auto* shaped = player->lookingAt->get<Key>().get();
    return screenRectOf(shaped && shaped->shape ? *shaped->shape : *player->lookingAt, *eye, true);
}

void PlayScreen::placeButtons() {
    const bool isDropping = static_cast<bool>(PlayerManager::instance->heldItem);
    ui::Box& pickUp = *pickUpButton->object().get<ui::Box>();
    // Home first, where the rise over a lying key is measured.
    pickUp.setAnchors({1, 0}, {1, 0});
    pickUpButton->object().setLocalScale(1);
    const float rise = isDropping ? 0 : riseOverLyingKey();
    for (const Ref<CaptionedButton>& action : {interactButton, hideButton}) {
        if (action) action->object().get<ui::Box>()->setAnchoredPosition(actionAt_ + Vec2(0, rise));
    }
    if (!isDropping) {
        pickUp.setAnchoredPosition(actionAt_ + Vec2(0, rise));
        return;
    }
    // DROP stands apart, small, under the key's place that it answers for: raised only a little over OPEN, a thumb
    // that reached for OPEN, or just above it, dropped the key, and a dropped key sets the stalker coming.
    pickUp.setAnchors({1, 1}, {1, 1});
    pickUp.setAnchoredPosition(kDropAt);
    pickUpButton->object().setLocalScale(kDropScale);
}

float PlayScreen::riseOverLyingKey() {
    const GameManager* game = GameManager::instance.get();
    const Ref<Camera> eye = Camera::main();
    const Item* key = game && game->houseScene ? game->houseScene->mainKey.get() : nullptr;
    std::optional<Rect> drawn;
    if (key && eye && !key->isHeld() && key->object().isActiveInTree()) {
        const auto* shaped = dynamic_cast<const Key*>(key);
        drawn = screenRectOf(shaped && shaped->shape ? *shaped->shape : key->object(), *eye);
    }
    // Measured at the buttons' own place, whichever of them shows, with a margin; once risen, they stay so until the
    // key is clearly off that place, so that a key by its edge does not send them up and down as the view sways.
    ui::Box& button = *pickUpButton->object().get<ui::Box>();
    button.setAnchoredPosition(actionAt_);
    const Rect home = button.screenRect();
    constexpr float kGap = 20;
    constexpr float kHold = 40;
    if (!drawn || !drawn->overlaps(home.grown(isRisenOverKey_ ? kGap + kHold : kGap)) || home.size().y <= 0) {
        isRisenOverKey_ = false;
        return 0;
    }
    isRisenOverKey_ = true;
    const float perPixel = button.rect().size().y / home.size().y;
    return std::min(kMostRiseOverKey, std::max(0.0f, drawn->max.y + kGap - home.min.y) * perPixel);
}

void PlayScreen::appear() {
    Screen::appear();
    // A round begins with it hidden, which is no going of it to tell.
    sinceGone_ = kGoneToldSeconds;
    tutorial->setActive(false);
    dotLesson->setActive(false);
    isDotLessonDue_ = false;
    if (Keys::tutorial.get() == 0) {
        tutorial->setActive(true);
        walkHand->setActive(true);
        lookHand->setActive(false);
        thumbsLessonFor_ = 0;
        isDotLessonDue_ = true;
        Keys::tutorial.set(1);
        after(kTutorialSeconds, [this] { tutorial->setActive(false); });
    }
}

void PlayScreen::setHudShown(bool status) {
    hud->setActive(status);
    narrator->deactivate();
}

void PlayScreen::onFrame() {
    const PlayerManager* player = PlayerManager::instance.get();
    if (!player) return;
    // Won or lost, the lines of one still looking for the way out are over.
    if (LevelLife::instance->isDecided() && narrator->object().isActive()) narrator->deactivate();
    // The stick's hand first, then the look's, never the two at once.
    if (isThumbsLessonShown()) {
        thumbsLessonFor_ += Time::delta();
        walkHand->setActive(thumbsLessonFor_ < kWalkHandSeconds);
        lookHand->setActive(thumbsLessonFor_ >= kWalkHandSeconds);
    }
    showStalkerAbout();
    key->object().setActive(static_cast<bool>(player->heldItem));
    keyWanted->setActive(!player->heldItem);
    showRouteCard(*player);
    fadeCorners();
    placeHeldKey();
    showDropNote(*player);
    peek->setActive(player->isInvincible);
    auto said = threat();
    // At the way out with the key in hand, its button is the escape: nothing else is said over it, and no wardrobe is
    // pointed to. In a chase the chase's voice keeps the line, and the card in the corner says it instead. It is held
    // as the run there is, so that a dot slipping on and off the door does not swap the two.
    if (isEscapeOnOffer() && chaseVoice() == ChaseVoice::None) {
        said.first = kOpenExitLine;
        isSendingToWardrobe_ = false;
    }
    auto [line, edge] = steadied(said);
    // While the round opens, what points the way waits its turn.
    if (isOpening_ && isPointingOut(line)) line = {};
    // While the guide box teaches, what a wardrobe is for or what the stalker does, it is the one voice and the line
    // waits; its lesson on the stalker, told as it comes, says what the line would. Over a chase or the stalker
    // about, any line of the box gives way, and the line speaks.
    const bool isUrgent = chaseVoice() != ChaseVoice::None || dangerRank(line, edge) >= kUrgentRank;
    const bool isBoxSpeaking = narrator->isSpeaking();
    const bool isBoxGivingWay = isBoxSpeaking && isUrgent && !isStalkerLessonSpoken();
    const std::string_view toSay = line;
    isStalkerSpokenOf_ = (!toSay.empty() && !isPointingOut(toSay) && toSay != kOpenExitLine) || stalkerToPointOut();
    if (isLessonSpoken() && !isBoxGivingWay) line = {};
    if (stalkerFace) {
        stalkerFace->setActive(isStalkerLessonSpoken() && !narrator->lineLabel->text.empty());
        stalkerFace->get<ui::Box>()->setAnchoredPosition(stalkerFaceAt_ - Vec2(0, narrator->grownBy()));
    }
    if (const Ref<ui::Group> fade = narrator->object().get<ui::Group>())
        easeFade(fade->alpha, isBoxGivingWay ? 0 : cornerAlphaOver(narrator->object().get<ui::Box>()->screenRect()));
    // While the line bids the player stay put, hidden or waiting, the room to go through next waits on the card, as it
    // does in a chase: one piece of advice at a time. Where the goal lies is still said. So too while the line waits
    // for the guide box, whose lesson on the stalker bids the same.
    if (route && biddingOf(toSay) == Bidding::Stay) {
        nextRoomLine->object().setActive(false);
        goalRoomLine->object().get<ui::Box>()->setAnchoredPosition(goalLineAloneAt);
    }
    warningStrip->setActive(!line.empty());
    if (!line.empty() && warning->text != line) warning->text = std::string(line);
    // The lamps' dimming is told for a while on the screen, not while the line waits.
    if (line == kDimmingLine || line == kDimmingWithKeyLine) dimmingToldFor_ += Time::delta();
    if (WayTrail* trail = WayTrail::instance.get()) trail->isShownToTheHidden = isBiddingToGo();
    const float pulse = 0.75f + 0.25f * std::sin(static_cast<float>(Time::sinceStart()) * kPulsesPerSecond * 2 *
                                                 std::numbers::pi_v<float>);
    showLook(line);
    showTurnLeft(line);
    if (ringsLesson && ringsLesson->object().isActive()) warningStrip->setActive(false);
    tellStalker(toSay);
    tellHiding(toSay);
    markWardrobe();
    danger->object().setActive(edge > 0);
    danger->alpha = edge * pulse;
    beat(toSay == kComingLine || toSay == kComingToWardrobeLine || toSay == kComingRunForExitLine ||
         toSay == kComingOnTheWayOutLine || toSay == kComingWardrobeCutLine || (toSay == kHiddenLine && edge > 0));
}

void PlayScreen::fadeCorners() {
    // The key's place gives way over the stalker in sight, as the route card does.
    if (keyPlaceFade && keyWanted)
        easeFade(keyPlaceFade->alpha, cornerAlphaOver(keyWanted->get<ui::Box>()->screenRect()));
    // So do the round's number in the corner beside it, and along the top edge the home button and, below, the guide
    // box.
    if (const Ref<Object> pill = roundCorner ? roundCorner->object().parent() : Ref<Object>{}) {
        if (const Ref<ui::Group> fade = pill->get<ui::Group>())
            easeFade(fade->alpha, cornerAlphaOver(pill->get<ui::Box>()->screenRect()));
    }
    if (ShellUi* shell = ShellUi::instance.get(); shell && shell->homeButton) {
        // Over the EXIT sign further still, so that the word reads through it as the view frames the way out.
        const Rect home = shell->homeButton->box().screenRect();
        const bool isPlaying = LevelLife::instance->isPlaying();
        const bool isOverTheSign = isPlaying && isOverTheExitSign(home);
        const bool isOver = isPlaying && cornerAlphaOver(home) < 1;
        easeFade(homeAlpha_, isOverTheSign ? kHomeOverSignAlpha : isOver ? kHomeGivingWayAlpha : 1.0f);
        shell->setHomeAlpha(homeAlpha_);
    }
}

void PlayScreen::easeFade(float& alpha, float wanted) {
    alpha = maths::moveTowards(alpha, wanted, kGiveWayRate * Time::delta());
}

bool PlayScreen::isOverTheExitSign(const Rect& area) const {
    const std::optional<Rect> drawn = exitSignSeen();
    return drawn && drawn->overlaps(area);
}

float PlayScreen::cornerAlphaOver(const Rect& area) const {
    if (isOverTheStalker(area)) return kOverStalkerAlpha;
    return 1;
}

void PlayScreen::showStalkerAbout() {
    if (!stalkerAbout) return;
    // The house's own signs come first: over a door's name, shown or shown again, or the EXIT board, it gives way.
    const Rect area = stalkerAbout->get<ui::Box>()->screenRect();
    const bool isOverASign =
        std::ranges::any_of(signsInSight(), [&](const Rect& sign) { return sign.overlaps(area); }) ||
        (wayPlaque && wayPlaque->object().isActiveInTree() && wayPlaque->screenRect().overlaps(area));
    stalkerAbout->setActive(isStalkerLurking() && !narrator->object().isActive() && !isOverASign);
}

bool PlayScreen::isStalkerLurking() const {
    const Stalker* stalker = Stalker::instance.get();
    if (!stalker || !stalker->isActive || !LevelLife::instance->isPlaying() || isOpening_) return false;
    // Once the lamps go down for its coming, they and the line say it, and then its arrow where it comes.
    return stalker->currentState == stalker->idleState.get() &&
           stalker->idleState->idleFor > kWarnSeconds + HouseLights::kDimmingSeconds;
}

bool PlayScreen::isEscapeOnOffer() const {
    const PlayerManager* player = PlayerManager::instance.get();
    const GameManager* game = GameManager::instance.get();
    return player && game && game->houseScene && LevelLife::instance->isPlaying() && player->useShownFor &&
           player->useShownFor->object().get<VictoryDoor>() && player->holds(game->houseScene->mainKey.get()) &&
           player->useControl->object().isActive();
}

bool PlayScreen::isDotOnTheWay() const {
    const PlayerManager* player = PlayerManager::instance.get();
    const WayTrail* trail = WayTrail::instance.get();
    if (!player || !trail) return false;
    const Ref<Object> goal = trail->goal();
    for (const Ref<Object>& on : {player->lookingAt, player->seenAfar}) {
        if (!on) continue;
        if (on.get() == goal.get()) return true;
        if (on->get<Door>() && trail->leadsThrough(*on)) return true;
    }
    return false;
}

void PlayScreen::beat(bool isComing) {
    if (!isComing) {
        sinceBeat_ = 0;
        return;
    }
    sinceBeat_ -= Time::delta();
    if (sinceBeat_ > 0) return;
    sinceBeat_ = kBeatSeconds;
    AudioManager::instance->playOneShot(heartbeat, 1, 0);
}

}  // namespace funfair::houseescape
