#pragma once

#include <map>

#include "shell/wheel/lucky_spin.h"
#include "shell/wheel/skill_button.h"

namespace funfair {

/// A game's one-time skill. It takes the wheel's prize, shows it on the skill button, and keeps it over levels and
/// restarts until it is spent; while one is held, the wheel is not offered. The game only says what each piece does:
///
///     booster->onTap().add(this, &Race::UseSkill);
///     void Race::UseSkill() { if (booster->spend().id == kShield) player->raiseShield(); }
class Booster : public Component {
public:
    /// The setting that keeps the piece.
    std::string key;
    Ref<LuckySpin> luckySpin;
    /// The button that opens the wheel.
    Ref<Object> boosterButton;
    Ref<SkillButton> skillButton;
    /// What is held, or the empty piece.
    WheelPiece skill;
    /// Under the wheel once it has stopped: the won piece's name and, from `uses` by its id, what it does.
    Ref<Object> wonCaption;
    Ref<ui::Label> wonName, wonUse;
    std::map<int, std::string> uses;

    /// A tap on the skill button. The piece stays held unless a listener spends it.
    Event<>& onTap() const { return skillButton->button->onClick; }
    /// Gives up the piece, and hides the skill button.
    WheelPiece spend();

    bool isWheelOpen() const { return luckySpin->object().isActiveInTree(); }
    /// Hides the wheel and its button, for when play starts. A held skill stays.
    void withdrawWheel();
    /// Call it at the end of each level, won or lost: every other level's turn is free.
    void countLevel() { luckySpin->setPlayCount(luckySpin->playCount() + 1); }

private:
    void onCreate() override;

    void onSpinComplete(const WheelPiece& piece);
    WheelPiece storedPiece() const;
    void hold(const WheelPiece& piece);
};

}  // namespace funfair
