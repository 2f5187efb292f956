/*
 * Drives the whole group of bots: moveAll steps each one, gives a random tile to those whose idle
 * spell has just ended, and applies gravity afterwards, whatever state the bot is in.
 */
#include "games/action/perfect_match/bots.h"

#include "games/action/perfect_match/perfect_match.h"

namespace funfair::perfect_match {

void Bots::moveAll() {
    for (const auto& bot : bots) {
        if (!bot->isWalking()) bot->headFor(PerfectMatchGame::instance->randomTilePosition());
        bot->applyGravity();
    }
}

bool Bots::isAnyStanding() const {
    return std::ranges::any_of(bots, [](const auto& bot) { return bot->status != Bot::Status::Falling; });
}

void Bots::sendToGoals() {
    for (const auto& bot : bots) bot->headFor(PerfectMatchGame::instance->goalPosition());
}

}  // namespace funfair::perfect_match
