#pragma once

#include "engine/animation/clip_player.h"
#include "kit/figures/figure.h"
#include "kit/widgets/widgets.h"
#include "shell/root/shell_ui.h"

// What the shell's content files share: the pieces that buildShell puts together, the templates that they make, and
// the fairground's decorations.
namespace funfair::shell {

// The pieces. Each adds itself below the root and wires its fields of it.

void addHud(ShellUi& root);
void addMenu(ShellUi& root);
void addAttractions(ShellUi& root);
void addMedalPopup(ShellUi& root);
void addWinPanels(ShellUi& root);
void addLosePanels(ShellUi& root);
void addFireworks(ShellUi& root);
void addCounters(ShellUi& root);
void addTransition(ShellUi& root);
/// Gives the player of the animation that says no advertisement is available.
ClipPlayer& addNotices(ShellUi& root);

// The templates of a popup and of a card, and what a card is made of.
void buildBirthYearPopup(Object& root);
/// The template of a game's card.
void buildGameCard(Object& root);
/// Gives a card the green button that does what the card does.
ui::Button& addPlayButton(ui::Parent card, std::string name);

// The decorations, in trimmings.cpp.
/// A striped awning with a scalloped edge, as wide as its parent. `place` is a band.
ui::Image& awning(ui::Parent parent, const ui::Place& place);
/// A row of `count` bulbs across its place, along which the light runs.
void chasingLights(ui::Parent parent, const ui::Place& place, int count);
/// A figure that plays one clip over and over.
kit::Figure& addPerformer(Object& stage, const kit::Look& look, const Pose& pose, SharedClip act);
/// Plays a baked sound each time the target is shown, if it still is after `delay`.
void soundOnShow(ui::Parent target, std::string baked, float delay = 0);

}  // namespace funfair::shell
