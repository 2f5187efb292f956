#pragma once

#include "engine/scene/component.h"
#include "games/stealth/houseescape/house.h"
#include "shell/util/sole_instance.h"

namespace funfair::houseescape {

class PlayerManager;
class Stalker;
class AudioManager;
class UIManager;

/// The house: its doors, wardrobes and items, and where the key may lie.
class House : public Component {
public:
    Ref<Object> wakeSpot;
    Ref<Object> startSpot;
    Ref<Object> escapeSpot;
    std::vector<Ref<Item>> pickables;
    std::vector<Ref<Usable>> usables;
    /// The first is the first round's, near the start; later rounds draw among the others.
    std::vector<Ref<Object>> keySpots;
    Ref<Item> mainKey;
    /// The boards behind the inner doors' room plaques, where the HUD's corner pieces give way to the name read there.
    std::vector<Ref<MeshRenderer>> plaqueBacks;
    /// The green board of the EXIT sign over the way out, which the home button dims over.
    Ref<MeshRenderer> exitBoard;

    void initialize(GameManager& manager);
    void resetHouse();

private:
    Ref<GameManager> manager_;
};

/// The course of the game: the waking, a round of finding the key and the way out, and the ending or the catch.
/// It keeps its own count of rounds, and records each in the shell's list of games without opening its panels.
class GameManager : public Component {
public:
    static inline SoleInstance<GameManager> instance;

    static constexpr float kIntroSeconds = 5;
    static constexpr float kWakeSeconds = 1;
    static constexpr float kWinScreenDelay = 1;

    Ref<PlayerManager> playerManager;
    Ref<Stalker> agent;
    Ref<House> houseScene;
    Ref<AudioManager> audioManager;
    Ref<UIManager> uiManager;
    AudioClipPtr backgroundMusic;
    AudioClipPtr startBell;

    static int currentLevel();
    /// Whether the key has been come upon this round, offered under the dot or taken: from then on, telling the
    /// player to find it is no longer news, though they look away from it again.
    bool isKeyFound() const { return isKeyFound_; }

    void replay();
    void goNext();
    void onWin();
    void onLose();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    void onFrame() override;
    void newRound();
    Routine intro();

    RoutineSlot introduction_;
    bool isKeyFound_ = false;
};

}  // namespace funfair::houseescape
