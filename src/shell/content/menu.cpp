/*
 * Builds the main menu: a scrolling list under a fixed sign, with the menu's tune and a hint that
 * points at the shop. The library is made first, from the offers that have a game behind them; the
 * list then gets its two side games and the promotion at once, while game cards and native
 * advertisements are left with MainMenu as templates. The sign is added after the list, so that
 * cards slide beneath it.
 */
#include "ads/content/native_slot.h"
#include "analytics/content/promotion.h"
#include "engine/input/input.h"
#include "shell/content/parts.h"
#include "shell/game_table.h"
#include "shell/menu/main_menu.h"
#include "shell/minigame.h"
#include "shell/root/transition.h"
#include "shell/sound/audio_controller.h"
#include "shell/widgets/notify_button.h"

namespace funfair::shell {
namespace {

constexpr float kSignHeight = 345;
constexpr float kAwningHeight = 96;
constexpr int kMostPlayedGame = 1;
constexpr int kNewestGame = 27;

/// Keeps the menu's tune going while the list shows, whatever stopped it last.
class MenuMusic : public Component {
    // Starts the tune only when the music player is silent, so another tune that is still playing
    // is left to finish. Nothing starts before the menu is built or while a transition shows.
    void onFrame() override {
        const ShellUi& root = *ShellUi::instance;
        if (!root.mainMenu->isBuilt() || root.transition->isShowing()) return;
        if (!AudioController::instance->musicPlayer->isPlaying()) AudioController::instance->playMusic("music_menu");
    }
};

class HidesOnTouch : public Component {
    void onFrame() override {
        if (Input::wasTouched()) object().setActive(false);
    }
};

GameLibrary registeredGames() {
    GameLibrary library;
    for (const auto& [id, price] : game_table::offers()) {
        const auto game = findMinigame(id);
        // An offer whose id has no game is skipped, so the library may be shorter than the table;
        // the rest keep the table's order.
        if (!game) continue;
        const std::string cover = fmt::format("Menu/Cover/{}", id);
        const Sprite picture = Texture::fromFile(Minigame::kCoverWidth, Minigame::kCoverHeight, coverAsset(id));
        picture->followsScreen = true;
        // Registered under its name before the entry below loads it by that same name.
        sprites::add(cover, picture);
        library.listGame.push_back({.id = id,
                                    .price = price,
                                    .isTrial = true,
                                    .isMost = id == kMostPlayedGame,
                                    .isNew = id == kNewestGame,
                                    .icon = sprites::load(cover),
                                    .name = game->title});
    }
    return library;
}

/// The sign over the stall, under whose awning the list slides.
void addSign(ui::Parent screen) {
    awning(screen, {{0, 1}, {1, 1}, {0, -kSignHeight}, {0, kAwningHeight}, {0.5f, 1}});
    auto& sign = ui::panel(screen, ui::topBand(kSignHeight), palette::blue, {.bottomColour = palette::sky});
    // Cards pass under the sign as the list scrolls; without this a tap on the sign could press
    // one of them.
    sign.box().blocksTouches = true;
    kit::logo(sign, ui::bottom({0, 138})).object().setLocalScale(0.66f);
    for (const float side : {-1.0f, 1.0f})
        kit::bob(kit::icon(sign, "🎈", ui::bottom({side * 400, 100}, {110, 110})), side * 9);
    chasingLights(sign, ui::bottomBand(34), 21);
}

struct SideGame {
    std::string name;
    std::string title;
    std::string caption;
    Colour colour;
    std::array<std::string_view, 3> mascots;
};

ui::Button& addSideGameCard(ui::Parent list, const SideGame& game) {
    const kit::Card card = kit::card(list, game.name, game.title, {}, game.colour);
    card.picture.shape.shading = 0.3f;
    card.caption.text = game.caption;
    // One place for each mascot, so this table and the size of SideGame::mascots must change
    // together. The right of the picture is left to the question mark and the play button.
    const ui::Place places[] = {ui::centre({-300, -5}, {150, 150}), ui::centre({-100, -5}, {150, 150}),
                                ui::centre({100, -5}, {150, 150})};
    for (std::size_t i = 0; i < game.mascots.size(); ++i) {
        kit::bob(kit::icon(card.picture, game.mascots[i], places[i]), i % 2 == 0 ? 8 : -8);
    }
    kit::pulse(kit::text(card.picture, "?", ui::topRight({-160, -120}), 190, palette::sun));
    // The play button passes its click on to the whole card, so a handler on the card's button
    // serves both. The capture binds the button itself, because the local card is gone by the time
    // of a click.
    addPlayButton(card.picture, "play_" + game.name).onClick.add(&card.button, [&whole = card.button] {
        whole.onClick();
    });
    return card.button;
}

void addList(MainMenu& menu) {
    // The list's top inset equals the sign's height. The padding of 96 + 30 = 126 then lets the
    // first card rest 30 below the awning, which hangs 96 into the list.
    auto& list = ui::scrollView(menu.scroll, "games", ui::inset(0, kSignHeight, 0, 0), ui::Flow::Column,
                                {.spacing = 36, .padding = {0, kAwningHeight + 30}});
    menu.content = list.content->object().get<ui::Layout>();
    menu.buttonVoice = addSideGameCard(
        menu.content, {"voice", "Guess the Voice", "Listen, then pick who it was", palette::orange, {"🎺", "🐦", "🚁"}});
    menu.buttonQuestion = addSideGameCard(
        menu.content, {"quiz", "Animal Quiz", "Name it before time runs out", palette::pink, {"🦒", "🐼", "🦁"}});

    ListOtherGame& promotion = promotionGrid(menu.content, ui::sized({980, 320}));
    kit::foldWith(*promotion.object().get<ui::Box>(), *promotion.objectList);

    // Only stored here: the builder needs nothing but the bare object that it is given.
    menu.gameCardTemplate = buildGameCard;
    menu.nativeAdTemplate = [](Object& root) {
        ui::place(root, ui::centre());
        root.add<ui::Layout>().fits = true;
        nativeSlot(root, NativePlacement::NativeMain);
    };
}

Object& addShopHint(ui::Parent screen) {
    auto& hint = ui::box(screen, "ShopHint", ui::topRight({-95, -90}));
    auto& ripple = ui::panel(hint, ui::sized({16, 16}), palette::white, {.radius = ui::kRound});
    hint.object().add<NotifyButton>().target = ripple;
    // Mirrored, or its wrist would be off the screen.
    auto& mirror = ui::box(hint, "Mirror", ui::centre({0, -30}));
    mirror.object().setLocalScale({-1, 1, 1});
    kit::hand(mirror, ui::centre());
    // Pivoted on its right edge, so longer words grow leftwards. That edge lies 95 - 70 = 25
    // inside the screen.
    kit::notice(hint, "Try on a new outfit!", ui::centre({70, -290}).pivoted({1, 0.5f}));
    // Sits on the hint itself, so it watches for touches only while the hint is up; a touch
    // anywhere then puts it away.
    hint.object().add<HidesOnTouch>();
    hint.object().setActive(false);
    return hint.object();
}

}  // namespace

// Sets root.mainMenu, which the medal popup and the counters use, so it has to run before them.
void addMenu(ShellUi& root) {
    auto& canvas = ui::canvas(root, "MainMenu", {.order = canvas_order::kMenu, .opaque = true});
    auto& menu = canvas.object().add<MainMenu>();
    root.mainMenu = menu;
    menu.canvasScaler = canvas;
    menu.gameLibrary = registeredGames();

    kit::wallpaper(canvas);
    menu.scroll = ui::box(canvas, "Front").object();
    // On the list's own object, so the tune is tended only while that object is active.
    menu.scroll->add<MenuMusic>();
    addList(menu);
    addSign(menu.scroll);
    // A child of the canvas, not of the scrolling front, and added last, so it lies over the sign.
    menu.tutSkin = addShopHint(canvas);
}

}  // namespace funfair::shell
