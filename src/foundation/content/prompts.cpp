#include "foundation/startup/prompts.h"

#include "foundation/content/templates.h"
#include "kit/widgets/widgets.h"

namespace funfair::foundation_content {
namespace {

struct Prompt {
    kit::Popup popup;
    ui::Label& message;
};

/// Where a prompt stands, from the middle of the screen, unless it has a reason to stand elsewhere.
constexpr Vec2 kPromptAt{0, 30};

/// A picture over a few lines of text.
Prompt buildPrompt(Object& root, std::string title, Colour ribbon, std::string_view emoji, std::string message,
                   bool hasCross, Vec2 at = kPromptAt) {
    ui::place(root);
    // A prompt may open over another popup, the win panel for one. Coming in at full strength over a screen not yet
    // dimmed, its buttons would seem to stand among that popup's own, and fading in over it, the two panels showed
    // through each other: it waits while the dimmer darkens the screen, and then pops in whole.
    const kit::Popup popup = kit::popup(root, "Popup",
                                        {.title = std::move(title),
                                         .size = {880, 760},
                                         .at = at,
                                         .ribbon = ribbon,
                                         .closeButton = hasCross,
                                         .entersAfter = kit::kDimmingSeconds});
    // The dimmer reaches beyond the screen, because a tablet shrinks it along with the panel.
    popup.root.child(0).get<ui::Box>()->setPlace(ui::fill(-120));
    // Nor may it take a tap meant for that popup's buttons, which it may come over: its own may lie where those were.
    kit::passesTouchesAtFirst(popup.root, kit::kDimmingSeconds + kit::kNoticeSeconds);
    kit::shakesAtIgnoredTaps(popup, kit::kDimmingSeconds + kit::kNoticeSeconds);
    kit::bob(kit::icon(popup.panel, emoji, ui::top({0, -240}, {230, 230})));
    return {popup, kit::paragraph(popup.panel, std::move(message), ui::bottom({0, 235}, {740, 260}), 48)};
}

ui::Button& addMainButton(const Prompt& prompt, std::string name, std::string caption) {
    return kit::button(prompt.popup.panel, std::move(name), std::move(caption), ui::bottom());
}

void addDismissButton(const Prompt& prompt, Object& root) {
    addMainButton(prompt, "close", "OK").onClick.add(&root, [&root] { root.setActive(false); });
}

}  // namespace

/// The rating prompt comes over the first win's panel, whose buttons a player may still be reaching for once it takes
/// taps, and a RATE pressed with no stars answers it for good. So on an upright screen it stands high enough that
/// RATE, at its foot, lies above all of that panel's buttons (the top one ends 150 below the middle of the screen) and
/// no tap aimed at one of them can press it. A game played on its side has too little height for that, and its panel
/// keeps its buttons to one side of the prompt: there it stands where every prompt does.
constexpr Vec2 kRatePromptAt{0, 320};
constexpr Vec2 kRatePromptSize{880, 760};

/// Places the rating prompt each time it is shown, for the way the screen is turned then.
class RatePromptPlace : public Component {
public:
    explicit RatePromptPlace(ui::Box& panel) : panel_(panel) {}

private:
    void onEnable() override {
        const Ref<ui::Box> screen = object().parent() ? object().parent()->get<ui::Box>() : Ref<ui::Box>();
        const bool isUpright = !screen || screen->size().y >= screen->size().x;
        if (panel_) panel_->setPlace(ui::centre(isUpright ? kRatePromptAt : kPromptAt, kRatePromptSize));
    }

    Ref<ui::Box> panel_;
};

void buildRatePopup(Object& root) {
    const Prompt prompt =
        buildPrompt(root, "HAVING FUN?", palette::pink, "🎡", "How many stars do we get?", true, kRatePromptAt);
    prompt.message.box().setPlace(ui::bottom({0, 335}, {800, 80}));
    // It still reads at little more than a quarter of the screen's size, in a window of the other shape, and on a
    // tablet, which shows prompts a little smaller.
    prompt.message.style.size = 58;

    auto& rate = root.add<PopupRateController>();
    auto& row = ui::row(prompt.popup.panel, ui::bottom({0, 190}, {780, 150}), {.spacing = 8});
    for (int i = 0; i < PopupRateController::kStars; ++i) {
        auto& button = kit::blankButton(row, fmt::format("star{}", i + 1), ui::sized({146, 146}));
        kit::icon(kit::face(button), "⭐", ui::fill(12)).colour = palette::ink.withAlpha(0.25f);
        auto& lit = kit::icon(kit::face(button), "⭐", ui::fill());
        kit::popIn(lit);
        rate.starButtons[i] = button;
        rate.stars[i] = lit.object();
    }
    rate.rate = addMainButton(prompt, "rate", "RATE");
    rate.close = prompt.popup.close;
    root.add<RatePromptPlace>(prompt.popup.panel.box());
}

void buildUpdatePopup(Object& root) {
    const Prompt prompt = buildPrompt(root, "NEW VERSION", palette::violet, "🎁",
                                      "A bigger, brighter Funfair is waiting for you in the store.", true);
    auto& update = root.add<UpdateGameController>();
    update.textTitle = prompt.popup.title;
    update.textDes = prompt.message;
    update.btClose = prompt.popup.close->object();
    prompt.popup.close->onClick.add(&update, &UpdateGameController::onclickClose);
    addMainButton(prompt, "update", "UPDATE").onClick.add(&update, &UpdateGameController::onClickUpdate);
}

void buildNoConnectionPopup(Object& root) {
    const Prompt prompt = buildPrompt(root, "Warning!", palette::coral, "📡", "", false);
    auto& warning = root.add<PopupNoConnectionController>();
    warning.title = prompt.popup.title;
    warning.msgtxt = prompt.message;
    addDismissButton(prompt, root);
}

void buildNoPurchasesPopup(Object& root) {
    const Prompt prompt =
        buildPrompt(root, "SHOP CLOSED", palette::orange, "🛒", "Purchases are not available on this device.", false);
    addDismissButton(prompt, root);
}

}  // namespace funfair::foundation_content
