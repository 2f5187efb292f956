/*
 * Fills the start with bots, then acts on all of them through one list. That list is empty until
 * the first frame, so startAll has an effect only after it. endAll sets isEnded, which shuts out
 * later starts and makes a repeated call do nothing.
 */
#include "games/party/glass_bridge/bots.h"

namespace funfair::glass_bridge {
namespace {

/// botTemplate 0 stands at the front of the start, beside the player.
const Vec3 kFrontOfTheStart(-0.6f, 0, -1.6f);

}  // namespace

void Bots::onFirstFrame() {
    std::vector<Ref<Object>> free = spawnPoints;
    for (int i = 0; i < botCount && !free.empty(); ++i) {
        Object& bot = instantiate([this, i](Object& made) { botTemplate(made, i); }, object());
        bot.setLocalScale(Random::range(0.8f, 1));
        // Draws an index from 0 to one below the size, which the loop condition keeps above zero;
        // the erase below makes each place single-use.
        const auto place = free.begin() + Random::below(0, static_cast<int>(free.size()));
        bot.setLocalPosition((*place)->localPosition());
        free.erase(place);
        auto moving = bot.get<Bot>();
        moving->id = i;
        bots.push_back(moving);
    }
    if (!bots.empty()) {
        Object& first = bots.front()->object();
        first.setLocalPosition({kFrontOfTheStart.x, first.localPosition().y, kFrontOfTheStart.z});
    }
}

void Bots::startAll() {
    if (isEnded) return;
    for (const auto& bot : bots) bot->startDeciding();
}

void Bots::endAll() {
    if (isEnded) return;
    isEnded = true;
    end_ = run(shootThoseAtTheStart());
}

Routine Bots::shootThoseAtTheStart() {
    for (const auto& bot : bots) {
        bot->isStopped = true;
        // Bots that have landed a jump are stopped but not shot, and add no delay.
        if (!bot->object().isActiveInTree() || bot->hasLeftTheStart) continue;
        co_await seconds(0.2f);
        bot->shoot();
        co_await nextFrame();
    }
    co_await seconds(1);
}

}  // namespace funfair::glass_bridge
