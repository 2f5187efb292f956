/*
 * Fills the boss contract popup with its data and widgets, and puts the button that opens it among
 * the upgrades. bossList turns the fixed table into the shared list that BossContract holds, with
 * a portrait for each boss made from its letter. addContract builds the popup, hands the widgets,
 * the list and the animator to BossContract, and then switches the popup off. From then on the
 * button's handler switches it on and starts the Idle state.
 */
#include "engine/render/texture.h"
#include "games/brawler/content/parts.h"
#include "games/brawler/contract.h"
#include "kit/widgets/widgets.h"

namespace funfair::brawler {
namespace {

struct Record {
    // The same letter that the map drawings use for this boss; addBossFigure gets it to build the
    // portrait.
    char symbol;
    std::string_view name;
    std::string_view rank;
    int reward;
};

/// The bosses in the order that the maps meet them.
constexpr Record kRecords[] = {
    {'N', "NOVA THE TIN CANNON", "D", 200}, {'K', "PATCHES THE CUTTER", "C", 200},
    {'W', "CHOMPER THE CLAW", "C+", 250},   {'B', "JACK THE BOMBER", "B", 250},
    {'P', "PLUME THE SPEAR", "B+", 300},    {'L', "RUBBLE THE GOLEM", "A", 300},
    {'F', "EMBER THE FLAME", "A", 350},     {'M', "HOOT THE WIZARD", "A+", 350},
    {'J', "THE SHADOW SHEET", "S", 400},    {'U', "ZOOM THE NOVA SUPER", "S+", 500},
};

std::shared_ptr<const ListBossData> bossList() {
    auto list = std::make_shared<ListBossData>();
    for (const Record& record : kRecords) {
        // The portrait's callback holds a copy of the letter, so it depends on nothing in the loop
        // when it runs.
        const char symbol = record.symbol;
        list->listBossData.push_back(
            {.bossName = std::string(record.name),
             .bossRank = std::string(record.rank),
             .bossAvatar = Texture::portrait(320, 320, [symbol](Object& root) { addBossFigure(root, symbol); }),
             .bossReward = record.reward});
    }
    return list;
}

Clip showOut() {
    return Clip("FXD_BossContract_ShowOut", 0.3f).scale("", {{0, Vec3(1)}, {1, Vec3(0.2f), Ease::InBack}});
}

}  // namespace

void addContract(ui::Parent canvas, ui::Parent upgrades) {
    const kit::Popup popup = kit::popup(canvas, "Contract", {.title = "BOSS CONTRACT", .size = {860, 1000}});
    auto& contract = popup.root.add<BossContract>();
    contract.listBossData = bossList();
    ui::Image& panel = popup.panel;
    contract.contractNumber = kit::inkText(panel, "CONTRACT 1", ui::top({0, -130}, {700, 70}), 52);
    contract.bossAvatar = ui::picture(panel, Sprite(), ui::top({0, -290}, {360, 360}));
    contract.bossName = kit::inkText(panel, "", ui::top({0, -680}, {760, 70}), 50);
    contract.bossRank = kit::inkText(panel, "", ui::top({0, -755}, {700, 60}), 44);
    contract.bossReward = kit::inkText(panel, "", ui::top({0, -820}, {700, 60}), 44);
    contract.btnClose = kit::button(panel, "contract_ok", "GOT IT", ui::bottom({0, 60}, {360, 130}), kit::Role::Go);
    auto& animator = panel.object().add<Animator>();
    animator.addState("Idle", Clip("Idle", 1, Repeat::Loop));
    animator.addState("FXD_BossContract_ShowOut", showOut());
    contract.animation = animator;
    popup.root.setActive(false);

    ui::Button& open = kit::button(upgrades, "contract", "📜 BOSS", ui::top({-335, 0}, {250, 110}));
    open.onClick.add(&contract, [&contract] {
        // The object goes on before its animator is told to play, and the check allows for a
        // contract without an animation.
        contract.object().setActive(true);
        if (contract.animation) contract.animation->play("Idle");
    });
}

}  // namespace funfair::brawler
