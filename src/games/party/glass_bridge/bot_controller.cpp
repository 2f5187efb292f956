/*
 * Places the bots at the start, sets them going and shoots the ones left behind. The list is
 * filled on the first frame, so BotMove has nobody to start before then, and isDie blocks both a
 * later start and a second ending.
 */
#include "games/party/glass_bridge/bot_controller.h"

namespace funfair::glass_bridge {
namespace {

/// Bot 0 stands at the front of the start, beside the player.
const Vec3 kFrontOfTheStart(-0.6f, 0, -1.6f);

}  // namespace

void BotController::onFirstFrame() {
    std::vector<Ref<Object>> free = posSpawn;
    for (int i = 0; i < botCount && !free.empty(); ++i) {
        Object& bot = instantiate([this, i](Object& made) { Bot(made, i); }, object());
        bot.setLocalScale(Random::range(0.8f, 1));
        const auto place = free.begin() + Random::below(0, static_cast<int>(free.size()));
        bot.setLocalPosition((*place)->localPosition());
        // Keeps two bots from drawing the same place; when the places run out, fewer than botCount
        // are made.
        free.erase(place);
        auto moving = bot.get<BotMoving>();
        moving->id = i;
        BotMovings.push_back(moving);
    }
    if (!BotMovings.empty()) {
        Object& first = BotMovings.front()->object();
        first.setLocalPosition({kFrontOfTheStart.x, first.localPosition().y, kFrontOfTheStart.z});
    }
}

void BotController::BotMove() {
    if (isDie) return;
    for (const auto& bot : BotMovings) bot->RandomBotWay();
}

void BotController::BotDie() {
    if (isDie) return;
    isDie = true;
    end_ = run(botEnd());
}

Routine BotController::botEnd() {
    for (const auto& bot : BotMovings) {
        bot->isDie = true;
        // Skipped bots cost no time: three left to shoot take about 0.6 seconds, plus a frame
        // each.
        if (!bot->object().isActiveInTree() || bot->botMove) continue;
        co_await seconds(0.2f);
        bot->shoot();
        co_await nextFrame();
    }
    co_await seconds(1);
}

}  // namespace funfair::glass_bridge
