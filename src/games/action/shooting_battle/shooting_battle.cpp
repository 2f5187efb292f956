/*
 * Runs a level from the play button to its verdict. onCreate() sets the length of play and the bot
 * count, and onFirstFrame() picks the arena whose slots the waves use. onPlay() starts the camera,
 * the clock and the music; startPlay() sets waves() going, which calls spawnWave() every two
 * seconds. The level ends through win() or lose(), each of which goes on only if LevelLife grants
 * the decision, and finish() gives the result after a pause.
 */
#include "games/action/shooting_battle/shooting_battle.h"

#include "engine/render/environment.h"
#include "games/action/shooting_battle/keys.h"
#include "shell/level/authored_level.h"
#include "shell/shell.h"
#include "shell/util/win_dance.h"

namespace funfair::shooting_battle {
namespace {

constexpr int kMostSeconds = 60;
constexpr float kCameraSeconds = 2;
constexpr float kFirstWave = 0.01f;
constexpr float kWaveSeconds = 2;
constexpr float kTurnSeconds = 0.5f;
constexpr float kFade = 0.1f;
constexpr float kMusicVolume = 0.5f;

}  // namespace

int ShootingBattle::level() {
    return storedLevel();
}

void ShootingBattle::onCreate() {
    instance.set(*this);
    if (!audioSource) audioSource = object().get<AudioSource>();
    // Each level adds two seconds, up to a minute: level 5 lasts 30 seconds, and level 20 and
    // later ones last 60.
    playSeconds = std::min(2 * level() + 20, kMostSeconds);
    botsLeft = std::ssize(fighters) - 1;
    hud->clock->text = Hud::clockText(playSeconds);
    playButton->object().setActive(true);
    playButton->onClick.add(this, &ShootingBattle::onPlay);
}

void ShootingBattle::onFirstFrame() {
    chooseBackground();
    // Light from below, so that the toys' undersides and shadows stay bright. The sky and the horizon keep the
    // place's own light: black ones, with this renderer, would leave the whole arena grey.
    Environment::current().ambient.ground = Vec3(1);
    cameraRig->initialize(*this);
    waveCount = 0;
    drawnSlots.clear();
}

void ShootingBattle::chooseBackground() {
    for (const Ref<Object>& background : backgrounds) background->setActive(false);
    Object& background = *backgrounds[authoredLevelIndex(level(), std::ssize(backgrounds))];
    background.setActive(true);
    target = background.child(0);
    slots = background.child(1);
    slotCount = slots->childCount();
}

void ShootingBattle::onPlay() {
    // Since the button is hidden below, a second press does nothing, and the clock and music start
    // once.
    if (!LevelLife::instance->isReady() || !playButton->object().isActive()) return;
    cameraRig->moveToPlay(kCameraSeconds);
    playButton->object().setActive(false);
    hud->startCount(playSeconds);
    music_ = run(playMusic());
    ShellUi::instance->inGameUi->close();
}

void ShootingBattle::startPlay() {
    LevelLife::instance->start();
    spawning_ = run(waves());
}

Routine ShootingBattle::waves() {
    co_await seconds(kFirstWave);
    while (true) {
        spawnWave();
        co_await seconds(kWaveSeconds);
    }
}

void ShootingBattle::spawnWave() {
    // On every wavesPerStep-th wave the range moves up by one, until its top has reached the slot
    // count; then it starts over. With 5 slots and steps of 3, wave 3 draws 2 or 3 cannons, wave 6
    // draws 3 or 4, and wave 9 is back to 1 or 2.
    if (++waveCount % wavesPerStep == 0) {
        if (maxCannon < slotCount) {
            ++minCannon;
            ++maxCannon;
        } else {
            waveCount = 0;
            minCannon = 1;
            maxCannon = 3;
        }
    }
    drawnSlots.clear();
    cannonsInWave = Random::below(minCannon, maxCannon);
    // Draws distinct slots by repeating a draw that is already taken; the cap at slotCount keeps
    // this from looping for ever once every slot is drawn.
    while (std::ssize(drawnSlots) < std::min(cannonsInWave, slotCount)) {
        const int slot = Random::below(0, slotCount);
        if (std::ranges::find(drawnSlots, slot) == drawnSlots.end()) drawnSlots.push_back(slot);
    }

    const Vec3 here = player->position();
    int nearest = 0;
    for (int i = 1; i < slotCount; ++i) {
        if (glm::distance(slots->child(i).position(), here) < glm::distance(slots->child(nearest).position(), here)) {
            nearest = i;
        }
    }
    // The slot nearest the player is always woken, so one drawn slot gives up its place to it. If
    // the nearest is still among the rest, the wave is one cannon smaller.
    if (!drawnSlots.empty()) drawnSlots.erase(drawnSlots.begin());

    const auto wake = [this](int slot) {
        Object& place = slots->child(slot);
        Ref<Cannon> cannon = place.getInChildren<Cannon>();
        // A slot that already holds a cannon reuses it; one is built only where none is found.
        if (!cannon) cannon = instantiate(cannonTemplates.at(cannonKind), place).get<Cannon>();
        if (!cannon->isBusy) cannon->popUp();
    };
    wake(nearest);
    for (int slot = 0; slot < slotCount; ++slot) {
        if (std::ranges::find(drawnSlots, slot) != drawnSlots.end()) wake(slot);
    }
}

void ShootingBattle::onBotDown() {
    // Only the fall that takes the count from 1 to 0 wins; a later one leaves it below zero and
    // does nothing more.
    if (botsLeft-- != 1) return;
    win();
    hud->stopClock();
}

void ShootingBattle::win() {
    if (!LevelLife::instance->decide()) return;
    // Either way of winning says which it was: a newcomer who outlasted the bots may not have watched their count.
    if (hud->verdict) hud->verdict->text = botsLeft <= 0 ? "LAST TOY STANDING!" : "STILL UP AT 00:00!";
    // The cap comes before the 1 is added, so the stored level stops at 1,000,000.
    Keys::level.set(std::min(level(), 999'999) + 1);
    for (const Ref<Fighter>& fighter : fighters) {
        if (fighter->isDead) continue;
        tween::rotate(fighter->object(), {0, 180, 0}, kTurnSeconds);
        fighter->animator->crossFadeNormalised("Dance", kFade);
        fighter->animator->setFloat("Speed", 0);
        fighter->hasStoppedDodging = true;
    }
    playSound("CrowdCheer", 1);
    run(finish(true));
    spawning_.stop();
}

void ShootingBattle::lose() {
    if (!LevelLife::instance->decide()) return;
    if (hud->verdict) hud->verdict->text = "A CANNONBALL GOT YOU!";
    run(finish(false));
    playSound("AppError", 1);
}

Routine ShootingBattle::finish(bool isWin) {
    hud->homeButton->object().setActive(false);
    co_await seconds(1);
    if (isWin) {
        co_await fireworksThenWin(1);
    } else {
        // Only a cannonball ends a level in a loss.
        GameHost::instance->onLoseGame(false, "A cannonball hit you!\nStay off the red lines.");
    }
}

Routine ShootingBattle::playMusic() {
    musicSource->volume = kMusicVolume;
    musicSource->play();
    co_await seconds(musicSource->clip ? musicSource->clip->length() : 0);
    musicSource->stop();
    co_await seconds(1);
    musicSource->play();
}

void ShootingBattle::playSound(std::string_view clipName, float volume) {
    const auto clip =
        std::ranges::find_if(audioClips, [&](const AudioClipPtr& each) { return each->name() == clipName; });
    if (clip != audioClips.end()) audioSource->playOneShot(*clip, volume);
}

}  // namespace funfair::shooting_battle
