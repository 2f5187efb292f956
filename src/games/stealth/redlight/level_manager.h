#pragma once

#include "games/stealth/redlight/ai_character.h"
#include "games/stealth/redlight/doll.h"
#include "games/stealth/redlight/gun.h"
#include "games/stealth/redlight/player.h"
#include "shell/util/sole_instance.h"

namespace funfair::HideAndSeek {

/// The field: it loads a layout and the crowd, switches the light, and has those who move under red shot.
class LevelManager : public Component {
public:
    /// From the doll's first move to the red light.
    static constexpr float kWarningSeconds = 0.6f;

    static inline SoleInstance<LevelManager> instance;

    std::vector<Template> levels;
    Ref<Player> player;
    Ref<AnnabelleDoll> annabelleDoll;
    /// Its colour shows the light.
    MaterialPtr line;
    /// A computer runner starts at each of its children.
    Ref<Object> root;
    std::vector<Ref<Gun>> gun;
    std::vector<Ref<AudioSource>> gunSource;

    Ref<Object> curLevel;
    /// Those who have been shot stay listed, inactive.
    std::vector<Ref<AICharacter>> allCharacter;
    /// What the HUD shows. Each runner counts for two.
    int PlayerCount = 0;
    /// The light is red.
    bool isLockAt = false;

    // The level: level_manager.cpp.
    void LoadLevel();
    void PutAllPool();
    void OnPauseGame() { annabelleDoll->PauseAnim(); }
    void OnRevive();
    bool isPlayerDead() const { return player->isDeaded; }
    /// Deals out the runners' model variants in turn.
    int nextVariant(int count);
    /// Plans the computer runners' green phase, and dooms some to overrun it.
    void OnAIUpdateMoving(float durationMoveByTurn);

    // The light and the guns: level_manager_shooting.cpp.
    /// The doll looks round, and the light turns red after the warning.
    void OnLockAt();
    /// The light turns green: at once when play starts, and otherwise after a moment.
    void OnUnlookAt(bool isFirst);
    /// Time is up for everyone on the field, unless the player has finished.
    void KillPlayer();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    const Template& chooseLayout() const;
    void SpawnChar();

    void SetRed();
    void SetGreen();
    Routine StartKillChar();
    Routine KillAllChar();
    void fireAt(const Character& target);
    void shoot(AICharacter& runner);

    Task corotine;
    int idx = 0;
    /// Until it is set, `gunSource` keeps quiet.
    bool isStartGame = false;
};

}  // namespace funfair::HideAndSeek
