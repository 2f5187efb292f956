#pragma once

#include "engine/physics/collider.h"
#include "games/brawler/weapons.h"

namespace funfair::brawler {

/// A gun on a stand that arms the player for a while, for free or for a rewarded advertisement.
class ItemTakeGuns : public Component {
public:
    /// The shop index of the gun, 0 to 12.
    int index = 9;
    Ref<Object> postionSpawn;
    bool isTakeByAds = true;
    Ref<Object> iconAds;
    /// Shown even when the show flag is not set.
    bool isShow = false;
    /// The gun on the stand, which runs the countdown.
    GunMode loadResource = GunMode::PoisonPlayer;

private:
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    void reward();
    Ref<GunItems> standGun_;
    bool isTaken_ = false;
};

}  // namespace funfair::brawler
