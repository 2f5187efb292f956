/*
 * Sets up the field for a race and plans how the computer runners move in a green. loadLevel runs
 * on the first frame and again from GameManager::restart, which calls putAllBack just before it.
 * The plan dooms some runners to overrun the green, and the shooting code catches them once the
 * light is red.
 */
#include "games/stealth/redlight/level_manager.h"

#include "games/stealth/redlight/difficulty.h"
#include "games/stealth/redlight/game_manager.h"
#include "games/stealth/redlight/resource_data.h"
#include "games/stealth/redlight/screens.h"
#include "shell/data/data_manager.h"
#include "shell/game_host.h"

namespace funfair::redlight {
namespace {

constexpr int kStartingCount = 100;
constexpr float kQuietSeconds = 2;
constexpr float kDoomChance = 0.8f;

}  // namespace

void LevelManager::onFirstFrame() {
    loadLevel();
    after(kQuietSeconds, [this] { isStarted_ = true; });
}

void LevelManager::loadLevel() {
    variantCursor_ = 0;
    // A fixed figure, not taken from the number of start points; shoot lowers it by 2 for each
    // runner hit.
    runnerCount = kStartingCount;
    isLooking = false;
    spawnRivals();
    Screens::instance->updateCount();

    if (currentLevel) currentLevel->destroy();
    currentLevel = instantiate(chooseLayout(), object());

    doll->refresh();
    player->reset();
    // Ends a last volley still running from killPlayer, which would otherwise go on to shoot the
    // new crowd.
    shooting_.stop();
}

const Template& LevelManager::chooseLayout() const {
    const int round = GameHost::instance->round();
    // Only sequence mode goes by the round: other games raise the stored level that it is counted from (the crowd
    // runner's end screen does), so outside it a player goes by the race's own level.
    const bool isFromMenu = !DataManager::isSequenceMode();
    const int number = isFromMenu ? std::max(kLevel.get(), 1) : round;
    // With 10 layouts, level 10 from the menu gets levels[9] and level 11 a random one; in
    // sequence mode round 10 is already random.
    const int lastInOrder = std::ssize(levels) - (isFromMenu ? 0 : 1);
    return number <= lastInOrder ? levels[number - 1] : Random::pick(levels);
}

void LevelManager::spawnRivals() {
    rivals.clear();
    // Dealt from a shuffled list, so that no two runners on the field share a name.
    std::vector<std::string> names = GameManager::instance->names;
    Random::shuffle(names);
    for (const Object* point : root->childView()) {
        const PoolTemplate& kind = ResourceData::instance->characterData.randomRunner();
        Object& runner = PoolManager::instance->take(kind).object();
        runner.setParent(object());
        runner.setPosition(point->position());
        Ref<Rival> rival = runner.get<Rival>();
        // The size is read before the push, so the first runner gets names[0]; past the end of the
        // list the names start over.
        rival->nameText->text = names[rivals.size() % names.size()];
        rivals.push_back(rival);
    }
}

void LevelManager::putAllBack() {
    currentLevel->destroy();
    for (const auto& runner : rivals) runner->putBack();
}

void LevelManager::revive() {
    player->revive();
    doll->resumeSong();
}

int LevelManager::nextVariant(int count) {
    // Wrapped before use, so the result stays below `count` even if the last call had a larger
    // one: a count of 3 gives 0, 1, 2, 0.
    if (variantCursor_ >= count) variantCursor_ = 0;
    return variantCursor_++;
}

void LevelManager::planRivalMoves(float durationMoveByTurn) {
    // A faster song means a shorter green: 5 s at speed 1.25 is planned as 4 s.
    const float green = durationMoveByTurn / GameManager::instance->speed;
    // A ceiling, not a quota: runners are tried in list order until it is used up.
    int toDoom = Random::inclusive(9, 14);
    for (const auto& runner : rivals) {
        if (runner->isDead || runner->isPast) continue;
        const bool isDoomed = toDoom > 0 && Random::chance(kDoomChance);
        // For a green of 4 s, a doomed runner gets 4.15 to 4.5 s and the others 2.8 to 3.5 s.
        const float duration = green + (isDoomed ? Random::range(0.15f, 0.5f) : Random::range(-1.2f, -0.5f));
        const float delay = isDoomed ? Random::range(0.5f, 1) : Random::range(0.15f, 0.4f);
        runner->planMove(duration, delay, isDoomed);
        if (isDoomed) --toDoom;
    }
}

}  // namespace funfair::redlight
