#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair::redlight {

/// Counts the time limit down, and alternates the green and red phases. It stands still unless the game is playing.
class Timer : public Component {
public:
    /// The lengths of a green phase, one for each of the doll's songs, and the one that the fill is measured against.
    std::array<float, 3> greenTimes{};
    float greenTime = 0;
    /// The length of a red phase.
    float redTime = 0;

    /// All that it shows. It is hidden until timing starts.
    Ref<Object> face;
    Ref<ui::Label> wholeSeconds, colon, fraction;
    /// The light's plate and its word, which stand and jump as one.
    Ref<Object> lightPlate;
    /// The light's word, RED LIGHT or GREEN LIGHT. Its children, the stop hands, show beside it under RED LIGHT.
    Ref<ui::Label> lightLabel;
    /// The plate under the word, whole and opaque at every moment. Its colour is the word's: green under GREEN LIGHT,
    /// red under RED LIGHT, which comes a moment before the light and is safe to obey at once. While the timer's word
    /// has turned back to go and the light is still red, it stays the red plate under RED LIGHT, so that nothing says
    /// go until it is safe to go.
    Ref<Object> lightSlab;
    /// A ring round the plate from the doll's first move round until the light is red: the warning, in a mark of its
    /// own, so that the plate keeps its word's colour.
    Ref<Object> warningRing;
    Colour greenPlate, redPlate;
    /// What the bar passes through half way from green to red.
    Colour amber;
    /// Fills through each green phase, from green to red, up to the red light. It is hidden while the plate says RED
    /// LIGHT.
    Ref<ui::Image> bar;
    /// Drains through each red light, down to the green light, in the bar's place while the plate says RED LIGHT, so
    /// that a runner who waits can see when to get ready.
    Ref<ui::Image> redBar;
    /// Sounds through the last seconds.
    Ref<AudioSource> source;

    /// The seconds that are left.
    float totalTime = 0;

    void start();
    /// Time that is added before the start comes on top of the limit.
    /// Shows on the clock at once, with the seconds given rising from it, even before the race starts, when the clock
    /// does not otherwise count.
    void addTime(float time);
    /// The seconds just given, beside the clock; it rises and fades.
    Ref<ui::Label> bonusWord;
    /// Where it starts from.
    ui::Place bonusPlace;
    /// The light's label and its bar, which say nothing more to a runner across the line, where the light and its
    /// label may stand frozen apart.
    void showLight(bool shown);
    /// Whether the plate says go: its word and the light are both green.
    bool isGoShown() const;
    /// Whether the doll has begun to look round and the light is not yet red, the time of the warning ring.
    bool isWarning() const;
    /// Whether a word that asks the runner to move may be said: the plate says go and no red is on its way.
    bool isSafeToMove() const { return isGoShown() && !isWarning(); }

private:
    enum class Gaze { Away, Looking, TurningBack };

    void onFrame() override;
    void onLateFrame() override;
    void resetPhase(int variant);
    void countGreen();
    void fillBar(float fill);
    void countRed();
    void countLimit();
    void showTime();
    void changeLight(bool isRed);
    Routine turnWord(bool isRed);
    Routine riseBonus();
    static bool isRedLight();
    void showSignal();
    void drainRed();

    bool isStart_ = false;
    bool isRedShown_ = false;
    /// What the timer's word says, which turns a moment after the phase asks it to.
    bool isRedWorded_ = false;
    Gaze gaze_ = Gaze::Away;
    float moveTime_ = 0;
    int bonusRises_ = 0;
    float killTime_ = 0;
    /// How long the light has been red, counted while the game is playing.
    float redFor_ = 0;
    bool isGoShown_ = true;
    /// The time ran out before the runner crossed the line.
    bool isTimeUp_ = false;
    bool isLightShown_ = true;
};

}  // namespace funfair::redlight
