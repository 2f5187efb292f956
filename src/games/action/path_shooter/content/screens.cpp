#include "engine/ui/ui.h"
#include "games/action/path_shooter/aim_readout.h"
#include "games/action/path_shooter/content/parts.h"
#include "games/action/path_shooter/danger_warning.h"
#include "games/action/path_shooter/enemy.h"
#include "games/action/path_shooter/gun.h"
#include "games/action/path_shooter/level_loader.h"
#include "games/action/path_shooter/path_level.h"
#include "games/action/path_shooter/play_screen.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/upgrade_card.h"
#include "games/action/path_shooter/upgrade_popup.h"
#include "games/action/path_shooter/wave.h"
#include "kit/effects/celebration.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"
#include "shell/content/controls.h"

namespace funfair::path_shooter {
namespace {

/// About the middle of a toy, above its feet.
constexpr Vec3 kChest{0, 1, 0};

/// What one upgrade offers, as its card shows it.
struct Offer {
    Upgrade upgrade;
    std::string_view name;
    std::string_view icon;
    std::string_view title;
    std::string_view description;
    int price;
    float firstValue;
    float plus;
};

const Offer kOffers[] = {
    {Upgrade::Damage, "upgrade_damage", "💥", "POWER", "+-% damage", 150, 10, 5},
    {Upgrade::FireRate, "upgrade_rate", "⚡", "FIRE RATE", "-% quicker shots", 150, 10, 5},
    {Upgrade::Reload, "upgrade_reload", "🔄", "RELOAD", "-% quicker reload", 120, 20, 10},
    // The magazine in the blaster is filled before play; a bigger one comes with the first reload.
    {Upgrade::Magazine, "upgrade_ammo", "🎯", "MAGAZINE", "+-% darts from the first reload", 120, 20, 10},
};

const Vec2 kCardSize(380, 540);

UpgradeCard& addOffer(ui::Parent row, const Offer& offer) {
    ui::Button& button = kit::blankButton(row, std::string(offer.name), ui::sized(kCardSize));
    Object& face = kit::face(button);
    auto& card = button.object().add<UpgradeCard>();
    card.upgrade = offer.upgrade;
    card.buyButton = button;
    card.price = offer.price;
    card.description = std::string(offer.description);
    card.firstValue = offer.firstValue;
    card.plus = offer.plus;

    auto& well = kit::well(face, ui::fill(), palette::sand);
    kit::inkText(well, std::string(offer.title), ui::top({0, -48}, {340, 60}), 44);
    kit::icon(well, offer.icon, ui::top({0, -150}, {130, 130}));
    card.levelText = kit::inkText(well, "", ui::top({0, -245}, {340, 50}), 38);
    card.descriptionText = kit::paragraph(well, "", ui::top({0, -325}, {340, 100}), 36);

    // A green plate, as bright as the free one beside it: a dark pill read as a price that could not be paid.
    auto& paid = kit::plate(well, "", ui::bottom({0, 70}, {300, 96}), palette::leaf);
    kit::icon(paid.object().parent(), "🪙", ui::left({52, 0}, {70, 70}));
    card.priceText = paid;
    auto& watched = kit::plate(well, "🎬 FREE", ui::bottom({0, 70}, {320, 96}), palette::sun);
    card.paymentIcons = {paid.object().parent(), watched.object().parent()};
    card.upgradeFx = kit::screenStars(face);
    return card;
}

UpgradePopup& addUpgradePopup(ui::Parent hud) {
    const kit::Popup popup = kit::popup(hud, "Upgrades", {.title = "POWER UP", .size = {900, 760}, .at = {0, 140}});
    auto& upgrades = popup.root.add<UpgradePopup>();
    auto& row = ui::row(popup.panel, ui::centre({0, -10}, {860, 560}), {.spacing = 40});
    for (const Offer& offer : kOffers) upgrades.cards.emplace_back(addOffer(row, offer));
    upgrades.damageCard = upgrades.cards[0];
    upgrades.fireRateCard = upgrades.cards[1];
    upgrades.reloadCard = upgrades.cards[2];
    upgrades.magazineCard = upgrades.cards[3];
    upgrades.playButton = kit::button(popup.panel, "play", "PLAY", ui::bottom({0, -150}, {520, 160}));
    kit::pulse(*upgrades.playButton);
    popup.root.setActive(false);
    return upgrades;
}

/// A ring with a dot, which swells while the blaster fires, with the darts left beside it and the reload under it.
Animator& addCrosshair(PlayScreen& screen) {
    auto& cross = ui::box(screen, "Crosshair", ui::centre({}, {90, 90}));
    auto& readout = cross.object().add<AimReadout>();
    readout.aimedColour = readout.fewColour = palette::coral;
    readout.ring = ui::panel(cross, ui::fill(), colours::clear,
                             {.radius = ui::kRound, .outline = 9, .outlineColour = palette::white});
    ui::panel(cross, ui::centre({}, {18, 18}), palette::coral, {.radius = ui::kRound});
    // Outside the ring's box, which swells, so that the count stays still to be read; under the ring, not beside it,
    // where the toys run in along the skyline and a count would cover the next one to aim at.
    auto& count = kit::text(screen, "", ui::centre({0, -95}, {220, 70}), 56);
    kit::popOnChange(count);
    readout.ammo = screen.ammoText = count;
    auto& reload = kit::plate(screen, "RELOADING…", ui::centre({0, -185}, {320, 76}), palette::sun);
    kit::pulse(reload.object().parent(), 0.08f);
    screen.reloadNote = reload.object().parent();
    auto& animator = cross.object().add<Animator>();
    animator.addState("Idle", Clip("Idle", 1).scale("", {{0, Vec3(1)}, {1, Vec3(1)}}));
    animator
        .addState(
            "Shoot",
            Clip("Shoot", 0.16f, Repeat::Loop).scale("", {{0, Vec3(1.25f)}, {0.5f, Vec3(1.1f)}, {1, Vec3(1.25f)}}))
        .during("Shoot");
    cross.object().setActive(false);
    return animator;
}

PlayScreen& addInGame(ui::Parent hud) {
    auto& screen = ui::box(hud, "InGame").object().add<PlayScreen>();
    screen.touchPad = shell::touchPad(screen);
    screen.moneyText = kit::pill(screen, "🪙", "0", ui::topRight({-150, -100}, {240, 84}));
    screen.level = kit::plate(screen, "", ui::topRight({-150, -200}, {240, 76}), palette::violet);
    screen.levelPlate = screen.level->object().parent();
    screen.hint = kit::hint(screen, "HOLD AND DRAG TO AIM AND FIRE",
                            {.gesture = kit::Gesture::Roam, .place = ui::bottom({0, 430})})
                      .object()
                      .parent();
    // It lies under the upgrade popup's own button, which starts play in its place.
    screen.playButton = kit::button(screen, "go", "PLAY", ui::bottom({0, 570}, {520, 160}));

    auto& warning =
        kit::plate(screen, "⚠️ SHOOT IT BEFORE IT GETS YOU!", ui::top({0, -330}, {860, 110}), palette::coral);
    kit::pulse(warning.object().parent(), 0.05f);
    auto& danger = screen.object().add<DangerWarning>();
    danger.warning = warning.object().parent();
    // Under the warning, while the toy that it is about is out of view.
    const auto turn = [&](std::string words) {
        Object& plate = kit::plate(screen, std::move(words), ui::top({0, -450}, {420, 90}), palette::coral).object();
        plate.parent()->setActive(false);
        return plate.parent();
    };
    danger.turnLeft = turn("⬅️ TURN LEFT");
    danger.turnRight = turn("TURN RIGHT ➡️");

    // Over the warning and the hint, so that nothing covers what the aim is on.
    screen.crosshair = addCrosshair(screen);

    auto& caught = ui::panel(screen, ui::fill(), palette::coral.withAlpha(0.35f));
    kit::text(caught, "CAUGHT!", ui::centre({0, 200}, {900, 160}), 120);
    screen.die = caught.object();
    return screen;
}

}  // namespace

Hud& addScreens(PathShooterGame& game) {
    auto& hud = ui::canvas(game, "Screens");
    auto& manager = hud.object().add<Hud>();
    manager.canvas = hud;
    PlayScreen& screen = addInGame(hud);
    game.player->gun->crosshairAnimator = screen.crosshair;
    manager.screens.emplace_back(screen);
    // The toys of the wave that the view does not show get an arrow at the edge, so that a newcomer knows which way to
    // turn when they come from both sides.
    const kit::EdgeMarkers& markers =
        kit::edgeMarkers(screen, game.player->camera, [game = Ref<PathShooterGame>(game)] {
            std::vector<Vec3> toys;
            const Ref<PathLevel> level = game->levelManager ? game->levelManager->currentLevel : nullptr;
            if (!LevelLife::instance->isPlaying() || !level || level->waveIndex >= std::ssize(level->waves))
                return toys;
            for (const Ref<Enemy>& toy : level->currentWave().enemies) {
                if (toy && toy->isAwake) toys.push_back(toy->object().position() + kChest);
            }
            return toys;
        });
    // The warning of a toy about to catch the player says which way to turn while that toy is out of view.
    screen.object().get<DangerWarning>()->wayTo = [markers = Ref<const kit::EdgeMarkers>(markers)](Vec3 place) {
        const auto mark = markers->markFor(place);
        return mark ? std::optional(mark->second) : std::nullopt;
    };
    manager.popups.emplace_back(addUpgradePopup(hud));
    manager.audioAdPlace = shell::audioAdPlace(hud);
    return manager;
}

}  // namespace funfair::path_shooter
