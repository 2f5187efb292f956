#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "games/stealth/houseescape/game.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/sight.h"
#include "games/stealth/houseescape/stalker.h"
#include "games/stealth/houseescape/way.h"
#include "shell/level/level_life.h"

namespace funfair::houseescape {
namespace {

/// The route card's second line under KEY IN THIS ROOM: where to look while it is out of sight, and that it is found
/// once it is in the picture or offered.
constexpr std::string_view kKeyLookRoundCard = "LOOK ROUND";
constexpr std::string_view kKeySeenCard = "IN SIGHT";
constexpr std::string_view kKeyOfferedCard = "PICK IT UP";
/// How far off the key is still said to be in sight: across the longest room of the house, corner to corner. Held to
/// how far the dot tells what it rests on, the key sparkling across the living room from its door read LOOK ROUND in
/// one round and IN SIGHT in another, from a step nearer.
constexpr float kKeySeenReach = 16;
/// At the way out with the key, what `kOpenExitLine` says goes to the corner's card while a chase has the line.
constexpr std::string_view kOpenExitCardLine = "OPEN THE EXIT";

}  // namespace

void PlayScreen::showRouteCard(const PlayerManager& player) {
    if (!route) return;
    // Hidden in a wardrobe, where no way is shown, the card keeps what it last said rather than go.
    if (const auto [where, next] = routeWords(); !where.empty() || !player.isInvincible) {
        goalRoomLine->text = where;
        nextRoomLine->text = next;
    }
    // At the way out with the key in a chase, the task waits here, small, while the chase's voice has the line.
    if (isEscapeOnOffer() && chaseVoice() != ChaseVoice::None) {
        goalRoomLine->text = std::string(kOpenExitCardLine);
        nextRoomLine->text.clear();
    }
    route->setActive(!goalRoomLine->text.empty() && !isOpening_);
    // While the stalker is after the player, the one line says what saves them: the room to go to next waits,
    // so that no second piece of advice stands beside it. Where the goal lies is still said.
    const Stalker* stalker = Stalker::instance.get();
    const bool isChased = stalker && stalker->isActive && LevelLife::instance->isPlaying() &&
                          stalker->currentState == stalker->chaseState.get();
    nextRoomLine->object().setActive(!isChased);
    route->get<ui::Box>()->setAnchoredPosition(player.heldItem ? routeBesideKeyAt : routeAt);
    // The stalker in sight is what is seen: the card gives way while it stands over it. And while the guide box
    // says what the stalker does, the card, which warns of nothing, stands aside until it has spoken: the rule, the
    // stalker's face, the card, the arrow and the line all spoke at once.
    if (const Ref<ui::Group> fade = route->get<ui::Group>()) {
        easeFade(fade->alpha, isStalkerLessonSpoken() ? 0.0f : cornerAlphaOver(route->get<ui::Box>()->screenRect()));
    }
    goalRoomLine->object().get<ui::Box>()->setAnchoredPosition(nextRoomLine->text.empty() || isChased ? goalLineAloneAt
                                                                                                      : goalLineAt);
}

std::pair<std::string, std::string> PlayScreen::routeWords() {
    auto [where, next] = routeNow();
    const std::string heldFor = where + "/" + standingIn_.value_or("");
    const Vec3 feet = PlayerManager::instance ? PlayerManager::instance->object().position() : Vec3(0);
    const Stalker* stalker = Stalker::instance.get();
    const bool isAbout = stalker && stalker->isActive && stalker->currentState != stalker->idleState.get();
    // Never a room that the marks on the floor do not go into: held over a way that had truly swung to another door,
    // the card sent the player through the bedroom while the marks led through the kitchen.
    const bool isStillOnTheWay =
        nextSaid_.empty() || std::ranges::find(roomsOnTheWay_, nextSaid_) != roomsOnTheWay_.end();
    if (!isAbout || !isStillOnTheWay || heldFor != nextSaidFor_ ||
        maths::flatDistance(feet, nextSaidAt_) > kNextRoomHoldReach) {
        nextSaidFor_ = heldFor;
        nextSaid_ = next;
    }
    if (next == nextSaid_) nextSaidAt_ = feet;
    if (next == nextSaid_) {
        nextComing_.clear();
        nextComingFor_ = 0;
    } else {
        if (next != nextComing_) nextComingFor_ = 0;
        nextComing_ = next;
        nextComingFor_ += Time::delta();
        if (nextComingFor_ >= kNextRoomHoldSeconds) nextSaid_ = next;
    }
    return {where, nextSaid_};
}

std::pair<std::string, std::string> PlayScreen::routeNow() {
    const WayTrail* trail = WayTrail::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    if (!trail || !player || !roomNameAt || !roomStoodInAt) return {};
    // Kept only across the doorway itself, where the body is between two rooms, and only from the step before: kept
    // over a time when nothing was to be found, a round's change or a hiding, it named a room left long ago.
    // In the doorway itself it is the room faced, a step on, that the player sees and takes themselves to be in.
    constexpr float kFacedStep = 0.7f;
    const Vec3 feet = player->object().position();
    if (const std::optional<std::string> here = roomStoodInAt(feet)) {
        standingIn_ = here;
    } else if (const std::optional<std::string> faced =
                   roomStoodInAt(feet + maths::normalised(maths::flat(player->viewDirection())) * kFacedStep)) {
        standingIn_ = faced;
    }
    const Ref<Object> goal = trail->goal();
    if (!goal) {
        standingIn_.reset();
        return {};
    }
    const std::vector<Vec3>& walk = trail->walk();
    constexpr float kStep = 0.25f;
    std::optional<std::string> goalIn = roomNameAt(trail->goalPoint());
    // The way out stands in its doorway, in no room: it is in the room that the doorway opens into on the house's
    // side, a step off it one way or the other.
    constexpr float kOffTheDoorway = 1.5f;
    for (const Vec3& across : {goal->forward(), goal->right()}) {
        for (const float side : {1.0f, -1.0f}) {
            if (!goalIn)
                goalIn =
                    roomNameAt(trail->goalPoint() + maths::normalised(maths::flat(across)) * (side * kOffTheDoorway));
        }
    }
    roomsOnTheWay_.clear();
    if (!goalIn) return {};
    const std::string what = goal->get<VictoryDoor>() ? "EXIT" : "KEY";
    if (standingIn_ == goalIn) return {what + " IN THIS ROOM", what == "KEY" ? std::string(keyInRoomWords()) : ""};
    // The first room that the walk there comes into beyond the one the player stands in: the door to it is the one to
    // take, and its plaque names it. The others that it goes into after are kept too, as the card's lines for them.
    std::optional<std::string> next;
    roomsOnTheWay_.clear();
    for (std::size_t corner = 1; corner < walk.size(); ++corner) {
        const Vec3 from = walk[corner - 1];
        const float length = glm::distance(from, walk[corner]);
        for (float along = 0; along <= length; along += kStep) {
            const std::optional<std::string> room =
                roomNameAt(glm::mix(from, walk[corner], length > 0 ? along / length : 1.0f));
            if (!room || room == standingIn_) continue;
            if (!next) next = room;
            const std::string line = "THROUGH THE " + engine::strings::upper(*room);
            if (std::ranges::find(roomsOnTheWay_, line) == roomsOnTheWay_.end()) roomsOnTheWay_.push_back(line);
        }
    }
    // Where the goal lies in the very room to go to, the one line says it: THROUGH THE HALL under EXIT IN THE HALL said
    // the same twice.
    if (!next || next == goalIn) return {what + " IN THE " + engine::strings::upper(*goalIn), ""};
    // The second line is a step on the way to the one goal, not a second goal: GO TO THE KITCHEN under EXIT IN THE
    // HALL read as two places to go.
    return {what + " IN THE " + engine::strings::upper(*goalIn), roomsOnTheWay_.front()};
}

std::string_view PlayScreen::keyInRoomWords() const {
    // Said of a key still to be found: with it in the picture, or offered, LOOK ROUND beside it was stale.
    const GameManager* game = GameManager::instance.get();
    const PlayerManager* player = PlayerManager::instance.get();
    const Ref<Camera> eye = Camera::main();
    const Item* key = game && game->houseScene ? game->houseScene->mainKey.get() : nullptr;
    if (!key || !player || !eye) return kKeyLookRoundCard;
    if (player->pickUpControl->object().isActive() || player->lookingAt.get() == &key->object()) return kKeyOfferedCard;
    const auto* shaped = dynamic_cast<const Key*>(key);
    Object& drawn = shaped && shaped->shape ? *shaped->shape : key->object();
    const bool isSeen = isInSight(drawn, key->object().position(), kKeySeenReach, *player, *eye) &&
                        isPlainlyInView(key->object().position(), *eye);
    return isSeen ? kKeySeenCard : kKeyLookRoundCard;
}

}  // namespace funfair::houseescape
