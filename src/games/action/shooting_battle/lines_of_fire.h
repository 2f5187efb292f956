#pragma once

#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::shooting_battle {

/// Every line along which the arena's cannons fire, shown from the arena's first sight until play begins: a newcomer
/// sees that all of them cross the middle, where they stand, well before the first cannon takes aim.
class LinesOfFire : public Component {
public:
    /// One per slot, each under its arena's background.
    std::vector<Ref<Object>> lines;

private:
    void onLateFrame() override;
};

/// The bots still standing, so that a newcomer sees that outlasting them is a way to win.
class BotsLeft : public Component {
public:
    Ref<ui::Label> count;

private:
    void onLateFrame() override;
};

}  // namespace funfair::shooting_battle
