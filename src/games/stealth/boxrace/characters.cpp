/*
 * Moves the bots and the boss of the race, each by a state machine stepped once a frame. Bots
 * wander, carry boxes to the green area and may hide under a box when the boss is near; the boss
 * patrols, circles, and charges what its sight trigger reports. The two meet through the bots'
 * isHidden and isDead flags and the level's livingBots: a hidden bot is not hunted, but its box
 * becomes an obstacle that the boss is pushed out of. Boss::initialize must come before
 * Boss::startGame, which reads the map through the level manager.
 */
#include "games/stealth/boxrace/characters.h"

#include <limits>
#include <numbers>
#include <optional>

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/later.h"
#include "engine/tween/motion.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/hud.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "games/stealth/boxrace/player.h"
#include "shell/sound/audio_controller.h"

namespace funfair::boxrace {
namespace {

constexpr float kFade = 0.1f;
constexpr float kDeathDelay = 0.4f;
constexpr float kBlowSeconds = 1;
constexpr float kFootstepLoudest = 0.8f;
const Colour kGreen(0, 1, 0, 1);
/// A friend out of the race: red, on the news's deep plate, which is dark enough for the red to read.

/// -20 to 19.9, pushed out of the middle band.
float clearOfMiddle() {
    // Drawn in tenths. A draw of 0 goes to the negative side, so the result is never nearer to
    // zero than kClearOfMiddle.
    const float r = static_cast<float>(Random::below(-200, 200)) * 0.1f;
    return r > 0 ? r + Bot::kClearOfMiddle : r - Bot::kClearOfMiddle;
}

// How many walls the boss may turn away from while circling before it goes back to its waypoints.
int moveRandomTurns() {
    return Random::inclusive(1, 3);
}

GameManager& game() {
    return *GameManager::instance;
}

void notify(std::string text, Colour colour) {
    Hud::instance->showNotification(std::move(text), colour.r, colour.g, colour.b, colour.a);
}

}  // namespace

// From 1.0 to 1.9 seconds, in tenths.
float Bot::idleSeconds() {
    return static_cast<float>(Random::inclusive(10, 19)) * 0.1f;
}

void Bot::initialize(LevelManager& level) {
    levelManager = level;
    player = Player::instance.get();
    speed = kSpeed;
    // The agent is off while the bot is placed by hand, and comes back on only once it stands at
    // its new spot.
    agent->setEnabled(false);
    waited = 0;
    idleFor = idleSeconds();
    Map& map = *level.currentMap;
    destination = map.randomWaypoint();
    animator->setFloat("speed", 0);
    const float x = clearOfMiddle();
    const float z = clearOfMiddle();
    object().setPosition({x, object().position().y, z});
    isDead = isHidden = isNearby = false;
    agent->setEnabled(true);
    animator->object().setActive(true);
    deadBody->setActive(false);
    aiState = AiState::Idle;
    targetBox = map.boxes.empty() ? Ref<MysteryBox>() : Random::pick(map.boxes);
    audioSource->stop();
    skin->initialize();
    // Read after the skin is initialised, since colour() depends on skin->rand.
    const Colour own = colour();
    nameTag->colour = own;
    if (const Ref<MeshRenderer> marker = arrow->get<MeshRenderer>()) marker->tint = own;
    if (const Ref<MeshRenderer> pile = deadBody->getInChildren<MeshRenderer>(Search::IncludeInactive)) pile->tint = own;
}

Colour Bot::colour() const {
    if (looks.empty()) return colours::white;
    // The clamp keeps an index beyond the list on its last colour: with 3 looks, a rand of 7 gives
    // looks[2].
    return looks[std::clamp(skin->rand, 0, static_cast<int>(looks.size()) - 1)];
}

void Bot::setName(std::string name) {
    botName = std::move(name);
    nameTag->text = botName;
}

void Bot::onFrame() {
    if (game().isOver() || isDead) {
        agent->setEnabled(false);
        return;
    }
    // A pause only takes the speed away. The state machine below still runs, so time spent idle
    // goes on counting.
    agent->speed = game().isPaused ? 0.0f : static_cast<float>(speed);
    const Vec3 at = object().position();
    const Vec3 playerAt = player->object().position();
    // Aimed at the arrow's own height, so that it turns level and does not tip towards the player.
    arrow->lookAt({playerAt.x, arrow->position().y, playerAt.z});
    const float apart = maths::flatDistance(at, playerAt);
    // Loudness falls as 2 over the distance: 0.5 at 4 units, and the full 0.8 from 2.5 inwards.
    // The floor of 0.01 avoids a division by zero, and beyond the reach the last volume stays.
    if (apart < kFootstepReach) audioSource->volume = std::min(2 / std::max(apart, 0.01f), kFootstepLoudest);
    step();
    takeCover();
}

// Idle leads to AutoMove, and from there back to Idle or on to FindItem. ReturnItem is entered by
// pickUp and left by deliver, both called from the trigger, so here the bot is merely steered
// towards the box or the green area.
void Bot::step() {
    const Vec3 at = object().position();
    Map& map = *levelManager->currentMap;
    switch (aiState) {
        case AiState::Idle:
            waited += Time::delta();
            if (waited < idleFor) return;
            idleFor = idleSeconds();
            waited = 0;
            aiState = AiState::AutoMove;
            audioSource->play();
            animator->setFloat("speed", 1);
            agent->resume();
            return;
        case AiState::AutoMove: {
            agent->setDestination(destination);
            if (maths::flatDistance(at, destination) > kWaypointReached) return;
            destination = map.randomWaypoint();
            // Of ten equal draws, 0 to 2 walk on to the next waypoint, 3 to 5 rest, and 6 to 9 go
            // for a box. The next destination is drawn beforehand, so that it is ready whichever
            // way this falls.
            const int draw = Random::inclusive(0, 9);
            if (draw <= 2) return;
            if (draw <= 5) {
                aiState = AiState::Idle;
                animator->setFloat("speed", 0);
                audioSource->stop();
                agent->stop();
                return;
            }
            if (map.boxes.empty()) return;
            targetBox = Random::pick(map.boxes);
            // A marked box is left alone: the bot stays in AutoMove and walks to its new waypoint.
            if (!targetBox->isMarked) aiState = AiState::FindItem;
            return;
        }
        case AiState::FindItem:
            // Another may have taken the box while this bot was on its way.
            if (!targetBox || targetBox->isTaken) {
                aiState = AiState::AutoMove;
                return;
            }
            agent->setDestination(targetBox->object().position());
            return;
        case AiState::ReturnItem: agent->setDestination(kGreenAreaPoint); return;
    }
}

void Bot::takeCover() {
    const Boss* boss = levelManager->currentBoss.get();
    if (!boss) return;
    bossDistance = glm::distance(object().position(), boss->object().position());
    if (!game().isStartGame) return;
    // isNearby holds the bot to a single draw; without it the chance would be drawn anew in every
    // frame that the boss is near.
    if (bossDistance <= kBossNear && !isNearby) {
        isNearby = true;
        // Draws 0 to 99: above kStaysOut the bot stays in the open, at or below it the bot takes
        // cover.
        if (Random::below(0, 100) > kStaysOut) return;
        tween::jumpLocal(*carriedBox, {0, 1.5f, 0}, 0.4f, {.height = 3}).ease(Ease::Linear);
        tween::scale(*carriedBox, Vec3(3), 0.4f).ease(Ease::Linear);
        tween::scale(animator->object(), Vec3(0.5f), 0.5f).delay(0.16f).ease(Ease::Linear);
        speed = kHiddenSpeed;
        // Set before the tweens end, so the boss loses interest as soon as the box begins to move.
        isHidden = true;
    } else if (bossDistance > kBossNear && isHidden) {
        // Cleared at once, so that this branch schedules a single dropBox, which follows 1.0 to
        // 2.4 seconds later. The bot can be seen again from here on, though the box still covers
        // it.
        isHidden = false;
        run(later(static_cast<float>(Random::inclusive(10, 24)) * 0.1f, [this] { dropBox(); }));
    }
}

void Bot::dropBox() {
    animator->setFloat("speed", 1);
    tween::jumpLocal(*carriedBox, {1.3f, 1.7f, 0}, 0.4f, {.height = 3}).ease(Ease::Linear);
    tween::scale(*carriedBox, {0.2f, 1, 1}, 0.4f).ease(Ease::Linear);
    // isNearby is cleared only when the body is back to its size, so the bot cannot start to hide
    // again halfway through.
    tween::scale(animator->object(), Vec3(kBodyScale), 0.5f).ease(Ease::Linear).onComplete({this, [this] {
                                                                                                isNearby = false;
                                                                                            }});
    speed = kSpeed;
}

void Bot::onTriggerEnter(Collider& other) {
    if (isDead || game().isOver()) return;
    if (const Ref<MysteryBox> box = other.object().get<MysteryBox>()) {
        // Any free box that the bot walks into is taken, not just the one it was heading for.
        // Other colliders on the box's object do not count.
        if (!isFull && !box->isTaken && &other == box->collider.get()) pickUp(*box);
        return;
    }
    if (isFull && other.object().get<GreenArea>()) deliver();
}

void Bot::pickUp(MysteryBox& box) {
    isFull = true;
    // The box touched replaces the one aimed at, because deliver and dying find the carried box
    // through targetBox.
    targetBox = box;
    box.pickUp(false);
    // Off the map's list, so that no other bot picks it as a target.
    levelManager->currentMap->remove(box);
    Object& carried = box.object();
    carried.setParent(carryPoint);
    carried.setLocalPosition(Vec3(0));
    carried.setLocalRotation(Quat());
    carried.setLocalScale(Vec3(1));
    agent->resume();
    animator->setFloat("speed", 1);
    aiState = AiState::ReturnItem;
    animator->setFloat("moveState", 1);
    notify(botName + " found a mystery box", kGreen);
}

void Bot::deliver() {
    GreenArea& green = *levelManager->currentMap->greenArea;
    // nextSlot counts from zero, hence the 1 added: the first of five boxes reads (1/5).
    notify(fmt::format("{} put the box in the green area ({}/{})", botName, green.nextSlot + 1,
                       Hud::instance->boxesAtStart),
           kGreen);
    // Kept in a local, since targetBox is cleared before the box is stacked.
    const Ref<MysteryBox> box = targetBox;
    if (box && box->marker) box->marker->destroy();
    isFull = false;
    targetBox = {};
    aiState = AiState::AutoMove;
    animator->setFloat("moveState", 0);
    AudioController::instance->playOneShot("Deliver", 0.5f);
    green.stackBox(box, botName, box ? std::optional(box->object().position()) : std::nullopt);
}

// Marks the bot dead at once, which stops its agent and its triggers, and leaves the visible fall
// to dying(). The guard keeps a second blow from running that twice.
void Bot::die() {
    if (isDead) return;
    isDead = true;
    death_ = run(dying());
}

void Bot::leaveLevel() {
    std::erase_if(levelManager->livingBots, [this](const Ref<Bot>& bot) { return bot.get() == this; });
}

Routine Bot::dying() {
    // For this time the bot still stands and still counts among livingBots.
    co_await seconds(kDeathDelay);
    if (bodyCollider) bodyCollider->setEnabled(false);
    // Both are tested: targetBox may also be a box that the bot was only walking to, and that one
    // is still on the map. This must come before the two are cleared below.
    if (isFull && targetBox) {
        targetBox->dropOnMap(levelManager->object());
        levelManager->currentMap->boxes.push_back(targetBox);
        Hud::instance->findBoxButton->object().setActive(!game().isOver());
    }
    isFull = false;
    targetBox = {};
    leaveLevel();
    Hud::instance->countDeath();
    animator->object().setActive(false);
    carriedBox->setActive(false);
    deadBody->setActive(true);
    deadBody->setEuler({70, static_cast<float>(Random::inclusive(0, 360)), 0});
    audioSource->stop();
    deathEffect->play();
    AudioController::instance->playOneShot("Killed");
    Hud::instance->tellOfAFall(botName + " was killed");
}

float Boss::idleSeconds() {
    return static_cast<float>(Random::inclusive(10, 19)) * 0.1f;
}

void Boss::initialize(GameManager& game, LevelManager& level) {
    gameManager = game;
    levelManager = level;
}

// Puts the boss back to its starting place and draws one of its models to show. A current map with
// waypoints must be there already.
void Boss::startGame() {
    object().setPosition({0, 0, 9});
    object().setEuler({0, 180, 0});
    waited = 0;
    idleFor = idleSeconds();
    turnsLeft = static_cast<float>(moveRandomTurns());
    destination = levelManager->currentMap->randomWaypoint();
    const int shown = Random::below(0, std::ssize(boss));
    for (int i = 0; i < std::ssize(boss); ++i) boss[i]->object().setActive(i == shown);
    // The animator calls below go to the model drawn here, so it is set before them.
    animator = boss[shown];
    // Model 0 has the rainbow sound, the others the chainsaw.
    audioSource->clip = shown != 0 ? chainsawSound : rainbowSound;
    animator->setBool("isLoop", false);
    animator->setFloat("speed", 0);
    agent->setEnabled(true);
    speed = kPatrolSpeed;
    isStriking = false;
    state = BossState::Idle;
    sight->object().setActive(false);
}

void Boss::onFrame() {
    if (gameManager->isOver() || !gameManager->isStartGame) return;
    // Set before the state is stepped, so a speed changed by chase() reaches the agent in the next
    // frame.
    agent->speed = gameManager->isPaused ? 0.0f : speed;
    switch (state) {
        case BossState::Idle:
            waited += Time::delta();
            animator->setFloat("speed", 0);
            if (waited < idleFor) return;
            idleFor = idleSeconds();
            waited = 0;
            state = Random::chance(0.5f) ? BossState::MoveRandom : BossState::AutoMove;
            agent->resume();
            // Circling moves the boss through its character controller, so the agent must have no
            // path left to pull it elsewhere.
            if (state == BossState::MoveRandom) agent->clearPath();
            return;
        case BossState::AutoMove: {
            agent->setDestination(destination);
            waypointDistance = maths::flatDistance(object().position(), destination);
            animator->setFloat("speed", 1);
            // A waypoint covered by a worn box counts as reached, since onLateFrame would hold the
            // boss off it for as long as the box stays.
            if (waypointDistance > kWaypointReached && !isWaypointUnderABox()) return;
            destination = levelManager->currentMap->randomWaypoint();
            // Even chances: 0 walks on to the next waypoint, 1 circles, 2 rests.
            const int draw = Random::inclusive(0, 2);
            if (draw == 2) {
                state = BossState::Idle;
                agent->stop();
            } else if (draw == 1) {
                state = BossState::MoveRandom;
                agent->clearPath();
            }
            return;
        }
        case BossState::MoveRandom:
            waited += Time::delta();
            circle();
            animator->setFloat("speed", 1);
            // The state is looked at again because circle() may have ended the circling itself; a
            // second toAutoMove would redraw the turns.
            if (state == BossState::MoveRandom && waited >= kCircleSeconds) toAutoMove();
            return;
        case BossState::StartAttack: chase(); return;
    }
}

// Turns each worn box into a circle on the ground that the boss's middle must stay out of. Half
// the side times the root of 2 reaches the corners, so a half of 1 gives 1.41, plus the boss's own
// half breadth.
std::vector<Boss::WornBox> Boss::wornBoxes() const {
    std::vector<WornBox> boxes;
    const auto worn = [&](Vec3 middle, float half) {
        boxes.push_back({maths::flat(middle), half * std::numbers::sqrt2_v<float> + kHalfBreadth});
    };
    // Where the box is drawn, which stands off the walls beside the player: round the player's middle, the boss
    // walked into the box where it stood clear of a doorway's post.
    if (const Ref<Player> player = gameManager ? gameManager->player : Ref<Player>(); player && player->isDisguised()) {
        worn(player->disguise->position(), kPlayerBoxHalf);
    }
    if (!levelManager) return boxes;
    for (const Ref<Bot>& bot : levelManager->livingBots) {
        if (bot && bot->isHidden && !bot->isDead) worn(bot->object().position(), kBotBoxHalf);
    }
    return boxes;
}

// Both must hold: the waypoint lies within the box's round, and the boss is already close to that
// box. With the first alone, the boss would give up waypoints across the map.
bool Boss::isWaypointUnderABox() const {
    const Vec3 at = object().position();
    return std::ranges::any_of(wornBoxes(), [&](const WornBox& box) {
        return maths::flatDistance(destination, box.middle) < box.keepOff + kWaypointReached &&
               maths::flatDistance(at, box.middle) < box.keepOff + kHeldUpReach;
    });
}

// Pushes the boss out of worn boxes after its move, and times how long one holds it up. Nearness
// is judged on the position before the push.
void Boss::onLateFrame() {
    if (!gameManager || gameManager->isOver() || !levelManager) return;
    const std::vector<WornBox> boxes = wornBoxes();
    Vec3 at = object().position();
    // Near one still, as while it turns this way and that before it, it is held up all the same.
    const bool isAgainstABox = std::ranges::any_of(
        boxes, [&](const WornBox& box) { return maths::flatDistance(at, box.middle) < box.keepOff + kHeldUpReach; });
    for (const WornBox& box : boxes) {
        // Out of the round that takes in the box's corners, grown by the boss's breadth: pushed out straight from the
        // box's middle, it slides round it as it walks on, where pushed back off a flat side it stood stuck.
        const Vec3 apart = maths::flat(at) - box.middle;
        const float distance = glm::length(apart);
        if (distance >= box.keepOff) continue;
        // On the very middle there is no direction to push in, so the boss's right side serves
        // instead.
        const Vec3 away = distance > maths::kTiny ? apart / distance : maths::normalised(maths::flat(object().right()));
        // With a keepOff of 2 and the boss 1.5 away, it is set 2 away on the same line. Its height
        // is kept.
        at = Vec3(box.middle.x, at.y, box.middle.z) + away * box.keepOff;
    }
    if (at != object().position()) object().setPosition(at);
    // Standing, or striking, it is not held up.
    const bool isWalking =
        !gameManager->isPaused && gameManager->isStartGame && !isStriking &&
        (state == BossState::AutoMove || state == BossState::MoveRandom || state == BossState::StartAttack);
    // Falls back to zero as soon as the boss is clear or stops walking, so short brushes do not
    // add up to a turn.
    heldUpFor = isAgainstABox && isWalking ? heldUpFor + Time::delta() : 0;
    if (heldUpFor >= kTurnBackSeconds) turnBack(boxes);
}

// Sends the boss away from the box that holds it up. The waypoints are tried in random order and
// the first with a clear way is taken; failing that, the one whose way keeps farthest from the
// boxes.
void Boss::turnBack(const std::vector<WornBox>& boxes) {
    heldUpFor = 0;
    ++turnedBack;
    // Going for a bot beyond the box, it lets it go.
    if (state == BossState::StartAttack) return backToPatrol();
    const Vec3 at = object().position();
    // How near the way comes to the boxes, beyond how near the boss may come: from its start, where the boss stands
    // against a box, a way that leads off keeps its distance, and one that goes on into the box does not. Measured
    // against a square round the box, every way from beside it met the square at once, none was clear, and it stood.
    const auto clearance = [&](const navigation::Path& way) {
        // The result is a margin: a way passing 2.5 from a middle with a keepOff of 2 gives 0.5,
        // one passing at 1.2 gives -0.8. With no boxes it stays infinite, and any way is clear.
        float least = std::numeric_limits<float>::infinity();
        for (std::size_t i = 1; i < way.corners.size(); ++i) {
            for (const WornBox& box : boxes) {
                least = std::min(
                    least, maths::flatDistanceToSegment(box.middle, way.corners[i - 1], way.corners[i]) - box.keepOff);
            }
        }
        return least;
    };
    // The push out of a box leaves it a hair within its round.
    constexpr float kClear = -0.05f;
    std::vector<Vec3> ways;
    for (const Ref<Object>& point : levelManager->currentMap->waypoints) {
        if (point) ways.push_back(point->position());
    }
    Random::shuffle(ways);
    std::optional<Vec3> best;
    float bestClearance = -std::numeric_limits<float>::infinity();
    for (const Vec3& point : ways) {
        // A waypoint at the boss's feet would count as reached at once and lead it nowhere.
        if (maths::flatDistance(point, at) <= kWaypointReached) continue;
        const navigation::Path way = navigation::findPath(at, point);
        if (way.corners.empty()) continue;
        const float clear = clearance(way);
        if (clear > bestClearance) {
            bestClearance = clear;
            best = point;
        }
        if (clear >= kClear) break;
    }
    if (!best) {
        // Nowhere to walk: it stands a moment, and tries again once it walks on.
        waited = 0;
        idleFor = idleSeconds();
        state = BossState::Idle;
        agent->stop();
        return;
    }
    destination = *best;
    // A wall turn still running would go on rotating the boss against its new way.
    turning_.kill();
    toAutoMove();
    agent->resume();
    agent->setDestination(destination);
}

// waited is shared by idling, circling and chasing, so it starts from zero here. The destination
// is left as it was, and callers that want another set it themselves.
void Boss::toAutoMove() {
    waited = 0;
    turnsLeft = static_cast<float>(moveRandomTurns());
    state = BossState::AutoMove;
}

// The direction at right angles to the line from the world's middle, so following it leads round
// that point. At (3, 0) it is (0, -3) in x and z, turned about when circlingSign is -1. In the
// middle itself it is zero, and circle() does not move.
Vec3 Boss::heading() const {
    const Vec3 at = maths::flat(object().position());
    // A quarter turn about +y takes (x, z) to (z, -x).
    return Vec3(at.z, 0, -at.x) * static_cast<float>(circlingSign);
}

void Boss::circle() {
    // A turn away from a wall is under way: it turns where it stands.
    if (turning_.isRunning()) return;
    turnAtWall();
    // turnAtWall may just have begun a turn or ended the circling; in both cases the boss must not
    // step forward in this frame.
    if (state != BossState::MoveRandom || turning_.isRunning()) return;
    reverseCircling();
    const Vec3 way = heading();
    if (glm::length(way) < 1e-4f) return;
    object().setForward(way);
    characterController->move(glm::normalize(way) * speed * Time::delta());
}

// Looks ahead from eye height for something solid on the ground layer. A hit starts a half-second
// turn of 45 to 134 degrees and uses up one of the turns: with 2 left, the second wall ends the
// circling.
void Boss::turnAtWall() {
    const Ray ray{object().position() + Vec3(0, kEyeHeight, 0), object().forward()};
    if (!physics::raycast(ray, kWallLook, QueryFilter(groundLayer).solidOnly())) return;
    const float turn = static_cast<float>(Random::inclusive(45, 134));
    turning_ = tween::rotateLocal(object(), {0, turn, 0}, 0.5f, tween::Turn::Relative);
    turnsLeft -= 1;
    if (turnsLeft <= 0 || waited >= kCircleSeconds) toAutoMove();
}

void Boss::reverseCircling() {
    // While the sign is -1 a timer is already running to set it back, so no second one is started.
    if (circlingSign != 1) return;
    circlingSign = -1;
    run(later(static_cast<float>(Random::inclusive(1, 3)), [this] { circlingSign = 1; }));
}

// Takes a player or bot in sight as prey, unless it is hidden or dead or a chase is already on.
// chase() takes over from the next step.
void Boss::detect(Collider& other) {
    if (gameManager->isOver() || !gameManager->isStartGame || state == BossState::StartAttack) return;
    Object& seen = other.object();
    if (const Ref<Player> player = seen.get<Player>()) {
        if (player->isHidden) return;
    } else if (const Ref<Bot> bot = seen.get<Bot>()) {
        // A bot may have other colliders; only its body gives it away.
        if (bot->isDead || bot->isHidden || &other != bot->bodyCollider.get()) return;
        preyDistance = 0;
    } else {
        return;
    }
    // Sight is off during a chase, and giveUp or backToPatrol turns it on again.
    sight->setEnabled(false);
    prey = seen;
    state = BossState::StartAttack;
    turning_.kill();
    // The boss may have been resting, with its agent stopped.
    agent->resume();
    waited = 0;
    if (audioSource->clip) audioSource->play();
}

// Runs every frame of the attack. The prey is looked up afresh, so one that has vanished, died or
// hidden sends the boss back to its patrol before any blow.
void Boss::chase() {
    if (isStriking) return;
    const Ref<Bot> bot = prey ? prey->get<Bot>() : Ref<Bot>();
    const Ref<Player> player = prey ? prey->get<Player>() : Ref<Player>();
    if ((!bot && !player) || (bot && bot->isDead)) return backToPatrol();
    speed = kAttackSpeed;
    const Vec3 to = prey->position();
    agent->setDestination({to.x, 0, to.z});
    animator->setFloat("speed", 1);
    preyDistance = maths::flatDistance(object().position(), to);
    waited += Time::delta();
    // waited was zeroed by detect, so it measures this chase alone.
    if (waited > kChaseSeconds) return giveUp();
    if (bot) {
        if (bot->isHidden) return backToPatrol();
        if (preyDistance > kBotReach) return;
        bot->die();
        // Holds later frames off until backToPatrol clears it after the blow. Without it the dead
        // bot would end the attack in the next frame.
        isStriking = true;
        agent->setEnabled(false);
        object().setForward(maths::flat(to - object().position()));
        animator->crossFade("Attack", kFade);
        run(later(kBlowSeconds, [this] { backToPatrol(); }));
        return;
    }
    if (player->isHidden) return backToPatrol();
    if (preyDistance > kPlayerReach) return;
    // No return is timed here as it is for a bot: the boss stays striking until backToPatrol or
    // startGame clears the flag.
    isStriking = true;
    agent->setEnabled(false);
    object().setForward(maths::flat(to - object().position()));
    animator->setBool("isLoop", false);
    animator->crossFade("ComboAttack", kFade);
    sight->setEnabled(false);
    player->caught();
}

// Ends a chase that took too long. No blow was struck, so the agent is still enabled and
// isStriking is still false.
void Boss::giveUp() {
    waited = 0;
    speed = kPatrolSpeed;
    sight->setEnabled(true);
    toAutoMove();
}

// The way out of a chase or a blow, also called by the timer after a bot is struck. When the game
// has ended by then, the boss stays as it stands.
void Boss::backToPatrol() {
    if (gameManager->isOver()) return;
    waited = 0;
    speed = kPatrolSpeed;
    agent->setEnabled(true);
    sight->setEnabled(true);
    toAutoMove();
    isStriking = false;
    prey = {};
}

float Boss::sightReach(float breadth) const {
    const Ref<SphereCollider> view = sight ? sight->object().get<SphereCollider>() : Ref<SphereCollider>();
    if (!view) return 0;
    return glm::length(maths::flat(view->object().localPosition())) + view->radius() + breadth;
}

// Estimates the time in two legs, walking until the figure is seen and charging from there. With a
// distance of 15, sight at 9, a reach of 1, a walk of 2 and a charge of 4 it is 6 / 2 + 8 / 4 = 5
// seconds.
float Boss::secondsToCatch(const Object& figure, Vec3 velocity, float breadth) const {
    constexpr float kNever = std::numeric_limits<float>::infinity();
    const Vec3 apart = maths::flat(figure.position() - object().position());
    const float distance = glm::length(apart);
    if (distance <= kPlayerReach) return 0;
    // How fast the figure walks towards the boss.
    const float towards = distance > 0 ? -glm::dot(maths::flat(velocity), apart / distance) : 0;
    const float charge = kAttackSpeed + towards;
    // A figure that is already the target needs no first leg.
    if (target().get() == &figure) return charge > 0 ? (distance - kPlayerReach) / charge : kNever;
    // Never less than the striking reach, so the charging leg cannot come out negative.
    const float seen = std::max(sightReach(breadth), kPlayerReach);
    // At the pace that it goes at now: charging a bot, it comes on at its attack speed before it has seen the figure.
    const float walk = std::max(speed, kPatrolSpeed) + towards;
    float seconds = 0;
    if (distance > seen) {
        if (walk <= 0) return kNever;
        seconds = (distance - seen) / walk;
    }
    // A figure that walks away at least as fast as the charge is never caught.
    if (charge <= 0) return kNever;
    return seconds + (std::min(distance, seen) - kPlayerReach) / charge;
}

void BossSight::onTriggerEnter(Collider& other) {
    if (boss) boss->detect(other);
}

}  // namespace funfair::boxrace
