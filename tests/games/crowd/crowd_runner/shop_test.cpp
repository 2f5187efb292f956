#include "games/crowd/crowd_runner/shop.h"

#include "engine/scene/scenes.h"
#include "games/crowd/crowd_runner/ally_runner.h"
#include "games/crowd/crowd_runner/crowd_controller.h"
#include "games/crowd/crowd_runner/data_manager.h"
#include "games/crowd/crowd_runner/enemy_factory.h"
#include "games/crowd/crowd_runner/fly_effects.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/ui_manager.h"
#include "journey_support/journey.h"
#include "shell/data/shell_settings.h"

namespace funfair::crowd_runner {
namespace {

/// A battle that counts the refreshes of its summon buttons.
class CountingBattle : public ShopBattle {
public:
    ChessManager chess;
    int refreshes = 0;
    int saves = 0;

    // Answering true makes the shop treat this battle as running, so a bundle goes into its army
    // instead of the stored one.
    bool underWay() const override { return true; }
    ChessManager& army() override { return chess; }
    void saveInfoChess() override { ++saves; }
    void refresh() override { ++refreshes; }
};

class CrowdShop : public Journey {
protected:
    void open(int level = 1) { play(fmt::format("level crowd_runner {}; boot; open crowd_runner", level)); }
    static CrowdController& crowd() { return *scenes::find<CrowdController>(); }
    static ShopController& shop() { return *scenes::find<ShopController>(Search::IncludeInactive); }
    static BuyHero& hero(int index) { return *shop().buyHeroes[index]; }
};

// The gem counter read 0 until gems were bought, beside the gems that every coin paid had added.
TEST_F(CrowdShop, TheGemCounterShowsTheGemsHeldAndFollowsCoinsPaid) {
    // Coins paid count as gems too, so 700 held and 100 paid make 800, though no gems were bought.
    play("set game_res_gold int 700");
    open();
    const auto gems = [] { return UiManager::instance->gemDisplay->coinText->text; };
    EXPECT_EQ(gems(), "700");
    DataManager::addCoin(100, 0, "test");
    play("wait 1");
    EXPECT_EQ(gems(), "800");
}

TEST_F(CrowdShop, AHeroTakenOnTheMenuRemakesTheCrowdAndMovesTheMark) {
    play(R"(set shop_hero_info text {"listHeroBought":[0,2]})");
    open();
    play("tap shop; wait 0.5");
    EXPECT_TRUE(hero(0).activeImage->object().isActiveInTree());
    // A Ref turns false once its object is destroyed, so this one tells a crowd made anew from one
    // that merely changed its looks.
    const Ref<AllyRunner> first = crowd().crowd.front();
    play("tap hero_use_2; wait 0.5");
    EXPECT_EQ(keys::mainPowerIndex.get(), 2);
    EXPECT_FALSE(first) << "the crowd is made again of the new kind";
    EXPECT_TRUE(hero(2).activeImage->object().isActiveInTree());
    EXPECT_FALSE(hero(0).activeImage->object().isActiveInTree()) << "only the hero in use is marked";
    EXPECT_TRUE(hero(0).useButton->object().isActiveInTree());
}

TEST_F(CrowdShop, AHeroTakenDuringTheLastFightWaitsForTheNextLevel) {
    play(R"(set shop_hero_info text {"listHeroBought":[0,3]})");
    open();
    play("start");
    // At most 120 rounds of half a second, a minute of piloted play, to reach the last fight. The
    // assertion after the loop catches a run that never gets there.
    for (int i = 0; i < 120 && GameManager::gameState != GameState::EndGame; ++i) play("pilot 0.5");
    ASSERT_EQ(GameManager::gameState, GameState::EndGame);
    // Kept from before the tap: the same runners must still be there after it, although the stored
    // hero changes at once.
    const std::vector<Ref<AllyRunner>> defenders = crowd().crowd;
    const std::size_t chasers = scenes::find<EnemyFactory>()->chasers.size();
    play("tap gems; wait 0.3; tap hero_use_3");
    EXPECT_EQ(keys::mainPowerIndex.get(), 3);
    EXPECT_EQ(crowd().crowd, defenders) << "the defenders fight on";
    EXPECT_EQ(scenes::find<EnemyFactory>()->chasers.size(), chasers) << "the stand keeps its chasers";
    EXPECT_EQ(reports(27), std::vector<std::string>{});
}

TEST_F(CrowdShop, ABoughtHeroIsPaidForOnceAndOnlyWhenUnlocked) {
    play("set my_money int 1000");
    open();
    play("tap shop; wait 0.5");
    // Called directly, past the button, so the refusal has to come from the method itself. At
    // level 1 the money stays whole, while hero 2 then costs 600 of the 1000.
    hero(5).buyCharacter();
    EXPECT_EQ(ShellSettings::money.get(), 1000) << "the unicorn unlocks at level 6";
    play("tap hero_buy_2");
    EXPECT_EQ(ShellSettings::money.get(), 400);
    EXPECT_EQ(DataManager::loadShopHeroInfo().listHeroBought, (std::vector<int>{0, 2}));
    EXPECT_TRUE(hero(2).activeImage->object().isActiveInTree());
    EXPECT_FALSE(hero(2).buyButton->object().isActiveInTree());
}

TEST_F(CrowdShop, ABundleJoinsTheArmyOfABattleUnderWayOrTheStoredOne) {
    open();
    PackButton& bundle = *scenes::find<PackButton>(Search::IncludeInactive);
    // No battle has been set yet, so this bundle is written to the stored army. The second one,
    // below, meets a running battle.
    bundle.buyPack();
    FxConnection& coins = *FxConnection::instance;
    EXPECT_EQ(coins.object().children().size(), 3u) << "a burst of coins on its way";
    play("wait 3");
    EXPECT_EQ(coins.object().children().size(), 2u) << "the burst cleared away";
    const std::optional<ChessManager> stored = DataManager::loadChessInfo();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->reinforcement.size(), 1u);
    EXPECT_EQ(stored->reinforcement[0].level, bundle.levelHero);

