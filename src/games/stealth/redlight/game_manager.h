#pragma once

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "games/stealth/redlight/player.h"
#include "shell/level/level_life.h"
#include "shell/util/sole_instance.h"
#include "shell/wheel/booster.h"

namespace funfair::redlight {

/// The ids of the wheel's pieces.
enum class BoosterId { MoreTime = 1, Speed, Shield, Invisible };

class BoosterSpin : public LuckySpin {};

/// The course of a race, from the start screen to the report of its end. It also spends the booster.
class GameManager : public Component {
public:
    static inline SoleInstance<GameManager> instance;
    /// How high up the right edge a held booster rests during the race, as a share of the screen's height.
    static constexpr float kRaceSkillHeight = 0.1f;

    Ref<Player> player;
    Ref<Booster> booster;
    Ref<Camera> camera;
    /// Where billboards stand.
    std::vector<Ref<Object>> billboardPlaces;
    /// The length of green phase that the computer runners plan for.
    float durationMoveByTurn = 0;
    /// For the computer runners to choose from.
    std::vector<std::string> names;
    std::vector<Sprite> flags;
    /// Words said over the field, drawn over the crowd, such as what the runner bumped into: the runners' names give
    /// way to them where they would stand under one.
    std::vector<Ref<Object>> fieldWords;

    /// Whether the time of the level has run out, after which a loss cannot be bought back.
    bool isOutOfTime = false;
    /// Hurries the doll's song. Every green phase sets it back to 1.
    float speed = 1;

    /// Whether a loss may still be bought back: once a level, and not when time has run out.
    bool mayBuyBack() const;
    void planRivalMoves();

    void startRace();
    void win();
    void lose();
    void continueRace();
    /// Back to the start screen, with a new crowd. The level is ready again.
    void restart();

private:
    void onCreate() override;
    void placeBillboards();
    void beginPlay();
    void useBooster();
    Routine reportWin();
    Routine reportLoss();
};

}  // namespace funfair::redlight
