#pragma once

#include <functional>

#include "shell/wheel/lucky_spin.h"

namespace funfair {

/// A piece whose picture is an emoji: `emojiPiece(3, "🛡️", "SHIELD")`.
WheelPiece emojiPiece(int id, std::string_view emoji, std::string label, int amount = 1);

class WheelShow;

/// The fair's wheel, its stand, lights and flapper, over a dimmed screen, for a wheel of `pieces` pieces that turns
/// while `isSpinning` says so. Pieces and lines are made from the templates and turned into place by the wheel, on
/// the face: pointing up from the hub, a piece's first image and first label are its picture and its text.
struct WheelStage {
    Object& circle;
    Object& pieceHolder;
    Object& lineHolder;
    Template pieceTemplate, lineTemplate;
    ui::Button& close;
    WheelShow& show;
};
/// `at` is where the hub stands from the screen's middle.
WheelStage buildWheelStage(Object& screen, int pieces, std::string title, std::function<bool()> isSpinning,
                           Vec2 at = {0, 130});

/// Builds the screen of a wheel that has its pieces, below the wheel's object, and puts its BoosterPanel on that
/// object's parent.
void buildWheelScreen(LuckySpin& wheel, ui::Button& opener, std::string title);

}  // namespace funfair
