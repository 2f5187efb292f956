/*
 * Stores the promoted games as JSON text, and for each channel the turn and the clicks as plain
 * text. What `save` writes, `load` hands back to `read`, which also takes the fetched list, so the
 * member names must agree in all three. A Channel holds only the stored entries and no state of
 * its own, which is why even its changing methods are const. Icons are fetched ahead into the
 * cache that hasCachedIcon asks.
 */
#include "analytics/helper/promoted_list.h"

#include "analytics/config_values.h"
#include "engine/core/strings.h"
#include "foundation/device/game_helper.h"
#include "foundation/download/downloader.h"
#include "foundation/download/image_loader.h"

namespace funfair::promoted {
namespace {

constexpr std::size_t kShortestList = 11;
constexpr std::size_t kShortestPackage = 5;
constexpr std::size_t kShortestAddress = 4;
constexpr std::size_t kIconsAhead = 5;

}  // namespace

Games read(const Json& games) {
    Games list;
    for (const Json& item : config::items(games)) {
        // A missing member throws and gives up the whole list, not just this game. Only the two
        // large pictures below are read without that demand.
        const auto text = [&](std::string_view name) { return config::text(config::required(item, name)); };
        PromoGameObject& game = list.emplace_back();
        game.name = text("name");
        game.pkg = text("pkg");
        game.appid = text("appid");
        // Goes through setImage so that the joined text and the split list agree.
        game.setImage(text("icon"));
        game.link = text("link");
        game.imageH = config::text(item["ad_h"]);
        game.imageV = config::text(item["ad_v"]);
        game.des = text("des");
    }
    return list;
}

std::optional<Games> load() {
    const std::string stored = kList.get();
    // A text this short counts as no list rather than a damaged one, so nothing is logged.
    if (stored.size() < kShortestList) return {};
    try {
        return read(config::required(config::parseObject(stored), "games"));
    } catch (const config::Error& error) {
        Log::warning("mysdk: fir the stored list of promoted games is damaged: {}", error.what());
        return {};
    }
}

void save(const Games& games) {
    Json list = Json::array();
    for (const PromoGameObject& game : games) {
        Json item = Json::object(
            {{"name", game.name}, {"pkg", game.pkg}, {"appid", game.appid}, {"icon", game.icons}, {"link", game.link}});
        // A picture address under four characters is left out, which `read` allows for these two
        // members.
        if (game.imageH.size() >= kShortestAddress) item.set("ad_h", game.imageH);
        if (game.imageV.size() >= kShortestAddress) item.set("ad_v", game.imageV);
        item.set("des", game.des);
        list.push(std::move(item));
    }
    kList.set(Json::object({{"games", std::move(list)}}).dump());
}

bool hasCachedIcon(const PromoGameObject& game) {
    return Downloader::isCached(game.getImage(0), Downloader::kImage);
}

void downLoadIconPromoGame(const Games& listMemGames, const std::string& pkgStart) {
    if (listMemGames.empty()) return;
    // A package that is not there gives the end of the list, which wraps round to its start.
    const std::size_t start = std::ranges::find(listMemGames, pkgStart, &PromoGameObject::pkg) - listMemGames.begin();
    // A list shorter than that is gone round more than once, so that an icon that failed is asked for again.
    for (std::size_t step = 0; step < kIconsAhead; ++step) {
        // With 7 games and the start at 5, this visits 5, 6, 0, 1 and 2.
        const PromoGameObject& game = listMemGames[(start + step) % listMemGames.size()];
        if (hasCachedIcon(game)) continue;
        ImageLoader::loadImageTexture(game.getImage(0), PromoGameObject::kIconPixels, PromoGameObject::kIconPixels);
    }
}

bool Channel::isNext(const PromoGameObject& game) const {
    // A stored turn of fewer than five characters counts as none, and then each game is next.
    const std::string package = next.get();
    return package.size() < kShortestPackage || package == game.pkg;
}

bool Channel::wasClicked(const PromoGameObject& game) const {
    // Looks at the record as it stands, whatever the age of a click. A click stops counting only
    // when its entry is removed.
    return strings::contains(clicks.get(), game.pkg);
}

void Channel::addClick(const PromoGameObject& game) const {
    // Appends without looking for an earlier entry: "a.b.c,1000" becomes "a.b.c,1000;d.e.f,2000".
    // A game clicked twice has two entries, and counts as clicked until both are gone.
    clicks.set(fmt::format("{};{},{}", clicks.get(), game.pkg, GameHelper::currentTimeMillisReal()));
}

void Channel::forgetClicksOlderThan(std::int64_t millis) const {
    std::vector<std::string> kept;
    bool anyExpired = false;
    for (const std::string& click : strings::split(clicks.get(), ";")) {
        const std::vector<std::string> parts = strings::split(click, ",");
        const std::optional<std::int64_t> time = parts.size() == 2 ? strings::toInt64(parts[1]) : std::nullopt;
        // Pieces that are not a package and a whole number are passed over. They vanish from the
        // record only when it is rewritten because a click expired.
        if (!time) continue;
        // With `millis` 1000 and the clock at 5000, a click at 3999 goes and one at 4000 stays.
        if (*time < GameHelper::currentTimeMillisReal() - millis) {
            anyExpired = true;
        } else {
            kept.push_back(click);
        }
    }
    // Written only if something expired, which spares a needless write to the settings.
    if (anyExpired) clicks.set(strings::join(kept, ";"));
}

}  // namespace funfair::promoted
