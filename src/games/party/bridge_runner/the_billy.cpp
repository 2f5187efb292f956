/*
 * Plays the runner's part from the street to the fall. Action() tells the story of the way up,
 * while SetPos() puts him straight on the roof; both end by changing the game's state to play,
 * which lets onFrame() work. From there billyState leads from a growing bridge to a walk, and
 * nextState, chosen by OnBridgeComplete() as soon as the bridge is down, decides whether that walk
 * ends in points or in a fall. The longer scenes are routines that wait on tweens and delays, so
 * frames go on while they run.
 */
#include "engine/physics/collider.h"
#include "games/party/bridge_runner/billy_master.h"
#include "shell/shell.h"

namespace funfair::BM {
namespace {

constexpr float kArrived = 0.01f;
constexpr float kIntroSeconds = 3.5f;
constexpr float kTurnSeconds = 0.3f;
constexpr float kRideSeconds = 3;
constexpr float kOntoRoofSeconds = 1;
constexpr float kPointsSeconds = 1.25f;
constexpr float kUntilCaught = 0.86f;
constexpr float kUntilBoard = 1.5f;
constexpr float kOverrun = 0.5f;

}  // namespace

void TheBilly::initialize(BillyMaster& master) {
    gameManager = master;
    thangMay->initialize(*this, master);
    police->initialize(master);
    blood->object().setActive(false);
    for (const auto& bridge : bridges) {
        bridge->initialize(master);
        bridge->object().setActive(false);
        bridge->rb->setKinematic(true);
        bridge->isShow = true;
    }
    billyState = Building;
    // SwapBridge() adds one before it uses the index, so the last index leads to bridge 0.
    currentIndexBridge = static_cast<int>(std::ssize(bridges)) - 1;
    SwapBridge();
    ragdoll->recover();
}

void TheBilly::SwapBridge() {
    // The remainder needs at least one bridge in the list. The level has to have its current cube
    // by now too, as the bridge is placed at that cube's edge.
    currentIndexBridge = (currentIndexBridge + 1) % static_cast<int>(std::ssize(bridges));
    const BillyCube& current = gameManager->levelManager->GetCurrentCube();
    currentBridge().ResetBridge(Vec3(current.maxPoint().x, 0, current.object().localPosition().z));
}

void TheBilly::onFrame() {
    if (!gameManager || gameManager->stateGame != StateGame::play) return;
    if (billyState == Building) {
        // The callback is what ends Building: it sets Walking, so the next frame moves the runner
        // instead of growing the bridge.
        currentBridge().UpdateBridge(scaleSpeed, {this, &TheBilly::OnBridgeComplete});
        return;
    }
    if (billyState != Walking) return;

    Object& runner = object();
    const Vec3 at = runner.localPosition();
    const Vec3 way = destination - at;
    const float step = kWalkSpeed * Time::delta();
    // If less than a step is left, the runner is put on the destination itself. This also covers a
    // distance of zero, which has no direction to normalize.
    runner.setLocalPosition(glm::length(way) <= step ? destination : at + glm::normalize(way) * step);

    if (nextState == ToFall) {
        const BillyCube& current = gameManager->levelManager->GetCurrentCube();
        if (runner.localPosition().x >= current.maxPoint().x + kFallReach) {
            GameData& data = gameManager->record();
            // Moves the player's row at once, so the order is right before dying() opens the
            // board. The place counts from 1, and is 0 while the board is not built.
            data.stt = gameManager->bM_UIManager->rankManager->upadteRankYou(data.maxTotal);
            gameManager->dataBilly->SaveData();
            gameManager->playOneShot("Scream", 1);
            ragdoll->goLimp();
            Die();
            // Later frames then pass neither the Building nor the Walking check, so the fall is
            // handled once.
            billyState = Stopped;
        }
        return;
    }
    if (glm::length(destination - runner.localPosition()) <= kArrived) arrive();
}

void TheBilly::OnBridgeComplete() {
    gameManager->playOneShot("Bum", 1);
    billyState = Walking;
    animator->setBool("IsRun", true);
    BillyLevel& level = *gameManager->levelManager;
    const BillyCube& current = level.GetCurrentCube();
    BillyCube& next = level.GetNextCube();
    // The bridge's scale is its length: from an edge at x 4, a scale of 2.5 reaches 6.5. It has to
    // be read here, before the index below turns to another bridge.
    const float tip = current.maxPoint().x + currentBridge().scale;
    const Vec3 at = current.object().localPosition();

    destination = Vec3(tip, 0, at.z);
    nextState = ToFall;
    lastPerfect = false;
    const Vec3 nextAt = next.object().localPosition();
    if (next.IsReached(tip) && std::abs(at.z - nextAt.z) < 0.5f) {
        // From here the level counts the runner as being on the next cube, although he has yet to
        // walk there. The reference next keeps its meaning, and arrive() reads the points of the
        // cube reached.
        ++level.indexCube;
        destination = Vec3(next.maxPoint().x - BillyCube::kStandBack, nextAt.y, nextAt.z);
        // The next bridge waits at the edge of the rooftop that this one reaches.
        currentIndexBridge = (currentIndexBridge + 1) % static_cast<int>(std::ssize(bridges));
        // Resets the bridge after the one just laid, which stays down for the walk. This takes two
        // or more bridges in the list.
        currentBridge().ResetBridge(Vec3(next.maxPoint().x, 0, nextAt.z));
        nextState = ToRooftop;
        const float offCentre = tip - nextAt.x;
        // The two limits are separate, so the perfect zone need not be centred. With nextAt.x at
        // 8, a tip at 8.2 gives 0.2 and is held against kPerfectAbove.
        lastPerfect = offCentre >= -kPerfectBelow && offCentre <= kPerfectAbove;
        return;
    }
    currentBridge().BridgeFall();
    // Takes the runner half a unit past the tip. onFrame() starts the fall on the way, once he is
    // kFallReach beyond the cube's edge, so that point has to lie before this destination.
    destination.x += kOverrun;
}

void TheBilly::arrive() {
    animator->setBool("IsRun", false);
    BillyLevel& level = *gameManager->levelManager;
    const BillyCube& reached = level.GetCurrentCube();
    // A cube worth 3 points gives 6 after a perfect bridge.
    score(lastPerfect ? reached.point * 2 : reached.point);
    if (nextState == ToRooftop) billyState = Building;
}

void TheBilly::score(int points) {
    pointLabel->text = fmt::format("+{}", points);
    if (perfectText) perfectText->setActive(lastPerfect);
    gameManager->playOneShot("upgrade_chess", 1);
    // The label and the burst are taken down 1.25 seconds later by the routine, while the total
    // changes at once and the runner can go on building.
    points_ = run(showPoints());
    gameManager->setTotal(gameManager->total + points);
}

Routine TheBilly::showPoints() {
    Object& text = pointText->object();
    text.setActive(true);
    pointText->crossFade("AddMoney", 0.1f);
    buff->object().setActive(true);
    buff->play();
    co_await seconds(kPointsSeconds);
    buff->object().setActive(false);
    pointText->crossFade("Empty", 0.1f);
    text.setActive(false);
}

void TheBilly::SetPos() {
    // The same spot at which the introduction ends, given relative to the parent, so a skipped
    // story leads to the same start.
    object().setLocalPosition(path[5]->localPosition());
    cam->SetCam(0);
    tween::rotateLocal(*thief, Vec3(0), 0.5f);
    animator->setBool("IsRun", false);
    gameManager->ChangeState(StateGame::play);
    gameManager->bM_UIManager->setActiveTut(true, 1);
}

void TheBilly::Action() {
    story_ = run(introduction());
}

Routine TheBilly::introduction() {
    BillyMaster& master = *gameManager;
    animator->setBool("IsRun", true);
    master.playOneShot("Coi", 1);
    std::vector<Vec3> waypoints;
    // World positions, read while the runner is still outside the cabin; the rest of the way,
    // path[5], is taken later as a local position.
    for (int i = 0; i < 5; ++i) waypoints.push_back(path[i]->position());
    master.playOneShot("tho", 0.6f);

    tween::Path way{.onWaypoint = {this, [this](int i) {
                                       // The indices used here are those of the five waypoints; a
                                       // call with another index is ignored.
                                       if (i < 0 || i > 4) return;
                                       tween::lookAt(*thief, path[i]->position(), kTurnSeconds);
                                       if (i == 1) {
                                           thangMay->OpenTheDoor();
                                           animator->crossFade("Cat_Run", 0.1f);
                                           animator->setBool("IsRun", true);
                                       } else if (i == 4) {
                                           tween::rotateLocal(*thief, Vec3(0, 90, 0), 1);
                                           animator->setBool("IsRun", false);
                                           gameManager->playOneShot("stop", 1.5f);
                                           const Vec3 end = path[4]->position();
                                           // The officer appears 2 units behind the last waypoint
                                           // in z and is sent to 0.8 behind it, so he stops short
                                           // of the runner.
                                           police->object().setPosition(end - Vec3(0, 0, 2));
                                           police->Run1(end - Vec3(0, 0, 0.8f));
                                           tween::rotateLocal(*police->model, Vec3(0, -90, 0), 1);
                                       } else {
                                           animator->crossFade("Cat_Run", 0.1f);
                                           animator->setBool("IsRun", true);
                                       }
                                   }}};
    co_await tween::follow(object(), waypoints, kIntroSeconds, way).ease(Ease::Linear);

    animator->setBool("IsRun", false);
    tween::rotateLocal(*thief, Vec3(0, 90, 0), 1);
    cam->SetCam(1);
    // Makes the cabin carry the runner, as only the cabin is tweened on the way up. It is done
    // before the doors are awaited, so he belongs to the cabin when it starts to rise.
    object().setParent(*thangMay->thang);
    co_await thangMay->CloseTheDoor();

    master.playOneShot("thangmay", 1);
    Object& cabin = *thangMay->thang;
    co_await tween::moveLocalY(cabin, cabin.localPosition().y + BM_ThangMay::kRise, kRideSeconds).ease(Ease::InOutSine);

    cam->SetCam(0);
    animator->setBool("IsRun", true);
    tween::rotateLocal(*thief, Vec3(0), 0.5f);
    object().setParent(master.object());
    co_await tween::moveLocal(object(), path[5]->localPosition(), kOntoRoofSeconds).ease(Ease::Linear);
    tween::kill(thangMay->object());

    animator->setBool("IsRun", false);
    // Left until the walk onto the roof is over: in the play state onFrame() would start growing a
    // bridge.
    master.ChangeState(StateGame::play);
    master.bM_UIManager->setActiveTut(true, 1);
}

void TheBilly::Die() {
    // Reuses the introduction's routine slot. onFrame() gets here only in the play state, which
    // the introduction sets after its last wait.
    story_ = run(dying());
}

Routine TheBilly::dying() {
    BillyMaster& master = *gameManager;
    cam->SetCam(2);
    master.playOneShot("Coi", 1);
    co_await seconds(kUntilCaught);

    master.playOneShot("die", 1);
    master.playOneShot("eff_male_die", 1);
    blood->object().setActive(true);
    blood->play();
    // The officer comes up behind the edge that the runner went over, on the roof rather than in the air.
    Object& officer = police->object();
    const Vec3 at = object().localPosition();
    const float edge = master.levelManager->GetCurrentCube().maxPoint().x - BillyCube::kStandBack;
    // The runner has passed the cube's edge, so the smaller value keeps the officer back: 7.4 for
    // a runner at 9 and an edge value of 7.4.
    const float x = std::min(at.x, edge);
    officer.setLocalPosition(Vec3(x, 0, at.z - 2));
    police->Run2(Vec3(x, 0, at.z - 0.2f));
    tween::rotateLocal(*police->model, Vec3(0, -90, 0), 1);
    co_await seconds(kUntilBoard);

    // The board opens 2.36 seconds after the fall begins, 0.86 and then 1.5, and the finish
    // follows another 1.5 seconds later.
    master.bM_UIManager->ClickRank();
    co_await seconds(kUntilBoard);
    master.OnFinish(false);
}

}  // namespace funfair::BM
