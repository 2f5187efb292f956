/*
 * Keeps the list of screens and switches between them by name, reachable from anywhere through
 * instance once created. The owner calls initialize to hand itself over.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "games/stealth/houseescape/screen.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::houseescape {

class GameManager;

/// Shows one of the game's three screens at a time.
class UIManager : public Component {
public:
    static inline SoleInstance<UIManager> instance;

    std::vector<Ref<Screen>> screens;
    Ref<GameManager> manager;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> adAudioPlace;

    void initialize(GameManager& owner);

    template <class T = Screen>
    Ref<T> findScreen(ScreenName name) const {
        // Searched from the back, so of two screens with the same name the one later in the list
        // is found.
        for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
            if ((*screen)->screenName == name) return (*screen)->object().template get<T>();
        }
        return {};
    }

    template <class T = Screen>
    Ref<T> showScreen(ScreenName name) {
        // All go off before the search, so a name that is not found leaves no screen showing and
        // returns an empty Ref.
        for (const Ref<Screen>& screen : screens) screen->deactivate();
        Ref<T> shown = findScreen<T>(name);
        if (shown) shown->appear();
        return shown;
    }

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
};

}  // namespace funfair::houseescape
