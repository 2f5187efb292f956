#pragma once

#include "foundation/settings/shared_settings.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::PortalGame {

class DrPlayer;
class Portal;
class PortalLevelManager;
class PortalUIManager;

/// `FINISH` once the level is won or lost: the player stops and no second report is sent.
enum class State { PLAYING, FINISH };

/// The root of the game: it sets one level up, lets the play button start it, and reports how it ended.
class PortalGameManager : public Component {
public:
    /// The number of the level to play, from 1. Every win raises it.
    static constexpr StoredLevel kLevel{{"ptlv_xd", 1}};

    static inline SoleInstance<PortalGameManager> instance;
    static inline State state = State::PLAYING;

    Ref<DrPlayer> player;
    Ref<PortalLevelManager> levelManager;
    Ref<PortalUIManager> portalUIManager;
    /// The player's pair.
    std::vector<Ref<Portal>> portals;

    /// Play starts.
    Event<> onStartGame;
    /// The level is lost: every enemy stops.
    Event<> onFinishGame;

    static int Level() { return kLevel.get(); }
    static void setLevel(int level) { kLevel.set(level); }

    void StartGame() { onStartGame(); }
    void OnWin();
    void OnLose();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
};

}  // namespace funfair::PortalGame
