// The names that two games could both claim: ids, resource paths and stored keys.

#include "app/catalogue.h"

#include <map>

#include "engine/scene/resources.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

using testing::HasSubstr;

TEST(Catalogue, RefusesASecondGameWithTheSameIdOrName) {
    const std::vector<CatalogueEntry> before(catalogue().begin(), catalogue().end());
    const auto game = [](int id, std::string_view name) { return CatalogueEntry{{.id = id, .title = "Toy"}, name}; };
    // Each list breaks one rule and keeps the other, so the message shows which check refused it.
    // In the first, the two that clash are not neighbours, so comparing adjacent entries would
    // miss them.
    const std::pair<std::vector<CatalogueEntry>, const char*> cases[] = {
        {{game(1, "toy"), game(2, "other"), game(1, "twin")}, "\"toy\" and \"twin\" both have the id 1"},
        {{game(1, "toy"), game(2, "toy")}, "two games are \"toy\""},
    };
    for (const auto& [games, error] : cases) {
        try {
            replaceCatalogue(games);
            // Reached only when the list is accepted, since a refusal jumps to the handler, where
            // its text can be read.
            ADD_FAILURE() << "taken: " << error;
        } catch (const std::logic_error& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(error));
        }
    }
    EXPECT_EQ(catalogue().size(), before.size()) << "a refused list replaces nothing";
}

TEST(Catalogue, NoTwoGamesDeclareTheSameStoredKey) {
    std::map<std::string_view, std::string_view> owners;
    for (const CatalogueEntry& game : catalogue()) {
        for (const std::string_view key : game.storedKeys) {
            // An existing key is left as it is, and owner then points at the first game that
            // claimed it. A game that lists a key twice fails here too.
            const auto [owner, isNew] = owners.emplace(key, game.name);
            EXPECT_TRUE(isNew) << "\"" << key << "\" is declared by " << owner->second << " and " << game.name;
        }
    }
}

class Registration : public WorldTest {};

TEST_F(Registration, EveryGameRegistersBesideTheOthersAndAgainOnAReload) {
    // The second pass registers each game over its own earlier registration, with those of the
    // others still in place.
    for (int load = 0; load < 2; ++load) {
        for (const CatalogueEntry& game : catalogue()) EXPECT_NO_THROW(registerMinigame(game)) << game.name;
    }
}

TEST_F(Registration, AGameCannotTakeAPathThatAnotherHas) {
    const auto game = [](int id, std::string_view title, void (*addResources)()) {
        return Minigame{.id = id, .title = std::string(title), .addResources = addResources};
    };
    // The resources are added while registerMinigame runs, which lets a path be credited to the
    // game being registered.
    registerMinigame(game(1, "Toy", [] { resources::addValue("Map/Map1", 1); }));
    registerMinigame(game(1, "Toy", [] { resources::addValue("Map/Map1", 2); }));
    EXPECT_EQ(*resources::load<int>("Map/Map1"), 2) << "a game may register its own again";

    try {
        registerMinigame(game(2, "Twin", [] { resources::addValue("Map/Map1", 3); }));
        ADD_FAILURE() << "the path was taken";
    } catch (const std::logic_error& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("\"Map/Map1\" belongs to Toy (game 1), so Twin (game 2) cannot add it"));
    }
    EXPECT_EQ(*resources::load<int>("Map/Map1"), 2);
    // Outside a registration there is no game to own the value, yet the path stays protected.
    EXPECT_THROW(resources::addValue("Map/Map1", 4), std::logic_error) << "nor can the app";
}

}  // namespace
}  // namespace funfair
