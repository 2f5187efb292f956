/*
 * Buys and wears clothes in the shop through scripted taps, then compares the player's saved look,
 * the figure on display and the money left. Settings that stand for money or an older record go in
 * before the shop opens, apart from one top-up made while it is open. The last test leaves the
 * shop aside and checks how a character gets a random colour.
 */
#include <set>

#include "engine/scene/scenes.h"
#include "kit/figures/figure.h"
#include "shell/fixture/shell_journey.h"
#include "shell/shop/shop_manager.h"

namespace funfair {
namespace {

using kit::Hair;
using kit::Hat;
using kit::Look;
using kit::Outfit;

class Shopping : public ShellJourney {
protected:
    void openShop() {
        reachMenu();
        play("tap shop; wait 0.2");
    }

    /// The only figure in the scene.
    kit::Figure& preview() { return *scenes::find<kit::Figure>(); }

    // The saved look alone would not prove that the display followed. A second figure is therefore
    // built from the same look, and both must use the same mesh.
    void expectWorn(const Look& look) {
        play("wait 0.1");
        EXPECT_EQ(Look::player(), look);
        examine([&](Object& root) { kit::figure(root, look); },
                [&](Object& root) { EXPECT_EQ(preview().renderer().mesh, root.getInChildren<MeshRenderer>()->mesh); });
    }
};

TEST_F(Shopping, AnItemCostsFiveHundredOnce) {
    play("set my_money int 499");
    openShop();
    // With 499 neither tap takes any money, and the sailor outfit stays out of reach by one coin.
    play("tap outfit_1; tap outfit_2");
    expectWorn({.outfit = Outfit::Dungarees});
    EXPECT_TRUE(shows("499"));

    play("set my_money int 500; tap outfit_2");
    expectWorn({.outfit = Outfit::Sailor});
    // The money is at 0 by now, so the return to outfit_2 succeeds only because it is already
    // owned.
    play("tap outfit_0; tap outfit_2");
    expectWorn({.outfit = Outfit::Sailor});
    EXPECT_EQ(number("my_money"), 0);
    EXPECT_EQ(scenes::find<ShopManager>()->money->text, "0");
}

TEST_F(Shopping, WhatWasBoughtAndWornIsThereAfterARestart) {
    inEarlierRun([this] {
        // Exactly enough for the four items tapped in this run: one outfit, one hair and two hats
        // at 500 apiece.
        play("set my_money int 2000");
        openShop();
        play("tap outfit_7; tap hair; tap hair_5; tap hat; tap hat_0");
        expectWorn({.outfit = Outfit::Clown, .hair = Hair::Pigtails, .hat = Hat::Party});
        play("tap hat_5; tap muscle; tap close");
    });
    openShop();
    expectWorn({.outfit = Outfit::Clown, .hair = Hair::Pigtails, .hat = Hat::Wizard});
    EXPECT_TRUE(shows("50"));
    play("tap hat; tap hat_0");
    expectWorn({.outfit = Outfit::Clown, .hair = Hair::Pigtails, .hat = Hat::Party});
    // A tap on the hat being worn takes it off.
    play("tap hat_0");
    expectWorn({.outfit = Outfit::Clown, .hair = Hair::Pigtails});
    EXPECT_EQ(number("my_money"), 0);
}

TEST_F(Shopping, ARecordThatNamesOtherItemsNeitherBreaksItNorBuys) {
    // Outfit 5 and hat 3 are not in the record's own lists of bought items, and no hair is listed
    // at all. The player falls back to the default look and pays nothing.
    play(R"(set my_data text {"currentOutfit":5,"currentHair":99,"currentHat":3,"outfit":[-1,40],"hats":[77]})");
    play("set my_money int 900");
    openShop();
    play("tap hair");
    expectWorn({});
    EXPECT_EQ(number("my_money"), 900);
}

TEST_F(Shopping, ADragTurnsThePreviewUntilTheShopIsOpenedAgain) {
    openShop();
    play("press 0 500 1400; move 0 540 1400; move 0 580 1400; release 0");
    // The display starts at 180 degrees, to which reopening the shop returns it.
    EXPECT_LT(preview().object().euler().y, 150);
    play("tap close; tap shop; wait 0.1");
    EXPECT_NEAR(preview().object().euler().y, 180, 0.1f);
}

TEST_F(Shopping, ACharacterTakesAColourByChanceWhenItsSettingsSay) {
    reachMenu();
    for (const bool isDoors : {false, true}) {
        std::set<int> picked;
        for (int i = 0; i < 20; ++i) {
            Object& character = instantiate([isDoors](Object& root) {
                auto& skin = root.add<SkinChar>();
                skin.colors = {palette::sky, palette::sun};
                skin.isDoors = isDoors;
                kit::figure(root).object().setActive(false);
            });
            SkinChar& skin = *character.get<SkinChar>();
            // The figure was switched off above, so the search must include inactive objects. The
            // reference follows later changes of the tint.
            const Colour& fur = character.getInChildren<MeshRenderer>(Search::IncludeInactive)->tint;
            play("wait 0.05");
            // With isDoors set the colour waits for initialize(); otherwise it has changed before
            // that call.
            EXPECT_EQ(fur == palette::coral, isDoors);
            skin.initialize();
            EXPECT_EQ(fur, skin.colors[skin.rand]);
            picked.insert(skin.rand);
        }
        // If both colours are equally likely, twenty equal picks in a row happen about once in
        // 524288 runs.
        EXPECT_EQ(picked.size(), 2u);
    }
}

}  // namespace
}  // namespace funfair
