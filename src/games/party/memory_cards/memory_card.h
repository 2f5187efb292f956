#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "games/party/memory_cards/mc_camera.h"
#include "games/party/memory_cards/mc_card.h"
#include "games/party/memory_cards/mc_character.h"
#include "shell/util/sole_instance.h"

namespace funfair::MC {

/// Dealt is every value but these two: the start screen and the preview.
enum class GameState { Dealt = 0, Playing = 1, Ended = 2 };

/// How to make a card with one face.
struct CardFace {
    int cardID = 0;
    Template build;
};

/// The whole of memory cards: a grid is dealt face down, shown for three seconds, and turned down again; the player
/// turns two at a time and takes away equal pairs before the clock runs out. Each win adds a row, and ten seconds.
class MemoryCard : public Component {
public:
    static constexpr int kFaceCount = 4;
    static constexpr int kMostRows = 5;
    static constexpr int kMostColumns = 4;

    static inline SoleInstance<MemoryCard> instance;

    // Wired by the template.

    Ref<MCCharacter> player;
    Ref<MCCamera> cameraHandle;
    /// One for each face, ids 0 to 3.
    std::vector<CardFace> cards;
    Ref<Object> cardHolder;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;
    Ref<Object> inGameUi;
    Ref<Object> startObj;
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

    // The state of play, for the screens and the pilot to read.

    GameState gameState = GameState::Dealt;
    /// The dealt cards that are not matched yet.
    std::vector<Ref<MCCard>> board;
    /// Seconds left.
    float levelTime = 0;
    /// The first card of a pair being turned, or none.
    Ref<MCCard> currentCard;

    /// The grid's size: stored, and kept in range when read.
    static int rowCount();
    static int colCount();

    /// Deals a new board and goes back to the start screen.
    void GenLevel();
    void OnClickStart();
    /// A card that was tapped has turned face up.
    void OnOpenCard(MCCard& card);
    /// Ends the level, once.
    void EndGame(bool isWin);
    /// The last face of `cards` with this id; null if none.
    const CardFace* GetTypeCard(int id) const;
    /// The centred grid, with a spacing of 1 along x for the columns and z for the rows.
    static std::vector<Vec3> GenPosition(int row, int col);
    void PlaySound(const AudioClipPtr& audioClip, float volume);

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    Routine Prepare();
    Routine endSequence(bool isWin);
    void showTime();
    void pointHintAtACard();
    static void advance();

    /// The preview, and the end of the level.
    Task preparing_, ending_;
};

}  // namespace funfair::MC
