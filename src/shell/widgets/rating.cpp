/*
 * Lights stars up to the one tapped and opens the store's review flow on request. The score only
 * drives the lit stars; rateNow() does not pass it on.
 */
#include "shell/widgets/rating.h"

#include "foundation/device/game_helper.h"

namespace funfair {
namespace {

constexpr int kTopScore = 5;

}  // namespace

void Rating::onCreate() {
    closeBtn->onClick.add(this, [this] { object().setActive(false); });
    rateButton->onClick.add(this, &Rating::rateNow);
    for (int i = 0; i < std::ssize(starBtns); ++i) starBtns[i]->onClick.add(this, [this, i] { rate(i + 1); });
}

void Rating::show() {
    if (isRated.get() != 0) return;
    object().setActive(true);
    rate(kTopScore);
}

void Rating::rate(int star) {
    score = star;
    // A score of 3 lights the stars at 0, 1 and 2.
    for (int i = 0; i < std::ssize(starBtns); ++i) starBtns[i]->object().child(0).setActive(i < score);
}

void Rating::rateNow() {
    isRated.set(1);
    GameHelper::rate();
}

}  // namespace funfair
