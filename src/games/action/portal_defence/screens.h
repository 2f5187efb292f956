#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "prelude/prelude.h"

namespace funfair::portal_defence {

class PortalGameManager;

/// The play button, the two pointing hints of the first level, and the overlay of a loss.
class Screens : public Component {
public:
    Ref<ui::Canvas> canvas;
    /// Where an audio advertisement shows its icon.
    Ref<ui::Box> recAdAudio;
    Ref<ui::Button> playButton;
    Ref<Object> playButtonObject;
    /// [0] points at where the first portal goes, [1] at where the second goes.
    std::vector<Ref<Object>> hand;
    /// Hidden at play.
    Ref<Object> startWords;
    /// Shown when an enemy gets the player.
    Ref<Object> caughtOverlay;
    /// Says, for a moment once the pair first stands, that another tap moves a portal: a toy may come down a line that
    /// misses the floor portal.
    Ref<Object> moveHint;

    void initialize(PortalGameManager& gameManager);
    /// Both portals stand; the first time in a level, the move hint shows for a moment.
    void onPairPlaced();

private:
    void onEnable() override;
    void onPlay();

    static constexpr float kMoveHintSeconds = 3.5f;

    Ref<PortalGameManager> gameManager_;
    bool hasShownMoveHint_ = false;
};

}  // namespace funfair::portal_defence
