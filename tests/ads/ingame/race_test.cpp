/*
 * Plays scripted journeys through the app and checks the in-game advertisements around one race.
 * Each script boots, opens redlight, goes home and opens redlight again, so that the second visit
 * can be compared with the first by the billboards enabled and the jingles played.
 */
#include "ads/ingame/billboards/billboard.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "journey_support/journey.h"

namespace funfair {
namespace {

using testing::Contains;

class InGameAdsInTheRace : public Journey {
protected:
    static int billboardsInSight() {
        return static_cast<int>(std::ranges::count_if(scenes::findAll<Billboard>(), [](const Ref<Billboard>& board) {
            return board->listAdInfo[0].mesh->isEnabled();
        }));
    }
};

TEST_F(InGameAdsInTheRace, BillboardsStandInItAndAreFreedOnTheWayHome) {
    play("set fistRate int 1; boot; open redlight; wait 1");
    const int standing = billboardsInSight();
    EXPECT_GT(standing, 0);

    play("tap home; wait 5");
    EXPECT_TRUE(scenes::findAll<Billboard>().empty());
    play("open redlight; wait 1");
    EXPECT_EQ(billboardsInSight(), standing);
}

TEST_F(InGameAdsInTheRace, AnAudioAdvertisementPlaysAndGivesTheSoundBackEvenAtHome) {
    play(R"(device {"ads": {"audio": "fill"}})");
    play("set fistRate int 1; set count_full_4_point int 1; set cf_list_adaudio text 1; boot; open redlight; wait 1");
    EXPECT_THAT(journalNames("sound"), Contains("ad_jingle"));
    EXPECT_EQ(audio::listenerVolume(), 0);

    play("tap home; wait 5");
    EXPECT_EQ(audio::listenerVolume(), 1);
    play("open redlight; wait 1");
    // The journal still holds the jingle of the first visit, so exactly one entry means that the
    // second visit played none.
    EXPECT_THAT(journalNames("sound"), Contains("ad_jingle").Times(1)) << "it is too soon for another";
}

}  // namespace
}  // namespace funfair
