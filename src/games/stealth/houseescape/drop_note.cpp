#include "engine/core/time.h"
#include "games/stealth/houseescape/play_screen.h"
#include "games/stealth/houseescape/player.h"

namespace funfair::houseescape {

void PlayScreen::showDropNote(const PlayerManager& player) {
    if (!dropNote) return;
    // Counted only while the key is in hand, so that the note is read over the first seconds of holding it, however
    // soon it is let go of and taken up again.
    const bool isDropShown = player.heldItem && pickUpButton && pickUpButton->object().isActiveInTree();
    if (isDropShown) dropNoteFor_ += Time::delta();
    dropNote->object().setActive(isDropShown && dropNoteFor_ < kDropNoteSeconds);
}

}  // namespace funfair::houseescape
