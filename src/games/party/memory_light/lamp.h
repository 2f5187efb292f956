#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "prelude/prelude.h"

namespace funfair::memory_light {

class GameManager;

/// One lamp of the board: it flares with its own note when the sequence shows it, and when the player taps it.
class Lamp : public Component {
public:
    /// 0 red, 1 yellow, 2 green.
    int colourIndex = 0;
    Ref<ParticleSystem> flareFx;
    /// What sinks when the lamp flares.
    Ref<Object> button;
    Ref<AudioSource> note;
    /// The glass, which lights up in `lit` and dims back to `unlit`.
    Ref<MeshRenderer> lamp;
    Colour lit, unlit;
    Ref<GameManager> game;

    void initialize(GameManager& _memory) { game = _memory; }
    /// Sounds, glows and sinks for a moment.
    void flare();

private:
    static constexpr float kSink = 0.1f;
    static constexpr float kSinkSeconds = 0.2f;
    static constexpr float kLightUpSeconds = 0.06f;
    /// Dark again well before the sequence's next flare, 1 s on, so that one colour twice shows as two flashes.
    static constexpr float kDimSeconds = 0.4f;
    static constexpr float kSwell = 0.3f;
    static constexpr float kSwellSeconds = 0.4f;

    void onCreate() override;
    void onPress() override;

    /// Where the button rests, so that flares that overlap never leave it lower.
    float restY_ = 0;
};

}  // namespace funfair::memory_light
