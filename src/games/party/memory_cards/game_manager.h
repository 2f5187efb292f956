#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "games/party/memory_cards/camera_rig.h"
#include "games/party/memory_cards/card.h"
#include "games/party/memory_cards/character.h"
#include "shell/level/level_life.h"
#include "shell/util/sole_instance.h"

namespace funfair::memory_cards {

/// Dealt is every value but these two: the start screen and the preview.

/// How to make a card with one face.
struct CardFace {
    int cardId = 0;
    Template build;
};

/// The whole of memory cards: a grid is dealt face down, shown for three seconds, and turned down again; the player
/// turns two at a time and takes away equal pairs before the clock runs out. Each win adds a row, and ten seconds.
class GameManager : public Component {
public:
    static constexpr int kFaceCount = 4;
    static constexpr int kMostRows = 5;
    static constexpr int kMostColumns = 4;

    static inline SoleInstance<GameManager> instance;

    // Wired by the template.

    Ref<Character> player;
    Ref<CameraRig> cameraHandle;
    /// One for each face, ids 0 to 3.
    std::vector<CardFace> cards;
    Ref<Object> cardHolder;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> audioAdPlace;
    Ref<Object> inGameUi;
    Ref<Object> startScreen;
    Ref<ui::Button> startButton;
    /// The clock's whole seconds, and its tenths.
    Ref<ui::Label> timeText, timeTenths;
    /// What to do, shown until play starts.
    Ref<Object> tutorial;
    /// How to play, shown when play starts until the first touch.
    Ref<Object> playHint;
    /// The hint's pointing hand, put over a card when the hint shows.
    Ref<ui::Box> playHintHand;
    Ref<ui::Label> prepareTimeText;
    Ref<AudioSource> audioSource;
    AudioClipPtr match, winSound, loseSound, bite;
    Ref<AudioSource> music;

    // The state of play, for the screens and the pilot to read; whether it is on is the shell's level life.

    /// The dealt cards that are not matched yet.
    std::vector<Ref<Card>> board;
    /// Seconds left.
    float levelTime = 0;
    /// The first card of a pair being turned, or none.
    Ref<Card> currentCard;

    /// The grid's size: stored, and kept in range when read.
    static int rowCount();
    static int columnCount();

    /// Deals a new board and goes back to the start screen.
    void deal();
    void onClickStart();
    /// A card that was tapped has turned face up.
    void onCardOpened(Card& card);
    /// Ends the level, once.
    void endGame(bool isWin);
    /// The last face of `cards` with this id; null if none.
    const CardFace* faceOf(int id) const;
    /// The centred grid, with a spacing of 1 along x for the columns and z for the rows.
    static std::vector<Vec3> gridPositions(int row, int col);
    void playSound(const AudioClipPtr& audioClip, float volume);

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    Routine prepare();
    Routine endSequence(bool isWin);
    void showTime();
    void pointHintAtACard();
    static void advance();

    /// The preview, and the end of the level.
    Task preparing_, ending_;
};

}  // namespace funfair::memory_cards
