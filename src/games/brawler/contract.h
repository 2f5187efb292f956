#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

// The boss contracts: one boss for each stage, shown to the player before play.
namespace funfair::brawler {

struct BossData {
    std::string bossName;
    std::string bossRank;
    Sprite bossAvatar;
    int bossReward = 200;
};

/// The bosses in the order of the stages; they repeat after the last.
struct ListBossData {
    std::vector<BossData> listBossData;

    /// The contract of stage `stage`, from 1.
    const BossData& ofStage(int stage) const;
    /// Its place in the list.
    int indexOfStage(int stage) const;
};

/// The contract of the current stage, with a close button.
class BossContract : public Component {
public:
    std::shared_ptr<const ListBossData> listBossData;
    Ref<ui::Label> contractNumber, bossName, bossRank, bossReward;
    Ref<ui::Image> bossAvatar;
    Ref<ui::Button> btnClose;
    /// Plays "FXD_BossContract_ShowOut".
    Ref<Animator> animation;

    void close();

private:
    void onEnable() override;
    void Fill();
    bool isBound_ = false;
    Task hide_;
};

}  // namespace funfair::brawler
