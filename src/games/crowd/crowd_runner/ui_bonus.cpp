#include "games/crowd/crowd_runner/ui_bonus.h"

#include "foundation/util/sdk_util.h"
#include "games/crowd/crowd_runner/end_game.h"

namespace funfair::MCR {
namespace {

constexpr float kSwing = 40;
constexpr float kEdge = 50;
constexpr Colour kLit{0.5f, 0.5f, 1, 1};
constexpr Colour kPlain{1, 1, 1, 1};

/// One zone of the needle: its bounds, exclusive, what it pays and how fast the needle crosses it, which label it
/// lights and which it puts back.
struct Zone {
    float from, to;
    int times;
    float speed;
    int lit;
    std::array<int, 2> plain;
};

constexpr Zone kZones[] = {
    {-kEdge, -33.5f, 2, 40, 6, {4, 4}}, {-33.5f, -22.5f, 3, 80, 4, {6, 2}}, {-22.5f, -10.5f, 4, 130, 2, {4, 0}},
    {-10.5f, 10.5f, 5, 150, 0, {1, 2}}, {10.5f, 22.5f, 4, 130, 1, {0, 3}},  {22.5f, 33.5f, 3, 80, 3, {5, 1}},
    {33.5f, kEdge, 2, 40, 5, {3, 3}},
};

}  // namespace

void UIBonus::Initialized(EndGame& end) {
    endGame = end;
    moneyBonusText->text = SdkUtil::convertMoneyToString(end.RewardCoin());
    button->onClick.add(this, [this] {
        if (endGame) endGame->GetCoin();
    });
    Active(true);
}

void UIBonus::Active(bool on) {
    active = on;
    button->interactable = on;
    const Colour colour = on ? activeColor : inactiveColor;
    for (ui::Graphic* graphic :
         {static_cast<ui::Graphic*>(coinImage.get()), static_cast<ui::Graphic*>(pointImage.get()),
          static_cast<ui::Graphic*>(moneyBonusText.get()), static_cast<ui::Graphic*>(poinBonusText.get()),
          static_cast<ui::Graphic*>(AdsImage.get())}) {
        if (graphic) graphic->colour = colour;
    }
}

void UIBonus::onFrame() {
    if (!active) return;
    zoneStep();
    needleStep();
}

void UIBonus::zoneStep() {
    for (const Zone& zone : kZones) {
        if (currentPoint <= zone.from || currentPoint >= zone.to) continue;
        xPoin = zone.times;
        speed = zone.speed;
        const auto label = [this](int index) {
            return index < std::ssize(txt_countUp) ? txt_countUp[index].get() : nullptr;
        };
        if (ui::Label* lit = label(zone.lit)) lit->colour = kLit;
        for (const int index : zone.plain) {
            if (ui::Label* plain = label(index)) plain->colour = kPlain;
        }
        return;
    }
}

void UIBonus::needleStep() {
    currentPoint += (isRight ? 1.0f : -1.0f) * speed * Time::delta();
    if (currentPoint >= kSwing) isRight = false;
    if (currentPoint <= -kSwing) isRight = true;
    if (arrow) arrow->setLocalEuler({0, 0, currentPoint});
    currentCoin = endGame ? endGame->RewardCoin() * xPoin : 0;
    moneyBonusText->text = "+ " + SdkUtil::convertMoneyToString(currentCoin);
    poinBonusText->text = fmt::format("x{}", xPoin);
}

}  // namespace funfair::MCR
