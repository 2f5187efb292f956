/*
 * Switches the canvas's screens and keeps its two counters current. The gem counter listens to the
 * data manager's gem and coin events, while the coin counter rereads the shell's money when it is
 * told of a payment. Both hand the change to a CounterChange, which floats the signed sum below
 * the counter.
 */
#include "games/crowd/crowd_runner/ui_manager.h"

#include "ads/ingame/audio/ad_audio_helper.h"
#include "engine/ui/tweens.h"
#include "foundation/settings/game_resources.h"
#include "foundation/util/sdk_helpers.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/shop.h"
#include "shell/shell.h"

namespace funfair::crowd_runner {
namespace {

constexpr float kChangeSeconds = 1.4f;
constexpr float kChangeRise = 60;

}  // namespace

void CounterChange::show(int change, float delay) {
    // A zero change leaves before the kill, so a sum that is already rising finishes undisturbed.
    if (change == 0) return;
    rising.kill();
    label->text = fmt::format("{}{}", change > 0 ? "+" : "-", SdkHelpers::convertMoneyToString(std::abs(change)));
    ground->colour = change > 0 ? gain : loss;
    ui::Box& box = *object().get<ui::Box>();
    // The object is switched on before the delay has run, so it has to start transparent.
    group->alpha = 0;
    object().setActive(true);
    // It comes up into the counter, and is gone as it reaches it.
    rising = tween::value(this, 0.0f, 1.0f, kChangeSeconds,
                          [this, &box](float t) {
                              box.setAnchoredPosition({0, -kChangeRise * (1 - t)});
                              // Opaque from a sixth of the way to two thirds, then fading out: at
                              // t = 0.5 it stands 30 units low with full alpha.
                              group->alpha = std::min({1.0f, 6 * t, 3 * (1 - t)});
                          })
                 .delay(delay)
                 .onComplete({this, [this] { object().setActive(false); }});
}

void CoinDisplay::updateDisplay() {
    show(ShellSettings::money.get());
}

void CoinDisplay::showPaid(int value) {
    updateDisplay();
    if (change) change->show(value, 0);
}

void DiamondDisplay::initialize() {
    // The gems are the level store's gold, which every coin paid or spent changes too: the counter starts at the
    // balance and follows both, or it reads 0 beside gems that the battle spends.
    show(GameResources::getResource(ResourceType::Gold));
    DataManager::onAddGem.add(this, &DiamondDisplay::follow);
    DataManager::onAddCoin.add(this, &DiamondDisplay::follow);
}

void DiamondDisplay::follow(int from, int to, float delay) {
    setCoinText(from, to, delay);
    if (change) change->show(to - from, delay);
}

void DiamondDisplay::onCreate() {
    if (shopButton) shopButton->onClick.add(this, &DiamondDisplay::onShop);
}

void DiamondDisplay::onShop() {
    if (GameManager::gameState != GameState::EndGame) return;
    UiManager& screens = *UiManager::instance;
    screens.shop->open();
    screens.isShop = true;
}

void UiManager::initialize() {
    // Screens may set their names here, as Ingame does, so this has to run before showScreen looks
    // one up.
    for (const auto& screen : screens) screen->initialize(*this);
    coinDisplay->initialize();
    gemDisplay->initialize();
    if (recAdAudio) AdAudioHelper::show(canvas, recAdAudio);
    if (homeButtonOfCanvas) homeButtonOfCanvas->onClick.add(this, [] { ShellUi::instance->backToMenu(); });
}

ScreenUi* UiManager::showScreen(ScreenName name) {
    ScreenUi* shown = nullptr;
    for (const auto& screen : screens) {
        screen->deactivateScreen();
        if (screen->screenName == name) shown = screen.get();
    }
    // A name that no screen bears leaves them all hidden and returns null.
    if (shown) shown->activeScreen();
    return shown;
}

}  // namespace funfair::crowd_runner
