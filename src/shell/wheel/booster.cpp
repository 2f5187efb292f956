#include "shell/wheel/booster.h"

namespace funfair {
namespace {

/// How long the wheel stays up after it has stopped, with the won piece lit and named under it, before the piece
/// goes to its button.
constexpr float kLingerSeconds = 1.8f;

}  // namespace

void Booster::onCreate() {
    luckySpin->onComplete = {this, &Booster::onSpinComplete};
    hold(storedPiece());
    if (skill.icon) withdrawWheel();
}

WheelPiece Booster::storedPiece() const {
    const Json stored = Json::parse(Settings::getString(key)).value_or(Json());
    WheelPiece piece = fromJson<WheelPiece>(stored).value_or(WheelPiece{});
    if (piece.icon) return piece;
    // The picture may have been renamed, or written in another form, but the wheel still knows the piece.
    const auto same = std::ranges::find(luckySpin->wheelPieces, stored["id"].asInt(0), &WheelPiece::id);
    return same != luckySpin->wheelPieces.end() && same->id != 0 ? *same : WheelPiece{};
}

void Booster::onSpinComplete(const WheelPiece& piece) {
    if (!piece.icon) return hold(piece);
    // Held from now on; its button comes up as the wheel goes, so as not to cover the piece that the pointer lit.
    skill = piece;
    saveRecord(key, piece);
    boosterButton->setActive(false);
    if (wonCaption) {
        wonName->text = piece.label + "!";
        const auto use = uses.find(piece.id);
        wonUse->text = use == uses.end() ? "" : use->second;
        wonCaption->setActive(true);
    }
    after(kLingerSeconds, [this] {
        withdrawWheel();
        if (!skill.icon) return;
        hold(skill);
    });
}

void Booster::hold(const WheelPiece& piece) {
    skill = piece;
    skillButton->caption->text = piece.label;
    skillButton->activate(piece.icon);
    if (piece.icon) skillButton->comeToRest();
}

WheelPiece Booster::spend() {
    const WheelPiece spent = skill;
    Log::info("{} used", spent.label);
    hold({});
    Settings::setString(key, "");
    return spent;
}

void Booster::withdrawWheel() {
    boosterButton->setActive(false);
    if (luckySpin->object().isActive()) luckySpin->deactivate();
}

}  // namespace funfair
