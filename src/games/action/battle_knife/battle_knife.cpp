/*
 * Runs a level from the first build to its result. Building clears the old bots and map, makes the
 * new map, then places billboards, fighters and camera in that order, as each step reads what the
 * one before set up. The play button starts the level and wakes the bots; each fall then updates
 * the list of standing fighters and the count of bots, and either the last bot's fall or the
 * player's leads to endLevel. That shows the verdict and hands over to a timed routine that
 * reports to the shell. A second chance revives the player and undoes the end screen.
 */
#include "games/action/battle_knife/battle_knife.h"

#include "ads/ads_helper.h"
#include "ads/ingame/audio/ad_audio_helper.h"
#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "shell/level/authored_level.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::battle_knife {
namespace {

constexpr float kBillboardScale = 2;
constexpr float kBillboardReach = 5000;
/// Levels beyond the authored ones draw from the maps from this one on.
constexpr int kFirstRepeatedMap = 3;
constexpr float kFade = 0.1f;
constexpr float kTurnToCameraSeconds = 1;

}  // namespace

void BattleKnife::onCreate() {
    // Must come before the first buildLevel, which ends by resetting this camera, and the reset
    // finds the player through the manager bound here.
    followCamera->initialize(*this);
    booster->onTap().add(this, &BattleKnife::useBooster);
    GameHost::instance->secondChance = {this, &BattleKnife::onSecondChance};
    playButton->onClick.add(this, &BattleKnife::onPlay);
    homeButton_ = ShellUi::instance->homeButton;
    ShellUi::instance->setActiveLevelText(false);
}

void BattleKnife::onFirstFrame() {
    buildLevel();
    if (!ShellSettings::enableGameMusic.get()) {
        music->stop();
        music->object().setActive(false);
    }
    AdAudioHelper::show(canvas, audioAdPlace);
}

void BattleKnife::buildLevel() {
    player->initialize(*this, -1);
    joystick->onStart();
    joystick->object().setActive(false);
    playButtonObject->setActive(true);

    fighters.clear();
    // The fighters of a level that is built again go with their map.
    for (const Ref<Bot>& bot : bots_) {
        if (bot) bot->object().destroy();
    }
    bots_.clear();
    if (currentMap) currentMap->destroy();
    currentMap = instantiate(chooseMap(), object());

    mapMarks = currentMap->getInChildren<MapMarks>(Search::IncludeInactive);
    Object& holder = mapMarks->object();
    // Keeps the holder's first child alone. Counting down means that removing a child does not
    // shift the ones still to be visited.
    for (int i = holder.childCount() - 1; i >= 1; --i) holder.child(i).destroy();
    placeBillboards();
    spawnFighters();
    // Comes after spawnFighters, because the camera takes its place from the player's new
    // position.
    followCamera->reset();
}

const Template& BattleKnife::chooseMap() const {
    return maps[authoredLevelIndex(GameHost::instance->curGameLevel, std::ssize(maps), kFirstRepeatedMap)];
}

void BattleKnife::placeBillboards() {
    AdCanvasHelper::freeAll();
    for (const Ref<Object>& point : mapMarks->billboardPoints) {
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "BattleKnife", point->position(), false,
                                                 Vec3(0), mainCamera->object(), kLookAlways, false, -1);
        if (!board) continue;
        board->object().setLocalScale(kBillboardScale);
        board->object().rotate({0, 180, 0});
    }
    AdCanvasHelper::onChangeCamera(mainCamera);
    AdCanvasHelper::initClick(true, kBillboardReach, "Joystick");
}

