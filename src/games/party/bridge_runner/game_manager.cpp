/*
 * Runs the game from its first frame on: the record is loaded, then screens, rooftops and runner
 * are set up in that order, each reading what came before. During play updateGrowth turns presses
 * into a bridge's length, and a release both spawns a rooftop and lays the bridge, whose callback
 * hands control back to the caller. Points come in through GameManager::setTotal, which updates
 * the screens and the stored record. The bridge and the rooftops share the live list, whose third
 * entry from the end is the target.
 */
#include "games/party/bridge_runner/game_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "engine/ui/tweens.h"
#include "shell/shell.h"

namespace funfair::bridge_runner {
namespace {

constexpr float kFirstGapLow = 2, kFirstGapHigh = 2.5f;
constexpr float kGapLow = 2.5f, kGapHigh = 3;
constexpr int kEasyVariants = 3;

}  // namespace

// The rooftops.

void Rooftop::generate(Vec3 at, int idx) {
    // An index outside the list is drawn to its nearest end, so with 5 variants 7 gives item 4;
    // the list must hold at least one.
    const RooftopVariant& item = items[std::clamp(idx, 0, static_cast<int>(std::ssize(items)) - 1)];
    if (item.look) instantiate(item.look, object());
    size = item.size;
    point = item.point;
    object().setLocalPosition(at);
}

Vec3 Rooftop::minPoint() const {
    return object().localPosition() - Vec3(size / 2, 0, 0);
}

Vec3 Rooftop::maxPoint() const {
    return object().localPosition() + Vec3(size / 2, 0, 0);
}

bool Rooftop::isReached(float x) const {
    return x >= minPoint().x && x <= maxPoint().x;
}

void Rooftops::initialize(GameManager& master) {
    game = master;
    reachedCount = 0;
    spawned = 0;
    startRooftop->object().setLocalPosition(Vec3(0));
    // Distances run from centre to centre, not edge to edge. From a pos of 0, drawing 2.2 here and
    // 2.8 after the first spawn puts the rooftops at 2.2 and 5.0.
    pos.x += Random::range(kFirstGapLow, kFirstGapHigh);
    spawnRooftop();
    spawnRooftop();
}

void Rooftops::spawnRooftop() {
    if (rooftopTemplates.empty()) return;
    const Template& kind = rooftopTemplates[Random::below(0, static_cast<int>(std::ssize(rooftopTemplates)))];
    Object& made = instantiate(kind, object());
    Rooftop& cube = *made.get<Rooftop>();
    const int variants = static_cast<int>(std::ssize(cube.items));
    const bool easy = game->total <= kEasyTotal;
    const int idx = Random::below(0, easy ? std::min(kEasyVariants, variants) : variants);
    cube.generate(pos, idx);
    pos.x += Random::range(kGapLow, kGapHigh);
    ++spawned;
    live.emplace_back(cube);
    if (std::ssize(live) > kMostLive) {
        live.front()->object().destroy();
        live.erase(live.begin());
    }
}

Rooftop& Rooftops::currentRooftop() const {
    if (reachedCount == 0) return *startRooftop;
    return std::ssize(live) >= kMostLive ? *live.front() : *live[live.size() - 3];
}

Rooftop& Rooftops::nextRooftop() const {
    // Needs three live rooftops, so it can be asked only once the first release has spawned one.
    // That release makes three and picks index 0; the second makes four and picks 1; later ones
    // drop the oldest and pick 1 again.
    return *live[live.size() - 3];
}

// The bridge.

void GrowingBridge::setLength(float length) {
    scale = length;
    Vec3 size = object().localScale();
    size.y = length;
    object().setLocalScale(size);
}

float GrowingBridge::tipX() const {
    // Laying turns the bridge's upward y to the right, so its length adds to x: at 0.3 with length
    // 1.9 the tip lands at 2.2.
    return object().localPosition().x + scale;
}

void GrowingBridge::resetAt(Vec3 position) {
    // A lay still under way would go on turning the bridge after the reset.
    tween::kill(object());
    object().setActive(true);
    rb->setKinematic(true);
    object().setLocalPosition(position);
    object().setLocalEuler(Vec3(0));
    scaleDirection = 1;
    state = Idle;
    setLength(kShortest);
}

void GrowingBridge::updateGrowth(float speed, Callback<> onFinish) {
    GameManager& master = *gameManager;
    Screens& screens = *master.screens;
    Rooftops& level = *master.rooftops;
    const bool hasName = !master.record().playerName.empty();
    // Two rooftops are live at the start and laying a bridge adds one, so fewer than three means
    // that none has been laid.
    const bool firstBridge = std::ssize(level.live) < 3;

    if (state == Idle && hasName && Input::wasPressed()) {
        scaleDirection = 1;
        // A press on a button or a hint is the interface's, and grows nothing.
        if (!ui::isPointerOver()) {
            state = Growing;
            screens.showHint(false, 1);
            if (isShow) {
                isShow = false;
                ShellUi::instance->inGameUi->closeText();
            }
        }
    }
    if (state != Growing || !hasName) return;

    if (Input::wasReleased() && !ui::isPointerOver()) {
        if (firstBridge && tipX() < level.live.front()->object().localPosition().x) {
            // The first bridge is never laid short: the player is shown to hold on.
            screens.showHint(true, 1);
            // The length is kept, so the next press grows the bridge on from here.
            scaleDirection = 0;
            state = Idle;
            return;
        }
        screens.showHint(false, 1);
        state = Laid;
        // Spawning comes before the lay ends, so that onFinish finds nextRooftop already giving
        // this bridge's target.
        level.spawnRooftop();
        tween::rotateLocal(object(), Vec3(0, 0, -90), kLaySeconds).ease(Ease::InCubic).onComplete(onFinish);
        return;
    }

    setLength(scale + Time::delta() * speed * static_cast<float>(scaleDirection));
    // The length swings between the two limits, about 1.2 seconds each way at a speed of 3.5 (4.3
    // / 3.5). A frame may overshoot a limit slightly before the direction turns.
    if (scaleDirection > 0 && scale >= kLongest) scaleDirection = -1;
    if (scaleDirection < 0 && scale <= kShortest) scaleDirection = 1;
    if (firstBridge && scaleDirection != 0 && tipX() >= level.live.front()->object().localPosition().x) {
        // The first rooftop is always reached: the bridge waits there to be let go.
        screens.showHint(true, 2);
        // The state stays Growing, so the release is still seen; with the tip at the centre or
        // past it, the bridge is then laid.
        scaleDirection = 0;
    }
}

void GrowingBridge::fall() {
    rb->setKinematic(false);
}

// The screens.

void Screens::initialize(GameManager& master) {
    game = master;
    showHint(false, 1);
    setTotal(0);
    setBest(master.record().maxTotal);
    if (newBestBanner) newBestBanner->setActive(false);
    nameText->object().setActive(false);
    const GameData& data = master.record();
    // Without a name the board is left unbuilt until setName, and openBoard does nothing till
    // then.
    if (!data.playerName.empty()) board->initialize(master);
    rankButton->onClick.add(this, &Screens::openBoard);
    board->object().setActive(false);
    if (data.playerName.empty()) {
        nameForm->object().setActive(true);
        nameForm->initialize(*this);
    } else {
        nameText->object().setActive(true);
        nameText->text = data.playerName;
        nameForm->object().setActive(false);
    }
    AdAudioHelper::show(canvas, audioAdPlace);
}

void Screens::setTotal(int total) {
    totalText->text = fmt::format("Total: {}", total);
}

void Screens::setBest(int best) {
    if (bestText) bestText->text = fmt::format("Best: {}", best);
}

void Screens::showNewBest() {
    if (!newBestBanner) return;
    Object& banner = *newBestBanner;
    banner.setActive(true);
    banner.setLocalScale(Vec3(0.4f));
    tween::scale(banner, Vec3(1), kPopSeconds).ease(Ease::OutBack);
    newBestShown_ = after(kNewBestSeconds, [this] { newBestBanner->setActive(false); });
}

void Screens::showHint(bool active, int state) {
    hints->holdHint->setActive(active && state == 1);
    hints->releaseHint->setActive(active && state != 1);
}

void Screens::setName(std::string_view name) {
    GameManager& master = *game;
    master.runner->walkIn();
    nameText->object().setActive(true);
    nameText->text = name;
    master.record().playerName = name;
    master.playerData->saveData();
    board->initialize(master);
}

void Screens::openBoard() {
    // Before a name exists there is no board to show, and after the level is reported nothing opens.
    if (!board->isBuilt() || LevelLife::instance->isReported()) return;
    Object& shown = board->object();
    if (shown.isActive()) return;
    // The board pops in as it opens, growing from a smaller size.
    shown.setActive(true);
    if (runText) {
        const int run = game->total;
        const int best = game->record().maxTotal;
        // Compared with bestBefore because setTotal has already raised maxTotal during the run.
        // With 12 before, a run of 15 reads as a new best, and one of 9 is shown beside the 12.
        runText->text = run > game->bestBefore ? fmt::format("NEW BEST: {}!", run)
                                               : fmt::format("This run: {}   Best: {}", run, best);
    }
    board->revealPlayer();
}

// The game.

void GameManager::onCreate() {
    instance.set(*this);
}

void GameManager::onFirstFrame() {
    ShellUi::instance->inGameUi->closeText();
    total = 0;
    playerData->loadData();
    bestBefore = record().maxTotal;
    ++record().timesOpened;
    playerData->saveData();

    screens->initialize(*this);
    audioManager->play("17", true);

    rooftops->initialize(*this);
    runner->initialize(*this);
    if (!record().playerName.empty()) runner->startOnRoof();
}

void GameManager::setTotal(int value) {
    total = value;
    screens->setTotal(total);
    if (total > record().maxTotal) {
        // Once a run, as it passes an earlier best; a first run has none to pass.
        if (record().maxTotal == bestBefore && bestBefore > 0) screens->showNewBest();
        // Must follow the check above, which knows the first pass by maxTotal still equalling
        // bestBefore. From 10, a total of 11 shows the banner; at 13 maxTotal is already 11, and
        // no banner comes.
        record().maxTotal = total;
        playerData->saveData();
        screens->setBest(total);
    }
}

void GameManager::finish(bool isWin) {
    ShellUi::instance->hideHome();
    if (isWin) GameHost::instance->onCompleteGame();
}

void GameManager::playOneShot(std::string_view name, float volume) const {
    audioManager->playOneShot(name, volume);
}

void GameManager::onFrame() {
    if (sceneryPieces.empty() || !sceneryTemplate) return;
    const float runnerX = runner->object().position().x;
    const float firstX = sceneryPieces.front()->localPosition().x;
    // With the first piece at 0, a second is laid at 91.88 once the runner passes 30, and the
    // first is destroyed once the runner passes 72.71 (91.88 - 19.17). That leaves one piece, and
    // the cycle repeats from it.
    if (std::ssize(sceneryPieces) == 1) {
        if (runnerX > firstX + kMapAhead) {
            Object& piece = instantiate(sceneryTemplate, scenery);
            piece.setLocalPosition(Vec3(firstX + kMapLength, 0, 0));
            sceneryPieces.emplace_back(piece);
        }
    } else if (runnerX > sceneryPieces[1]->localPosition().x - kMapBehind) {
        sceneryPieces.front()->destroy();
        sceneryPieces.erase(sceneryPieces.begin());
    }
}

}  // namespace funfair::bridge_runner
