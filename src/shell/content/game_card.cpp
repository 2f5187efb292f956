/*
 * Builds one card of the game list on a bare object. The kit dresses it with picture and title; an
 * open face (score strip and play button) and a locked face (padlock, medal bar, trial button) are
 * then laid over that one picture, and GameSelectButton is handed the pieces to fill in and
 * switch. The locked face chooses between padlock and invitation by itself, from the bar. When the
 * card reports that it was unlocked, stars, a sound and a punch of the scale follow.
 */
#include "kit/effects/celebration.h"
#include "kit/sound/sound.h"
#include "shell/content/parts.h"
#include "shell/menu/game_select_button.h"

namespace funfair::shell {
namespace {

const ui::Place kCornerButton = ui::bottomRight({-160, 90}, {260, 124});
constexpr float kCardRadius = 40;
constexpr float kCardFrame = 10;

/// Swaps the padlock for an invitation once the player has medals enough.
class UnlockInvitation : public Component {
public:
    Ref<ui::Image> progress;
    Ref<Object> lock, offer;

private:
    // Reads the bar rather than any count of medals: at a fill of 0.95 the padlock stays, at 1 the
    // invitation replaces it. Both are set every frame, so exactly one of the two is switched on.
    void onLateFrame() override {
        const bool canPay = progress->fillAmount >= 1;
        lock->setActive(!canPay);
        offer->setActive(canPay);
    }
};

Object& addMarker(ui::Parent card, std::string word, Colour colour) {
    // kit::plate returns the words, so their parent is taken: tilt and pulse must move plate and
    // words together.
    Object& marker = *kit::plate(card, std::move(word), ui::topRight({-130, -58}, {210, 78}), colour).object().parent();
    marker.setLocalEuler({0, 0, -6});
    kit::pulse(marker, 0.05f);
    return marker;
}

void addScore(GameSelectButton& card, ui::Parent picture) {
    card.textHolder = ui::box(picture, "Open").object();
    // Pivoted on its lower left corner, so the strip grows right and up as its texts lengthen, and
    // its margin stays 28.
    auto& strip = ui::row(card.textHolder, ui::bottomLeft({28, 28}).pivoted({0, 0}),
                          {.spacing = 26, .padding = {26, 10}, .fits = true});
    auto& ground = strip.object().add<ui::Image>();
    ground.colour = palette::ink.withAlpha(0.7f);
    ground.shape.radius = ui::kRound;
    card.levelText = ui::label(strip, "", {}, {.size = kit::kSmallText, .colour = palette::sun});
    card.winText = ui::label(strip, "", {}, {.size = kit::kSmallText});
    card.loseText = ui::label(strip, "", {}, {.size = kit::kSmallText});
    card.playButton = addPlayButton(card.textHolder, "play");
}

void addLock(GameSelectButton& card, ui::Parent picture) {
    auto& shade = ui::panel(picture, ui::fill(kCardFrame), palette::ink.withAlpha(0.55f), {.radius = kCardRadius});
    shade.object().moveToFirstSibling();
    // All that is parented to the shade goes with it. The trial button hangs on the picture
    // instead, so it is shown or hidden separately.
    card.lockParts = {shade.object()};
    auto& invitation = shade.object().add<UnlockInvitation>();
    invitation.lock = kit::icon(shade, "🔒", ui::centre({0, 25}, {130, 130})).object();
    invitation.offer = kit::plate(shade, "🔓 UNLOCK", ui::centre({0, 25}, {380, 110})).object().parent();
    kit::pulse(invitation.offer);

    card.statusText = kit::text(shade, "", ui::bottomLeft({34, 108}, {600, 48}).pivoted({0, 0.5f}), 40);
    card.statusText->style.align = ui::Align::Start;
    const ui::Place barPlace = ui::bottomLeft({310, 46}, {410, 56});
    card.priceFillImage = kit::bar(shade, barPlace, palette::sun);
    invitation.progress = card.priceFillImage;
    card.priceText = kit::text(shade, "", barPlace, kit::kSmallText);
    kit::icon(shade, "🏅", ui::bottomLeft({62, 44}, {68, 68}));

    card.trialButton = kit::button(picture, "trial", "TRY", kCornerButton, kit::Role::Ad);
}

}  // namespace

ui::Button& addPlayButton(ui::Parent card, std::string name) {
    return kit::button(card, std::move(name), "PLAY", kCornerButton);
}

void buildGameCard(Object& root) {
    const kit::Card look = kit::dressAsCard(root, "", {}, palette::white);
    auto& card = root.add<GameSelectButton>();
    card.icon = card.background = look.picture;
    card.nameText = look.title;
    addScore(card, look.picture);
    addLock(card, look.picture);
    card.mostPlayed = addMarker(look.picture, "🔥 HOT", palette::coral);
    card.newGame = addMarker(look.picture, "NEW", palette::violet);

    Object& stars = ui::box(root, "Unlocked").object();
    kit::screenStars(stars);
    stars.setActive(false);
    // The stars are switched off again after two seconds, so that the next unlocking switches them
    // on afresh.
    card.unlocked.add(&card, [&card, &root, &stars] {
        constexpr float kBurstSeconds = 2;
        stars.setActive(true);
        card.after(kBurstSeconds, [&stars] { stars.setActive(false); });
        kit::playSound("unlock");
        tween::punchScale(root, Vec3(0.08f), 0.6f);
    });
}

}  // namespace funfair::shell
