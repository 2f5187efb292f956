#pragma once

#include <vector>

#include "ads/ad_state.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "prelude/prelude.h"

namespace funfair::boxrace {

class GameManager;
class Hud;

/// The boosters, by their ids in the offers.
enum class Booster { Speed = 0, DoubleCarry = 1, MoreTime = 2, MoreBots = 3 };
inline constexpr int kSpeed = 0, kDoubleCarry = 1, kMoreTime = 2, kMoreBots = 3;

/// The rewarded placement that pays for a booster.
std::string_view placementOf(int booster);
/// Gives the player a booster.
void applyBooster(GameManager& game, int booster);

/// Before the countdown: boosters for an advertisement each, or at level 1 the speed for free, and the way to play.
class StartBoosters : public Component {
public:
    Ref<ui::Button> speedButton, doubleButton, moreTimeButton, playButton, freeSpeedButton;
    Ref<GameManager> gameManager;
    Ref<Hud> hud;
    /// The hint, shown once play begins.
    Ref<Object> hint;

    void initialize(GameManager& game, Hud& ui);
    void speedUp() { buy(kSpeed, speedButton); }
    void doubleCarry() { buy(kDoubleCarry, doubleButton); }
    void addSeconds() { buy(kMoreTime, moreTimeButton); }
    /// Closes the panel and lets the countdown run.
    void play();
    /// The free speed of the first level.
    void takeFreeSpeed();

private:
    void buy(int booster, Ref<ui::Button> button);
};

/// The offer that comes up in play now and then, with one booster drawn at random.
class BoosterOffer : public Component {
public:
    Booster booster = Booster::Speed;
    /// One visual for each booster, by its id.
    std::vector<Ref<Object>> visuals;
    Ref<ui::Button> getItButton, noThanksButton;
    Ref<GameManager> gameManager;

    void initialize(GameManager& game);
    /// Opens the offer with a booster drawn from those still offered.
    void choose();
    void getIt();
    void back();

private:
    void close();
};

/// When the time first runs out: 30 more seconds for an advertisement, before its own five seconds run out.
class TimeOutPanel : public Component {
public:
    /// Of the whole panel's time.
    static constexpr float kDrainPerSecond = 0.2f;

    Ref<ui::Image> fill;
    Ref<ui::Button> moreSecondsButton, giveUpButton;
    float filled = 1;
    /// The panel's countdown stands while an advertisement is asked for or shown.
    bool isStopped = false;
    Ref<GameManager> gameManager;

    void initialize(GameManager& game);
    void open();
    void addTime();
    void noThanks();

private:
    void onFrame() override;
    void onAdvertisement(AdState state);
};

/// A marker that follows the box that it marks.
class BoxMarker : public Component {
public:
    /// Above the box.
    Vec3 offset{0, 3, 0};
    float speed = 8;
    Ref<Object> target;

    void initialize(Object& box);

private:
    void onLateFrame() override;
};

}  // namespace funfair::boxrace
