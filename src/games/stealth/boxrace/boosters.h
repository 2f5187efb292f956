#pragma once

#include <vector>

#include "ads/ad_state.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair::D {

class D_GameManager;
class D_ItemUI;

/// The boosters, by their ids in the offers.
enum class SkillState { skill1 = 0, skill2 = 1, skill3 = 2, skill4 = 3 };
inline constexpr int kSpeed = 0, kDoubleCarry = 1, kMoreTime = 2, kMoreBots = 3;

/// The rewarded placement that pays for a booster.
std::string_view placementOf(int booster);
/// Gives the player a booster.
void applyBooster(D_GameManager& game, int booster);

/// Before the countdown: boosters for an advertisement each, or at level 1 the speed for free, and the way to play.
class D_SupportItem : public Component {
public:
    Ref<ui::Button> speedBtn, doubleBtn, addSeconsBtn, backBtn, receiveBnt;
    Ref<D_GameManager> gameManager;
    Ref<D_ItemUI> itemUI;
    /// The hint, shown once play begins.
    Ref<Object> hint;

    void initialize(D_GameManager& game, D_ItemUI& ui);
    void upSpeed() { buy(kSpeed, speedBtn); }
    void doubleItem() { buy(kDoubleCarry, doubleBtn); }
    void addSecons() { buy(kMoreTime, addSeconsBtn); }
    /// Closes the panel and lets the countdown run.
    void backGame();
    /// The free speed of the first level.
    void receive();

private:
    void buy(int booster, Ref<ui::Button> button);
};

/// The offer that comes up in play now and then, with one booster drawn at random.
class D_ShowAdsInGame : public Component {
public:
    SkillState skillState = SkillState::skill1;
    /// One visual for each booster, by its id.
    std::vector<Ref<Object>> skillObj;
    Ref<ui::Button> getItButton, backBnt;
    Ref<D_GameManager> gameManager;

    void initialize(D_GameManager& game);
    /// Opens the offer with a booster drawn from those still offered.
    void selectItem();
    void getIt();
    void back();

private:
    void close();
};

/// When the time first runs out: 30 more seconds for an advertisement, before its own five seconds run out.
class D_SecondChance : public Component {
public:
    /// Of the whole panel's time.
    static constexpr float kDrainPerSecond = 0.2f;

    Ref<ui::Image> fillTime;
    Ref<ui::Button> getTimeBnt, noThanksBnt;
    float timeFill = 1;
    /// The panel's countdown stands while an advertisement is asked for or shown.
    bool isStop = false;
    Ref<D_GameManager> gameManager;

    void initialize(D_GameManager& game);
    void open();
    void addTime();
    void noThanks();

private:
    void onFrame() override;
    void onAdvertisement(AdState state);
};

/// A marker that follows the box that it marks.
class D_ItemTutorial : public Component {
public:
    /// Above the box.
    Vec3 offset{0, 3, 0};
    float Speed = 8;
    Ref<Object> taget;

    void initialize(Object& target);

private:
    void onLateFrame() override;
};

}  // namespace funfair::D
