/*
 * Takes a level from its first frame to its result: it builds the arena, spawns the crowd, runs
 * the clock and reports a win or a loss. LevelLife holds the phase, and each ending must first get
 * through its decide(), so one that is turned down changes nothing. A win or a time-out then plays
 * out in the finish routine, while a bitten player is reported straight away.
 */
#include "games/action/imposter/imposter.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "games/action/imposter/keys.h"
#include "shell/shell.h"
#include "shell/util/clock_figures.h"

namespace funfair::imposter {
namespace {

constexpr float kMusicVolume = 1.5f;
constexpr float kFade = 0.1f;
constexpr float kBillboardReach = 100;
/// What the lose panel tells the player beat them: a wanderer's bite, whose reach the red cones show, or the clock.
constexpr std::string_view kEatenReason = "A monster bit you!\nKeep out of the red.";
constexpr std::string_view kTimeOutReason = "Time ran out\nwith monsters left!";

}  // namespace

void ImposterGame::onFirstFrame() {
    AudioController::instance->playMusic("d2", kMusicVolume, true);
    playButton->onClick.add(this, &ImposterGame::onPlay);
    homeButton = ShellUi::instance->homeButton;
    if (stickObject) stickObject->setActive(false);
    if (tip) tip->setActive(true);
    if (startPanel) startPanel->setActive(true);
    if (hint) hint->setActive(false);

    instantiate(maps.at(1), object());
    player->joystick->onStart();
    // A level of 10 wanderers gives 5 * 10 + 20 = 70 seconds. The number asked for is used, even
    // where too few spawn points make the crowd smaller.
    timeLeft = 5.0f * static_cast<float>(wanderersInLevel()) + 20;
    spawnWanderers();
    placeBillboards(billboardAnchors);
    AdAudioHelper::show(canvas, audioAdPlace);
}

void ImposterGame::spawnWanderers() {
    monsters.clear();
    const int count = std::min<int>(wanderersInLevel(), std::ssize(spawnPoints));
    for (int i = 0; i < count; ++i) {
        Object& made = instantiate(wandererTemplate, wanderersHolder, {.position = spawnPoints[i]->position()});
        made.setEuler({0, static_cast<float>(Random::inclusive(-180, 179)), 0});
        made.name = fmt::format("E{}", i);
        auto& wanderer = *made.get<Wanderer>();
        wanderer.initialize(*this);
        monsters.emplace_back(wanderer);
    }
    // Counted before the player joins the list, so that 0 means the crowd is gone while the player
    // is still in it.
    monstersLeft = std::ssize(monsters);
    monsters.emplace_back(*player);
    monstersLeftText->text = std::to_string(monstersLeft);
}

void ImposterGame::placeBillboards(const std::vector<Ref<Object>>& anchors) {
    AdCanvasHelper::freeAll();
    AdCanvasHelper::onChangeCamera(cameraRig->object().child(0).get<Camera>());
    for (const Ref<Object>& anchor : anchors) {
        // Each stands where its anchor is and faces as it does.
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "ImposterGame", anchor->position(), false,
                                                 Vec3(0), anchor, kLookNever, false, -1);
        // An anchor for which no board comes back stays empty, and the rest are still tried.
        if (!board) continue;
        board->object().setLocalScale(1);
        board->object().setRotation(anchor->rotation());
    }
    AdCanvasHelper::initClick(true, kBillboardReach, "");
}

void ImposterGame::onPlay() {
    if (!LevelLife::instance->isReady()) return;
    ShellUi::instance->inGameUi->close();
    LevelLife::instance->start();
    if (startPanel) startPanel->setActive(false);
    if (hint) hint->setActive(true);
    if (stickObject) stickObject->setActive(true);
    for (const Ref<Monster>& guy : monsters) {
        // The player is in the list too, but has no Wanderer and is passed over.
        if (const Ref<Wanderer> wanderer = guy->object().get<Wanderer>()) wanderer->isWandering = true;
    }
}

void ImposterGame::onFrame() {
    if (LevelLife::instance->isPlaying()) {
        if (Input::isHeld() && tip) tip->setActive(false);
        timeLeft -= Time::delta();
        if (timeLeft <= 0) endLevel(false);
    }
    // Written whether or not the level is being played, so that the full time shows before PLAY
    // and the last time stays after the end.
    clock->text = clockText(timeLeft, 10);
}

// Changes monsters, so a caller looping over that list must use a copy. The count falls whoever
// did the eating: if two wanderers are left and one eats the other, one remains. An eaten player
// leaves the list but not the count.
void ImposterGame::onMonsterEaten(Monster& other) {
    std::erase_if(monsters, [&](const Ref<Monster>& guy) { return guy.get() == &other; });
    if (&other != player.get()) --monstersLeft;
    monstersLeftText->text = std::to_string(monstersLeft);
    if (monstersLeft == 0) endLevel(true);
}

// Starts no finish routine, so the verdict stays unset and the loss is reported without a wait.
void ImposterGame::onPlayerEaten() {
    if (!LevelLife::instance->decide()) return;
    hideHints();
    AudioController::instance->stopAll();
    AudioController::instance->playOneShot("GORE", 1);
    GameHost::instance->onLoseGame(false, kEatenReason);
}

void ImposterGame::endLevel(bool isWin) {
    if (!LevelLife::instance->decide()) return;
    hideHints();
    AudioController::instance->stopAll();
    run(finish(isWin));
}

void ImposterGame::hideHints() {
    if (tip) tip->setActive(false);
    if (hint) hint->setActive(false);
}

Routine ImposterGame::finish(bool isWin) {
    homeButton->object().setActive(false);
    // The camera stands on the -z side of the player, so this heading turns the player's face to
    // it.
    player->object().setEuler({0, 180, 0});
    if (verdict) verdict->text = isWin ? "EVERY MONSTER EATEN!" : "TIME'S UP!";
    if (isWin) {
        player->model->animator->setFloat("speed", 0);
        player->model->play("Victory", kFade);
        AudioController::instance->playOneShot("Monster Laugh", 1);
        co_await seconds(1.5f);
        ShellUi::instance->fxFireWork->setActive(true);
        co_await seconds(1.5f);
        // Stored before the win is reported: a win at 10 wanderers makes it 13, with
        // kMostWanderers as the ceiling. A loss stores nothing, so the number stays as it was.
        Keys::wandererCount.set(std::min(wanderersInLevel() + 3, kMostWanderers));
        GameHost::instance->onCompleteGame();
    } else {
        AudioController::instance->playOneShot("GORE", 1);
        co_await seconds(1);
        player->playDeath();
        GameHost::instance->onLoseGame(false, kTimeOutReason);
    }
}

}  // namespace funfair::imposter