void BattleKnife::spawnFighters() {
    spawnPoints.clear();
    for (const Ref<Object>& point : mapMarks->spawnPoints) spawnPoints.push_back(point->position());
    // Points are drawn from a copy and struck off, so no point is drawn twice and spawnPoints
    // keeps the full list. The map needs at least one point, for the player.
    std::vector<Vec3> free = spawnPoints;
    const auto takeAny = [&free] {
        const int at = Random::below(0, std::ssize(free));
        const Vec3 point = free[at];
        free.erase(free.begin() + at);
        return point;
    };
    player->object().setPosition(takeAny());

    // The player has taken one point and the bots fill the rest: 6 points give 5 bots, and
    // botsLeft starts at 5.
    for (int i = 0; i < std::ssize(spawnPoints) - 1; ++i) {
        auto& bot = *instantiate(botTemplate, object()).get<Bot>();
        bot.initialize(*this, i);
        bot.object().setPosition(takeAny());
        fighters.emplace_back(bot);
        bots_.emplace_back(bot);
    }
    botsLeft = std::ssize(bots_);
    aliveText->text = std::to_string(botsLeft);
    fighters.emplace_back(*player);
}

void BattleKnife::onPlay() {
    if (!LevelLife::instance->isReady() || booster->isWheelOpen()) return;
    joystick->object().setActive(true);
    LevelLife::instance->start();
    ShellUi::instance->inGameUi->close();
    playButtonObject->setActive(false);
    booster->withdrawWheel();
    player->raiseShield();
    for (const Ref<Fighter>& fighter : fighters) {
        const Ref<Bot> bot = fighter->object().get<Bot>();
        // The list holds the player too, who is no bot and whose shield was raised above.
        if (!bot) continue;
        bot->activate();
        bot->raiseShield();
    }
}

void BattleKnife::useBooster() {
    // The piece is spent here, and its id picks the skill. An id outside these three gives the
    // player nothing.
    switch (booster->spend().id) {
        case kSpeedPiece: return player->activateBooster(kSkillSpeed);
        case kShieldPiece: return player->activateBooster(kSkillShield);
        case kGunPiece: return player->activateBooster(kSkillGun);
    }
}

void BattleKnife::onSecondChance() {
    player->revive();
    verdict->text.clear();
    // Reads the flag and clears it in one step, so the button comes back only if endLevel had
    // hidden it.
    if (std::exchange(isHomeHidden_, false)) homeButton_->object().setActive(true);
}

void BattleKnife::onFighterDown(Fighter& character) {
    std::erase_if(fighters, [&](const Ref<Fighter>& fighter) { return fighter.get() == &character; });
    if (&character != player.get()) {
        // The comparison sees the count before it drops: from 1 it is true and leaves 0, from 3 it
        // is false and leaves 2.
        if (botsLeft-- == 1) endLevel(true);
    } else {
        endLevel(false);
    }
    aliveText->text = std::to_string(botsLeft);
}

void BattleKnife::onFighterRevived(Fighter& character) {
    fighters.emplace_back(character);
}

void BattleKnife::endLevel(bool isWin) {
    Object& home = homeButton_->object();
    // The flag is raised here but not lowered, so a second call that finds the button already
    // hidden does not forget that it must return.
    if (home.isActive()) isHomeHidden_ = true;
    home.setActive(false);
    // A level that is not in play, or whose result decide() turns down, gets no verdict, sound or
    // report.
    if (!LevelLife::instance->isPlaying() || !LevelLife::instance->decide()) return;
    hint->setActive(false);
    if (verdict) verdict->text = isWin ? "LAST ONE STANDING!" : "A KNIFE GOT YOU!";

    if (isWin) {
        followCamera->frameTheWin();
        soundSource->playOneShot(winSound, 1);
        // The win pose looks along positive z from behind, so a yaw of 180 turns the winner's face
        // to the camera.
        tween::rotate(player->object(), {0, 180, 0}, kTurnToCameraSeconds);
        player->model->play("Victory", kFade, false);
    }
    run(finish(isWin));
}

Routine BattleKnife::finish(bool isWin) {
    co_await seconds(1);
    if (isWin) {
        // A win waits 1 + 1.5 = 2.5 seconds before the fireworks, while a loss is reported after
        // the first second.
        co_await seconds(1.5f);
        co_await fireworksThenWin(1.5f);
    } else {
        // A loss may be bought back once a level.
        GameHost::instance->onLoseGame(!LevelLife::instance->hadSecondChance(),
                                       "A knife got you!\nKeep out of the red fans.");
    }
    booster->countLevel();
}

}  // namespace funfair::battle_knife
