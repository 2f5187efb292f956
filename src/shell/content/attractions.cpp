// What the menu offers besides its games: the wheel, the shop and the two side games.

#include "shell/content/parts.h"
#include "shell/menu/main_menu.h"
#include "shell/quiz/content/quiz_screen.h"
#include "shell/shop/content/shop_screen.h"
#include "shell/voice/content/voice_screen.h"
#include "shell/wheel/content/wheel_screen.h"

namespace funfair::shell {
namespace {

/// Shows a badge while the wheel's free turn is waiting.
class FreeTurnBadge : public Component {
public:
    Ref<LuckySpin> wheel;
    Ref<Object> badge;

private:
    void onFrame() override { badge->setActive(wheel->secondsUntilFree() == 0); }
};

/// The ids 1 and 2 pay medals, and the others money.
std::vector<WheelPiece> prizes() {
    const auto prize = [](int id, std::string_view emoji, int amount) {
        return emojiPiece(id, emoji, std::to_string(amount), amount);
    };
    return {prize(3, "🪙", 100), prize(7, "💰", 1000),  prize(1, "🏅", 2),   prize(4, "🪙", 200),
            prize(6, "💰", 500),    prize(2, "🏅", 10), prize(5, "🪙", 300), prize(1, "🏅", 5)};
}

void addWheel(MainMenu& menu) {
    auto& open = kit::iconButton(menu.scroll, "wheel", "🎡", ui::topRight({-240, -90}), kit::Role::Treat);
    auto& wheel = ui::box(menu, "Wheel").object().add<LuckySpin>();
    wheel.mainSpin = true;
    wheel.id = "menu";
    wheel.wheelPieces = prizes();
    buildWheelScreen(wheel, open, "LUCKY WHEEL");
    wheel.object().setActive(false);
    menu.luckySpin = wheel;

    auto& free = open.object().add<FreeTurnBadge>();
    free.wheel = wheel;
    free.badge = kit::badge(kit::face(open), "!", ui::topRight({-10, -8}, {54, 54})).object().parent();
    kit::pulse(free.badge, 0.12f);
}

}  // namespace

void addAttractions(ShellUi& root) {
    MainMenu& menu = *root.mainMenu;
    addWheel(menu);
    kit::iconButton(menu.scroll, "shop", "👕", ui::topRight({-95, -90}))
        .onClick.add(&addShop(root.object()), &ShopManager::activeShop);
    menu.animalsQuestion = addQuiz(menu.object());
    menu.guessVoice = addGuessVoice(menu.object()).object();
}

}  // namespace funfair::shell
