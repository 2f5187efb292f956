/*
 * Loads the map for the stored level, waits for a touch, then runs the clock until the time is up.
 * The first frame picks the level and calls loadLevel, which puts a player who is neither dead nor
 * a winner on a fresh map. From then on onFrame waits for a press and calls onStart, which starts
 * the level, its music and the countdown and eases the camera down. The player reads the guards
 * from here, and a spent clock ends the level through the player's die.
 */
#include "games/stealth/escape/map_controller.h"

#include "ads/ingame/billboards/ad_canvas_helper.h"
#include "engine/input/input.h"
#include "games/stealth/escape/guard.h"
#include "games/stealth/escape/keys.h"
#include "games/stealth/escape/player_controller.h"
#include "games/stealth/escape/ui_controller.h"
#include "shell/level/authored_level.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::escape {
namespace {

constexpr float kBillboardReach = 100;
constexpr float kCameraEaseSeconds = 0.7f;

}  // namespace

void MapController::onCreate() {
    instance.set(*this);
    player->initialize(*this);
}

void MapController::onFirstFrame() {
    if (isTesting) {
        loadLevel(testLevel);
    } else {
        // Below 1 names no map: it plays the first.
        player->level = std::max(Keys::level.get(), 1);
        loadLevel(player->level);
        ui->levelText->text = fmt::format("LEVEL {}", player->level);
        if (ui->randomMapText) ui->randomMapText->object().setActive(player->level > static_cast<int>(maps.size()));
    }
    setMood(player->level);
    // The player stores the next level only while its own is at most this, so with 10 maps the
    // stored level climbs no further than 11.
    player->lastLevel = static_cast<int>(maps.size());
    AudioController::instance->playMusic("d1", 1, true);
}

void MapController::setMood(int /*level*/) {
    // The light is the map's own: each brings the three-colour ambient of its mood. A fixed white one, set over it,
    // turned the night map into day and washed every map out.
}

int MapController::mapIndexOf(int level) const {
    return authoredLevelIndex(level, static_cast<int>(maps.size()));
}

void MapController::loadLevel(int level) {
    // The old clock ends first, or it would go on taking seconds from the new map's time.
    stopRoutines();
    countdown_.stop();
    if (currentMap) currentMap->destroy();

    Object& root = player->object();
    root.setRotation(maths::euler(0, 0, 0));
    root.child(1).setRotation(maths::euler(0, 0, 0));
    player->model->setRotation(maths::euler(0, 0, 0));
    player->isDead = false;
    player->isWin = false;

    // Looked up once: beyond the last map another call could draw a different map from the one
    // whose time and flags are read below.
    const Map& map = maps[mapIndexOf(level)];
    currentMap = instantiate(map.map, object());
    const Ref<MapContents> objectMap = currentMap->get<MapContents>();
    if (objectMap) guards = objectMap->guards;
    trapTags = objectMap ? objectMap->trapTags : std::vector<Ref<Object>>{};
    time = map.time;
    introducesTraps = map.introducesTraps;
    teachesBite = map.teachesBite;
    showTime(time);
    isWaitingToStart = true;
    if (objectMap) placeBillboards(objectMap->billboardSpots);

    const Ref<Object> start = currentMap->find("PlayerPos");
    root.setPosition(start ? start->position() : player->startPosition);
}

void MapController::showTime(float seconds) {
    // Cut off rather than rounded, so that the hundredths stay below 100: 12.5 seconds reads 12
    // and 50.
    const int whole = maths::truncate(seconds);
    ui->secondsText->text = fmt::format("{:02}", whole);
    ui->hundredthsText->text = fmt::format("{:02}", maths::truncate((seconds - whole) * 100));
    ui->warnOfTime(seconds);
}

void MapController::onFrame() {
    if (isWaitingToStart && Input::wasPressed() && player->playerInput->isStarted) onStart();
}

void MapController::onStart() {
    if (LevelLife::instance->isReady()) LevelLife::instance->start();
    AudioController::instance->stopMusic();
    AudioController::instance->playMusic("d2", 0.8f, true);
    countdown_.stop();
    countdown_ = run(countDown());
    isWaitingToStart = false;
    Object& camera = *player->camera;
    Object& rig = *camera.parent();
    // The rig is placed before the camera's targets are worked out, as they are taken in its
    // space.
    rig.setPosition(player->cameraRigStart->position());
    rig.setRotation(player->cameraRigStart->rotation());
    // Eased down from the overview to the play view, in the rig's space so that it goes with a player who walks off
    // at once: a jump on the first touch lost the player's bearings.
    const Quat unturn = glm::inverse(rig.rotation());
    // With the rig unturned at (2, 0, 0) and cameraStart at (2, 8, -6) this gives (0, 8, -6).
    // Scale is left out, so the rig needs a scale of one.
    const Vec3 to = unturn * (player->cameraStart->position() - rig.position());
    const Vec3 turn = maths::eulerAngles(unturn * player->cameraStart->rotation());
    tween::moveLocal(camera, to, kCameraEaseSeconds).ease(Ease::InOutSine);
    tween::rotateLocal(camera, turn, kCameraEaseSeconds).ease(Ease::InOutSine);
}

Routine MapController::countDown() {
    while (true) {
        co_await endOfFrame();
        // The time holds while the level is not being played, and goes on from the same value
        // afterwards.
        if (!LevelLife::instance->isPlaying()) continue;
        if (time > 0) {
            // Shown before this frame is taken off, so the last time shown is still above zero and
            // the zeros are written separately below.
            showTime(time);
            time -= Time::delta();
            continue;
        }
        ui->secondsText->text = "00";
        ui->hundredthsText->text = "00";
        AudioController::instance->playOneShot("gun 31", 1);
        // A loss by time offers no revive, so the loop can end here.
        player->die(Loss::TimeUp);
        co_return;
    }
}

void MapController::placeBillboards(const std::vector<Ref<Object>>& spots) {
    AdCanvasHelper::freeAll();
    AdCanvasHelper::onChangeCamera(mainCamera);
    for (const Ref<Object>& spot : spots) {
        const auto board =
            AdCanvasHelper::genAd(AdCanvasSize::Size6x5, "MapController", spot->position(), false, Vec3(0),
                                  mainCamera->object(), kLookAlways, false, AdCanvasHelper::kNoProvider);
        if (board) board->object().setLocalScale(Vec3(1));
    }
    AdCanvasHelper::initClick(true, kBillboardReach, "");
}

}  // namespace funfair::escape
