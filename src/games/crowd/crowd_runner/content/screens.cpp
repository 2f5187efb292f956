#include "games/crowd/crowd_runner/battle/battle_panel.h"
#include "games/crowd/crowd_runner/chests.h"
#include "games/crowd/crowd_runner/content/parts.h"
#include "games/crowd/crowd_runner/end_game.h"
#include "games/crowd/crowd_runner/fly_effects.h"
#include "games/crowd/crowd_runner/main_menu.h"
#include "games/crowd/crowd_runner/shop.h"
#include "games/crowd/crowd_runner/ui_manager.h"
#include "kit/widgets/widgets.h"

namespace funfair::MCR {
namespace {

/// Above the banner strip and below the counters, where a press starts the run.
const ui::Place kStartArea = ui::inset(0, 420, 0, kit::kBannerHeight);

MainMenu& addMenu(ui::Parent canvas) {
    Object& screen = ui::box(canvas, "Menu").object();
    auto& menu = screen.add<MainMenu>();
    menu.startButton = ui::touchArea(screen, "start", kStartArea);
    menu.title = kit::text(screen, "SHOOT THE CHASERS!", ui::top({0, -470}, {980, 90}), 64);
    menu.titles = {"SHOOT THE CHASERS!", "GROW YOUR ARMY!"};
    menu.tutorialDrag =
        kit::hint(screen, "HOLD AND DRAG TO STEER", {.gesture = kit::Gesture::Sideways, .place = ui::bottom({0, 330})})
            .object()
            .parent();
    menu.settingButton =
        kit::iconButton(screen, "settings", "⚙️", ui::topRight({-90, -340}, {124, 124}), kit::Role::Neutral);
    menu.minigameBtn.push_back(
        kit::button(screen, "tower", "🏰 TOWER", ui::topLeft({170, -340}, {280, 124}), kit::Role::Neutral));

    const kit::Popup popup = kit::popup(screen, "SettingsPanel", {.title = "SETTINGS", .size = {760, 700}});
    auto& settings = popup.panel.object().add<SettingCtrl>();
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
    menu.restoreBtn = kit::textButton(popup.panel, "restore", "Restore purchases", ui::bottom({0, 110}, {520, 120}));
    menu.settingPanel = popup.root;
    menu.bntShop = kit::iconButton(screen, "shop", "🛒", ui::topRight({-90, -610}, {124, 124}), kit::Role::Treat);
    menu.removeAdsBtn =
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
    auto& fx = gauge.object().add<FXGetNewCharacter>();
    fx.fx = kit::sunburst(gauge, ui::centre({}, {480, 480})).object();
    end.newCharacter = ui::picture(gauge, Sprite(), ui::fill());
    end.shadowCharacter = ui::picture(gauge, Sprite(), ui::fill());
    end.shadowCharacter->colour = Colour(0.17f, 0.14f, 0.31f, 0.92f);
    end.shadowCharacter->fill = ui::Fill::FromTop;
    end.percent = kit::text(screen, "0%", ui::top({300, -700}, {240, 90}), 72);
    fx.percentTxt = end.percent->object();
    end.fxGetNewCharacter = fx;
    kit::text(screen, "A NEW TOY AT 100%", ui::top({0, -450}, {800, 60}), 44);

    end.skipBtn = kit::button(screen, "next", "NEXT", ui::top({0, -948}, {360, 140}));
    end.getItBtn = kit::button(screen, "get_it", "GET IT", ui::top({190, -948}, {360, 140}), kit::Role::Ad);
    end.continueBtn = kit::button(screen, "continue", "CONTINUE", ui::top({0, -1120}, {420, 140}));
    return end;
}

GiftUI& addKeyBanner(ui::Parent canvas) {
    ui::Box& holder = ui::box(canvas, "KeyBanner");
    auto& gift = holder.object().add<GiftUI>();
    gift.keyBanner = ui::box(holder, "Banner", ui::right({300, 200}, {300, 120}));
    kit::panel(*gift.keyBanner, ui::fill(), palette::cream);
    // Three keys are lit at most; a key picked up while three are held flies to a fourth place past them.
    for (int i = 0; i < 4; ++i) {
        const ui::Place at = ui::left({50 + 90.0f * i, 0}, {76, 76});
        if (i < 3) kit::icon(*gift.keyBanner, "🔒", at).colour = Colour(1, 1, 1, 0.35f);
        gift.endPosition.emplace_back(kit::icon(*gift.keyBanner, "🔑", at).object());
    }
    gift.PosObj = ui::box(*gift.keyBanner, "Keys");
    kit::icon(*gift.PosObj, "🔑", ui::left({-350, -330}, {90, 90}));
    return gift;
}

/// An effect on the canvas: child 0 marks where it starts, child 1 is the group that its copies are made in.
template <class Flight>
Flight& addFlight(ui::Parent canvas, std::string name, Object& counter) {
    Object& object = ui::box(canvas, std::move(name), ui::centre({}, {10, 10})).object();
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
    auto& card = addFlight<FxConectionShop>(canvas, "CardFlight", *gemCount.object().parent());
    card.card = [shop = Ref(card)](Object& flying) {
        ui::place(flying, ui::centre({}, {200, 200}));
        kit::panel(flying, ui::fill(), palette::cream);
        ui::Image& picture = ui::picture(flying, Sprite(), ui::fill(12));
        if (shop && shop->IconHero) picture.sprite = shop->IconHero->sprite;
    };
    card.IconHero = ui::picture(card, Sprite(), ui::centre({}, {0, 0}));
}

}  // namespace

void addScreens(GameManager& game, Object& root) {
    auto& canvas = ui::canvas(root, "Screens");
    auto& screens = canvas.object().add<UIManager>();
    screens.canvas = canvas;
    game.uiManager = screens;

    auto& ingame = ui::box(canvas, "Ingame").object().add<Ingame>();
    MainMenu& menu = addMenu(canvas);
    // The consolation screen shares the end screen's name and stands before it, so the end screen is the one shown.
    LoseUI& consolation = addLoseUI(canvas);
    EndGame& end = addEndGame(canvas);
    addEndExtras(end);
    screens.screens = {menu, ingame, addBattlePanel(canvas), consolation, end};
    addMenuExtras(canvas.object(), menu);

    auto& coins = ui::box(canvas, "Coins").object().add<CoinDisplay>();
    coins.coinText = kit::pill(coins, "🪙", "0", ui::topRight({-160, -215}, {240, 84}));
    screens.coinDisplay = coins;
    auto& gems = ui::box(canvas, "Gems").object().add<DiamondDisplay>();
    gems.coinText = kit::pill(gems, "💎", "0", ui::topRight({-420, -215}, {220, 84}));
    gems.bntOnShop = kit::blankButton(gems, "gems", ui::topRight({-420, -215}, {220, 84}));
    gems.Add = gems.object().addChild("Add");
    screens.GemDisplay = gems;

    screens.giftUI = addKeyBanner(canvas);
    screens.shop = addShop(canvas.object());
    menu.ShopPanel = screens.shop;
    addFlights(canvas, *coins.coinText, *gems.coinText);
    screens.recAdAudio = ui::box(canvas, "AudioAd", ui::topLeft({40, -420}, {200, 200}));
    menu.testPanel = addTestPanel(canvas);
}

}  // namespace funfair::MCR
