#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair {
class AudioManager;
}

namespace funfair::paper_flip {

class BotDuellist;
class Duellist;
class PlayerDuellist;
class PowerBar;

/// The duel's manager: it moves the camera in, gives the player the first turn, and reports the knock-out once.
class FlipPaper : public Component {
public:
    static inline SoleInstance<FlipPaper> instance;

    Ref<AudioManager> audio;
    Ref<PlayerDuellist> player;
    Ref<BotDuellist> bot;
    /// The papers fly by physics, or along tweened paths with a drawn flip.
    bool throwsByPhysics = true;

    void beginDuel();
    /// Once, for whichever knock-out comes first: the shell's level life decides the level.
    void onGameWin();
    void onGameLose();

private:
    static constexpr float kMusicVolume = 0.5f;

    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    Routine win();
    Routine lose();
};

/// Three views: the opening one, the one over the paper for a throw, and the one beside the duellists for a slap.
class DuelCamera : public Component {
public:
    static inline SoleInstance<DuelCamera> instance;

    Ref<Object> openingView, throwView, slapView;
    /// The names over the duellists' heads: read from above, they would run together from the side.
    std::vector<Ref<Object>> nameTags;
    /// Seconds that a move takes, and that it waits before it starts.
    float speed = 0.8f;
    float delay = 0.2f;

    void resetView();
    void moveToThrow(Callback<> done);
    void moveToSlap(Callback<> done);

private:
    void onCreate() override { instance.set(*this); }
    void onEnable() override { resetView(); }
    void moveTo(const Object& pose, Callback<> done);
    void showNameTags(bool shown);
};

/// The hit-point bar of whoever is being slapped, and the power bar; over them, whose turn it is, both duellists'
/// health at all times, and what each throw came to.
class DuelScreens : public Component {
public:
    static inline SoleInstance<DuelScreens> instance;

    Ref<PowerBar> powerBar;
    Ref<Object> healthBar;
    Ref<ui::Image> healthFill;
    /// Names whose health the slap's bar shows.
    Ref<ui::Label> healthName;
    /// Tells how to throw until the first throw.
    Ref<Object> hint;
    /// Whose turn it is, on a plate of that one's colour.
    Ref<ui::Label> turn;
    Colour playerColour, botColour;
    Ref<ui::Image> playerHealth, botHealth;
    /// A line that tells for a moment what a throw came to; it shows only while it has text.
    Ref<ui::Label> news;

    void updateHealthBar(float amount, bool active);
    /// The slap's bar is about to show the health of `slapped`.
    void nameHealthBar(const Duellist& slapped);
    /// `taker` takes its paper and throws next.
    void showTurn(const Duellist& taker);
    /// What the throw of `thrower` came to: a flip, a throw on the paper that did not lie flat, or a miss.
    void showThrow(const Duellist& thrower, bool flipped, bool deadOn);

private:
    void onCreate() override { instance.set(*this); }
    static constexpr float kNewsSeconds = 2;

    void showHealth();
    void tell(std::string line);

    int told_ = 0;
    Ref<const Duellist> lastTaker_;
};

}  // namespace funfair::paper_flip
