#pragma once

#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair {

/// Where the running level is in its life. A game's own rules may have phases beyond these (a countdown, a battle
/// after a run); they live in the game, and these stay true beside them.
enum class LevelPhase {
    /// Loaded, and waiting for the player to start: a start screen, a camera on its way.
    Ready,
    /// The player is playing it.
    Playing,
    /// Won or lost, and the game is showing it (a fall, fireworks) before it tells the shell.
    Decided,
    /// The shell has heard how it ended. Only a second chance or another load moves it on.
    Reported,
};

/// The life of the running level, which the shell keeps for every game: ready, playing, decided, reported, and whether
/// it has had its second chance. Games ask it, rather than flags of their own, whether play is on and whether the
/// level is decided.
///
///     void GameManager::beginPlay() { LevelLife::instance->start(); }
///     void Player::onFrame() { if (!LevelLife::instance->isPlaying()) return; ... }
///     void GameManager::onWin() { if (LevelLife::instance->decide()) run(showTheWinThenReport()); }
///
/// The shell moves it on by itself where it already knows: every load makes it ready with no second chance had, the
/// report of the level (`GameHost::onCompleteGame` or `onLoseGame`) makes it reported, and a second chance makes it
/// playing again, before the game's own revive action runs. A game only says when play starts and, if it shows the end
/// before reporting it, when the level is decided.
class LevelLife : public Component {
public:
    /// On the shell's hub, for as long as the game scene lasts: readable from any step of a game.
    static inline SoleInstance<LevelLife> instance;

    LevelPhase phase() const { return phase_; }
    bool isReady() const { return phase_ == LevelPhase::Ready; }
    bool isPlaying() const { return phase_ == LevelPhase::Playing; }
    /// Won or lost, whether or not the shell has heard it yet.
    bool isDecided() const { return phase_ == LevelPhase::Decided || phase_ == LevelPhase::Reported; }
    bool isReported() const { return phase_ == LevelPhase::Reported; }
    /// Whether this level was revived once already since it was loaded.
    bool hadSecondChance() const { return hadSecondChance_; }

    // For the game.

    /// Play is on. Only a ready level starts; for any other this logs an error and changes nothing.
    void start();
    /// The level is won or lost. True only for the call that decided it, so that the end is shown once; false, and
    /// nothing changes, if it was decided already.
    bool decide();
    /// Back to ready, for a game that plays its level again without being loaded again. A reported level stays as it
    /// is, with an error in the log: the shell has taken its end.
    void restart();

    // For the shell.

    /// A level was loaded.
    void begin();
    /// The level's end was reported. False, and nothing changes, if it had been already.
    bool report();
    /// The player was revived, and plays the level on; it may be reported once more.
    void revive();

private:
    void onCreate() override;

    LevelPhase phase_ = LevelPhase::Ready;
    bool hadSecondChance_ = false;
};

}  // namespace funfair
