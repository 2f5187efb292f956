#include "shell/wheel/booster.h"

namespace funfair {
namespace {

/// How long the wheel stays up after it has stopped.
constexpr float kLingerSeconds = 0.5f;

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
    hold(piece);
    if (!piece.icon) return;
    saveRecord(key, piece);
    boosterButton->setActive(false);
    after(kLingerSeconds, [this] { withdrawWheel(); });
}

void Booster::hold(const WheelPiece& piece) {
    skill = piece;
    skillButton->caption->text = piece.label;
    skillButton->activate(piece.icon);
    if (piece.icon) skillButton->slideToEdge();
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
