#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "games/party/bridge_runner/board.h"
#include "games/party/bridge_runner/data.h"
#include "games/party/bridge_runner/story.h"
#include "shell/level/level_life.h"
#include "shell/sound/audio_manager.h"
#include "shell/util/ragdoll.h"

namespace funfair::bridge_runner {

class GameManager;

/// One variant of a rooftop: how wide it is, what it gives, and how it looks.
struct RooftopVariant {
    float size = 1;
    int point = 1;
    Template look;
};

/// One rooftop. Its object's local x is its centre.
class Rooftop : public Component {
public:
    /// The rooftop just before the first hit that the runner clears is set by its position.
    static constexpr float kStandBack = 0.23f;

    float size = 1;
    std::vector<RooftopVariant> items;
    int point = 1;

    /// Takes variant `idx`, and stands at `pos`.
    void generate(Vec3 pos, int idx);
    Vec3 minPoint() const;
    /// The right edge.
    Vec3 maxPoint() const;
    /// Where the runner stands on it.
    Vec3 standingPoint() const { return maxPoint() - Vec3(kStandBack, 0, 0); }
    bool isReached(float x) const;
};

/// The rooftops that keep coming.
class Rooftops : public Component {
public:
    static constexpr int kMostLive = 4;
    /// While the total is at most this, only the first three variants of each template, the easy ones, come up.
    static constexpr int kEasyTotal = 25;

    Ref<Rooftop> startRooftop;
    std::vector<Template> rooftopTemplates;
    /// Oldest first.
    std::vector<Ref<Rooftop>> live;
    int reachedCount = 0;
    int spawned = 0;
    Vec3 pos{0};
    Ref<GameManager> game;

    void initialize(GameManager& master);
    void spawnRooftop();
    /// The rooftop that the runner stands on.
    Rooftop& currentRooftop() const;
    /// The one that the laid bridge aims at.
    Rooftop& nextRooftop() const;
};

/// A bridge, which grows upright at a rooftop's edge while the finger is down and is laid over the gap when it lifts.
class GrowingBridge : public Component {
public:
    static constexpr float kLongest = 4.5f;
    static constexpr float kShortest = 0.2f;
    static constexpr float kLaySeconds = 0.45f;

    enum State { Idle = 0, Growing = 1, Laid = 3 };

    float scale = kShortest;
    int scaleDirection = 1;
    int state = Idle;
    Ref<Rigidbody> rb;
    Ref<GameManager> gameManager;
    Ref<MeshRenderer> mesh;
    /// Until its first press.
    bool isShow = true;

    void initialize(GameManager& master) { gameManager = master; }
    void resetAt(Vec3 position);
    /// A frame of building: presses, growth and releases.
    void updateGrowth(float speed, Callback<> onFinish);
    void fall();
    /// Where its tip would lie if it were laid now.
    float tipX() const;

private:
    void setLength(float length);
};

/// The two hints: hold to grow, and let go.
class Hints : public Component {
public:
    Ref<Object> holdHint, releaseHint;
};

/// The runner: builds bridges, walks over them, scores and falls.
class Runner : public Component {
public:
    static constexpr float kWalkSpeed = 2.5f;
    /// How far beyond its rooftop's edge a runner on a short bridge gets before the run is over.
    static constexpr float kFallReach = 0.5f;
    static constexpr float kPerfectBelow = 0.03f;
    static constexpr float kPerfectAbove = 0.07f;

    enum BillyState { Stopped = 0, Building = 1, Walking = 2 };
    enum NextState { ToRooftop = 0, ToFall = 1 };

    Ref<GameManager> gameManager;
    std::vector<Ref<GrowingBridge>> bridges;
    Ref<Animator> animator;
    /// Length a second; at most 4, so that one frame's growth never steps over a perfect hit.
    float growthSpeed = 3.5f;
    int activity = Stopped;
    int bridgeIndex = 0;
    Vec3 destination{0};
    int nextState = ToFall;
    Ref<Ragdoll> ragdoll;
    Ref<ParticleSystem> blood;
    Ref<CameraViews> cam;
    /// The model, which turns apart from the runner.
    Ref<Object> thief;
    /// Waypoints 0 to 4 of the way in from the street, then 5, the runner's place on the roof.
    std::vector<Ref<Object>> path;
    Ref<Lift> lift;
    Ref<Police> police;
    /// The floating points, with its states "addMoney" and "Empty".
    Ref<Animator> pointText;
    Ref<ui::Label> pointLabel;
    /// Over the points, shown only when they were doubled.
    Ref<Object> perfectText;
    Ref<ParticleSystem> buff;
    /// Whether the last landing was a perfect hit, for the screens.
    bool isLastPerfect = false;

    void initialize(GameManager& master);
    void onBridgeLaid();
    void takeNextBridge();
    /// The way in from the street, after the name was given.
    void walkIn();
    /// Straight onto the roof.
    void startOnRoof();
    void die();
    GrowingBridge& currentBridge() const { return *bridges[bridgeIndex]; }

private:
    void onFrame() override;
    void arrive();
    void score(int points);
    Routine introduction();
    Routine dying();
    Routine showPoints();

    /// The way in, the fall, and the points on show.
    Task story_, points_;
};

/// The game's screens.
class Screens : public Component {
public:
    Ref<Hints> hints;
    Ref<NameForm> nameForm;
    Ref<ui::Label> nameText;
    Ref<ui::Label> totalText;
    /// The best total so far, which is what a run is for.
    Ref<ui::Label> bestText;
    /// Pops up once in a run, as its total first passes the best of earlier runs.
    Ref<Object> newBestBanner;
    /// On the board, over the list: this run's total and the best, or a new best.
    Ref<ui::Label> runText;
    Ref<ui::Button> rankButton;
    Ref<Board> board;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> audioAdPlace;
    Ref<GameManager> game;

    void initialize(GameManager& master);
    void setTotal(int total);
    void setBest(int best);
    /// Says that this run's total is a new best, for a moment.
    void showNewBest();
    /// State 1 shows the first hint, any other the second.
    void showHint(bool active, int state);
    void setName(std::string_view name);
    /// Opens the board, once it has been built.
    void openBoard();

private:
    static constexpr float kNewBestSeconds = 1.8f;
    static constexpr float kPopSeconds = 0.35f;

    Task newBestShown_;
};

/// The bridge runner: an endless run over rooftops, ended by a fall, and ranked on a board.
class GameManager : public Component {
public:
    static inline SoleInstance<GameManager> instance;

    /// Each scenery piece is this long, and a new one is laid when the runner is this far into the first.
    static constexpr float kMapLength = 91.88f;
    static constexpr float kMapAhead = 30;
    static constexpr float kMapBehind = 19.17f;

    Ref<Rooftops> rooftops;
    Ref<Runner> runner;
    Ref<Screens> screens;
    Ref<AudioManager> audioManager;
    Template sceneryTemplate;
    std::vector<Ref<Object>> sceneryPieces;
    Ref<Object> scenery;
    int total = 0;
    /// The best total of earlier runs, as this one began.
    int bestBefore = 0;
    Ref<PlayerData> playerData;

    void setTotal(int value);
    void finish(bool isWin);
    GameData& record() const { return playerData->gameData; }
    /// Through the game's own sound service.
    void playOneShot(std::string_view name, float volume = 1) const;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace funfair::bridge_runner
