#pragma once

#include "engine/audio/audio_clip.h"
#include "prelude/prelude.h"

namespace funfair::memory_cards {

class GameManager;

/// One card of the grid: a face, and a lid hinged along one edge that turns up to show it.
class Card : public Component {
public:
    /// The face: cards with equal ids match.
    int cardId = 0;
    Ref<Object> lid;
    Ref<GameManager> game;
    /// Heard when it turns.
    AudioClipPtr move;
    bool isOpen = false;
    bool isMatched = false;

    /// Face down, and belonging to this manager.
    void initialize(GameManager& _memoryCard);
    /// Turns the lid up; `onComplete` runs once it is up.
    void open(Callback<> onComplete = {});
    /// Turns it down again, unless it has been matched.
    void close();
    /// Takes the lid away for good.
    void setMatched();

private:
    static constexpr float kTurnSeconds = 0.3f;
    static inline const Vec3 kLidOpen{0, 0, -100};

    void onPress() override;
    void opened();
};

}  // namespace funfair::memory_cards
