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
    /// The light's label. It is drawn faint while it disagrees with the light. Its children, the stop hands, show only
    /// during red.
    Ref<ui::Label> lightLabel;
    /// The plate under the label, which flips at each change of the label. It is lit in the light's colour only while
    /// the label agrees with the light that judges movement, the one that the lamps and the doll show; a label that
    /// has turned before the light stands unlit and faint, as a "get ready", so that the only readable word is true.
    Ref<Object> lightSlab;
    Colour greenPlate, redPlate;
    /// What the bar passes through half way from green to red.
    Colour amber;
    /// Fills through each green phase, from green to red, up to the red light.
    Ref<ui::Image> bar;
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
    /// Whether the label is lit, and so says what the light is.
    bool isLit() const { return isRedWorded_ == isRedLight(); }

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

    bool isStart_ = false;
    bool isRedShown_ = false;
    /// What the label says, which changes half way through its flip.
    bool isRedWorded_ = false;
    Gaze gaze_ = Gaze::Away;
    float moveTime_ = 0;
    float killTime_ = 0;
};

}  // namespace funfair::redlight
