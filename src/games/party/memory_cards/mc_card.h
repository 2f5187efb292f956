#pragma once

#include "engine/audio/audio_clip.h"
#include "prelude/prelude.h"

namespace funfair::MC {

class MemoryCard;

/// One card of the grid: a face, and a lid hinged along one edge that turns up to show it.
class MCCard : public Component {
public:
    /// The face: cards with equal ids match.
    int cardID = 0;
    Ref<Object> lid;
    Ref<MemoryCard> memoryCard;
    /// Heard when it turns.
    AudioClipPtr move;
    bool isOpen = false;
    bool isMatched = false;

    /// Face down, and belonging to this manager.
    void initialize(MemoryCard& _memoryCard);
    /// Turns the lid up; `onComplete` runs once it is up.
    void Open(Callback<> onComplete = {});
    /// Turns it down again, unless it has been matched.
    void close();
    /// Takes the lid away for good.
    void Matched();

private:
    static constexpr float kTurnSeconds = 0.3f;
    static inline const Vec3 kLidOpen{0, 0, -100};

    void onPress() override;
    void opened();
};

}  // namespace funfair::MC
