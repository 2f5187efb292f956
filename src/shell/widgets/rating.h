#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "foundation/settings/player_prefs_util.h"
#include "prelude/prelude.h"

namespace funfair {

/// A five-star popup that leads to the store's review flow.
class Rating : public Component {
public:
    static constexpr StoredInt isRated{"game_rated", 0};

    /// The first child of each is its lit star.
    std::vector<Ref<ui::Button>> starBtns;
    Ref<ui::Button> closeBtn, rateBtn;
    int score = 0;

    /// Does nothing once the player has rated the game.
    void Show();
    void Rate(int star);
    void RateNow();

private:
    void onCreate() override;
};

}  // namespace funfair
