#pragma once

#include <memory>
#include <vector>

#include "analytics/promotion/promo_game.h"

namespace funfair {

/// A grid of promoted games. It moves on to the next ones each time it is shown.
class ListOtherGame : public Component {
public:
    /// The parent of the tiles, hidden while there are no games. It must not be this component's own object.
    Ref<Object> objectList;
    /// Builds a tile, with a PromoGame on its root.
    Template objectPref;
    std::shared_ptr<Texture> spGameDef;
    int numberOfItem = 3;

    void showListOther();

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onEnable() override;

    bool isStart_ = false;
    std::vector<Ref<PromoGame>> listGames_;
};

}  // namespace funfair
