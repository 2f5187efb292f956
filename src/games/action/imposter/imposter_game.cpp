/*
 * Steps gameState from kWaiting through kPlaying to kOver and hangs the rest of the level on it.
 * The first frame sets the scene, the start button frees the wanderers and the clock, and
 * whichever of OnDead and EndGame comes first closes the level; a later one finds kOver and
 * returns. Monsters report their deaths through OnOtherGuyDie, which keeps otherGuys and
 * otherCount in step.
 */
#include "games/action/imposter/imposter_game.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "games/action/imposter/keys.h"
#include "shell/shell.h"
#include "shell/util/clock_figures.h"

namespace funfair::IG {
namespace {

constexpr float kMusicVolume = 1.5f;
constexpr float kFade = 0.1f;
constexpr float kBillboardReach = 100;

}  // namespace

void ImposterGame::onFirstFrame() {
    AudioController::instance->playMusic("d2", kMusicVolume, true);
    btnStart->onClick.add(this, &ImposterGame::ClickOnStart);
    btnHome = ShellUi::instance->homeBtn;
    if (joyStick) joyStick->setActive(false);
    if (startButton) startButton->setActive(true);
    if (playObj) playObj->setActive(true);
    if (handTut) handTut->setActive(false);

    // The call to at() throws when the list holds fewer than two maps.
    instantiate(maps.at(1), object());
    player->joystick->onStart();
    gameState = kWaiting;
    // Five seconds a wanderer and twenty more: 4 wanderers give 40 seconds, 16 give 100.
    levelTime = 5.0f * static_cast<float>(otherAmount()) + 20;
    spawnWanderers();
    GenAdmix(posAdmix);
    AdAudioHelper::show(canvas, recAdAudio);
}

void ImposterGame::spawnWanderers() {
    otherGuys.clear();
    // One wanderer to a spawn point, so a short list of points caps the crowd: 12 asked for with
    // 10 points gives 10.
    const int count = std::min<int>(otherAmount(), std::ssize(posSpawns));
    for (int i = 0; i < count; ++i) {
        Object& made = instantiate(otherGuy, otherHolder, {.position = posSpawns[i]->position()});
        made.setEuler({0, static_cast<float>(Random::inclusive(-180, 179)), 0});
        made.name = fmt::format("E{}", i);
        auto& wanderer = *made.get<IGOtherRunAround>();
        wanderer.initialize(*this);
        otherGuys.emplace_back(wanderer);
    }
    otherCount = std::ssize(otherGuys);
    // Wanderers look for prey in this list, so the player must be in it to be hunted; it goes in
    // after the count, which is of wanderers alone.
    otherGuys.emplace_back(*player);
    countOtherTxt->text = std::to_string(otherCount);
}

void ImposterGame::GenAdmix(const std::vector<Ref<Object>>& anchors) {
    AdCanvasHelper::freeAll();
    // Expects the camera to be the first child of its handle's object.
    AdCanvasHelper::onChangeCamera(cameraHandle->object().child(0).get<Camera>());
    for (const Ref<Object>& anchor : anchors) {
        // Each stands where its anchor is and faces as it does.
        const auto board = AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "ImposterGame", anchor->position(), false,
                                                 Vec3(0), anchor, kLookNever, false, -1);
        if (!board) continue;
        board->object().setLocalScale(1);
        board->object().setRotation(anchor->rotation());
    }
    AdCanvasHelper::initClick(true, kBillboardReach, "");
}

void ImposterGame::ClickOnStart() {
    // Keeps a second press from restarting the level, and one after the end from reviving it.
    if (gameState != kWaiting) return;
    ShellUi::instance->inGameUi->close();
    gameState = kPlaying;
    if (playObj) playObj->setActive(false);
    if (handTut) handTut->setActive(true);
    if (joyStick) joyStick->setActive(true);
    for (const Ref<IGCharacter>& guy : otherGuys) {
        if (const Ref<IGOtherRunAround> wanderer = guy->object().get<IGOtherRunAround>()) wanderer->isActive = true;
    }
}

void ImposterGame::onFrame() {
    if (gameState == kPlaying) {
        if (Input::isHeld() && startButton) startButton->setActive(false);
        levelTime -= Time::delta();
        if (levelTime <= 0) EndGame(false);
    }
    timeDisplay->text = clockText(levelTime, 10);
}

void ImposterGame::OnOtherGuyDie(IGCharacter& other) {
    std::erase_if(otherGuys, [&](const Ref<IGCharacter>& guy) { return guy.get() == &other; });
    if (&other != player.get()) --otherCount;
    countOtherTxt->text = std::to_string(otherCount);
    // Wanderers that eat one another bring this nearer as well, so a win doesn't mean that the
    // player ate them all.
    if (otherCount == 0) EndGame(true);
}

void ImposterGame::OnDead() {
    // Wanderers still walk and bite during the second after a time-out, so the player can be eaten
    // then; that must not report a second loss.
    if (gameState == kOver) return;
    gameState = kOver;
    hideHints();
    AudioController::instance->stopAll();
    AudioController::instance->playOneShot("GORE", 1);
    GameHost::instance->onLoseGame(false);
}

void ImposterGame::EndGame(bool isWin) {
    if (gameState == kOver) return;
    gameState = kOver;
    hideHints();
    AudioController::instance->stopAll();
    run(IEEndGame(isWin));
}

void ImposterGame::hideHints() {
    if (startButton) startButton->setActive(false);
    if (handTut) handTut->setActive(false);
}

Routine ImposterGame::IEEndGame(bool isWin) {
    btnHome->object().setActive(false);
    player->object().setEuler({0, 180, 0});
    if (isWin) {
        player->animatorHandle->animator->setFloat("speed", 0);
        player->animatorHandle->PlayAnimation("Victory", kFade);
        AudioController::instance->playOneShot("Monster Laugh", 1);
        co_await seconds(1.5f);
        ShellUi::instance->fxFireWork->setActive(true);
        co_await seconds(1.5f);
        // Near the top the step of 3 is cut short, so that the stored count doesn't pass
        // kMostWanderers.
        Keys::OtherCount.set(std::min(otherAmount() + 3, kMostWanderers));
        GameHost::instance->onCompleteGame();
    } else {
        AudioController::instance->playOneShot("GORE", 1);
        co_await seconds(1);
        // TriggerDie rather than Die: the level is already over, so the player needs its fall but
        // not another report to this class.
        player->TriggerDie();
        GameHost::instance->onLoseGame(false);
    }
}

}  // namespace funfair::IG
