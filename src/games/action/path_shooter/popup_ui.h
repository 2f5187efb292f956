#pragma once

#include "prelude/prelude.h"

namespace funfair::VanTorTab {

class VantorTabUIManager;

/// A popup of the game's own.
class PopupUI : public Component {
public:
    Ref<VantorTabUIManager> uiManager;
    Callback<> onClose;

    virtual void Initialize(VantorTabUIManager& manager) { uiManager = manager; }
    virtual void Show(Callback<> close);
    /// Runs the close action once.
    virtual void Hide();
};

}  // namespace funfair::VanTorTab
