#pragma once

#include "games/stealth/prophide/skin_choice.h"
#include "games/stealth/prophide/ui_controller.h"

namespace funfair::prophide {

class SpinItem;

/// The start menu: the play button and the skin offers, then the item spin and the touch that starts the hide.
class MenuScreen : public ScreenPanel {
public:
    static constexpr int kSkins = 7;

    Ref<ui::Button> menuPlayButton, closeTutorialButton;
    /// Touched to start the hide.
    Ref<ui::Button> eventTrigger;
    Ref<SpinItem> spinItem;
    /// Shown while the allies come in.
    Ref<Object> finder;
    /// With it, higher up: what to read in the wait.
    Ref<Object> waitTip;
    /// Both stand in the bottom band over the floor before the player's toy, and come in once the camera has risen
    /// from the menu's low view, where that toy fills the bottom of the screen.
    static constexpr float kWordsInAfter = 1, kWordsInSeconds = 0.3f;
    /// The first tutorial level's panel.
    Ref<Object> newGameLesson;
    std::vector<Ref<SkinChoice>> skinChoices;
    std::vector<int> skinId;
    /// Skin n's picture is entry n - 1.
    std::vector<Sprite> skinSprites;
    Ref<Object> lessonHand;
    /// The intro line, shown with the menu and hidden at the play tap, so that it does not stay over the room; and the
    /// heading of the skin offers, which goes with them.
    Ref<Object> introText, offersText;
    /// The offers and their heading, under the play button and the player.
    Ref<ui::Box> offers;
    /// Where the play button stands above the offers, and where it comes down to once they are gone, so that no
    /// empty band is left under it.
    Vec2 playOverOffers{0}, playAlone{0};

    void initialize(UIController& owner) override;
    void activate() override;
    void startGame();
    void startSpin();
    void onEventTouched();
    void closeTutorial();
    void hideSkinChoices();
    /// The offers go while a panel stands over the room, the lesson's or the spin's, whose dimmer they showed through
    /// and which takes the touches anyway, and come back with the touch that starts the hide.
    void showOffers(bool isShown);
};

}  // namespace funfair::prophide
