/*
 * Runs the match as two countdowns that take turns. loadGame applies the level's settings, deals
 * the pictures and leaves m_IsStopTime set, so nothing is revealed until it is cleared. onFrame
 * then spends m_TimeOnTurn, and reveal picks which pictures show, stops that timer and launches
 * the startChoosing task. The second countdown, m_TimeDownChoosen, runs while m_IsStartChoosen is
 * set and closes with CheckEndGame. The bots are updated in every frame, whichever timer runs.
 */
#include "games/action/perfect_match/perfect_match_manager.h"

#include "shell/shell.h"

namespace funfair::FallGuys {
namespace {

/// What the pictures are dimmed to while a level lasts.
const Colour kPictureShade(0.6415094f, 0.6415094f, 0.6415094f, 1);

template <class T>
int randomIndex(const std::vector<T>& list) {
    return Random::below(0, static_cast<int>(std::ssize(list)));
}

// Copies the element out before erasing it, because erase destroys it and shifts the later ones
// down by one.
template <class T>
T takeAt(std::vector<T>& list, int index) {
    T taken = list[index];
    list.erase(list.begin() + index);
    return taken;
}

}  // namespace

void PerfectMatchManager::onCreate() {
    instance.set(*this);
}

void PerfectMatchManager::onFirstFrame() {
    loadGame(GameHost::instance->curGameLevel);
}

void PerfectMatchManager::applyConfig(const LevelConfig& config) {
    numMatRequire = config.pictures;
    m_TimeDownChoosen = config.chooseSeconds;
    m_TimeOnTurn = kTurnSeconds;
    m_ListStandArea.assign(m_ListStandAreaTotal.begin(), m_ListStandAreaTotal.begin() + config.tiles);
    // With 9 tiles in play, indices 0 to 8 are switched on and the rest of the grid is switched
    // off.
    for (int i = 0; i < std::ssize(m_ListStandAreaTotal); ++i) {
        m_ListStandAreaTotal[i]->object().setActive(i < config.tiles);
    }
    // Placing the first tile's parent moves the tile group as a whole, so the tiles keep their
    // local positions.
    m_ListStandAreaTotal.front()->object().parent()->setLocalPosition(config.groupAt);
}

void PerfectMatchManager::ConfigLevel(int level) {
    applyConfig(levelConfig(level, static_cast<int>(std::ssize(m_PoolMat))));
}

void PerfectMatchManager::CfLevelTutorial() {
    applyConfig(tutorialConfig());
    showArrow(false);
    IsTutArrow = false;
}

void PerfectMatchManager::loadGame(int level) {
    m_CurrLevel = level;
    audioManager->play("GoatBgMusic", true);
    // Sets m_ListStandArea and numMatRequire, so it must run before pickPictures and dealPictures.
    level == 1 ? CfLevelTutorial() : ConfigLevel(level);
    for (const auto& scenery : m_ListEnvironment) scenery->setActive(true);
    m_IsStopTime = true;

    uIPerfectMatch->init();
    uIPerfectMatch->ShowTimeDownChoosen(false);
    showTarget(false);
    dealPictures(pickPictures());
    // Goes over the whole grid, not just the tiles in play, so every picture is hidden until a
    // reveal.
    for (const auto& tile : m_ListStandAreaTotal) tile->m_Mesh->object().setActive(false);
    for (const auto& picture : m_PoolMat) picture->colour = kPictureShade;
    m_StateGame = StateGame::InGame;
}

std::vector<MaterialPtr> PerfectMatchManager::pickPictures() const {
    std::vector<MaterialPtr> left = m_PoolMat;
    std::vector<MaterialPtr> picked;
    // Stops early when the pool runs out, so fewer than numMatRequire pictures may come back. Each
    // draw leaves the copy, so no entry is picked twice.
    for (int i = 0; i < numMatRequire && !left.empty(); ++i) picked.push_back(takeAt(left, randomIndex(left)));
    return picked;
}

/// Each picture of the first half comes again in the second, so every picture lies on two tiles at least.
void PerfectMatchManager::dealPictures(std::vector<MaterialPtr> unused) {
    std::vector<MaterialPtr> dealt;
    const int half = static_cast<int>(std::ssize(m_ListStandArea)) / 2;
    for (int i = 0; i < half; ++i) {
        // When there are fewer pictures than half the tiles, the remaining tiles of this half
        // repeat earlier ones. The first tile has nothing to repeat, so the list passed in must
        // not be empty.
        MaterialPtr picture = unused.empty() ? Random::pick(dealt) : takeAt(unused, randomIndex(unused));
        m_ListStandArea[i]->SetMat(picture);
        dealt.push_back(picture);
    }
    // Keeps the full first half, because the loop below empties dealt. On 9 tiles that loop fills
    // five with only four pictures left to take, so the last one draws from this list.
    m_PoolMatRequire = dealt;
    for (int i = half; i < std::ssize(m_ListStandArea); ++i) {
        m_ListStandArea[i]->SetMat(dealt.empty() ? Random::pick(m_PoolMatRequire) : takeAt(dealt, randomIndex(dealt)));
    }
}

void PerfectMatchManager::onFrame() {
    if (!m_IsStopTime) {
        m_TimeOnTurn -= Time::delta();
        // The timer is below zero here, and reveal sets m_IsStopTime, which keeps the next frame
        // from revealing again.
        if (m_TimeOnTurn < 0) reveal();
    }
    if (m_IsStartChoosen) {
        m_TimeDownChoosen -= Time::delta();
        uIPerfectMatch->UpdateTimeChoosen(m_TimeDownChoosen);
        if (m_TimeDownChoosen < 0) {
            // Cleared first, so that the countdown does not go on past zero and call CheckEndGame
            // in each later frame.
            m_IsStartChoosen = false;
            CheckEndGame();
        }
    }
    botsManager->UpdateBotsMove();
}

/// Shows half of the tiles' pictures, chosen at random.
void PerfectMatchManager::reveal() {
    m_PoolMatRequire.clear();
    m_ListStandAreaShow.clear();
    m_ListStandAreaHide.clear();
    for (const auto& tile : m_ListStandArea) {
        m_ListStandAreaShow.emplace_back(tile->m_Mesh->object());
        m_PoolMatRequire.push_back(tile->m_Mesh->material);
    }
    const int count = static_cast<int>(std::ssize(m_ListStandAreaShow));
    if (count >= 2) {
        // The count is taken before the loop, as the list shrinks inside it: 9 tiles lose 4 and
        // keep 5. The same index leaves m_PoolMatRequire, so entry i there is still the picture of
        // shown tile i.
        for (int i = 0; i < count / 2; ++i) {
            const int index = randomIndex(m_ListStandAreaShow);
            m_ListStandAreaHide.push_back(takeAt(m_ListStandAreaShow, index));
            m_ListStandAreaHide.back()->setActive(false);
            takeAt(m_PoolMatRequire, index);
        }
    }
    // Loading switched the pictures off, so those that were kept have to be switched on here.
    ShowAllStandAreaShow(true);
    m_IsStopTime = true;
    startChoosing = run(DelayStartChoosen());
}

Vec3 PerfectMatchManager::GetRandomStandArea() const {
    return Random::pick(m_ListStandArea)->object().position();
}

Vec3 PerfectMatchManager::GetGoalsPos() const {
    return m_ListStandAreaGoals.empty() ? Vec3(0) : Random::pick(m_ListStandAreaGoals)->position();
}

// A tile that bears the target's picture still fails while that picture is hidden.
bool PerfectMatchManager::isShownTarget(const StandArea& tile) const {
    return tile.CheckActive() && tile.Matches(*target());
}

void PerfectMatchManager::ShowAllStandAreaShow(bool isShow) {
    for (const auto& picture : m_ListStandAreaShow) picture->setActive(isShow);
}

void PerfectMatchManager::showTarget(bool isShow) {
    m_MeshRequire->object().parent()->setActive(isShow);
}

void PerfectMatchManager::showArrow(bool isShow) {
    m_Arrow->setActive(isShow);
    uIPerfectMatch->guideObj->setActive(isShow);
}

}  // namespace funfair::FallGuys
