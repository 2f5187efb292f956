#pragma once

#include "ads/ingame/provider.h"

namespace engine::ui {
class Box;
class Canvas;
}  // namespace engine::ui

namespace funfair {

enum class AdAudioType { Odeeo, Audiomob };

/// A source of audio advertisements, on an object of its own.
class BaseAdAudio : public InGameProvider {
public:
    const AdAudioType typeAdAudio;

    int typeNumber() const override { return static_cast<int>(typeAdAudio); }

    /// Shows one at an offset from the centre of the screen.
    virtual BaseAdAudio& show(int xOffset, int yOffset, int size) = 0;
    /// Shows one where a placeholder stands on the caller's canvas.
    virtual BaseAdAudio& show(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf) = 0;
    /// Moves the one that shows.
    virtual BaseAdAudio& updatePosition(Ref<ui::Canvas> cv, Ref<ui::Box> rectTf) = 0;
    virtual void hideAds() = 0;
    virtual void close() {}
    /// Whether it may be picked now.
    virtual bool isShow() const { return true; }

protected:
    explicit BaseAdAudio(AdAudioType type) : typeAdAudio(type) {}

    /// The caller's, from the last show.
    Ref<ui::Canvas> canvas_;
    Ref<ui::Box> rect_;
};

}  // namespace funfair
