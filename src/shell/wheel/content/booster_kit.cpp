#include "shell/wheel/content/booster_kit.h"

#include "kit/widgets/widgets.h"
#include "shell/root/canvas_order.h"

namespace funfair {
namespace {

const Vec2 kRoundButton(180, 180);

ui::Label& captionBelow(const ui::Button& button, std::string caption) {
    return kit::text(kit::face(button), std::move(caption), ui::bottom({0, -22}, {250, 50}), 40);
}

SkillButton& addSkillButton(ui::Parent parent) {
    auto& button = kit::roundButton(parent, "skill", "", ui::sized(kRoundButton), kit::Role::Special);
    kit::sunburst(button, ui::sized(kRoundButton * 1.9f)).object().moveToFirstSibling();
    // It springs up where it rests, drawn only where it takes a tap.
    kit::popIn(button);
    auto& skill = button.object().add<SkillButton>();
    skill.button = button;
    skill.icon = ui::picture(button.image, Sprite(), ui::centre({0, 10}, kRoundButton * 0.62f));
    skill.icon->shape = {.outlineColour = palette::ink, .contour = 4};
    kit::pulse(skill.icon, 0.08f);
    skill.caption = captionBelow(button, "");
    // A won skill waits for a tap; without this the player takes it for a badge. It says what the tap does, where a
    // bare TAP! over the button read as odd.
    kit::pulse(kit::text(kit::face(button), "TAP TO USE", ui::top({0, 22}, {260, 50}), 40, palette::sun), 0.12f);
    return skill;
}

/// Where the ways to pay stood before the turn: the won piece's name and what it does.
void addWonCaption(Booster& booster, ui::Parent screen, std::map<int, std::string> uses) {
    auto& caption = ui::box(screen, "Won", ui::centre({0, -625}, {900, 250}));
    kit::popIn(caption);
    auto& plate = ui::panel(caption, ui::fill(), palette::cream,
                            {.radius = 48, .shading = 0.2f, .outline = 6, .outlineColour = palette::ink});
    booster.wonName = kit::inkText(plate, "", ui::centre({0, 48}, {840, 100}), 84);
    booster.wonUse = kit::inkText(plate, "", ui::centre({0, -56}, {840, 80}), 56);
    booster.uses = std::move(uses);
    booster.wonCaption = caption.object();
    caption.object().setActive(false);
}

}  // namespace

Booster& detail::addBooster(Object& root, ui::Parent startScreen, BoosterOptions options,
                            LuckySpin& (*addWheel)(Object&)) {
    options.buttonAt.size = kRoundButton;
    auto& open = kit::roundButton(startScreen, "booster", "🎡", options.buttonAt);
    kit::pulse(open, 0.04f);
    captionBelow(open, "BOOSTER");

    auto& canvas = ui::canvas(root, "Booster", {.order = canvas_order::kGamePopup});
    auto& booster = canvas.object().add<Booster>();
    booster.key = std::move(options.key);
    booster.boosterButton = open.object();

    LuckySpin& wheel = addWheel(ui::box(canvas, "Wheel").object());
    wheel.id = std::move(options.id);
    wheel.wheelPieces = std::move(options.pieces);
    buildWheelScreen(wheel, open, "WIN A BOOSTER!");
    addWonCaption(booster, wheel.object(), std::move(options.uses));
    wheel.object().setActive(options.startsOpen);
    booster.luckySpin = wheel;
    booster.skillButton = addSkillButton(canvas);
    booster.skillButton->restHeight = options.skillHeight;
    return booster;
}

}  // namespace funfair
