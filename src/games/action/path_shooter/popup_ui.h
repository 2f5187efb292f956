#pragma once

#include "prelude/prelude.h"

namespace funfair::VanTorTab {

class VantorTabUIManager;

/// A popup of the game's own.
class PopupUI : public Component {
public:
    Ref<VantorTabUIManager> uiManager;
    Callback<> onClose;

    virtual void initialize(VantorTabUIManager& manager) { uiManager = manager; }
    virtual void show(Callback<> close);
    /// Runs the close action once.
    virtual void hide();
};

}  // namespace funfair::VanTorTab
