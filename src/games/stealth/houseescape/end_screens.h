#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/stealth/houseescape/screen.h"
#include "prelude/prelude.h"

namespace funfair::houseescape {

class LoseScreen : public Screen {
public:
    Ref<ui::Image> bloodOverlay;
    Ref<ui::Button> retryButton;
    /// Why it caught the player, as it did: for the look, or for coming within its reach.
    Ref<ui::Label> reasonLine;
    /// Under it, what saves, the same line whatever the catch.
    Ref<ui::Label> adviceLine;
    /// Taken by its look, how long it had seen the player's face in all this chase; beside it the look's eye in its
    /// ring, full, as it was in play.
    Ref<ui::Label> lookTallyLine;
    Ref<Object> lookFullRing;
    /// The words of the tally, from the seconds of the look that took the player.
    static std::string lookTally(float total);

    /// The room it caught the player in, and the card over it with the retry button: they come a beat after the
    /// catch, once the view has turned to the stalker's face and it has been seen, where the red comes at once.
    Ref<ui::Group> scene;
    Ref<ui::Group> card;
    static constexpr float kCardAfter = 0.8f;
    static constexpr float kCardFadeSeconds = 0.15f;

    void initialize(UIManager& manager) override;
    void appear() override;
    void retry();

private:
    Routine bringCard();

    RoutineSlot bringing_;
};

class WinScreen : public Screen {
public:
    Ref<ui::Image> fadeOut;
    Ref<ui::Button> nextButton;
    /// The title, on the night over the card, which follows the card.
    Ref<ui::Label> endTitle;
    /// The light of the way out over the white as it comes up, and its glow, which blooms from the middle.
    Ref<ui::Group> doorLight;
    Ref<Object> doorGlow;
    /// In the light's middle, the key that opened the way, which grows in as the white comes up and, as the card
    /// comes, flies down to its place on it, `cardKey`.
    Ref<ui::Group> lightKey;
    /// The light's key's badge and sparks, which go quickly as the key leaves the light.
    Ref<ui::Group> lightKeyBadge;
    /// Over the white from its first frame, what was won: YOU ESCAPED! over the key and the round under it, which go
    /// as the card that says it again comes up.
    Ref<ui::Group> lightWords;
    Ref<ui::Label> lightRoundLine;
    /// Of the key's flight, the share over which its badge goes.
    static constexpr float kBadgeGoes = 0.25f;
    Ref<Object> cardKey;
    /// What the escape earned, on a card whose ribbon comes up with it: the round done and the one to come.
    Ref<ui::Group> reward;
    Ref<ui::Label> rewardLine;
    /// Why it was won, as it was.
    Ref<ui::Label> whyLine;
    Ref<ui::Label> nextRoundLine;
    /// Under the words, the balloon that the round escaped adds to those by the drum, +1.
    Ref<Object> balloonWon;
    /// In the next button's place while the card comes up, before the button shows: a slim bar that fills up to the
    /// moment it does, under words that count the seconds down, so that the wait reads as one and not as a card with
    /// nothing to press.
    Ref<Object> nextWait;
    Ref<ui::Image> nextWaitFill;
    Ref<ui::Label> nextWaitLine;

    void initialize(UIManager& manager) override;
    void appear() override;
    void goNext();

private:
    Routine fade();

    RoutineSlot fading_;
    /// Where the light's key stands as built, to come back to for the next win.
    std::optional<Vec2> lightKeyAt_;
};

}  // namespace funfair::houseescape
