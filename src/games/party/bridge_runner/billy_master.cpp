/*
 * Runs a game of crossing rooftops on bridges that grow while the player holds. The first frame
 * loads the record, then sets up the screens, the level and the runner. On release, BillyBridge
 * adds a rooftop to the level, lays itself down and calls back when it lies flat. BillyMaster
 * keeps the score, saves a new best as soon as it is reached and swaps the pieces of the
 * background as the runner moves on.
 */
#include "games/party/bridge_runner/billy_master.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "engine/ui/tweens.h"
#include "shell/shell.h"

namespace funfair::BM {
namespace {

constexpr float kFirstGapLow = 2, kFirstGapHigh = 2.5f;
constexpr float kGapLow = 2.5f, kGapHigh = 3;
constexpr int kEasyVariants = 3;

}  // namespace

// The rooftops.

void BillyCube::Generate(Vec3 at, int idx) {
    // An index past either end takes the nearest item, so the list must hold at least one.
    const BM_Item& item = items[std::clamp(idx, 0, static_cast<int>(std::ssize(items)) - 1)];
    if (item.look) instantiate(item.look, object());
    size = item.size;
    point = item.point;
    object().setLocalPosition(at);
}

Vec3 BillyCube::minPoint() const {
    // The position is the middle of the rooftop: at x = 5 with size 2 it runs from 4 to 6.
    return object().localPosition() - Vec3(size / 2, 0, 0);
}

Vec3 BillyCube::maxPoint() const {
    return object().localPosition() + Vec3(size / 2, 0, 0);
}

bool BillyCube::IsReached(float xPos) const {
    // Both edges count as reached. The x must be in the same local space as the cube's position.
    return xPos >= minPoint().x && xPos <= maxPoint().x;
}

void BillyLevel::initialize(BillyMaster& master) {
    billyMaster = master;
    indexCube = 0;
    idxCubeSpawn = 0;
    cubePrefab->object().setLocalPosition(Vec3(0));
    // pos is where the next rooftop goes. From x = 0, draws of 2.2 and then 2.8 put the first two
    // rooftops at 2.2 and 5.0, as each spawn moves pos on after it has placed its cube.
    pos.x += Random::range(kFirstGapLow, kFirstGapHigh);
    SpwanCube();
    SpwanCube();
}

void BillyLevel::SpwanCube() {
    if (cubePrefabs.empty()) return;
    const Template& kind = cubePrefabs[Random::below(0, static_cast<int>(std::ssize(cubePrefabs)))];
    Object& made = instantiate(kind, object());
    BillyCube& cube = *made.get<BillyCube>();
    const int variants = static_cast<int>(std::ssize(cube.items));
    const bool easy = billyMaster->total <= kEasyTotal;
    // While the total is at most kEasyTotal, the draw is kept to the first three variants, or to
    // fewer if the cube has fewer.
    const int idx = Random::below(0, easy ? std::min(kEasyVariants, variants) : variants);
    cube.Generate(pos, idx);
    pos.x += Random::range(kGapLow, kGapHigh);
    ++idxCubeSpawn;
    billyCubes.emplace_back(cube);
    // New rooftops go to the back, so the front one is the oldest. Its object is destroyed before
    // the reference to it is dropped.
    if (std::ssize(billyCubes) > kMostLive) {
        billyCubes.front()->object().destroy();
        billyCubes.erase(billyCubes.begin());
    }
}

BillyCube& BillyLevel::GetCurrentCube() const {
    // Index 0 stands for the starting rooftop, which is not in billyCubes.
    if (indexCube == 0) return *cubePrefab;
    return std::ssize(billyCubes) >= kMostLive ? *billyCubes.front() : *billyCubes[billyCubes.size() - 3];
}

BillyCube& BillyLevel::GetNextCube() const {
    // Needs three rooftops or more. Two are made at the start and a release adds one before the
    // bridge falls, so the first bridge leads to index 3 - 3 = 0.
    return *billyCubes[billyCubes.size() - 3];
}

// The bridge.

void BillyBridge::setLength(float length) {
    scale = length;
    Vec3 size = object().localScale();
    size.y = length;
    object().setLocalScale(size);
}

float BillyBridge::tipX() const {
    // Where the end would come down if the bridge were laid now, with one unit of scale as one
    // unit of length: a foot at x = 1 and a length of 2.5 reach 3.5.
    return object().localPosition().x + scale;
}

void BillyBridge::ResetBridge(Vec3 position) {
    // A turn still running is ended first, or it would go on tilting the bridge after its angles
    // are cleared.
    tween::kill(object());
    object().setActive(true);
    // Takes the bridge back from physics, which BridgeFall hands it to.
    rb->setKinematic(true);
    object().setLocalPosition(position);
    object().setLocalEuler(Vec3(0));
    scaleDirection = 1;
    state = Idle;
    setLength(kShortest);
}

void BillyBridge::UpdateBridge(float speed, Callback<> onFinish) {
    BillyMaster& master = *gameManager;
    BM_UIManager& screens = *master.bM_UIManager;
    BillyLevel& level = *master.levelManager;
    const bool hasName = !master.record().namePl.empty();
    // Two rooftops exist at the start and each bridge laid adds another, so fewer than three means
    // that none has been laid yet.
    const bool firstBridge = std::ssize(level.billyCubes) < 3;

    if (state == Idle && hasName && Input::wasPressed()) {
        scaleDirection = 1;
        // A press on a button or a hint is the interface's, and grows nothing.
        if (!ui::isPointerOver()) {
            state = Growing;
            screens.setActiveTut(false, 1);
            if (isShow) {
                isShow = false;
                ShellUi::instance->inGameUi->closeText();
            }
        }
    }
    if (state != Growing || !hasName) return;

    if (Input::wasReleased() && !ui::isPointerOver()) {
        if (firstBridge && tipX() < level.billyCubes.front()->object().localPosition().x) {
            // The first bridge is never laid short: the player is shown to hold on.
            screens.setActiveTut(true, 1);
            // The length is kept here, so the next press lets the bridge grow on from where it
            // stopped.
            scaleDirection = 0;
            state = Idle;
            return;
        }
        screens.setActiveTut(false, 1);
        // The state changes before the turn starts, so presses and releases do nothing while the
        // bridge falls. The new rooftop is there before onFinish runs, so GetNextCube then gives
        // the one that this bridge was meant for.
        state = Laid;
        level.SpwanCube();
        // The bridge stands upright while it grows, and -90 degrees about z lays it along positive
        // x.
        tween::rotateLocal(object(), Vec3(0, 0, -90), kLaySeconds).ease(Ease::InCubic).onComplete(onFinish);
        return;
    }

    // While the press is held, the length runs up and down between kShortest and kLongest. It can
    // pass a limit by part of one frame's step before it turns back. A direction of 0 holds it
    // still.
    setLength(scale + Time::delta() * speed * static_cast<float>(scaleDirection));
    if (scaleDirection > 0 && scale >= kLongest) scaleDirection = -1;
    if (scaleDirection < 0 && scale <= kShortest) scaleDirection = 1;
    if (firstBridge && scaleDirection != 0 && tipX() >= level.billyCubes.front()->object().localPosition().x) {
        // The first rooftop is always reached: the bridge waits there to be let go.
        screens.setActiveTut(true, 2);
        scaleDirection = 0;
    }
}

void BillyBridge::BridgeFall() {
    rb->setKinematic(false);
}

// The screens.

void BM_UIManager::initialize(BillyMaster& master) {
    billyMaster = master;
    setActiveTut(false, 1);
    setTotal(0);
    setBest(master.record().maxTotal);
    if (newBestBanner) newBestBanner->setActive(false);
    nameTxt->object().setActive(false);
    const GameData& data = master.record();
    // A player without a name gets the board later, when setName builds it.
    if (!data.namePl.empty()) rankManager->initialize(master);
    rankBtn->onClick.add(this, &BM_UIManager::ClickRank);
    rankManager->object().setActive(false);
    if (data.namePl.empty()) {
        register_->object().setActive(true);
        register_->initialize(*this);
    } else {
        nameTxt->object().setActive(true);
        nameTxt->text = data.namePl;
        register_->object().setActive(false);
    }
    AdAudioHelper::show(canvas, recAdAudio);
}

void BM_UIManager::setTotal(int total) {
    totalText->text = fmt::format("Total: {}", total);
}

void BM_UIManager::setBest(int best) {
    if (bestText) bestText->text = fmt::format("Best: {}", best);
}

void BM_UIManager::showNewBest() {
    if (!newBestBanner) return;
    Object& banner = *newBestBanner;
    banner.setActive(true);
    banner.setLocalScale(Vec3(0.4f));
    tween::scale(banner, Vec3(1), kPopSeconds).ease(Ease::OutBack);
    newBestShown_ = after(kNewBestSeconds, [this] { newBestBanner->setActive(false); });
}

void BM_UIManager::setActiveTut(bool active, int state) {
    // State 1 shows the hint to hold and any other state the hint to let go. They are never both
    // shown, and an inactive call hides both.
    tut->tut1->setActive(active && state == 1);
    tut->tut2->setActive(active && state != 1);
}

void BM_UIManager::setName(std::string_view name) {
    BillyMaster& master = *billyMaster;
    master.billy->Action();
    nameTxt->object().setActive(true);
    nameTxt->text = name;
    // UpdateBridge ignores input while the name is empty, so this is what lets the first bridge
    // grow.
    master.record().namePl = name;
    master.dataBilly->SaveData();
    rankManager->initialize(master);
}

void BM_UIManager::ClickRank() {
    // Before a name exists there is no board to show, and after the level is reported nothing opens.
    if (!rankManager->isBuilt() || billyMaster->stateGame == StateGame::Over) return;
    Object& board = rankManager->object();
    if (board.isActive()) return;
    // The board pops in as it opens, growing from a smaller size.
    board.setActive(true);
    if (runText) {
        const int run = billyMaster->total;
        const int best = billyMaster->record().maxTotal;
        // The run is compared with the best from before it, because setTotal has already raised
        // maxTotal. With an earlier best of 10 and a run of 12, maxTotal is 12 too and would show
        // no new best.
        runText->text = run > billyMaster->bestBefore ? fmt::format("NEW BEST: {}!", run)
                                                      : fmt::format("This run: {}   Best: {}", run, best);
    }
    rankManager->ChangePosTop();
}

// The game.

void BillyMaster::onCreate() {
    instance.set(*this);
}

void BillyMaster::onFirstFrame() {
    ShellUi::instance->inGameUi->closeText();
    total = 0;
    dataBilly->loadData();
    // Read after the load and before any score, so it keeps the earlier best for the whole run.
    bestBefore = record().maxTotal;
    ++record().countPlay;
    dataBilly->SaveData();

    bM_UIManager->initialize(*this);
    audioManager->play("17", true);

    // The level reads the total to choose its variants, so the total is set to 0 before this.
    levelManager->initialize(*this);
    stateGame = StateGame::Intro;
    billy->initialize(*this);
    if (!record().namePl.empty()) billy->SetPos();
}

void BillyMaster::setTotal(int value) {
    total = value;
    bM_UIManager->setTotal(total);
    if (total > record().maxTotal) {
        // Once a run, as it passes an earlier best; a first run has none to pass.
        if (record().maxTotal == bestBefore && bestBefore > 0) bM_UIManager->showNewBest();
        // Raised only after the check for the banner. With an earlier best of 5, a total of 6
        // still finds 5 here and shows the banner, while a total of 7 finds 6 and does not.
        record().maxTotal = total;
        dataBilly->SaveData();
        bM_UIManager->setBest(total);
    }
}

void BillyMaster::OnFinish(bool isWin) {
    ShellUi::instance->hideHome();
    if (isWin) GameHost::instance->onCompleteGame();
}

void BillyMaster::playOneShot(std::string_view name, float volume) const {
    audioManager->playOneShot(name, volume);
}

void BillyMaster::onFrame() {
    if (maps.empty() || !mapPrefab) return;
    const float runnerX = billy->object().position().x;
    const float firstX = maps.front()->localPosition().x;
    // There are one or two pieces at a time. The second is added kMapLength after the first once
    // the runner is more than kMapAhead past the first one's position.
    if (std::ssize(maps) == 1) {
        if (runnerX > firstX + kMapAhead) {
            Object& piece = instantiate(mapPrefab, enviroment);
            piece.setLocalPosition(Vec3(firstX + kMapLength, 0, 0));
            maps.emplace_back(piece);
        }
    } else if (runnerX > maps[1]->localPosition().x - kMapBehind) {
        // The first piece goes once the runner passes the point kMapBehind before the second. The
        // second then becomes the front one, and the next piece is measured from it.
        maps.front()->destroy();
        maps.erase(maps.begin());
    }
}

}  // namespace funfair::BM
