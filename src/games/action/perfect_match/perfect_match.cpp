/*
 * Sets up a level and drives its turns from the frame loop. Loading chooses the tiles in play,
 * deals pictures onto them and hides these with the clock stopped. Once the clock is released,
 * onFrame counts down to reveal, which shows part of the pictures and starts the startChoosing_
 * task. While isChoosing is set, a second countdown runs and ends in checkEnd.
 */
#include "games/action/perfect_match/perfect_match.h"

#include "shell/shell.h"

namespace funfair::perfect_match {
namespace {

/// What the pictures are dimmed to while a level lasts.
const Colour kPictureShade(0.6415094f, 0.6415094f, 0.6415094f, 1);

template <class T>
int randomIndex(const std::vector<T>& list) {
    return Random::below(0, static_cast<int>(std::ssize(list)));
}

// Keeps the order of the remaining elements, which lets reveal cut the same index from two
// parallel lists. The index must lie inside the list.
template <class T>
T takeAt(std::vector<T>& list, int index) {
    T taken = list[index];
    list.erase(list.begin() + index);
    return taken;
}

}  // namespace

void PerfectMatchGame::onCreate() {
    instance.set(*this);
}

void PerfectMatchGame::onFirstFrame() {
    loadGame(GameHost::instance->curGameLevel);
}

void PerfectMatchGame::applyConfig(const LevelConfig& config) {
    pictureCount = config.pictures;
    chooseCountdown = config.chooseSeconds;
    turnSeconds = kTurnSeconds;
    // allTiles must hold at least config.tiles entries, or this range runs past its end.
    tilesInPlay.assign(allTiles.begin(), allTiles.begin() + config.tiles);
    for (int i = 0; i < std::ssize(allTiles); ++i) {
        allTiles[i]->object().setActive(i < config.tiles);
    }
    allTiles.front()->object().parent()->setLocalPosition(config.groupAt);
}

void PerfectMatchGame::configure(int level) {
    applyConfig(levelConfig(level, static_cast<int>(std::ssize(picturePool))));
}

void PerfectMatchGame::configureTutorial() {
    applyConfig(tutorialConfig());
    showArrow(false);
    // While this is false, a step onto a marked tile does not call checkTutorialWin.
    isTutorialArrow = false;
}

void PerfectMatchGame::loadGame(int level) {
    currentLevel = level;
    audioManager->play("GoatBgMusic", true);
    // Has to come before the deal, which reads the tilesInPlay and pictureCount set here.
    level == 1 ? configureTutorial() : configure(level);
    for (const auto& scenery : environments) scenery->setActive(true);
    isClockStopped = true;

    hud->init();
    hud->showChooseCountdown(false);
    showTarget(false);
    dealPictures(pickPictures());
    for (const auto& tile : allTiles) tile->picture->object().setActive(false);
    for (const auto& picture : picturePool) picture->colour = kPictureShade;
    state = GameState::InGame;
}

std::vector<MaterialPtr> PerfectMatchGame::pickPictures() const {
    // Drawing from a copy leaves picturePool whole for the next load, and no entry is drawn twice.
    std::vector<MaterialPtr> left = picturePool;
    std::vector<MaterialPtr> picked;
    for (int i = 0; i < pictureCount && !left.empty(); ++i) picked.push_back(takeAt(left, randomIndex(left)));
    return picked;
}

/// Each picture of the first half comes again in the second, so every picture lies on two tiles at least.
void PerfectMatchGame::dealPictures(std::vector<MaterialPtr> unused) {
    std::vector<MaterialPtr> dealt;
    // Nine tiles give a half of 4. With 4 pictures, the first four tiles get one each, the next
    // four get the same ones in random order, and the ninth draws a repeat from targetPool.
    const int half = static_cast<int>(std::ssize(tilesInPlay)) / 2;
    for (int i = 0; i < half; ++i) {
        // With 6 pictures on 16 tiles, six tiles use them up and the next two repeat dealt ones.
        // At least one picture must be passed in, since dealt is empty at the first tile.
        MaterialPtr picture = unused.empty() ? Random::pick(dealt) : takeAt(unused, randomIndex(unused));
        tilesInPlay[i]->setPicture(picture);
        dealt.push_back(picture);
    }
    targetPool = dealt;
    for (int i = half; i < std::ssize(tilesInPlay); ++i) {
        tilesInPlay[i]->setPicture(dealt.empty() ? Random::pick(targetPool) : takeAt(dealt, randomIndex(dealt)));
    }
}

void PerfectMatchGame::onFrame() {
    if (!isClockStopped) {
        turnSeconds -= Time::delta();
        // reveal stops the clock again, so it runs once for each time the clock is released.
        if (turnSeconds < 0) reveal();
    }
    if (isChoosing) {
        chooseCountdown -= Time::delta();
        hud->showChooseTime(chooseCountdown);
        if (chooseCountdown < 0) {
            isChoosing = false;
            checkEnd();
        }
    }
    botsManager->moveAll();
}

/// Shows half of the tiles' pictures, chosen at random.
void PerfectMatchGame::reveal() {
    targetPool.clear();
    shownTiles.clear();
    hiddenTiles.clear();
    for (const auto& tile : tilesInPlay) {
        shownTiles.emplace_back(tile->picture->object());
        targetPool.push_back(tile->picture->material);
    }
    const int count = static_cast<int>(std::ssize(shownTiles));
    if (count >= 2) {
        // Both lists lose the same index, so targetPool stays in step with shownTiles. Of 9 tiles,
        // 4 are hidden and 5 stay; of 16, it is 8 and 8.
        for (int i = 0; i < count / 2; ++i) {
            const int index = randomIndex(shownTiles);
            hiddenTiles.push_back(takeAt(shownTiles, index));
            hiddenTiles.back()->setActive(false);
            takeAt(targetPool, index);
        }
    }
    showShownTiles(true);
    isClockStopped = true;
    startChoosing_ = run(startChoosingLater());
}

// Draws from all tiles in play, whether their pictures show or not; tilesInPlay must not be empty.
Vec3 PerfectMatchGame::randomTilePosition() const {
    return Random::pick(tilesInPlay)->object().position();
}

Vec3 PerfectMatchGame::goalPosition() const {
    return goalTiles.empty() ? Vec3(0) : Random::pick(goalTiles)->position();
}

bool PerfectMatchGame::isShownTarget(const Tile& tile) const {
    return tile.isShown() && tile.matches(*target());
}

void PerfectMatchGame::showShownTiles(bool isShow) {
    for (const auto& picture : shownTiles) picture->setActive(isShow);
}

void PerfectMatchGame::showTarget(bool isShow) {
    targetPicture->object().parent()->setActive(isShow);
}

void PerfectMatchGame::showArrow(bool isShow) {
    arrow->setActive(isShow);
    hud->guideText->setActive(isShow);
}

}  // namespace funfair::perfect_match
