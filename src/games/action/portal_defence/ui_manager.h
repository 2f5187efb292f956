#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "prelude/prelude.h"

namespace funfair::PortalGame {

class PortalGameManager;

/// The play button, the two pointing hints of the first level, and the overlay of a loss.
class PortalUIManager : public Component {
public:
    Ref<ui::Canvas> canvas;
    /// Where an audio advertisement shows its icon.
    Ref<ui::Box> recAdAudio;
    Ref<ui::Button> playButton;
    Ref<Object> btnPlayObj;
    /// [0] points at where the first portal goes, [1] at where the second goes.
    std::vector<Ref<Object>> hand;
    /// Hidden at play.
    Ref<Object> otherGame;
    /// Shown when an enemy gets the player.
    Ref<Object> die;

    void initialize(PortalGameManager& gameManager);

private:
    void onEnable() override;
    void OnPlay();

    Ref<PortalGameManager> gameManager_;
};

}  // namespace funfair::PortalGame
