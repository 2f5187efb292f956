#include "foundation/content/templates.h"
#include "foundation/startup/splash_loading_ctr.h"
#include "kit/widgets/widgets.h"

namespace funfair::foundation_content {
namespace {

/// The name in an arch of coloured letters, along which a wave runs.
class Title : public Component {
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
            auto& slot = ui::box(*this, "Letter", ui::centre({x, -x * x / 2600}));
            slot.object().setLocalEuler({0, 0, -x / 32});
            kit::text(slot, text, ui::centre(), 220, colour);
        }
    }

private:
    void onFrame() override {
        constexpr float kHop = 26;
        float phase = static_cast<float>(Time::sinceStart()) * 6;
        for (Object* slot : object().childView()) {
            slot->child(0).get<ui::Box>()->setAnchoredPosition({0, std::max(std::sin(phase), 0.0f) * kHop});
            phase -= 0.7f;
        }
    }
};

}  // namespace

void buildSplash(Object& root) {
    ui::place(root).blocksTouches = true;
    addSplashFair(root);
    ui::box(root, "Title", ui::top({0, -230})).object().add<Title>().addLetters();

    const ui::Place barPlace = ui::bottom({0, 95}, {780, 80});
    auto& splash = root.add<SplashLoadingCtr>();
    splash.imgFill = kit::bar(root, barPlace);
    splash.txtFill = kit::text(root, "", barPlace, 48);
}

}  // namespace funfair::foundation_content
