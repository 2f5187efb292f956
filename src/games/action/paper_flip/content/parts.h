#pragma once

#include "games/action/paper_flip/duellist.h"
#include "games/action/paper_flip/flip_paper.h"
#include "games/action/paper_flip/paper.h"
#include "games/action/paper_flip/pointer.h"
#include "kit/palette.h"

namespace funfair::paper_flip {

/// Each duellist's colour: its paper, its health and its turn.
inline constexpr Colour kPlayerColour = palette::sky;
inline constexpr Colour kBotColour = palette::coral;

// duel.cpp
/// The mat, the two duellists with their papers and pointers, and the three camera poses.
void addDuel(FlipPaper& game);
/// A paper of this colour, as it lies folded.
Object& addPaperModel(Object& parent, Colour colour);

// screens.cpp
DuelScreens& addScreens(FlipPaper& game);

}  // namespace funfair::paper_flip
