#pragma once

#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "games/stealth/prophide/game_manager.h"

namespace funfair::prophide {

class CoinDisplay;
class UIController;

enum class ScreenName { MenuScreen, InGameScreen, WinScreen, LoseScreen };

/// One screen of the game's canvas, known by its name.
class ScreenPanel : public Component {
public:
    ScreenName screenName = ScreenName::MenuScreen;
    Ref<UIController> controller;

    virtual void initialize(UIController& owner) { controller = &owner; }
    virtual void activate() { object().setActive(true); }
    virtual void deactivate() { object().setActive(false); }
};

/// Shows one screen at a time.
class UIController : public Component {
public:
    Ref<ui::Canvas> canvas;
    /// Where an audio advertisement may show.
    Ref<ui::Box> adAudioPlace;
    std::vector<Ref<ScreenPanel>> screens;
    Ref<CoinDisplay> coinDisplay;
    Ref<ui::Button> homeButton;
    Ref<GameManager> gameManager;

    void initialize(GameManager& manager);
    /// Shows the screens of this name and, with `hideAll`, hides the others.
    void showScreen(ScreenName screenName, bool hideAll, bool showTopUI = false);
    void startPlay();
    void reset() { showScreen(ScreenName::MenuScreen, true); }

    /// The first screen of this name, or null.
    template <class T>
    T* findScreen(ScreenName screenName) const {
        for (const auto& screen : screens) {
            if (screen->screenName == screenName) return screen->object().get<T>().get();
        }
        return nullptr;
    }

private:
    void onFirstFrame() override;
};

}  // namespace funfair::prophide
