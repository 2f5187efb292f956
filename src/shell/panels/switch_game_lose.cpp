/*
 * Applies the stored type to the lose panel whenever it is enabled: it plays one of two entrances,
 * swaps the two buttons if needed and shows the matching children. Type 1 counts as rewarded.
 */
#include "shell/panels/switch_game_lose.h"

#include "engine/animation/clip_player.h"
#include "shell/data/shell_settings.h"

namespace funfair {
namespace {

void showChildren(const ui::Image& area, std::initializer_list<bool> shown) {
    int index = 0;
    for (bool isShown : shown) area.object().child(index++).setActive(isShown);
}

}  // namespace

void SwitchGameLose::onEnable() {
    const int type = ShellSettings::typeGameLose.get();
    const bool isRewarded = type == 1;
    if (const auto player = object().get<ClipPlayer>()) {
        const SharedClip& entrance = isRewarded ? rewardedEntrance : plainEntrance;
        player->add(entrance).play(entrance->name());
    }
    // The areas lie swapped whenever the type is not 1. With isSwap false and type 0, false ==
    // false swaps them; the next enabling compares true with false and leaves them.
    if (isSwap == isRewarded) swapAreas();
    showChildren(*replayPicture, {isRewarded, type == 0, type == 2, !isRewarded && type != 2});
    showChildren(*nextPicture, {isRewarded, !isRewarded, isRewarded});
}

void SwitchGameLose::swapAreas() {
    const ui::Place first = replayPicture->box().place();
    replayPicture->box().setPlace(nextPicture->box().place());
    nextPicture->box().setPlace(first);
    for (const auto& area : {replayPicture, nextPicture}) area->colour.a = 1 - area->colour.a;
    isSwap = !isSwap;
}

}  // namespace funfair
