#pragma once

#include "games/stealth/redlight/doll.h"
#include "games/stealth/redlight/gun.h"
#include "games/stealth/redlight/player.h"
#include "games/stealth/redlight/rival.h"
#include "shell/util/sole_instance.h"

namespace funfair::redlight {

/// The field: it loads a layout and the crowd, switches the light, and has those who move under red shot.
class LevelManager : public Component {
public:
    /// From the doll's first move to the red light.
    static constexpr float kWarningSeconds = 0.6f;
    /// From the doll's being asked to turn back to the green light.
    static constexpr float kTurnBackSeconds = 0.4f;

    static inline SoleInstance<LevelManager> instance;

    std::vector<Template> levels;
    Ref<Player> player;
    Ref<Doll> doll;
    /// Its colour shows the light: red from the plate's RED LIGHT to the green light, green otherwise.
    MaterialPtr line;
    /// A computer runner starts at each of its children.
    Ref<Object> root;
    std::vector<Ref<Gun>> gun;
    std::vector<Ref<AudioSource>> gunSources;

    Ref<Object> currentLevel;
    /// Those who have been shot stay listed, inactive.
    std::vector<Ref<Rival>> rivals;
    /// What the HUD shows. Each runner counts for two.
    int runnerCount = 0;
    /// The light is red.
    bool isLooking = false;

    // The level: level_manager.cpp.
    void loadLevel();
    void putAllBack();
    void pauseSong() { doll->pauseSong(); }
    void revive();
    bool isPlayerDead() const { return player->isDown; }
    /// Deals out the runners' model variants in turn.
    int nextVariant(int count);
    /// Plans the computer runners' green phase, and dooms some to overrun it.
    void planRivalMoves(float durationMoveByTurn);

    // The light and the guns: level_manager_shooting.cpp.
    /// The doll looks round, and the light turns red after the warning.
    void turnToLook();
    /// The light turns green: at once when play starts, and otherwise after a moment.
    void turnAway(bool isFirst);
    /// Time is up for everyone on the field, unless the player has finished.
    void killPlayer();
    /// The lamps go red with the light's word, a moment before the light itself.
    void showStop();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    const Template& chooseLayout() const;
    void spawnRivals();

    void setRed();
    void setGreen();
    Routine shootMovers();
    Routine shootAll();
    void fireAt(const Character& target);
    void shoot(Rival& runner);

    Task shooting_;
    /// The model variant that the next runner wears; it starts again from the first past the last.
    int variantCursor_ = 0;
    /// Until it is set, `gunSources` keeps quiet.
    bool isStarted_ = false;
};

}  // namespace funfair::redlight
