/*
 * Steps every bot in m_ListBot, hands a random tile to those whose CheckMove returns false, and
 * can send the whole list to goals; a bot counts as present until its status is Falling, even
 * while shoved.
 */
#include "games/action/perfect_match/bots_manager.h"

#include "games/action/perfect_match/perfect_match_manager.h"

namespace funfair::FallGuys {

void BotsManager::UpdateBotsMove() {
    for (const auto& bot : m_ListBot) {
        if (!bot->CheckMove()) bot->SetDirection(PerfectMatchManager::instance->GetRandomStandArea());
        bot->AutoFall();
    }
}

bool BotsManager::CheckHaveBot() const {
    return std::ranges::any_of(m_ListBot,
                               [](const auto& bot) { return bot->botStatus != BotCharacter::BotStatus::Falling; });
}

void BotsManager::BotsMoveToGoal() {
    for (const auto& bot : m_ListBot) bot->SetDirection(PerfectMatchManager::instance->GetGoalsPos());
}

}  // namespace funfair::FallGuys
