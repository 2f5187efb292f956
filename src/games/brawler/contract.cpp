/*
 * Picks the boss of the current stage, copies its details into the panel's widgets whenever the
 * panel is enabled, and hides the panel shortly after it is closed.
 */
#include "games/brawler/contract.h"

#include "games/brawler/data.h"

namespace funfair::brawler {

// An empty list gives 0, which avoids a remainder by zero. With 3 bosses, stage 4 gives (4 - 1) %
// 3 = 0, the first boss again.
int ListBossData::indexOfStage(int stage) const {
    const int count = static_cast<int>(listBossData.size());
    // Stage 1 is the first; one below that counts as the first too.
    return count == 0 ? 0 : ((std::max(stage, 1) - 1) % count);
}

// at() throws on an empty list, so Fill checks for one first.
const BossData& ListBossData::ofStage(int stage) const {
    return listBossData.at(static_cast<std::size_t>(indexOfStage(stage)));
}

void BossContract::onEnable() {
    // The panel can be enabled many times, but the exchange lets the handler be added only once.
    if (btnClose && !std::exchange(isBound_, true)) btnClose->onClick.add(this, &BossContract::close);
    // A hide still pending from an earlier close would switch off the panel just enabled.
    hide_.stop();
    Fill();
}

void BossContract::Fill() {
    if (!listBossData || listBossData->listBossData.empty()) return;
    const int stage = StageController::getCurrentStage();
    const BossData& boss = listBossData->ofStage(stage);
    if (contractNumber) contractNumber->text = "CONTRACT " + std::to_string(stage);
    if (bossName) bossName->text = boss.bossName;
    if (bossRank) bossRank->text = "Rank: <color=red>" + boss.bossRank + "</color>";
    if (bossReward) bossReward->text = "<color=#734E4E>Reward: </color>" + std::to_string(boss.bossReward);
    if (bossAvatar) bossAvatar->sprite = boss.bossAvatar;
}

void BossContract::close() {
    if (animation) animation->play("FXD_BossContract_ShowOut");
    hide_.stop();
    // The object stays active for 0.75 seconds, since an inactive one could not show the closing
    // animation.
    hide_ = after(0.75f, [this] { object().setActive(false); });
}

}  // namespace funfair::brawler
