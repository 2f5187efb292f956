#include "games/stealth/boxrace/level_manager.h"

#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/hud.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/player.h"
#include "shell/shell.h"

namespace funfair::boxrace {
namespace {

/// An unmarked box nearer than this is found.
constexpr float kFarthest = 100000;
const Colour kRevived(1, 0.92156863f, 0.015686275f, 1);

}  // namespace

void LevelManager::startGame() {
    const int level = GameHost::instance->curGameLevel;
    const int maps = static_cast<int>(levelData.maps.size());
    const bool beyond = isBeyond(level, maps);
    mapIndex_ = beyond ? Random::below(0, maps) : level - 1;

    if (currentMap) currentMap->object().destroy();
    if (currentBoss) currentBoss->object().destroy();
    currentBoss = {};
    Object& map = instantiate(levelData.maps[mapIndex_], object());
    currentMap = map.get<Map>();
    currentMap->greenArea->gameManager = gameManager;
    currentMap->initialize(*gameManager->player);

    const LevelInfo& info = levelData.levelInfo[mapIndex_];
    if (!info.levelBoss.empty()) {
        Object& boss = instantiate(levelData.bosses.at(info.levelBoss.front()), object());
        currentBoss = boss.get<Boss>();
        currentBoss->initialize(*gameManager, *this);
        currentBoss->startGame();
    }

    const int boxes = beyond ? Random::inclusive(kFewestBoxes, kMostBoxes) : info.boxCount;
    const int bots = beyond ? kBotsBeyond : info.botCount;
    botCount = bots;

    GreenArea& green = *currentMap->greenArea;
    green.prepare(boxes);
    currentMap->boxes.clear();
    for (int i = 0; i < boxes; ++i) {
        Object& box = instantiate(boxTemplate, object(), {.position = green.drawnPlaces[i]->position()});
        currentMap->boxes.push_back(box.get<MysteryBox>());
    }

    for (const Ref<Bot>& bot : livingBots) {
        if (bot) bot->object().destroy();
    }
    livingBots.clear();
    for (int i = 0; i < bots; ++i) addBots().setName(botName.at(i));
}

Bot& LevelManager::addBots() {
    Object& object = instantiate(levelData.botTemplate, this->object());
    auto& bot = *object.get<Bot>();
    bot.initialize(*this);
    livingBots.emplace_back(bot);
    return bot;
}

void LevelManager::addBots(int countBot) {
    for (int j = 0; j < countBot; ++j) {
        Bot& bot = addBots();
        // From the end of the list, the first name that no bot in the race wears: a second revival would otherwise
        // bring in a second bot of a name already shown.
        const auto isWorn = [this](const std::string& name) {
            return std::ranges::any_of(livingBots,
                                       [&](const Ref<Bot>& other) { return other && other->botName == name; });
        };
        const auto free = std::find_if_not(botName.rbegin(), botName.rend(), isWorn);
        bot.setName(free != botName.rend() ? *free : botName.back());
        Hud::instance->showNotification(bot.botName + " was revived", kRevived.r, kRevived.g, kRevived.b, kRevived.a);
    }
}

void LevelManager::markNearestBox() {
    const Vec3 from = gameManager->player->object().position();
    Ref<MysteryBox> nearest;
    float best = kFarthest;
    for (const Ref<MysteryBox>& box : currentMap->boxes) {
        if (!box || box->isMarked) continue;
        const float apart = glm::distance(box->object().position(), from);
        if (apart < best) {
            best = apart;
            nearest = box;
        }
    }
    if (!nearest) return;
    Object& marker = instantiate(levelData.markerTemplate, object());
    marker.get<BoxMarker>()->initialize(nearest->object());
    nearest->isMarked = true;
    nearest->marker = marker;
    gameManager->miniMapCamera->markedBox = marker;
    // The nearest box is the one marked, wherever the boss is: where it stands by the way there, the news says so.
    if (currentBoss && isBesideTheWay(currentBoss->object().position(), from, nearest->object().position())) {
        Hud::instance->tellOfTheBossOnTheWay();
    }
}

bool LevelManager::isBesideTheWay(Vec3 point, Vec3 from, Vec3 to) {
    const Vec2 start(from.x, from.z), way = Vec2(to.x, to.z) - start, at = Vec2(point.x, point.z) - start;
    // By the box, or beside the way ahead of the player: one behind the player is not on the way.
    if (glm::distance(at, way) < kBesideTheWay) return true;
    const float length = glm::dot(way, way);
    const float along = length > 0 ? glm::dot(at, way) / length : -1;
    return along >= 0 && along <= 1 && glm::distance(at, way * along) < kBesideTheWay;
}

}  // namespace funfair::boxrace
