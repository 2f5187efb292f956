/*
 * Draws an audio ad as an icon or a companion card and plays the jingle with it. A component on
 * the card follows the sound each frame, moves the progress and brings up the skip button after a
 * while. Every ending works by destroying the card, and the report goes out from that destruction,
 * so none of the endings has to report for itself.
 */
#include "desktop/stand_ins/ingame_ads/jingle_card.h"

#include "kit/sound/sound.h"
#include "kit/widgets/widgets.h"

namespace funfair::desktop {
namespace {

constexpr float kSkippableSeconds = 2;

class JingleCard : public Component {
public:
    JingleCardOptions options;
    Ref<AudioSource> jingle;
    Ref<ui::Image> progress;
    Ref<ui::Button> skip;

private:
    void onFrame() override {
        // Stored before the card is destroyed, since onDestroy() reports it. A jingle that has
        // stopped playing counts as having run to its end.
        ranToEnd_ = !jingle->isPlaying();
        if (ranToEnd_) return object().destroy();
        // The share played so far: 3 seconds into a jingle of 12 fill a quarter of the bar.
        progress->fillAmount = jingle->time() / jingle->clip->length();
        // The button's own active state serves as the flag, so onSkippable runs once, in the first
        // frame at or past two seconds.
        if (jingle->time() < kSkippableSeconds || skip->object().isActive()) return;
        skip->object().setActive(true);
        options.onSkippable();
        // ranToEnd_ is still false here, so this ending is reported as a skip, just like a press
        // of the button.
        if (options.skipsItself) object().destroy();
    }

    // Also covers a card that goes because its surroundings were destroyed; that counts as a skip
    // too.
    void onDestroy() override { options.onEnded.callOnce(ranToEnd_); }

    bool ranToEnd_ = false;
};

/// These two return what shows the progress.
ui::Image& drawIcon(ui::Box& card, Colour progressColour) {
    auto& ring = kit::ringBar(card, ui::fill(), progressColour);
    auto& disc =
        ui::panel(card, ui::region(Vec2(0.15f), Vec2(0.85f)), palette::sky, {.radius = ui::kRound, .shading = 0.25f});
    kit::pulse(kit::icon(disc, "📣", ui::region(Vec2(0.15f), Vec2(0.85f))), 0.1f);
    kit::text(card, "AD", ui::bottom({0, 14}), 44, palette::sun);
    return ring;
}

ui::Image& drawCompanion(ui::Box& card, Colour progressColour) {
    auto& face = kit::panel(card, ui::fill(), palette::sky);
    face.shape.radius = 30;
    kit::pulse(kit::icon(face, "📻", ui::region({0.1f, 0.3f}, {0.64f, 0.92f})));
    kit::bob(kit::icon(face, "🎵", ui::region({0.62f, 0.56f}, {0.88f, 0.86f})), 6);
    kit::text(face, "AD", ui::anchored({0.78f, 0.42f}), 40, palette::sun);
    return kit::bar(face, ui::region({0.09f, 0.09f}, {0.91f, 0.25f}), progressColour);
}

}  // namespace

Object& playJingle(Object& box, JingleCardOptions options) {
    const auto build = [&](Object& root) {
        root.name = "AudioAd";
        ui::Box& area = ui::place(root);
        auto& card = root.add<JingleCard>();
        card.jingle = kit::sound(root, "ad_jingle", {.playOnEnable = true, .ignoresListener = true});
        // Both functions have the same signature and return the image whose fillAmount the
        // component drives, so the rest of the build needn't know which was drawn.
        card.progress = (options.isIcon ? drawIcon : drawCompanion)(area, options.progressColour);
        card.progress->fillAmount = 0;
        kit::popIn(area);

        // All of the card is the button, since the cross alone would be too small for a finger.
        card.skip = ui::button(area, "audio_ad_skip");
        card.skip->onClick.add(&card, [&root] { root.destroy(); });
        const ui::Place corner = options.skipButtonOnLeft ? ui::topLeft({24, -24}) : ui::topRight({-10, -10});
        kit::badge(card.skip, "×", corner);
        // Hidden until onFrame() finds that the jingle may be skipped. Left active, it would also
        // keep onSkippable from being called.
        card.skip->object().setActive(false);
        // Moved last, because the lines above still read from options.
        card.options = std::move(options);
    };
    return instantiate(build, box);
}

}  // namespace funfair::desktop
