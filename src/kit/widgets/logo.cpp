/*
 * Sets letters along an arch and makes them hop one after another. Each letter sits in a slot that
 * holds its place and tilt, so that onFrame moves only the letter within. onFrame takes every
 * child of the box for such a slot, so add nothing else to it.
 */
#include "kit/widgets/logo.h"

#include "kit/widgets/style.h"
#include "kit/widgets/text.h"

namespace funfair::kit {
namespace {

class Logo : public Component {
public:
    void addLetters() {
        struct Letter {
            const char* text;
            float x;
            Colour colour;
        };
        constexpr Letter kLetters[] = {
            {"F", -385, palette::coral}, {"U", -245, palette::sun},   {"N", -80, palette::grass},
            {"F", 75, palette::pink},    {"A", 195, palette::orange}, {"I", 305, palette::white},
            {"R", 410, palette::violet},
        };
        for (const auto& [text, x, colour] : kLetters) {
            // The drop grows with the square of the distance from the middle: at x = -385 the slot
            // is 57 lower and tilted by 12 degrees.
            auto& slot = ui::box(*this, "Letter", ui::centre({x, -x * x / 2600}));
            slot.object().setLocalEuler({0, 0, -x / 32});
            kit::text(slot, text, ui::centre(), 220, colour);
        }
    }

private:
    void onFrame() override {
        if (!Time::isAmbientFrame()) return;
        constexpr float kHop = 26;
        float phase = static_cast<float>(Time::sinceStart()) * 6;
        for (Object* slot : object().childView()) {
            Object& letter = slot->child(0);
            // The lower half of the wave is cut off, so that a letter rests between hops.
            letter.get<ui::Box>()->setAnchoredPosition(
                {0, style::inWholePixels(letter, std::max(std::sin(phase), 0.0f) * kHop)});
            phase -= 0.7f;
        }
    }
};

}  // namespace

ui::Box& logo(ui::Parent parent, const ui::Place& place) {
    ui::Box& box = ui::box(parent, "Logo", place);
    box.object().add<Logo>().addLetters();
    return box;
}

}  // namespace funfair::kit
