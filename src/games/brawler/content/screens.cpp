/*
 * Builds the play screen in code and hands its widgets to the components that run it. addScreens
 * makes the canvas with its UIController, then an overlay whose InGameUi holds references to the
 * parts that change during play. The helpers either fill fields of that InGameUi or return the
 * component they made, so that later steps can use it: the shop and contract are given the upgrade
 * panel as a parent, and the player is given the stick. Parts that are not wanted at the start are
 * built along with the rest and left inactive.
 */
#include "engine/ui/ui.h"
#include "games/brawler/content/parts.h"
#include "games/brawler/joystick.h"
#include "games/brawler/upgrades.h"
#include "kit/effects/celebration.h"
#include "kit/widgets/widgets.h"
#include "shell/content/audio_ad_place.h"

namespace funfair::brawler {
namespace {

/// What one card of the upgrade panel shows.
struct Offer {
    std::string_view name;
    std::string_view icon;
    std::string_view title;
    /// Bought for an advertisement when money is short.
    bool hasAd;
};

// addUpgradePanel picks these by position: 0 is damage, 1 is money and 2 is speed. Reordering them
// without changing the indices there would wire a card to another upgrade's fields.
constexpr Offer kOffers[] = {{"upgrade_damage", "💥", "POWER", true},
                             {"upgrade_money", "🪙", "COINS", false},
                             {"upgrade_speed", "👟", "SPEED", true}};
// Three cards with two gaps of 24 take 3 * 290 + 2 * 24 = 918, which fits the row's width of 960.
// A wider card or a fourth one needs a wider row.
const Vec2 kCardSize(290, 330);

// The parts of one built card that the menu may need. It holds references only, so it is just a
// way to carry them from addCard to the fields of UpgradeMenu.
struct Card {
    ui::Button& button;
    ui::Label& level;
    ui::Label& price;
    Object& coin;
    Object& lock;
    ParticleSystem& stars;
    ui::Label& note;
};

// Lays out one card and returns its changeable parts; the level, note and price start blank, for
// the menu to fill in.
Card addCard(ui::Parent row, const Offer& offer) {
    ui::Button& button = kit::blankButton(row, std::string(offer.name), ui::sized(kCardSize));
    Object& face = kit::face(button);
    auto& well = kit::well(face, ui::fill(), palette::sand);
    kit::inkText(well, std::string(offer.title), ui::top({0, -36}, {260, 50}), 40);
    kit::icon(well, offer.icon, ui::top({0, -120}, {100, 100}));
    ui::Label& level = kit::inkText(well, "", ui::top({0, -200}, {260, 44}), 36);
    // Lies in exactly the same place as the level, so only one of the two should carry text at a
    // time.
    ui::Label& note = kit::inkText(well, "", ui::top({0, -200}, {260, 44}), 36);
    // A price within reach is a green plate to press, with the coin beside the sum.
    ui::Label& price = kit::plate(well, "", ui::bottom({0, 50}, {240, 84}), palette::leaf);
    // kit::plate returns the label, and the plate itself is the label's parent. Naming, hiding or
    // adding to the plate therefore goes through parent().
    price.object().parent()->name = "Price";
    Object& coin = kit::icon(*price.object().parent(), "🪙", ui::left({42, 3}, Vec2(62))).object();
    price.box().setPlace(ui::inset(86, 4, 20, 10));
    // Shown when the price is beyond the money: the card then asks for an advertisement, or waits.
    auto& lock = kit::plate(well, offer.hasAd ? "🎬 FREE" : "🔒", ui::bottom({0, 50}, {240, 84}),
                            offer.hasAd ? palette::sun : palette::ink.lighter(0.3f));
    // Belongs to the face and not to the well, and is made after it.
    ParticleSystem& stars = kit::screenStars(face);
    // The refresh shows it when it is needed.
    lock.object().parent()->setActive(false);
    return {button, level, price, coin, *lock.object().parent(), stars, note};
}

// Adds the menu component first, then builds the three cards and copies their parts into its
// fields. A new changeable part needs a member in Card, a value in addCard's return and an
// assignment here.
UpgradeMenu& addUpgradePanel(ui::Parent parent) {
    auto& panel = ui::box(parent, "Upgrades", ui::top({0, -640}, {980, 520}));
    auto& menu = panel.object().add<UpgradeMenu>();
    // On a plate of its own, since the map's props stand behind it.
    auto& title = ui::panel(panel, ui::top({0, -12}, {440, 100}), palette::ink.withAlpha(0.6f), {.radius = ui::kRound});
    kit::text(title, "UPGRADES", ui::fill(), 52);
    auto& row = ui::row(panel, ui::top({0, -230}, {960, kCardSize.y}), {.spacing = 24});
    const Card damage = addCard(row, kOffers[0]);
    const Card money = addCard(row, kOffers[1]);
    const Card speed = addCard(row, kOffers[2]);
    menu.btnDamage = damage.button;
    menu.btnMoney = money.button;
    menu.btnSpeed = speed.button;
    menu.textLevelDamage = damage.level;
    menu.textMoneyDamage = damage.price;
    menu.textLevelMoney = money.level;
    menu.textMoneyMoney = money.price;
    menu.textLevelSpeed = speed.level;
    menu.textMoneySpeed = speed.price;
    // The speed card is the one whose note is handed to the menu.
    menu.textMaxSpeedUpgrade = speed.note;
    // Damage and speed, the two offers with an advertisement, also hand over their coins; the
    // money card's coin is not passed on.
    menu.iconDamage = damage.coin;
    menu.iconSpeed = speed.coin;
    menu.lockUpgradeDamage = damage.lock;
    menu.lockUpgradeMoney = money.lock;
    menu.lockUpgradeSpeed = speed.lock;
    menu.damageStars = damage.stars;
    menu.moneyStars = money.stars;
    menu.speedStars = speed.stars;
    return menu;
}

/// The number of enemies left, with a tick in its place once there are none.
void addMissionCount(InGameUi& hud, ui::Parent parent) {
    // The panel itself goes to the HUD as iconEnemyMission, so switching that object off hides the
    // count, its icon and the tick together.
    auto& mission =
        ui::panel(parent, ui::topRight({-150, -200}, {240, 90}), palette::ink.withAlpha(0.55f), {.radius = ui::kRound});
    hud.iconEnemyMission = mission.object();
    auto& count = ui::box(mission, "Count");
    kit::icon(count, "🎯", ui::left({18, 0}, {64, 64}));
    hud.enemiesLeftText = kit::text(count, "0", ui::right({-30, 0}, {130, 70}), 54);
    kit::popOnChange(*hud.enemiesLeftText);
    // The HUD gets no reference to this tick, so it can be reached only as a child of the "Count"
    // box. Take care when adding or reordering children there.
    kit::icon(count, "✅", ui::right({-60, 0}, {64, 64})).object().setActive(false);
}

/// The ring that counts down a timed gun.
void addGunRing(InGameUi& hud, ui::Parent parent) {
    auto& ring =
        ui::panel(parent, ui::right({-130, 240}, {180, 180}), palette::grass, {.radius = ui::kRound, .shading = 0.25f});
    // The ring is a full disc with a smaller one laid over it: 180 less 22 on each side leaves 136
    // in the middle, so the fill shows as a rim 22 wide.
    ring.fill = ui::Fill::Clockwise;
    hud.gunTimeRing = ring;
    auto& inner = ui::panel(ring, ui::fill(22), palette::ink.lighter(0.2f), {.radius = ui::kRound});
    kit::icon(inner, "🔫", ui::top({0, -10}, {70, 70}));
    // A child of the ring and not of the inner disc, but inactive along with it as long as the
    // ring is off.
    hud.timeExistItemsGun = kit::text(ring, "15", ui::bottom({0, 30}, {140, 70}), 56);
    ring.object().setActive(false);
}

// Puts the Joystick component on the touch area and gives it the ring and knob to move; the HUD
// gets the same two as objects. The stick is returned because the player is built with it.
Joystick& addStick(InGameUi& hud, ui::Parent parent) {
    const kit::StickArt art = kit::stick(parent, "Joystick", ui::fill(), {540, 420}, 240);
    auto& stick = art.area.object().add<Joystick>();
    stick.backGround = art.ring;
    stick.knobHandle = art.knob;
    ui::offerStickToKeys(art.area, art.ring);
    hud.joystickBackground = art.ring.object();
    hud.joystick = art.knob.object();
    // The box is centred on the ring and the icon sits at its right edge, so turning the box
    // carries the icon around the rim.
    auto& pointer = ui::box(art.ring, "Arrow", ui::centre({}, {240, 240}));
    kit::icon(pointer, "▶️", ui::right({36, 0}, {60, 60}));
    pointer.object().add<DirectionArrow>();
    return stick;
}

}  // namespace

// The order matters: the InGameUi must exist before the helpers that fill it, the upgrade panel
// before the shop and contract that add to it, and the stick before the player.
void addScreens(Object& root, GameManager& game) {
    auto& canvas = ui::canvas(root, "Screens");
    auto& frame = canvas.object().add<UIController>();
    frame.canvas = canvas;
    frame.recAdAudio = shell::audioAdPlace(canvas);
    auto& overlay = ui::box(canvas, "Hud");
    frame.moneyText = kit::pill(overlay, "🪙", "0", ui::topRight({-150, -95}, {240, 84}));
    kit::popOnChange(*frame.moneyText);
    auto& hud = overlay.object().add<InGameUi>();
    frame.inGameUi = hud;
    Joystick& stick = addStick(hud, overlay);
    addMissionCount(hud, overlay);
    addGunRing(hud, overlay);
    UpgradeMenu& upgrades = addUpgradePanel(overlay);
    hud.panelUpgradeInfo = upgrades.object();
    addShop(canvas, upgrades.object());
    addContract(canvas, upgrades.object());
    const kit::HintOptions drag{.gesture = kit::Gesture::Roam, .place = ui::bottom({0, -860}), .hidesOnTouch = false};
    // The hint is a child of the upgrade panel, so it disappears whenever that panel is inactive.
    // The HUD keeps the parent of the hint's label, to switch the whole hint and not just its
    // words.
    hud.dragToHoldTutorial = kit::hint(upgrades, "DRAG TO MOVE, YOUR TOY SHOOTS BY ITSELF", drag).object().parent();

    // The level-clear notice lies outside the HUD, which hides itself once the map is cleared.
    ui::Label& cleared = kit::plate(canvas, "ALL CLEAR! TO THE EXIT 🚪", ui::top({0, -330}, {820, 110}), palette::leaf);
    hud.panelLevelClear = cleared.object().parent();
    kit::popIn(*hud.panelLevelClear);
    hud.panelLevelClear->setActive(false);

    // Comes last since the player needs the finished stick. The player hangs from the root and not
    // from the canvas.
    game.playerCharacter = addPlayer(root, stick);
}

}  // namespace funfair::brawler
