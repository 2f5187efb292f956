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
    /// The light's label. It is not drawn while it says go and the light is still red. Its children, the stop hands,
    /// show only during red.
    Ref<ui::Label> lightLabel;
    /// The plate under the label, which flips at each change of the label. Its colour is the word's: green under GREEN
    /// LIGHT, red under RED LIGHT, which comes a moment before the lamps and is safe to obey at once, and still red
    /// while a GREEN LIGHT has come before the light, so that nothing says go until it is safe to go.
    Ref<Object> lightSlab;
    /// Stands on the plate, in the word's place, while the word says go and the light is still red.
    Ref<Object> stopSign;
    /// A ring round the plate from the doll's first move round until the light is red: the warning, in a mark of its
    /// own, so that the plate keeps its word's colour.
    Ref<Object> warningRing;
    Colour greenPlate, redPlate;
    /// What the bar passes through half way from green to red.
    Colour amber;
    /// Fills through each green phase, from green to red, up to the red light. It is hidden while the light is red.
    Ref<ui::Image> bar;
    /// Drains through each red light, down to the green light, in the bar's place while the light is red, so that a
    /// runner who waits can see when to get ready.
    Ref<ui::Image> redBar;
    /// Sounds through the last seconds.
    Ref<AudioSource> source;

    /// The seconds that are left.
    float totalTime = 0;

    void start();
    /// Time that is added before the start comes on top of the limit.
    void addTime(float time) { totalTime += time; }
    /// The light's label and its bar, which say nothing more to a runner across the line, where the light and its
    /// label may stand frozen apart.
    void showLight(bool shown);
    /// What the plate shows: go while its word and the light are green, stop while its word is red, and held, red
    /// under the stop sign with no word, while its word says go and the light is still red.
    enum class Signal { Go, Stop, Held };
    Signal signal() const;
    /// Whether the doll has begun to look round and the light is not yet red, the time of the warning ring.
    bool isWarning() const;

private:
    enum class Gaze { Away, Looking, TurningBack };

    void onFrame() override;
    void onLateFrame() override;
    void resetPhase(int variant);
    void countGreen();
    void countRed();
    void countLimit();
    void showTime();
    void changeLight(bool isRed);
    Routine flipLabel(bool isRed);
    static bool isRedLight();
    void lightPlate();
    void drainRed();

    bool isStart_ = false;
    bool isRedShown_ = false;
    /// What the label says, which changes half way through its flip.
    bool isRedWorded_ = false;
    Gaze gaze_ = Gaze::Away;
    float moveTime_ = 0;
    float killTime_ = 0;
    /// How long the light has been red, counted while the game is playing.
    float redFor_ = 0;
    Signal shown_ = Signal::Go;
    bool isLightShown_ = true;
};

}  // namespace funfair::redlight
