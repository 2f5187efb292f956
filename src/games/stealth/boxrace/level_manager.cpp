#include "games/stealth/boxrace/level_manager.h"

#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/item_ui.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/player.h"
#include "shell/shell.h"

namespace funfair::D {
namespace {

/// An unmarked box nearer than this is found.
constexpr float kFarthest = 100000;
const Colour kRevived(1, 0.92156863f, 0.015686275f, 1);

}  // namespace

void D_LevelManager::startGame() {
    const int level = GameHost::instance->curGameLevel;
    const int maps = static_cast<int>(levelContainerSO.itemMap.size());
    const bool beyond = isBeyond(level, maps);
    mapIndex_ = beyond ? Random::below(0, maps) : level - 1;

    if (currentMap) currentMap->object().destroy();
    if (currentbossController) currentbossController->object().destroy();
    currentbossController = {};
    Object& map = instantiate(levelContainerSO.itemMap[mapIndex_], object());
    currentMap = map.get<D_ItemMap>();
    currentMap->posCube->gameManager = gameManager;
    currentMap->initialize(*gameManager->player);

    const D_LevelInfo& info = levelContainerSO.levelInfo[mapIndex_];
    if (!info.levelBoss.empty()) {
        Object& boss = instantiate(levelContainerSO.bossControllers.at(info.levelBoss.front()), object());
        currentbossController = boss.get<D_BossController>();
        currentbossController->initialize(*gameManager, *this);
        currentbossController->startGame();
    }

    const int boxes = beyond ? Random::inclusive(kFewestBoxes, kMostBoxes) : info.countBoxs;
    const int bots = beyond ? kBotsBeyond : info.countBots;
    countCharacter = bots;

    D_PosCube& green = *currentMap->posCube;
    green.StartGame(boxes);
    currentMap->itemControllers.clear();
    for (int i = 0; i < boxes; ++i) {
        Object& box = instantiate(itemController, object(), {.position = green.posCurrentCube[i]->position()});
        currentMap->itemControllers.push_back(box.get<D_ItemController>());
    }

    for (const Ref<D_AiCharacter>& bot : aiCharacters) {
        if (bot) bot->object().destroy();
    }
    aiCharacters.clear();
    for (int i = 0; i < bots; ++i) addBot().selectName(nameBot.at(i));
}

D_AiCharacter& D_LevelManager::addBot() {
    Object& object = instantiate(levelContainerSO.aiCharacter, this->object());
    auto& bot = *object.get<D_AiCharacter>();
    bot.init(*this);
    aiCharacters.emplace_back(bot);
    return bot;
}

void D_LevelManager::creativeBot(int countBot) {
    const int count = static_cast<int>(nameBot.size());
    for (int j = 0; j < countBot; ++j) {
        D_AiCharacter& bot = addBot();
        bot.selectName(nameBot.at(count - 1 - j));
        D_ItemUI::instance->showNotification(bot.nameBot + " was revived", kRevived.r, kRevived.g, kRevived.b,
                                             kRevived.a);
    }
}

void D_LevelManager::showTutorial() {
    const Vec3 from = gameManager->player->object().position();
    Ref<D_ItemController> nearest;
    float best = kFarthest;
    for (const Ref<D_ItemController>& box : currentMap->itemControllers) {
        if (!box || box->isTutorial) continue;
        const float apart = glm::distance(box->object().position(), from);
        if (apart < best) {
            best = apart;
            nearest = box;
        }
    }
    if (!nearest) return;
    Object& marker = instantiate(levelContainerSO.itemTutorial, object());
    marker.get<D_ItemTutorial>()->initialize(nearest->object());
    nearest->isTutorial = true;
    nearest->tutorialFolow = marker;
    gameManager->camMiniMap->tagetItem = marker;
}

}  // namespace funfair::D
