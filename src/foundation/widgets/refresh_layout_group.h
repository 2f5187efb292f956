#pragma once

#include "engine/ui/layout.h"
#include "prelude/prelude.h"

namespace funfair {

/// Has the layout on its object arrange itself a moment after it is shown.
class RefreshLayoutGroup : public Component {
public:
    bool refreshOnEnable = false;
    float delay = 0;

    Routine refresh(float wait) {
        co_await seconds(wait);
        object().get<ui::Layout>()->arrange();
    }

private:
    void onEnable() override {
        if (refreshOnEnable) run(refresh(delay));
    }
};

}  // namespace funfair
