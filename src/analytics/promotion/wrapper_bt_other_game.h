#pragma once

#include <cstdint>
#include <optional>

#include "analytics/promotion/promo_game.h"

namespace funfair {

/// A button for one promoted game. When it is shown again after 90 seconds, it has moved on to the next.
class WrapperBtOtherGame : public Component {
public:
    /// On a child object, which stays hidden while there is no game with its picture in the cache.
    Ref<PromoGame> gameOther;

    void showPromoGame();

private:
    void onFirstFrame() override;
    void onEnable() override;

    void chooseGame();
    void present(const PromoGameObject& game, std::shared_ptr<Texture> picture);
    void presentInPlaceOf(const PromoGameObject& game);

    bool isfirst_ = true;
    /// When the game was chosen, in Unix milliseconds.
    std::int64_t timeShoPromogame_ = 0;
    std::optional<PromoGameObject> gameProCurrent_;
};

}  // namespace funfair
