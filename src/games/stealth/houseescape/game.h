#pragma once

#include "engine/scene/component.h"
#include "games/stealth/houseescape/house.h"
#include "shell/util/sole_instance.h"

namespace funfair::AX {

class PlayerManager;
class AIAgent;
class AudioManager;
class UIManager;

enum class GameState { None, play, pause };

/// The house: its doors, wardrobes and items, and where the key may lie.
class LevelSC : public Component {
public:
    Ref<Object> playerPosInit;
    Ref<Object> playerPosStart;
    Ref<Object> endPosition;
    std::vector<Ref<ItemObject>> itemObjects;
    std::vector<Ref<InteractObject>> interactObjects;
    /// The first is the first round's, near the start; later rounds draw among the others.
    std::vector<Ref<Object>> keyPos;
    Ref<ItemObject> mainKey;

    void initialize(RadaDerave& manager);
    void ResetMap();

private:
    Ref<RadaDerave> manager;
};

/// The course of the game: the waking, a round of finding the key and the way out, and the ending or the catch.
/// It keeps its own count of rounds, and records each in the shell's list of games without opening its panels.
class RadaDerave : public Component {
public:
    static inline SoleInstance<RadaDerave> instance;

    static constexpr float kIntroSeconds = 5;
    static constexpr float kWakeSeconds = 1;
    static constexpr float kWinScreenDelay = 1;

    GameState gameState = GameState::None;
    Ref<PlayerManager> playerManager;
    Ref<AIAgent> agent;
    Ref<LevelSC> levelSC;
    Ref<AudioManager> audioManager;
    Ref<UIManager> uiManager;
    AudioClipPtr bg;
    AudioClipPtr bellStart;

    static int Level();

    void replay();
    void Next();
    void OnGameWin();
    void OnGameLose();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    void newRound();
    Routine intro();

    RoutineSlot introduction;
};

}  // namespace funfair::AX
