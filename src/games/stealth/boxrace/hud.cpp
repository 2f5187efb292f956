#include "games/stealth/boxrace/hud.h"

#include "ads/ads_helper.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/tween/motion.h"
#include "foundation/settings/game_resources.h"
#include "foundation/settings/shared_settings.h"
#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "games/stealth/boxrace/player.h"
#include "shell/shell.h"

namespace funfair::boxrace {
namespace {

constexpr float kFade = 0.1f;
const Colour kWarning(1, 0, 0, 1);
/// Light, to read on the news's dark strip, as the full red of the warning would not.
const Colour kPatchNews(1, 0.55f, 0.5f, 1);
const Colour kSafe(0.35f, 1, 0.45f, 1);
/// Beside a friend's fall, what it means for the race: a light lilac, calmer than the fall's red.
const Colour kFallNews(0.93f, 0.9f, 1, 1);
/// A friend's fall itself.
const Colour kFallLine(1, 0, 0, 1);
/// The time running short: the sun's yellow.
const Colour kTimeNews(1, 0.8f, 0.25f, 1);

std::string twoFigures(int value) {
    return value < 10 ? fmt::format("0{}", value) : fmt::format("{}", value);
}

}  // namespace

void Notification::initialize(std::string text, float r, float g, float b, float a) {
    label->text = std::move(text);
    label->colour = Colour(r, g, b, a);
    if (margin) {
        ui::Box& line = *object().get<ui::Box>();
        const float widest = line.size().x;
        line.setSize({std::min(label->preferredSize().x + 2 * *margin, widest), line.size().y});
    }
    // Over the boss or a box the column fades, and its plates with it, so that what lies under them shows; the words
    // keep their full strength and their dark outline, as at 42 % they greyed into the floor and could not be read.
    const Ref<Object> column = object().parent();
    if (column && &label->object() != &object()) {
        if (const Ref<ui::Group> fades = column->get<ui::Group>()) {
            Object& words = label->object();
            const Ref<ui::Group> own =
                words.get<ui::Group>() ? words.get<ui::Group>() : Ref<ui::Group>(words.add<ui::Group>());
            own->unfadedBy = fades;
        }
    }
    if (animator) animator->crossFade("Notification", kFade);
    object().destroy(kSeconds);
}

void Hud::initialize(GameManager& game, LevelManager& level) {
    gameManager = game;
    levelManager = level;
    findBoxButton->onClick.add(this, &Hud::findBox);
}

std::string goalLine(int boxes) {
    return fmt::format(
        "YOUR TEAM: ALL <color=#ff9f3d>{}</color> BOXES TO THE GREEN AREA IN TIME. FRIENDS' BOXES COUNT "
        "TOO.\nAT 0 THE BOSS WAKES: IF IT CATCHES YOU, YOU LOSE. HIDE IN A WARDROBE OR BOX.",
        boxes);
}

void Hud::startGame(int countAmong) {
    const int boxes = static_cast<int>(levelManager->currentMap->boxes.size());
    teamCounter->text = fmt::format("{}/{}", countAmong + 1, countAmong + 1);
    boxCounter->text = fmt::format("0/{}", boxes);
    botsAtStart = countAmong;
    boxesAtStart = boxes;
    if (goalText) goalText->text = goalLine(boxes);

    countdownLeft = kCountdownSeconds;
    countdownColour = "yellow";
    for (Object* hidden : {&*warning, &*boxGroup, &findBoxButton->object(), &*secondSlot, &icon->object(),
                           &secondIcon->object(), &*clockGroup}) {
        hidden->setActive(false);
    }
    // Shown with its first line, once the pre-start panel closes: empty, it would stand as a bare strip.
    countdownGroup->setActive(false);
    secondsSinceOffer = 0;
    isTimeOutUsed = false;
    isPatchExplained = isBossNear = isWarned = isLookExplained = isFallExplained = isClockExplained = isGoalTold =
        false;
    looseFor = 0;
    goneFor = secondsHunting = 0;
    goneNews = lookNews = fallNews = {};
    heldNews.reset();
    fallsToTell.clear();
    hasCarried = false;
    lastPatchGap.reset();
    lastBossWalk.reset();
    patchClosing = walkClosing = 0;
    isBossLeaving = false;
    walkedTowardsView = 0;
    isTurnExplained = false;
    headingAtStart.reset();
    boostersOffered = {kSpeed, kDoubleCarry, kMoreTime, kMoreBots};

    const int level = GameHost::instance->curGameLevel;
    startBoosters->object().setActive(true);
    speedGroup->setActive(true);
    doubleCarryGroup->setActive(level > 1);
    moreTimeGroup->setActive(level > 1);

    const int authored = static_cast<int>(levelManager->levelData.levelInfo.size());
    secondsLeft = LevelManager::isBeyond(level, authored) ? LevelManager::kSecondsBeyond
                                                          : levelManager->levelData.levelInfo[level - 1].seconds;
    // A level shorter than a call has passed it already.
    timeCallsMade =
        static_cast<std::size_t>(std::ranges::count_if(kTimeCalls, [&](float at) { return secondsLeft <= at; }));
    setClock();
}

void Hud::onFrame() {
    showHiding();
    showKey();
    showCarriedWell();
    showHeldNews();
    if (!gameManager || gameManager->isOver() || gameManager->isPaused) return;
    if (!gameManager->isStartGame) return countDown();
    runClock();
}

void Hud::showHiding() {
    const Player* player = Player::instance.get();
    const bool isPlaying = gameManager && !gameManager->isOver() && player;
    if (hiddenMark) hiddenMark->setActive(isPlaying && player->isHidden);
    // In a wardrobe the player is hidden already: the button says that they are safe there, rather than offer to hide
    // one who is hidden. The words of what a tap would do there, put the box on as well (PUT ON BOX, then WEAR BOX),
    // were read as orders that made no sense in a wardrobe.
    // It follows the player after the level's end too, while the button still shows lit: under the end panel a lit
    // button over HIDE said that the box was off.
    if (hideCaption) {
        const bool isDisguised = player && player->isDisguised();
        const bool isInWardrobe = player && player->isHidden && !isDisguised;
        hideCaption->text = isDisguised ? "COME OUT" : isInWardrobe ? "SAFE HERE" : "HIDE";
    }
    if (isPlaying && gameManager->isStartGame) tellOfTheBoss();
    showDanger(isPlaying, isPlaying && gameManager->isStartGame);
    if (isPlaying) tellOfTheLook();
    if (isPlaying) tellOfTheTurn();
}

void Hud::tellOfTheTurn() {
    const Player& player = *Player::instance;
    if (isTurnExplained || !player.cameraHandle) return;
    const float heading = player.cameraHandle->lookAngle;
    if (!headingAtStart) headingAtStart = heading;
    if (std::abs(std::remainder(heading - *headingAtStart, 360.0f)) < kTurnToTell) return;
    isTurnExplained = true;
    showNotification("THE STICK WALKS THE WAY THE VIEW LOOKS", 1, 1, 1, 1);
}

void Hud::tellOfTheLook() {
    // Within 70 degrees of straight at the camera.
    constexpr float kTowards = -0.34f;
    const Player& player = *Player::instance;
    if (isLookExplained || !player.cameraHandle) return;
    const Vec3 ahead = maths::normalised(maths::flat(player.cameraHandle->object().forward()));
    const Vec3 way = maths::normalised(maths::flat(player.moveDirection));
    const bool isTowards = player.isRunning && glm::dot(way, ahead) < kTowards;
    walkedTowardsView = isTowards ? walkedTowardsView + Time::delta() : 0;
    if (walkedTowardsView < kLookHintSeconds) return;
    isLookExplained = true;
    lookNews = showNotification("DRAG ON LOOK TO TURN THE VIEW AND SEE AHEAD", 1, 1, 1, 1);
    // And the pad swells, where the thumb is to go.
    if (lookSign) tween::punchScale(*lookSign, Vec3(0.3f), 0.6f);
}

float Hud::patchGap() const {
    const Player* player = Player::instance.get();
    const Boss* boss = levelManager ? levelManager->currentBoss.get() : nullptr;
    const Ref<SphereCollider> view = boss && boss->sight ? boss->sight->object().get<SphereCollider>() : nullptr;
    if (!player || !view) return std::numeric_limits<float>::infinity();
    const float breadth = player->characterController ? player->characterController->radius() : 0;
    return maths::flatDistance(view->object().position(), player->object().position()) - view->radius() - breadth;
}

bool Hud::isPatchComing() const {
    if (patchClosing <= 0 || !lastPatchGap || *lastPatchGap >= patchClosing * kPatchLeadSeconds) return false;
    const Player& player = *Player::instance;
    const Boss& boss = *levelManager->currentBoss;
    const float breadth = player.characterController ? player.characterController->radius() : 0;
    return bossWalk() - boss.sightReach(breadth) <= Boss::kPatrolSpeed * kNearWalkSeconds;
}

float Hud::bossWalk() const {
    return walkToThePlayer(levelManager->currentBoss->object().position());
}

float Hud::walkToThePlayer(Vec3 start) const {
    const Vec3 from = maths::flat(start);
    const Vec3 to = maths::flat(Player::instance->object().position());
    const navigation::Path way = navigation::findPath(from, to);
    if (way.corners.empty()) return glm::distance(from, to);
    // As near as the floor goes, and on from there: a player in a wardrobe stands a step off it.
    return glm::distance(from, way.corners.front()) + way.length() + glm::distance(way.corners.back(), to);
}

bool Hud::isPatchWaking() const {
    return gameManager && !gameManager->isOver() && !gameManager->isStartGame && !gameManager->isPaused &&
           levelManager && levelManager->currentBoss && countdownLeft <= kWakingSeconds;
}

bool Hud::isOnTheWakingPatch() const {
    const Player* player = Player::instance.get();
    return isPatchWaking() && player && !player->isHidden && patchGap() < kAtTheRedEdge;
}

void Hud::tellOfTheBoss() {
    const Player& player = *Player::instance;
    const Boss* boss = levelManager ? levelManager->currentBoss.get() : nullptr;
    if (!boss) return;
    const float gap = patchGap();
    if (const float step = Time::delta(); step > 0) {
        const float closing = lastPatchGap ? (*lastPatchGap - gap) / step : 0;
        patchClosing += (closing - patchClosing) * std::min(1.0f, step / kClosingSeconds);
    }
    const float breadth = player.characterController ? player.characterController->radius() : 0;
    // Near through the walls is near only where the boss's own walk, round them, would soon bring its patch onto the
    // player, or where the patch is on them already: a boss in the next room, its patch a step off beyond the wall,
    // said BOSS NEAR and then STAY HIDDEN as it walked off down its own corridor.
    const float walk = bossWalk();
    const float walkLeft = gap <= 0 ? 0 : walk - boss->sightReach(breadth);
    // How fast that walk shortens, averaged as the patch's coming on is; a leap, as after the boss was put back, is no
    // walk.
    if (const float step = Time::delta(); step > 0 && lastPatchGap && lastBossWalk) {
        const float closing = (*lastBossWalk - walk) / step;
        // Faster than the boss's charge and the player's run together is no walk.
        constexpr float kLeap = 2 * Boss::kAttackSpeed;
        walkClosing = std::abs(closing) > kLeap
                          ? 0
                          : walkClosing + (closing - walkClosing) * std::min(1.0f, step / kClosingSeconds);
    } else if (!lastPatchGap) {
        walkClosing = 0;
    }
    lastBossWalk = walk;
    lastPatchGap = gap;
    const bool isHunted = boss->target().get() == &player.object();
    // Its patch comes on, and the boss itself comes the player's way: a boss turning at a wall or a waypoint swings its
    // patch through the room, and that swing alone, a corridor off, warned many times a minute.
    const float comingPace = Boss::kPatrolSpeed * kComingShare;
    const bool isComing = isPatchComing() && walkClosing >= comingPace;
    const bool isGoingAway = walkClosing <= -comingPace;
    isBossLeaving = isGoingAway && !isHunted;
    const float nearWalk = Boss::kPatrolSpeed * kNearWalkSeconds;
    // Within the patch's sweep the boss has only to turn to see the player, as it does at every wall and waypoint,
    // its patch then crossing them within half a second: warned only once the patch swung, the player had half a
    // second before the catch. They are warned as they stand there.
    const float apart = maths::flatDistance(boss->object().position(), player.object().position());
    const bool isInSweep = apart <= boss->sightReach(breadth) + kSweepMargin && walkLeft <= nearWalk;
    // The patch at hand, unless the boss walks it off: one walking its own way from the player, its patch a few steps
    // off, kept the warning up all the while it went.
    const bool isAtHand = gap < kPatchNearGap && walkLeft <= nearWalk && (!isGoingAway || gap < kAtTheRedEdge);
    const bool isCloseNow = isHunted || isAtHand || isComing || isInSweep;
    const bool isStillNear =
        isCloseNow || (!isGoingAway && walkLeft <= nearWalk + kGoneMargin &&
                       (gap <= kPatchNearGap + kGoneMargin || apart <= boss->sightReach(breadth) + kGoneMargin));
    if (isCloseNow) {
        isWarned = true;
        looseFor = 0;
    } else if (isWarned && !isStillNear) {
        looseFor += Time::delta();
        if (looseFor >= kWarningHoldSeconds) isWarned = false;
    } else {
        looseFor = 0;
    }
    if (!isBossNear && isCloseNow) {
        isBossNear = true;
        // The word that it had gone no longer holds.
        if (goneNews) {
            goneNews->setActive(false);
            goneNews->destroy();
        }
        goneNews = {};
    } else if (isBossNear && !isHunted && !isComing && gap > kPatchNearGap + kGoneMargin && !isBossInReach() &&
               isWalkBackLong()) {
        goneFor += Time::delta();
        if (goneFor < kGoneHoldSeconds) return;
        goneFor = 0;
        isBossNear = isWarned = false;
        goneNews = showNotification(player.isHidden ? "THE BOSS HAS GONE: SAFE TO COME OUT" : "THE BOSS HAS GONE: SAFE",
                                    kSafe.r, kSafe.g, kSafe.b, kSafe.a);
    } else {
        // Back, or not yet gone: the hold starts again.
        goneFor = 0;
    }
}

void Hud::showDanger(bool isPlaying, bool isHunting) {
    constexpr float kPulsesPerSecond = 2.5f;
    constexpr float kSwell = 0.12f;
    const Player* player = Player::instance.get();
    const Boss* boss = levelManager ? levelManager->currentBoss.get() : nullptr;
    const bool isHunted = isHunting && boss && boss->target().get() == &player->object();
    // The warning stands while the boss is near, hidden or not, and never once the news has said that it has gone.
    const bool isNear = isHunting && boss && isBossNear && isWarned;
    // Before the hunt, the patch is about to see the player where they stand.
    const bool isOnRed = isPlaying && !isHunting && isOnTheWakingPatch();
    const bool isInDanger = isHunted || isNear || isOnRed;
    if (!dangerMark || !hideButton) return;
    // The button's own squash is left alone while there is no danger.
    const bool wasInDanger = dangerMark->isActive();
    dangerMark->setActive(isInDanger);
    // Hidden, the warning stays while the boss is near, so that the player knows that it is about and stays put.
    const bool isHidden = isPlaying && player->isHidden;
    // A HIDE hides at once, and the boss gives up on a hidden player on the spot, while a hunting boss outruns the
    // player: hiding is what works, however near it is. Too near for a person's reaction, the warning says so.
    const bool isInTime = isInDanger && !isHidden && (isOnRed || isHideInTime());
    if (dangerText) {
        // A boss a corridor away, behind a wall, read as a false alarm: its patch sees through walls, and the
        // warning says where it is, while there is time; with none, it says HIDE NOW alone.
        // Only of a boss truly near, its patch all but on the player: one far off and coming said that it stood
        // behind the wall beside the player, while the minimap showed it rooms away.
        // Near but out of sight, it says so, as the arrow on it points the way: BOSS NEAR with nothing red on the
        // screen read as a false alarm. With no time to lose its words are fewer, so that they read at a glance.
        const bool isPatchAtHand = lastPatchGap && *lastPatchGap < kPatchNearGap + kGoneMargin;
        const bool isWalled = isInTime && !isHunted && isPatchAtHand && isBossBehindAWall();
        // Hidden, it says what the boss does and that hiding works: that it walks off, or, standing by, that it
        // cannot see them. Told only that it searched, a newcomer under the box beside it could not tell whether it
        // would find them, or when it would go.
        const char* stayHidden = isBossLeaving               ? "⚠ IT'S LEAVING: STAY HIDDEN"
                                 : isBossByTheHiddenPlayer() ? "⚠ IT CAN'T SEE YOU: STAY HIDDEN"
                                                             : "⚠ BOSS NEAR: STAY HIDDEN";
        dangerText->text = isOnRed ? (patchGap() < kOnRedGap ? "⚠ GET OFF THE RED!" : "⚠ STEP AWAY FROM THE RED!")
                           : isHidden ? stayHidden
                           : isHunted ? (isInTime ? "⚠ IT SEES YOU! HIDE!" : "⚠ IT SEES YOU! HIDE NOW!")
                           : isWalled ? "⚠ BOSS BEHIND A WALL: HIDE!"
                           : isBossOutOfSight && isBossOutOfSight()
                               ? (isInTime ? "⚠ BOSS OFF SCREEN: HIDE!" : "⚠ OFF SCREEN: HIDE NOW!")
                               : (isInTime ? "⚠ BOSS NEAR: HIDE!" : "⚠ BOSS NEAR: HIDE NOW!");
    }
    if (!isInDanger && !wasInDanger) return;
    // Hidden, the HIDE button is still: a swell would ask for a tap that would bring the player out.
    const float pace = isInTime ? kPulsesPerSecond : 2 * kPulsesPerSecond;
    const float pulse =
        isInDanger && !isHidden
            ? 1 + kSwell * std::abs(std::sin(static_cast<float>(Time::sinceSceneLoad()) * glm::pi<float>() * pace))
            : 1;
    hideButton->setLocalScale(Vec3(pulse));
    dangerMark->setLocalScale(Vec3(pulse));
}

bool Hud::isHideNeeded() const {
    const Player* player = Player::instance.get();
    const Boss* boss = levelManager ? levelManager->currentBoss.get() : nullptr;
    if (!player || !gameManager || gameManager->isOver()) return false;
    if (player->isHidden || (dangerMark && dangerMark->isActive())) return true;
    return boss && maths::flatDistance(boss->object().position(), player->object().position()) < kRingedReach;
}

bool Hud::isBossByTheHiddenPlayer() const {
    const Player* player = Player::instance.get();
    const Boss* boss = levelManager ? levelManager->currentBoss.get() : nullptr;
    if (!player || !boss || !player->isHidden) return false;
    // A boss beside a newcomer under the box, told only that it was near, read as about to find them: that it cannot,
    // and that staying put is right, is said plainly.
    const float breadth = player->characterController ? player->characterController->radius() : 0;
    return maths::flatDistance(boss->object().position(), player->object().position()) <= boss->sightReach(breadth);
}

bool Hud::isWalkBackLong() const {
    const Player& player = *Player::instance;
    const Boss& boss = *levelManager->currentBoss;
    const float breadth = player.characterController ? player.characterController->radius() : 0;
    const float longWalk = Boss::kPatrolSpeed * kGoneWalkSeconds + boss.sightReach(breadth);
    if (bossWalk() <= longWalk) return false;
    return boss.state != BossState::AutoMove || walkToThePlayer(boss.destination) > longWalk;
}

bool Hud::isBossInReach() const {
    const Player& player = *Player::instance;
    const Boss& boss = *levelManager->currentBoss;
    const float breadth = player.characterController ? player.characterController->radius() : 0;
    // Near enough that a turn on the spot would sweep its patch over the player; or that the screen still reddens on
    // its side, where the news said that it had gone while the red glow stood round the player.
    return maths::flatDistance(boss.object().position(), player.object().position()) <=
           std::max(boss.sightReach(breadth) + kGoneMargin, kPointedReach);
}

bool Hud::isBossBehindAWall() const {
    // From the player's middle to the boss's chest.
    constexpr float kPlayerMiddle = -1.25f;
    constexpr float kBossChest = 2;
    const Player& player = *Player::instance;
    const Boss& boss = *levelManager->currentBoss;
    const Vec3 from = player.object().position() + Vec3(0, kPlayerMiddle, 0);
    const Vec3 to = boss.object().position() + Vec3(0, kBossChest, 0);
    return physics::linecast(from, to, QueryFilter(boss.groundLayer).solidOnly()).has_value();
}

bool Hud::isHideInTime() const {
    const Player& player = *Player::instance;
    const Boss& boss = *levelManager->currentBoss;
    const float breadth = player.characterController ? player.characterController->radius() : 0;
    return boss.secondsToCatch(player.object(), player.moveDirection * player.speed, breadth) >= kReactionSeconds;
}

void Hud::countDown() {
    const int before = static_cast<int>(std::ceil(countdownLeft));
    countdownLeft -= Time::delta();
    const int now = static_cast<int>(std::ceil(countdownLeft));
    if (now != before && now >= 1 && now <= kTickedSeconds) AudioController::instance->playOneShot("Tick");
    // The level's title is read over the pre-start panel, and goes as the countdown starts: the player walks from
    // then on, and a newcomer's first steps went on under it.
    countdownGroup->setActive(true);
    if (!isGoalTold) {
        isGoalTold = true;
        showNotification(goalNewsLine(), kTimeNews.r, kTimeNews.g, kTimeNews.b, kTimeNews.a);
    }
    countdownText->text = fmt::format("Game will start in<color={}> 00:0{} </color>seconds", countdownColour,
                                      std::max(0, static_cast<int>(countdownLeft)));
    if (countdownLeft <= kCountdownRed) countdownColour = "red";
    if (countdownHint) {
        const std::string_view later = countdownLeft < 1                ? kHuntNowLine
                                       : isOnTheWakingPatch()           ? kOffTheRedLine
                                       : countdownLeft <= kCountdownRed ? kMoveNowLine
                                                                        : kCaughtLosesLine;
        countdownHint->text = std::string(countdownLeft > kSafeNowUntil ? kSafeNowLine : later);
        countdownHint->object().setLocalScale(Vec3(countdownLeft < 1 ? kHuntNowSwell : 1));
    }
    Object& figures = countdownText->object();
    const Ref<ui::Group> faded =
        figures.get<ui::Group>() ? figures.get<ui::Group>() : Ref<ui::Group>(figures.add<ui::Group>());
    faded->alpha = countdownLeft < 1 ? kCountdownOverAlpha : 1;
    ShellUi::instance->inGameUi->closeText();
    if (countdownLeft > 0) return;
    clockGroup->setActive(true);
    countdownGroup->setActive(false);
    gameManager->isStartGame = true;
    AudioController::instance->playOneShot("Go");
    boxGroup->setActive(true);
    findBoxButton->object().setActive(!levelManager->currentMap->boxes.empty());
    ShellUi::instance->inGameUi->closeText();
    if (levelManager->currentBoss) {
        levelManager->currentBoss->sight->object().setActive(true);
        // As the hunt starts, not once the boss is already at hand: the patch has been harmless until now.
        isPatchExplained = true;
        showNotification("THE RED PATCH IS WHERE THE BOSS SEES YOU, THROUGH WALLS TOO", kPatchNews.r, kPatchNews.g,
                         kPatchNews.b, kPatchNews.a);
    }
}

std::string Hud::goalNewsLine() const {
    const int whole = static_cast<int>(std::max(secondsLeft, 0.0f));
    return fmt::format(fmt::runtime(kGoalLine), boxesAtStart, fmt::format("{}:{}", whole / 60, twoFigures(whole % 60)));
}

float Hud::countdownTextAlpha() const {
    const Ref<ui::Group> faded = countdownText ? countdownText->object().get<ui::Group>() : Ref<ui::Group>();
    return faded ? faded->alpha : 1;
}

void Hud::showKey() {
    const MiniMapCamera* minimap = gameManager ? gameManager->miniMapCamera.get() : nullptr;
    if (minimap && minimap->key)
        minimap->key->setActive(!gameManager->isOver() && secondsHunting < kKeySeconds && !hasCarried);
}

void Hud::runClock() {
    secondsLeft -= Time::delta();
    secondsHunting += Time::delta();
    setClock();
    if (secondsLeft <= 0) {
        gameManager->isPaused = true;
        AudioController::instance->playOneShot("TimeUp");
        if (isTimeOutUsed) return gameManager->finish(false, GameManager::kTimeUpReason);
        isTimeOutUsed = true;
        timeOutPanel->open();
        return;
    }
    callTime();
    // Only into an empty column: it gives way to what happens in the race, and is not said late.
    if (!isClockExplained && secondsHunting >= Notification::kSeconds && secondsHunting < kClockLineUntil &&
        !newestNews()) {
        isClockExplained = true;
        showNotification(std::string(kClockLine), kTimeNews.r, kTimeNews.g, kTimeNews.b, kTimeNews.a);
        tween::punchScale(*clockGroup, Vec3(kLastSecondsSwell), kLastSecondsSwellSeconds);
    }
    secondsSinceOffer += Time::delta();
    if (secondsSinceOffer >= static_cast<float>(SharedSettings::timeShowAds.get())) {
        // It waits while the player walks: opened under the thumb, it took the stick from them, and the thumb still
        // held after it closed walked no more.
        // And while the player hides or the boss is near: opened then, it took the eyes off the boss.
        const Player* player = Player::instance.get();
        if (isBossNear || (player && (player->isRunning || player->isHidden))) return;
        secondsSinceOffer = 0;
        if (isOfferDue()) {
            boosterOffer->object().setActive(true);
            boosterOffer->choose();
        }
    }
}

void Hud::callTime() {
    if (timeCallsMade >= std::size(kTimeCalls) || secondsLeft > kTimeCalls[timeCallsMade]) return;
    const float at = kTimeCalls[timeCallsMade++];
    const int toGo = boxesAtStart - levelManager->currentMap->greenArea->nextSlot;
    if (toGo <= 0) return;
    const std::string left = at >= 60 ? fmt::format("{} MINUTE", static_cast<int>(at / 60))
                                      : fmt::format("{} SECONDS", static_cast<int>(at));
    timeNews = showNotification(fmt::format("⏱ {} LEFT: {} {} TO GO", left, toGo, toGo == 1 ? "BOX" : "BOXES"),
                                kTimeNews.r, kTimeNews.g, kTimeNews.b, kTimeNews.a);
    // And the clock swells, where the eyes go for the time.
    tween::punchScale(*clockGroup, Vec3(0.25f), 0.5f);
}

bool Hud::isOfferDue() const {
    const int living = static_cast<int>(levelManager->livingBots.size());
    const bool isFewLost = botsAtStart < living + 2;
    return !(boostersOffered.size() == 1 && isFewLost);
}

void Hud::setClock() {
    const float left = std::max(secondsLeft, 0.0f);
    minute = static_cast<int>(left / 60);
    seconds = static_cast<int>(left - minute * 60.0f);
    minuteText->text = fmt::format("0{}", minute);
    secondText->text = twoFigures(seconds);
    const bool isWarning = secondsLeft <= kWarningSeconds && gameManager->isStartGame;
    const Colour colour = isWarning ? kWarning : colours::white;
    for (const Ref<ui::Label>& text : {minuteText, secondText, colonText}) text->colour = colour;
    if (!gameManager->isOver()) warning->setActive(isWarning);
    // Red, the clock also swells at each of its last seconds: red digits alone, at the top, went unseen while the eyes
    // were on the boss.
    const int shown = minute * 60 + seconds;
    if (isWarning && !gameManager->isOver() && shown != lastSwellSecond && left > 0)
        tween::punchScale(*clockGroup, Vec3(kLastSecondsSwell), kLastSecondsSwellSeconds);
    lastSwellSecond = isWarning ? shown : -1;
}

void Hud::showCarried(int id) {
    const bool second = gameManager->isDoubleCarry && gameManager->carriedCount > 0;
    ui::Image& slot = second ? *secondIcon : *icon;
    slot.object().setActive(true);
    hasCarried = true;
    if (id >= 0 && id < std::ssize(boxIcons)) slot.sprite = boxIcons[id];
    gameManager->carriedCount += 1;
}

void Hud::showCarriedWell() {
    // With two to carry, the two wells stand together, and say so. Once the play is over nothing is carried: caught,
    // the box falls with the player, and CARRYING over the fallen body said otherwise.
    const bool isShown =
        gameManager && !gameManager->isOver() && (gameManager->carriedCount > 0 || gameManager->isDoubleCarry);
    if (icon) icon->object().parent()->setActive(isShown);
    if (carryingCaption) carryingCaption->setActive(isShown);
}

void Hud::clearCarried() {
    icon->object().setActive(false);
    secondIcon->object().setActive(false);
    if (gameManager->carriedCount > 0) gameManager->carriedCount -= 1;
}

void Hud::addBox() {
    // A box that came in just after the time was called left the news saying one more was to go beside a full count.
    if (timeNews) {
        timeNews->setActive(false);
        timeNews->destroy();
    }
    timeNews = {};
    boxCounter->text =
        fmt::format("<color=#14FF00>{}</color>/{}", levelManager->currentMap->greenArea->nextSlot + 1, boxesAtStart);
}

void Hud::showPlayers(std::string_view colour) {
    const int living = static_cast<int>(levelManager->livingBots.size());
    teamCounter->text = fmt::format("<color={}>{}</color>/{}", colour, living + 1, botsAtStart + 1);
}

void Hud::tellOfAFall(std::string line) {
    if (!gameManager || gameManager->isOver()) return;
    fallsToTell.push_back({std::move(line), kFallLine.r, kFallLine.g, kFallLine.b, kFallLine.a});
    if (!isFallExplained) {
        isFallExplained = true;
        fallsToTell.push_back({"A FRIEND IS OUT, THE RACE GOES ON: ONLY YOUR OWN CATCH LOSES IT", kFallNews.r,
                               kFallNews.g, kFallNews.b, kFallNews.a});
    }
    showHeldNews();
}

void Hud::countDeath() {
    showPlayers("red");
}

void Hud::addBots(int countBot) {
    botsAtStart += countBot;
    const bool isWhole = botsAtStart == static_cast<int>(levelManager->livingBots.size());
    showPlayers(isWhole ? "white" : "red");
}

Ref<Object> Hud::showNotification(std::string text, float r, float g, float b, float a) {
    // The word on how to turn the view stands its time: a friend's finds, coming one after another, took it away
    // before it was read. What is said meanwhile waits for it to go, the newest only.
    if (isNewsStanding()) {
        heldNews = HeldNews{std::move(text), r, g, b, a};
        return {};
    }
    // The older lines make room for the new one.
    std::vector<Ref<Object>> shown;
    for (const Ref<Object>& line : notificationColumn->children()) {
        if (line->isActive()) shown.push_back(line);
    }
    const std::size_t excess = shown.size() + 1 > kNewsLines ? shown.size() + 1 - kNewsLines : 0;
    for (std::size_t i = 0; i < std::min(excess, shown.size()); ++i) {
        shown[i]->setActive(false);
        shown[i]->destroy();
    }
    Object& line = instantiate(notificationTemplate, notificationColumn);
    line.get<Notification>()->initialize(std::move(text), r, g, b, a);
    return line;
}

bool Hud::isNewsStanding() const {
    return (lookNews && lookNews->isActive()) || (fallNews && fallNews->isActive());
}

Ref<Object> Hud::newestNews() const {
    Ref<Object> newest;
    if (!notificationColumn) return newest;
    for (const Ref<Object>& line : notificationColumn->children()) {
        if (line->isActive()) newest = line;
    }
    return newest;
}

void Hud::showHeldNews() {
    if (isNewsStanding() || !notificationColumn) return;
    if (!fallsToTell.empty()) {
        HeldNews fall = std::move(fallsToTell.front());
        fallsToTell.pop_front();
        if (gameManager && gameManager->isOver()) return fallsToTell.clear();
        fallNews = showNotification(std::move(fall.text), fall.r, fall.g, fall.b, fall.a);
        return;
    }
    if (!heldNews) return;
    HeldNews news = std::move(*heldNews);
    heldNews.reset();
    if (gameManager && gameManager->isOver()) return;
    showNotification(std::move(news.text), news.r, news.g, news.b, news.a);
}

void Hud::findBox() {
    if (gameManager->isOver()) return;
    const int started = AdsHelper::instance->showGift("checkTutorial", GameResources::levelCommon(),
                                                      {this, [this](AdState state) {
                                                           if (state != AdRewardOk) return;
                                                           if (gameManager->isOver()) return;
                                                           levelManager->markNearestBox();
                                                       }});
    // A tap that no advertisement answers would otherwise seem not to have been felt.
    if (started != AdsHelper::kGiftStarted) GameHost::instance->showNoAds();
}

void Hud::tellOfTheBossOnTheWay() {
    showNotification("THE BOSS IS ON THE WAY TO THAT BOX: GO ROUND IT", kPatchNews.r, kPatchNews.g, kPatchNews.b,
                     kPatchNews.a);
}

void Hud::closePanels() {
    startBoosters->object().setActive(false);
    boosterOffer->object().setActive(false);
    timeOutPanel->object().setActive(false);
    findBoxButton->object().setActive(false);
    if (startBoosters->hint) startBoosters->hint->setActive(false);
    gameManager->isBoosterPanelOpen = false;
}

}  // namespace funfair::boxrace
