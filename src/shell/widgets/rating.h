#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "foundation/settings/shared_settings.h"
#include "prelude/prelude.h"

namespace funfair {

/// A five-star popup that leads to the store's review flow.
class Rating : public Component {
public:
    static constexpr StoredInt isRated{"game_rated", 0};

    /// The first child of each is its lit star.
    std::vector<Ref<ui::Button>> starBtns;
    Ref<ui::Button> closeBtn, rateButton;
    int score = 0;

    /// Does nothing once the player has rated the game.
    void show();
    void rate(int star);
    void rateNow();

private:
    void onCreate() override;
};

}  // namespace funfair
