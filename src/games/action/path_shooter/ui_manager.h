#pragma once

#include "engine/ui/canvas.h"
#include "games/action/path_shooter/popup_ui.h"
#include "games/action/path_shooter/screen_ui.h"
#include "shell/util/sole_instance.h"

namespace funfair::VanTorTab {

class VantorTabGameManager;

/// Finds the game's screens and popups by their class.
class VantorTabUIManager : public Component {
public:
    static inline SoleInstance<VantorTabUIManager> instance;

    Ref<ui::Canvas> canvas;
    /// Where an audio advertisement shows its icon.
    Ref<ui::Box> posAudio;
    std::vector<Ref<ScreenUI>> screens;
    std::vector<Ref<PopupUI>> popups;
    Ref<VantorTabGameManager> gameManager;

    void initialize(VantorTabGameManager& manager);
    void ResetUILevel();

    /// Shows the screens that are a T and hides the others. The last T, or none.
    template <class T>
    Ref<T> ActiveScreen() {
        Ref<T> found;
        for (const auto& screen : screens) {
            T* as = dynamic_cast<T*>(screen.get());
            as ? screen->activate() : screen->deactivate();
            if (as) found = *as;
        }
        return found;
    }
    template <class T>
    Ref<T> GetScreen() const {
        for (const auto& screen : screens) {
            if (T* as = dynamic_cast<T*>(screen.get())) return *as;
        }
        return {};
    }
    template <class T>
    Ref<T> ShowPopup(Callback<> close) {
        Ref<T> found;
        for (const auto& popup : popups) {
            if (T* as = dynamic_cast<T*>(popup.get())) {
                as->show(close);
                found = *as;
            }
        }
        return found;
    }
    template <class T>
    Ref<T> GetPopup() const {
        Ref<T> found;
        for (const auto& popup : popups) {
            if (T* as = dynamic_cast<T*>(popup.get())) found = *as;
        }
        return found;
    }

private:
    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair::VanTorTab
