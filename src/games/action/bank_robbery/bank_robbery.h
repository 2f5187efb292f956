#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "games/action/bank_robbery/robbers.h"
#include "shell/level/level_life.h"
#include "shell/util/follow_camera.h"
#include "shell/util/sole_instance.h"

namespace funfair::bank_robbery {

/// One kind of pile that a table can show.
struct CashPile {
    Ref<Object> pile;
    int amount = 0;
};

/// A money table: it puts out a pile, and another some time after the last was taken.
class CashTable : public Component {
public:
    Ref<BankRobbery> controller;
    /// Its place in the controller's tables.
    int index = 0;
    std::vector<CashPile> piles;
    /// Of the pile out now; 0 while the table is empty.
    int amount = 0;
    float refillSeconds = 3;
    float refillLeft = 0;
    /// Empty.
    bool isPickedUp = true;

    void refill();
    void empty();

private:
    void onFrame() override;
};

class TakingsHud;
class RivalRobber;

/// A robber's bag, whose size shows how full it is.
class CarriedCash : public Component {
public:
    float capacity = 100;
    int carried = 0;
    Ref<Object> bag;
    /// The last pile offered was taken.
    bool isTaking = false;
    bool isPlayer = false;
    bool isRival = false;
    Ref<TakingsHud> takingsHud;
    Ref<RivalRobber> rival;

    void add(int amount);
    void remove(int amount);
    void reset();
    int carriedAmount() const { return carried; }

private:
    void onCreate() override { reset(); }
    void showFullness();
};

/// One robber's line on the board.
class ScoreLine : public Component {
public:
    Ref<ui::Label> nameText, scoreText;
    int id = 0;
    int currentScore = 0;
    std::string playerName;

    void setLine(int index, const std::string& name, int score);
    void setPlace(int index);
};

/// The robbers' scores, best first.
class ScoreBoard : public Component {
public:
    /// Siblings, whose order on the screen is their order here.
    std::vector<Ref<ScoreLine>> lines;

    void setScore(int id, const std::string& name, int score);
};

/// Plays its clips by number, each on its own source.
class Sounds : public Component {
public:
    std::vector<Ref<AudioSource>> voices;

    void play(int i);
    void stop(int i);
};

class BankRobbery;

/// The count before play, the clock, the board and the home button.
class LevelHud : public Component {
public:
    int time = 0;
    int countSeconds = 0;
    Ref<ui::Label> clockText;
    /// Its fill sweeps each second of the clock.
    Ref<ui::Image> secondRing;
    Colour red, white;
    float secondLeft = 1000;
    Ref<ScoreBoard> scoreBoard;
    Ref<BankRobbery> game;
    Ref<ui::Label> countText;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> audioAdPlace;
    Ref<ui::Button> home;
    /// The clock and its ring, hidden through the count before play, while the shell's level number stands there.
    Ref<Object> clockFace;

    void initialize(BankRobbery& controller);

private:
    void onFrame() override;
    Routine countDown();
    Routine clock();

    RoutineSlot counting_, ticking_;
};

/// The player's overlay: what a pile or a fall did to the bag, and how full it is.
class TakingsHud : public Component {
public:
    Ref<ui::Label> takings;
    /// Seconds that a line stays.
    float takingsSeconds = 1;
    float takingsLeft = 0;
    Colour green, red;
    /// Shown until play begins.
    Ref<Object> tutorial;
    Ref<BankRobbery> game;
    Ref<ui::Image> bagBar;
    Ref<CarriedCash> playerCash;
    /// The level's number is still to be closed.
    bool isFirstFrameOfPlay = true;

    void showTakings(int amount);

private:
    void onCreate() override;
    void onFrame() override;
};

/// Follows the player from behind and above, and runs ahead of them when they walk back south to the truck.
class LookAheadCamera : public FollowCamera {
public:
    /// North of this the player is at the tables, which are in sight anyway: looking further north there showed only
    /// the lawn behind the bank.
    float northLeadEndZ = std::numeric_limits<float>::infinity();

    void initialize(BankRobbery& controller);
    /// Comes down in front of the player for the end.
    void frameTheEnd();

    Vec3 goal() const override;

private:
    void onLateFrame() override;

    /// How far south of the player the view looks (north when below 0), and where the player stood the frame before:
    /// walking back to the truck, the road lies below the player, where the thumb and the stick are, so the view runs
    /// ahead of them.
    float lead_ = 0;
    Vec3 lastTarget_{0};
    /// The player's bag: carrying cash, the player is on the way back.
    Ref<CarriedCash> cash_;
};

/// The course of the one level: a start count, a minute of robbing, and a win for a player who leads the board.
class BankRobbery : public Component {
public:
    static inline SoleInstance<BankRobbery> instance;

    Ref<Street> street;
    Ref<Sounds> sounds;
    std::vector<Ref<RivalRobber>> rivals;
    std::vector<Ref<CashTable>> tables;
    Ref<LevelHud> hud;
    Ref<LookAheadCamera> camera;
    Ref<PlayerRobber> player;
    int playerStart = 0;
    /// Index for index with `isCashOnTable`.
    std::vector<Ref<Object>> tableCash;
    std::vector<bool> isCashOnTable;
    int playSeconds = 60;
    int countSeconds = 3;

    void finish();
    /// Whether the player's line heads the board.
    bool isPlayerFirst() const;
    /// For the lose panel: who heads the board, and whether by more cash or by a tie, which is no win.
    std::string lossReason() const;

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
    Routine endLevel(bool isWin, std::string lossReason);
};

}  // namespace funfair::bank_robbery
