#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "games/party/bridge_runner/data.h"
#include "games/party/bridge_runner/rank.h"
#include "games/party/bridge_runner/story.h"
#include "shell/sound/audio_manager.h"
#include "shell/util/ragdoll.h"

namespace funfair::BM {

class BillyMaster;

/// What a run is doing.
enum class StateGame { Intro = 1, play = 2, Over = 3 };

/// One variant of a rooftop: how wide it is, what it gives, and how it looks.
struct BM_Item {
    float size = 1;
    int point = 1;
    Template look;
};

/// One rooftop. Its object's local x is its centre.
class BillyCube : public Component {
public:
    /// The rooftop just before the first hit that the runner clears is set by its position.
    static constexpr float kStandBack = 0.23f;

    float size = 1;
    std::vector<BM_Item> items;
    int point = 1;

    /// Takes variant `idx`, and stands at `pos`.
    void Generate(Vec3 pos, int idx);
    Vec3 minPoint() const;
    /// The right edge.
    Vec3 maxPoint() const;
    /// Where the runner stands on it.
    Vec3 Position() const { return maxPoint() - Vec3(kStandBack, 0, 0); }
    bool IsReached(float xPos) const;
};

/// The rooftops that keep coming.
class BillyLevel : public Component {
public:
    static constexpr int kMostLive = 4;
    /// While the total is at most this, only the first three variants of each template, the easy ones, come up.
    static constexpr int kEasyTotal = 25;

    Ref<BillyCube> cubePrefab;
    std::vector<Template> cubePrefabs;
    /// Oldest first.
    std::vector<Ref<BillyCube>> billyCubes;
    int indexCube = 0;
    int idxCubeSpawn = 0;
    Vec3 pos{0};
    Ref<BillyMaster> billyMaster;

    void initialize(BillyMaster& master);
    void SpwanCube();
    /// The rooftop that the runner stands on.
    BillyCube& GetCurrentCube() const;
    /// The one that the laid bridge aims at.
    BillyCube& GetNextCube() const;
};

/// A bridge, which grows upright at a rooftop's edge while the finger is down and is laid over the gap when it lifts.
class BillyBridge : public Component {
public:
    static constexpr float kLongest = 4.5f;
    static constexpr float kShortest = 0.2f;
    static constexpr float kLaySeconds = 0.45f;

    enum State { Idle = 0, Growing = 1, Laid = 3 };

    float scale = kShortest;
    int scaleDirection = 1;
    int state = Idle;
    Ref<Rigidbody> rb;
    Ref<BillyMaster> gameManager;
    Ref<MeshRenderer> mesh;
    /// Until its first press.
    bool isShow = true;

    void initialize(BillyMaster& master) { gameManager = master; }
    void ResetBridge(Vec3 position);
    /// A frame of building: presses, growth and releases.
    void UpdateBridge(float speed, Callback<> onFinish);
    void BridgeFall();
    /// Where its tip would lie if it were laid now.
    float tipX() const;

private:
    void setLength(float length);
};

/// The two hints: hold to grow, and let go.
class BM_Tut : public Component {
public:
    Ref<Object> tut1, tut2;
};

/// The runner: builds bridges, walks over them, scores and falls.
class TheBilly : public Component {
public:
    static constexpr float kWalkSpeed = 2.5f;
    /// How far beyond its rooftop's edge a runner on a short bridge gets before the run is over.
    static constexpr float kFallReach = 0.5f;
    static constexpr float kPerfectBelow = 0.03f;
    static constexpr float kPerfectAbove = 0.07f;

    enum BillyState { Stopped = 0, Building = 1, Walking = 2 };
    enum NextState { ToRooftop = 0, ToFall = 1 };

    Ref<BillyMaster> gameManager;
    std::vector<Ref<BillyBridge>> bridges;
    Ref<Animator> animator;
    /// Length a second; at most 4, so that one frame's growth never steps over a perfect hit.
    float scaleSpeed = 3.5f;
    int billyState = Stopped;
    int currentIndexBridge = 0;
    Vec3 destination{0};
    int nextState = ToFall;
    Ref<Ragdoll> ragdoll;
    Ref<ParticleSystem> blood;
    Ref<BM_CamControl> cam;
    /// The model, which turns apart from the runner.
    Ref<Object> thief;
    /// Waypoints 0 to 4 of the way in from the street, then 5, the runner's place on the roof.
    std::vector<Ref<Object>> path;
    Ref<BM_ThangMay> thangMay;
    Ref<Police> police;
    /// The floating points, with its states "addMoney" and "Empty".
    Ref<Animator> pointText;
    Ref<ui::Label> pointLabel;
    /// Under the points, shown only when they were doubled.
    Ref<Object> perfectText;
    Ref<ParticleSystem> buff;
    /// Whether the last landing was a perfect hit, for the screens.
    bool lastPerfect = false;

    void initialize(BillyMaster& master);
    void OnBridgeComplete();
    void SwapBridge();
    /// The way in from the street, after the name was given.
    void Action();
    /// Straight onto the roof.
    void SetPos();
    void Die();
    BillyBridge& currentBridge() const { return *bridges[currentIndexBridge]; }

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
class BM_UIManager : public Component {
public:
    Ref<BM_Tut> tut;
    Ref<RegisterName> register_;
    Ref<ui::Label> nameTxt;
    Ref<ui::Label> totalText;
    /// The best total so far, which is what a run is for.
    Ref<ui::Label> bestText;
    /// Pops up once in a run, as its total first passes the best of earlier runs.
    Ref<Object> newBestBanner;
    /// On the board, over the list: this run's total and the best, or a new best.
    Ref<ui::Label> runText;
    Ref<ui::Button> rankBtn;
    Ref<RankManager> rankManager;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    Ref<BillyMaster> billyMaster;

    void initialize(BillyMaster& master);
    void setTotal(int total);
    void setBest(int best);
    /// Says that this run's total is a new best, for a moment.
    void showNewBest();
    /// State 1 shows the first hint, any other the second.
    void setActiveTut(bool active, int state);
    void setName(std::string_view name);
    /// Opens the board, once it has been built.
    void ClickRank();

private:
    static constexpr float kNewBestSeconds = 1.8f;
    static constexpr float kPopSeconds = 0.35f;

    Task newBestShown_;
};

/// The bridge runner: an endless run over rooftops, ended by a fall, and ranked on a board.
class BillyMaster : public Component {
public:
    static inline SoleInstance<BillyMaster> instance;

    /// Each scenery piece is this long, and a new one is laid when the runner is this far into the first.
    static constexpr float kMapLength = 91.88f;
    static constexpr float kMapAhead = 30;
    static constexpr float kMapBehind = 19.17f;

    Ref<BillyLevel> levelManager;
    Ref<TheBilly> billy;
    Ref<BM_UIManager> bM_UIManager;
    Ref<AudioManager> audioManager;
    Template mapPrefab;
    std::vector<Ref<Object>> maps;
    Ref<Object> enviroment;
    int total = 0;
    /// The best total of earlier runs, as this one began.
    int bestBefore = 0;
    StateGame stateGame = StateGame::Intro;
    Ref<DataBilly> dataBilly;

    void setTotal(int value);
    void OnFinish(bool isWin);
    /// The level has been reported: nothing more is played.
    void EndPlay() { stateGame = StateGame::Over; }
    void ChangeState(StateGame state) { stateGame = state; }
    StateGame GetStateGame() const { return stateGame; }
    GameData& record() const { return dataBilly->gameData; }
    /// Through the game's own sound service.
    void playOneShot(std::string_view name, float volume = 1) const;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace funfair::BM
