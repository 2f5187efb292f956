/*
 * Serves a list of promoted games and their pictures from a local server. The tests call promote
 * before the launch that reads the configuration, and finishDownloads once something has asked for
 * pictures.
 */
#include "ads/support/promotion_fixture.h"

#include "engine/net/http.h"
#include "engine/render/image.h"

namespace funfair {

PromotionTest::PromotionTest() {
    // For paths without an answer of their own, such as the landscape pictures.
    server.answer("*", {.body = Image(8, 4).encodePng()});
}

void PromotionTest::promote(std::string_view letters, int version) {
    Json games = Json::array();
    for (char letter : letters) {
        const std::string name(1, letter);
        for (int i = 1; i <= 3; ++i)
            server.answer(fmt::format("/{}{}.png", name, i), {.body = Image(i, i).encodePng()});
        games.push(Json::object({{"name", name},
                                 {"pkg", "com.fair." + name},
                                 {"appid", "id-" + name},
                                 {"icon", fmt::format("{0}1.png,{0}2.png,{0}3.png", server.url("/" + name))},
                                 {"link", ""},
                                 {"ad_h", server.url("/wide-" + name + ".png")},
                                 {"des", "All about " + name}}));
    }
    const Json list = Json::object({{"ver", version}, {"games", games}});
    // The list is a text value inside the configuration, so it is dumped once by itself and again
    // with the whole.
    setRemote(Json::object({{"cf_game_promo_android", list.dump()}}).dump());
}

void PromotionTest::finishDownloads() {
    // They go one at a time.
    for (int i = 0; i < 15; ++i) {
        // Waiting first lets the frames after it take in the reply and ask for the next picture.
        Http::waitForReplies(10);
        runFrames();
    }
}

}  // namespace funfair
