#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::D {

class D_GameManager;
class D_LevelManager;
class D_SecondChance;
class D_ShowAdsInGame;
class D_SupportItem;

/// One line of news, which fades in and goes after a moment.
class D_Notification : public Component {
public:
    static constexpr float kSeconds = 2.5f;

    Ref<ui::Label> nameNotification;
    Ref<Animator> animator;

    void initialize(std::string text, float r, float g, float b, float a);
};

/// The HUD: the countdown and the clock, the counts of players and boxes, the boxes carried, the news, and the timers
/// that open the in-play offer and the time-out panel.
class D_ItemUI : public Component {
public:
    static inline SoleInstance<D_ItemUI> instance;

    static constexpr float kCountdownSeconds = 10;
    /// The countdown's figures turn red from here on.
    static constexpr float kCountdownRed = 4;
    /// The last seconds of the countdown tick.
    static constexpr int kTickedSeconds = 3;
    /// The clock turns red, and the warning shows, from here on.
    static constexpr float kWarningSeconds = 10;

    /// One for each look of a box, by its id.
    std::vector<Sprite> iconCubes;
    Ref<ui::Image> icon, icon2;
    /// The second slot, shown with the double-carry booster.
    Ref<Object> objItem2;
    /// Players alive, over those at the start; boxes delivered, over all.
    Ref<ui::Label> countCharacter, countBox;
    Ref<Object> boxObj, timeObj;
    Ref<ui::Label> minuteTxt, seconsTxt, twoDots;
    Ref<Object> deathObj;
    Ref<ui::Label> tutStart;
    /// Marks the nearest box, for an advertisement.
    Ref<ui::Button> instructionBnt;
    /// The booster groups of the pre-start panel.
    Ref<Object> skill1, skill2, skill3;
    Ref<D_ShowAdsInGame> showAdsInGame;
    Ref<D_SupportItem> supportItem;
    Ref<D_SecondChance> secondChance;
    /// A template carrying a D_Notification, made below `contenMessage`.
    Template notification;
    Ref<Object> contenMessage;

    Ref<D_LevelManager> levelManager;
    Ref<D_GameManager> gameManager;
    int countAmongStart = 0;
    int countBoxStart = 0;
    std::string nameColor = "yellow";
    float timeStartGame = 0;
    /// Seconds left.
    float timeState = 0;
    int secons = 0, minute = 0;
    /// Seconds since the last booster offer.
    float timeShowAds = 0;
    /// The boosters that the in-play offer may still give; 3, two more bots, stays last.
    std::vector<int> idSupports;
    /// The time-out offer has been used.
    bool isSeconChance = false;

    void initialize(D_GameManager& game, D_LevelManager& level);
    void startGame(int countAmong);
    void selectCube(int id);
    void clearCube();
    void addBox();
    void botDeath();
    void addBot(int countBot);
    void showNotification(std::string text, float r, float g, float b, float a);
    void showItemTutorial();
    /// Closes the booster panels, the time-out panel, the box marker's button and the hint, once the level is over.
    void closePanels();

private:
    void onCreate() override { instance.set(*this); }
    void onFrame() override;
    void countDown();
    void runClock();
    void setClock();
    /// Whether the in-play offer may open now.
    bool isOfferDue() const;
    void showPlayers(std::string_view colour);
};

}  // namespace funfair::D
