#pragma once

#include "engine/ui/canvas.h"
#include "games/action/path_shooter/hud_screen.h"
#include "games/action/path_shooter/popup.h"
#include "shell/util/sole_instance.h"

namespace funfair::path_shooter {

class PathShooterGame;

/// Finds the game's screens and popups by their class.
class Hud : public Component {
public:
    static inline SoleInstance<Hud> instance;

    Ref<ui::Canvas> canvas;
    /// Where an audio advertisement shows its icon.
    Ref<ui::Box> audioAdPlace;
    std::vector<Ref<HudScreen>> screens;
    std::vector<Ref<Popup>> popups;
    Ref<PathShooterGame> game;

    void initialize(PathShooterGame& manager);
    void resetLevel();

    /// Shows the screens that are a T and hides the others. The last T, or none.
    template <class T>
    Ref<T> showScreen() {
        Ref<T> found;
        for (const auto& screen : screens) {
            T* as = dynamic_cast<T*>(screen.get());
            as ? screen->activate() : screen->deactivate();
            if (as) found = *as;
        }
        return found;
    }
    template <class T>
    Ref<T> findScreen() const {
        for (const auto& screen : screens) {
            if (T* as = dynamic_cast<T*>(screen.get())) return *as;
        }
        return {};
    }
    template <class T>
    Ref<T> showPopup(Callback<> close) {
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
    Ref<T> findPopup() const {
        Ref<T> found;
        for (const auto& popup : popups) {
            if (T* as = dynamic_cast<T*>(popup.get())) found = *as;
        }
        return found;
    }

private:
    void onCreate() override { instance.set(*this); }
};

}  // namespace funfair::path_shooter