    auto& battle = GameManager::instance->object().add<CountingBattle>();
    shop().setBattle(&battle);
    bundle.buyPack();
    EXPECT_EQ(battle.chess.reinforcement.size(), 1u);
    EXPECT_EQ(battle.saves, 1);
    EXPECT_EQ(battle.refreshes, 1);
    // Still the one ally of the first bundle. Had the shop also stored the second, there would be
    // two.
    EXPECT_EQ(DataManager::loadChessInfo()->reinforcement.size(), 1u) << "the battle stores its own army";
    // Copied first, because the battle's own army goes away with the component. The shop must then
    // drop its pointer when the next ally is bought.
    ChessManager army = battle.chess;
    battle.destroy();
    play("wait 0.1");
    shop().onBuyAlly(army);
    EXPECT_EQ(shop().battleController(), nullptr) << "a battle that is gone is forgotten";
}

TEST_F(CrowdShop, ASwipeTurnsAPageAndAShortOneLetsItSlideBack) {
    open();
    play("tap shop; wait 0.5; tap shop_tab_1; wait 0.5");
    ShopPanel& pages = *scenes::find<ShopPanel>();
    const float start = pages.object().localPosition().x;
    // This swipe covers 80 pixels and springs back, while the one below covers 500 and turns the
    // page. A page is 1080 units wide, which is how far the panel then moves.
    play("press 1 500 1000; move 1 450 1000; move 1 420 1000; release 1; wait 1");
    EXPECT_EQ(pages.currentPage, 1);
    EXPECT_FLOAT_EQ(pages.object().localPosition().x, start) << "a short swipe leaves no page half shown";
    play("press 1 800 1000; move 1 600 1000; move 1 300 1000; release 1; wait 1");
    EXPECT_EQ(pages.currentPage, 2);
    EXPECT_FLOAT_EQ(pages.object().localPosition().x, start - 1080);
    play("tap shop_page_next; wait 1");
    EXPECT_EQ(pages.currentPage, 2) << "there is no third page";
    play("tap shop_page_back; wait 1");
    EXPECT_EQ(pages.currentPage, 1);
    EXPECT_FLOAT_EQ(pages.object().localPosition().x, start);
}

}  // namespace
}  // namespace funfair::crowd_runner
