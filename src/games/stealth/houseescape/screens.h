#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/stealth/houseescape/player.h"
#include "shell/util/sole_instance.h"

namespace funfair::AX {

class RadaDerave;
class UIManager;

enum class ScreenName { INGAME = 0, LOSE = 1, WIN = 2 };

/// The box that types hint lines, letter by letter.
class Guilder : public Component {
public:
    static constexpr float kLetterSeconds = 0.05f;
    static constexpr float kLinePause = 3;

    Ref<ui::Label> dialog;
    std::vector<std::string> dialogue;
    int indexDialogue = 0;

    void ShowDialog(std::vector<std::string> lines);
    void deactivate();

private:
    Routine reveal();

    RoutineSlot revealing;
};

class ScreenUI : public Component {
public:
    ScreenName screenName = ScreenName::INGAME;

    virtual void initialize(UIManager& manager) = 0;
    virtual void ActiveScreen() { object().setActive(true); }
    virtual void deactivate() { object().setActive(false); }
};

class InGameUi : public ScreenUI {
public:
    static constexpr float kTutorialSeconds = 10;
    /// The stalker is foretold this long before it shows up, by a heartbeat and a red edge.
    static constexpr float kWarnSeconds = 6;
    static constexpr float kBeatSeconds = 0.8f;
    /// Nearer than this, a key that the eye misses is pointed out.
    static constexpr float kKeyNear = 1.8f;

    Ref<TouchPad> touchPad;
    Ref<Joystick> joystick;
    Ref<TouchButton> interactButton;
    Ref<TouchButton> hideButton;
    Ref<GrapItemButton> pickUpButton;
    /// Shows while the key is in hand.
    Ref<ui::Image> key;
    Ref<ui::Image> vignette;
    Ref<Guilder> guilder;
    Ref<Object> hud;
    Ref<Object> tutorial;
    /// A red edge round the view, strong while the stalker is near or about to come.
    Ref<ui::Group> danger;
    /// One line on what threatens, or what is within reach, and its strip.
    Ref<ui::Label> warning;
    Ref<Object> warningStrip;
    /// The slats of the wardrobe's doors, over the view while hiding.
    Ref<Object> peek;
    AudioClipPtr heartbeat;

    void initialize(UIManager& manager) override;
    void ActiveScreen() override;
    void SetActiveHUD(bool status);

private:
    void onFrame() override;
    /// What the line should say now, if anything, and how strong the red edge is.
    std::pair<std::string_view, float> threat() const;
    void beat(bool isComing);

    float beatTimer = 0;
};

class LoseUI : public ScreenUI {
public:
    Ref<ui::Image> bloodScreen;
    Ref<ui::Button> retryBtn;

    void initialize(UIManager& manager) override;
    void ActiveScreen() override;
    void Retry();
};

class WinUI : public ScreenUI {
public:
    Ref<ui::Image> fadeOut;
    Ref<ui::Button> nextButton;
    Ref<ui::Label> theEnd;
    /// What the escape earned, which comes up with the words: the round done and the one to come.
    Ref<ui::Group> reward;
    Ref<ui::Label> rewardLine;

    void initialize(UIManager& manager) override;
    void ActiveScreen() override;
    void Next();

private:
    Routine fade();

    RoutineSlot fading;
};

/// Shows one of the game's three screens at a time.
class UIManager : public Component {
public:
    static inline SoleInstance<UIManager> instance;

    std::vector<Ref<ScreenUI>> screens;
    Ref<RadaDerave> manager;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;

    void initialize(RadaDerave& owner);

    template <class T = ScreenUI>
    Ref<T> GetScreen(ScreenName name) const {
        for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
            if ((*screen)->screenName == name) return (*screen)->object().template get<T>();
        }
        return {};
    }

    template <class T = ScreenUI>
    Ref<T> ShowScreen(ScreenName name) {
        for (const Ref<ScreenUI>& screen : screens) screen->deactivate();
        Ref<T> shown = GetScreen<T>(name);
        if (shown) shown->ActiveScreen();
        return shown;
    }

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
};

}  // namespace funfair::AX
