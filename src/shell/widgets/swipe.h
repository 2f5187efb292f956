#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "prelude/prelude.h"

namespace funfair {

/// On the content of a scroll view: snaps it to the nearest child, and shows that one bigger than the others. With
/// fewer than two children it does nothing.
class Swipe : public Component {
public:
    Ref<ui::ScrollView> scrollbar;

    /// Glides to the child that has the same place among its siblings as this button.
    void whichButtonClicked(const ui::Button& button);

private:
    void onFrame() override;

    float positionOf(int child) const;
    /// None while the view is beyond its ends or exactly between two.
    std::optional<int> nearestChild() const;
    void approach(int child, float share);

    float scrollPosition_ = 0;
    /// Whether it is gliding to `targetChild_`, and for how many seconds it has.
    bool isGliding_ = false;
    float glideTime_ = 0;
    int targetChild_ = 0;
};

}  // namespace funfair
