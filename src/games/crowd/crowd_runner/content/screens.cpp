/*
 * Builds the canvas and its screens, then hands the pieces to the components that run them.
 * addScreens is the entry: it makes the UiManager, gives it to the game and calls the helpers,
 * which create boxes, attach components and fill their references to buttons, labels and pictures.
 * Order matters in two ways. A sibling made later stands over an earlier one, and some links need
 * both ends built first: the menu gets its shop and test panel late, and the flights need the
 * counters' labels to find their targets.
 */
#include "games/crowd/crowd_runner/battle/battle_panel.h"
#include "games/crowd/crowd_runner/chests.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/end_game.h"
#include "games/crowd/crowd_runner/fly_effects.h"
#include "games/crowd/crowd_runner/main_menu.h"
#include "games/crowd/crowd_runner/shop.h"
#include "games/crowd/crowd_runner/ui_manager.h"
#include "kit/widgets/widgets.h"

namespace funfair::crowd_runner {
namespace {

/// Above the banner strip and below the counters, where a press starts the run.
const ui::Place kStartArea = ui::inset(0, 420, 0, kit::kBannerHeight);

MainMenu& addMenu(ui::Parent canvas) {
    Object& screen = ui::box(canvas, "Menu").object();
    auto& menu = screen.add<MainMenu>();
    // Made before the other widgets, so that they stand over it. The shop button, 610 down, and
    // the remove-ads button, 640 down, lie inside this area, which begins 420 down, and would be
    // covered by it if it came later.
    menu.startButton = ui::touchArea(screen, "start", kStartArea);
    menu.title = kit::text(screen, "SHOOT THE CHASERS!", ui::top({0, -470}, {980, 90}), 64);
    menu.titles = {"SHOOT THE CHASERS!", "GROW YOUR ARMY!"};
    menu.tutorialDrag =
        kit::hint(screen, "HOLD AND DRAG TO STEER", {.gesture = kit::Gesture::Sideways, .place = ui::bottom({0, 330})})
            .object()
            .parent();
    menu.settingButton =
        kit::iconButton(screen, "settings", "⚙️", ui::topRight({-90, -340}, {124, 124}), kit::Role::Neutral);
    menu.minigameButton.push_back(
        kit::button(screen, "tower", "🏰 TOWER", ui::topLeft({170, -340}, {280, 124}), kit::Role::Neutral));

    const kit::Popup popup = kit::popup(screen, "SettingsPanel", {.title = "SETTINGS", .size = {760, 700}});
    auto& settings = popup.panel.object().add<SettingController>();
    // Builds one line of the panel, y up from its centre. The state parameter refers to a field of
    // settings and receives the button's own label, so that the starting ON can be rewritten
    // without a search.
    const auto row = [&](std::string name, std::string caption, float y, Ref<ui::Label>& state) -> ui::Button& {
        kit::inkText(popup.panel, std::move(caption), ui::centre({-140, y}, {360, 80}));
        auto& button =
            kit::button(popup.panel, std::move(name), "ON", ui::centre({190, y}, {240, 120}), kit::Role::Neutral);
        state = button.object().getInChildren<ui::Label>();
        return button;
    };
    settings.audioButton = row("music", "🎵 Music", 150, settings.audioState);
    settings.vibrationButton = row("vibration", "📳 Shake", 0, settings.vibrationState);
    settings.rattingButton =
        kit::button(popup.panel, "rate", "⭐ RATE US", ui::centre({0, -160}, {440, 130}), kit::Role::Neutral);
    settings.closeButton = kit::button(popup.panel, "close", "CLOSE", ui::bottom({0, -70}, {380, 130}));
    menu.restoreButton = kit::textButton(popup.panel, "restore", "Restore purchases", ui::bottom({0, 110}, {520, 120}));
    // The root is kept here, while SettingController sits on the panel inside it, so switching
    // settingPanel switches the whole popup.
    menu.settingPanel = popup.root;
    menu.shopOpenButton =
        kit::iconButton(screen, "shop", "🛒", ui::topRight({-90, -610}, {124, 124}), kit::Role::Treat);
    menu.removeAdsButton =
        kit::iconButton(screen, "remove_ads", "🚫", ui::topLeft({90, -640}, {124, 124}), kit::Role::Neutral);
    return menu;
}

EndGame& addEndGame(ui::Parent canvas) {
    Object& screen = ui::box(canvas, "EndGame").object();
    auto& end = screen.add<EndGame>();
    end.canvasGroup = screen.add<ui::Group>();
    kit::dimmer(screen);
    end.endPanel = ui::box(screen, "Result", ui::top({0, -330}, {860, 140})).object();
    end.endGameText = kit::ribbon(*end.endPanel, "Level Success", ui::fill(), palette::sky);

    ui::Box& gauge = ui::box(screen, "Gauge", ui::top({0, -640}, {340, 340}));
    auto& fx = gauge.object().add<FxGetNewCharacter>();
    fx.fx = kit::sunburst(gauge, ui::centre({}, {480, 480})).object();
    end.newCharacter = ui::picture(gauge, Sprite(), ui::fill());
    end.shadowCharacter = ui::picture(gauge, Sprite(), ui::fill());
    end.shadowCharacter->colour = Colour(0.17f, 0.14f, 0.31f, 0.92f);
    // The shadow lies over the picture at the same size and its fill is anchored at the top, so a
    // shrinking fill uncovers the character from the feet up.
    end.shadowCharacter->fill = ui::Fill::FromTop;
    end.percent = kit::text(screen, "0%", ui::top({300, -700}, {240, 90}), 72);
    fx.percentText = end.percent->object();
    end.fxGetNewCharacter = fx;
    kit::text(screen, "A NEW TOY AT 100%", ui::top({0, -450}, {800, 60}), 44);

    // It hands the level to the shell, whose panel pays the prize: the caption says that a prize comes next, so that
    // a second panel after this one is no surprise.
    end.skipButton = kit::button(screen, "next", "🪙 PRIZE", ui::top({0, -948}, {360, 140}));
    end.getItButton = kit::button(screen, "get_it", "GET IT", ui::top({190, -948}, {360, 140}), kit::Role::Ad);
    end.continueButton = kit::button(screen, "continue", "CONTINUE", ui::top({0, -1120}, {420, 140}));
    return end;
}

GiftUi& addKeyBanner(ui::Parent canvas) {
    ui::Box& holder = ui::box(canvas, "KeyBanner");
    auto& gift = holder.object().add<GiftUi>();
    gift.keyBanner = ui::box(holder, "Banner", ui::right({300, 200}, {300, 120}));
    kit::panel(*gift.keyBanner, ui::fill(), palette::cream);
    // Three keys are lit at most; a key picked up while three are held flies to a fourth place past them.
    for (int i = 0; i < 4; ++i) {
        // Steps of 90 give 50, 140, 230 and 320: three places on the 300-wide banner and a fourth
        // past its edge. Each key is made after the faded lock at its place, so it covers that
        // lock while shown.
        const ui::Place at = ui::left({50 + 90.0f * i, 0}, {76, 76});
        if (i < 3) kit::icon(*gift.keyBanner, "🔒", at).colour = Colour(1, 1, 1, 0.35f);
        gift.endPosition.emplace_back(kit::icon(*gift.keyBanner, "🔑", at).object());
    }
    gift.keyHolder = ui::box(*gift.keyBanner, "Keys");
    kit::icon(*gift.keyHolder, "🔑", ui::left({-350, -330}, {90, 90}));
    return gift;
}

/// The sum that comes up into a counter when it changes, from below it.
CounterChange& addChange(ui::Parent counter, const ui::Place& under) {
    ui::Box& holder = ui::box(counter, "Change", under);
    ui::Box& tag = ui::box(holder, "Sum", ui::centre({}, {180, 62}));
    auto& change = tag.object().add<CounterChange>();
    change.group = tag.object().add<ui::Group>();
    change.ground = ui::panel(tag, ui::fill(), palette::leaf,
                              {.radius = ui::kRound, .outline = 4, .outlineColour = palette::white, .shadow = 4});
    change.label = ui::label(*change.ground, "", ui::fill(4), {.size = 44});
    change.gain = palette::leaf;
    change.loss = palette::coral;
    // The component sits on this tag, so the tag has to be switched on from outside before a sum
    // can show. The holder stays active and keeps the place under the counter.
    tag.object().setActive(false);
    return change;
}

/// An effect on the canvas: child 0 marks where it starts, child 1 is the group that its copies are made in.
template <class Flight>
Flight& addFlight(ui::Parent canvas, std::string name, Object& counter) {
    Object& object = ui::box(canvas, std::move(name), ui::centre({}, {10, 10})).object();
    // These two boxes must come first and in this order, because they are found by index. Whatever
    // is added to a flight later, such as the card flight's picture, takes index 2 or above.
    ui::box(object, "Start", ui::centre({}, {10, 10}));
    ui::box(object, "Group", ui::centre({}, {10, 10}));
    auto& flight = object.add<Flight>();
    flight.endPosition = counter;
    return flight;
}

void addFlights(ui::Parent canvas, ui::Label& coinCount, ui::Label& gemCount) {
    // On the canvas a scatter is in pixels.
    constexpr float kScatter = 150;
    auto& coins = addFlight<FxConnection>(canvas, "CoinFlight", *coinCount.object().parent());
    coins.maxDistance = kScatter;
    coins.coin = [](Object& icon) { kit::icon(ui::place(icon, ui::centre({}, {80, 80})), "🪙", ui::fill()); };
    auto& gems = addFlight<FxConnectionGem>(canvas, "GemFlight", *gemCount.object().parent());
    gems.maxDistance = kScatter;
    gems.coin = [](Object& icon) { kit::icon(ui::place(icon, ui::centre({}, {80, 80})), "💎", ui::fill()); };
    auto& card = addFlight<FxConnectionShop>(canvas, "CardFlight", *gemCount.object().parent());
    // Runs when a flying card is dressed, not now, so it reads the sprite that iconHero holds at
    // that moment. That is why iconHero may be set after this line, and why both references are
    // tested first.
    card.card = [shop = Ref(card)](Object& flying) {
        ui::place(flying, ui::centre({}, {200, 200}));
        kit::panel(flying, ui::fill(), palette::cream);
        ui::Image& picture = ui::picture(flying, Sprite(), ui::fill(12));
        if (shop && shop->iconHero) picture.sprite = shop->iconHero->sprite;
    };
    // Has no size, so it shows nothing itself: it carries the sprite that the flying card copies.
    card.iconHero = ui::picture(card, Sprite(), ui::centre({}, {0, 0}));
}

}  // namespace

void addScreens(GameManager& game, Object& root) {
    auto& canvas = ui::canvas(root, "Screens");
    auto& screens = canvas.object().add<UiManager>();
    screens.canvas = canvas;
    game.uiManager = screens;

    auto& ingame = ui::box(canvas, "Ingame").object().add<Ingame>();
    MainMenu& menu = addMenu(canvas);
    // The consolation screen shares the end screen's name and stands before it, so the end screen is the one shown.
    LoseUi& consolation = addLoseUI(canvas);
    EndGame& end = addEndGame(canvas);
    addEndExtras(end);
    // The order of this list is not the order of creation: the battle panel is created while the
    // list is being filled, after the end screen, yet stands third in it.
    screens.screens = {menu, ingame, addBattlePanel(canvas), consolation, end};
    addMenuExtras(canvas.object(), menu);

    auto& coins = ui::box(canvas, "Coins").object().add<CoinDisplay>();
    coins.coinText = kit::pill(coins, "🪙", "0", ui::topRight({-160, -215}, {240, 84}));
    coins.change = addChange(coins, ui::topRight({-160, -300}, {240, 60}));
    screens.coinDisplay = coins;
    auto& gems = ui::box(canvas, "Gems").object().add<DiamondDisplay>();
    gems.coinText = kit::pill(gems, "💎", "0", ui::topRight({-420, -215}, {220, 84}));
    gems.change = addChange(gems, ui::topRight({-420, -300}, {220, 60}));
    // Covers the same rectangle as the gem pill, so a press on the counter itself is a press on
    // this button.
    gems.shopButton = kit::blankButton(gems, "gems", ui::topRight({-420, -215}, {220, 84}));
    gems.addBadge = gems.object().addChild("Add");
    screens.gemDisplay = gems;

    screens.giftUI = addKeyBanner(canvas);
    screens.shop = addShop(canvas.object());
    // The menu was built before the shop existed, so the link is made here. It must follow the
    // line that sets screens.shop, or the menu would be given an empty reference.
    menu.ShopPanel = screens.shop;
    addFlights(canvas, *coins.coinText, *gems.coinText);
    screens.recAdAudio = ui::box(canvas, "AudioAd", ui::topLeft({40, -420}, {200, 200}));
    menu.testPanel = addTestPanel(canvas);
}

}  // namespace funfair::crowd_runner
