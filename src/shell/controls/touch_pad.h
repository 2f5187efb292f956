#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "prelude/prelude.h"

namespace funfair {

/// An area that follows the finger which came down on it.
class TouchPad : public ui::Element, public ui::PointerHandler {
public:
    /// The finger's movement since the last frame in virtual pixels, and the same at unit length. They are brought up
    /// to date with the interface's pointer events, before any frame step, so that whatever reads them in its frame
    /// step sees the move of that frame, wherever its step stands: a game whose step came before the pad's own read
    /// the move of the frame before, and drew the view it turned a frame behind the finger.
    Vec2 delta{0};
    Vec2 direction{0};
    bool isDragging = false;
    /// A drag turns by its whole length however quickly it is made: measured from where the finger came down, and
    /// with the move made as it lifts, which a quick flick is mostly made of, given as the delta of that frame rather
    /// than dropped. Each frame's delta is set once, as the frame's own, so that every reader sees every move once.
    /// Off unless a game asks.
    bool countsEveryMove = false;
    /// A move longer than this within one frame is no drag, which no thumb makes so fast: it is the finger lifted and
    /// put down elsewhere with its lift unseen, as a mouse pressed again while its button was still held, and the pad
    /// lets go of it rather than turn by the whole way between. None while 0, unless a game asks.
    float longestStep = 0;

    void resetTouchPad() { delta = direction = {0, 0}; }
    /// Follows a finger that came down on a control over the pad, from `from` on, as though it had come down here:
    /// a drag that starts on a button and slides off it still turns what the pad turns.
    void takeOver(int finger, Vec2 from);

private:
    void onPointerDown(const ui::Pointer& pointer) override;
    void onPointerUp(const ui::Pointer& pointer) override;
    /// The game steers by the same finger.
    bool sharesTouches() const override { return true; }
    void onCreate() override;
    /// Its step of the frame, with the interface's pointer events.
    void follow();

    void letGo();
    /// Whether the move from where the finger was to `at` is a jump rather than a drag.
    bool isJump(Vec2 at) const { return longestStep > 0 && glm::distance(at, center_) > longestStep; }
    void followEveryMove();

    /// Where the finger was, and its id.
    Vec2 center_{0};
    int pointerId_ = 0;
    /// Where the finger lifted, while that last move is still to be given out.
    std::optional<Vec2> liftedAt_;
};

}  // namespace funfair
