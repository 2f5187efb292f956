#pragma once

#include <vector>

#include "engine/core/colour.h"
#include "prelude/prelude.h"

namespace funfair {

/// What a character wears, as the numbers of the shop's items.
struct Costume {
    static constexpr int kNoHat = -1;

    int outfit = 0;
    int hair = 0;
    int hat = kNoHat;

    bool operator==(const Costume&) const = default;
};

/// Gives the character below it a colour by chance, or the costume that the player has chosen.
class SkinChar : public Component {
public:
    std::vector<Colour> colors;
    /// Whether it picks a colour by itself, at its first frame.
    bool setInEnable = true;
    /// Leaves the picking to `initialize`.
    bool isDoors = false;
    /// The colour that was picked.
    int rand = 0;
    /// Content keeps the model dressed in this.
    Costume costume;

    void initialize();

    void equipOutfit(int id) { costume.outfit = id; }
    void equipHair(int id) { costume.hair = id; }
    void equipHat(int id) { costume.hat = id; }

private:
    void onFirstFrame() override;

    void pickColour();
};

}  // namespace funfair
