// FIRhelper: which of the maker's other games to promote next, and what a click on one does.

#include "analytics/apps_flyer_helper_script.h"
#include "analytics/fir_helper.h"
#include "analytics/helper/promoted_list.h"
#include "analytics/helper/remote_values.h"
#include "foundation/device/game_helper.h"
#include "foundation/util/sdk_util.h"

namespace funfair {

using promoted::Games;
using promoted::kHouse;
using promoted::kNative;

namespace {

constexpr StoredInt kListVersion{"mem_ver_gamepromo"};
constexpr StoredInt kGridStart{"mem_idx_promo_ed"};
/// A game that was clicked is not offered by the button for this long.
constexpr std::int64_t kClickMemoryMillis = 24 * 60 * 60 * 1000;
/// Slots that come up together at the start all get the same game.
constexpr std::int64_t kSameNativeGameMillis = 10000;

void recordClick(const promoted::Channel& channel, const std::string& event, const PromoGameOb& game) {
    channel.addClick(game);
    FIRhelper::logEvent(event);
    AppsFlyerHelperScript::logPromotionClick(game.appid);
}

void open(const PromoGameOb& game) {
    if (game.link.size() > 10) return GameHelper::gotoLink(game.link);
    GameHelper::gotoStore(game.pkg);
}

}  // namespace

void FIRhelper::parserPromo() {
    const std::optional<Json> list = remote::object("cf_game_promo_android");
    if (!list) return;
    Log::debug("mysdk: fir cf_game_promo");
    if (const int version = config::integer((*list)["ver"]); kListVersion.get() < version) {
        gamePromoCurr.reset();
        kListVersion.set(version);
        promoted::kList.set("");
        kHouse.next.set("");
        kNative.next.set("");
    }
    if (!list->has("games")) return;

    const Games stored = promoted::load().value_or(Games{});
    const Games games = promoted::read((*list)["games"]);
    const auto isNew = [&](const PromoGameOb& game) {
        return !std::ranges::count(stored, game.pkg, &PromoGameOb::pkg);
    };
    if (std::ranges::none_of(games, isNew)) return;
    promoted::save(games);
    nextGamePromo();
}

void FIRhelper::checkOvertimePromoClick() {
    kHouse.forgetClicksOlderThan(kClickMemoryMillis);
}

std::optional<PromoGameOb> FIRhelper::getGamePromo() {
    if (gamePromoCurr) return gamePromoCurr;
    const Games games = promoted::load().value_or(Games{});
    Games unclicked = games;
    std::erase_if(unclicked, [](const PromoGameOb& game) { return kHouse.wasClicked(game); });
    if (unclicked.empty()) return {};

    const auto due = std::ranges::find_if(unclicked, [](const PromoGameOb& game) { return kHouse.isNext(game); });
    gamePromoCurr = due == unclicked.end() ? unclicked.front() : *due;
    if (due != unclicked.end() && games.size() > 1) {
        kHouse.next.set((due + 1 == unclicked.end() ? unclicked.front() : due[1]).pkg);
    }
    promoted::downLoadIconPromoGame(games, gamePromoCurr->pkg);
    return gamePromoCurr;
}

std::optional<PromoGameOb> FIRhelper::nextGamePromo() {
    gamePromoCurr.reset();
    return getGamePromo();
}

std::optional<PromoGameOb> FIRhelper::getGameHasIcon() const {
    std::optional<PromoGameOb> clicked;
    for (const PromoGameOb& game : promoted::load().value_or(Games{})) {
        if (!promoted::hasCachedIcon(game)) continue;
        if (!kHouse.wasClicked(game)) return game;
        if (!clicked) clicked = game;
    }
    return clicked;
}

std::vector<PromoGameOb> FIRhelper::getListGamePromo(int num) {
    const Games games = promoted::load().value_or(Games{});
    if (games.empty()) return {};
    int position = kGridStart.get();
    if (position < 0 || position >= std::ssize(games)) position = 0;
    Log::debug("mysdk: fir getListGamePromo idxproed={}", position);

    Games chosen, clicked;
    do {
        const PromoGameOb& game = games[position];
        (kHouse.wasClicked(game) ? clicked : chosen).push_back(game);
        position = (position + 1) % std::ssize(games);
    } while (std::ssize(chosen) < num && chosen.size() + clicked.size() < games.size());
    kGridStart.set(position);

    for (const PromoGameOb& game : clicked) {
        if (std::ssize(chosen) < num) chosen.push_back(game);
    }
    if (!chosen.empty()) promoted::downLoadIconPromoGame(games, chosen.back().pkg);
    return chosen;
}

std::optional<PromoGameOb> FIRhelper::getGame4Native(MyAdNativeOrient orient) {
    const std::int64_t now = SdkUtil::CurrentTimeMilis();
    if (tMemPromo4Native < 0) tMemPromo4Native = now;
    if (gameNtPromoCurr && now - tMemPromo4Native < kSameNativeGameMillis) return gameNtPromoCurr;
    const std::optional<Games> games = promoted::load();
    if (!games) return gameNtPromoCurr;

    // The first of the best rank is chosen.
    enum Rank { Due, Unclicked, Clicked, NoPicture };
    const auto rankOf = [orient](const PromoGameOb& game) {
        if ((orient == MyAdNativeOrient::Horizontal ? game.imgH : game.imgV).empty()) return NoPicture;
        if (kNative.wasClicked(game)) return Clicked;
        return kNative.isNext(game) ? Due : Unclicked;
    };
    const auto best = std::ranges::min_element(*games, {}, rankOf);
    const Rank rank = best == games->end() ? NoPicture : rankOf(*best);
    if (rank >= Clicked) {
        kNative.clicks.set("");
        kNative.next.set("");
    }
    if (rank == NoPicture) return gameNtPromoCurr = std::nullopt;
    kNative.next.set((best + 1 == games->end() ? games->front() : best[1]).pkg);
    return gameNtPromoCurr = *best;
}

std::optional<PromoGameOb> FIRhelper::nextPromo4Native() {
    gameNtPromoCurr.reset();
    return getGame4Native(MyAdNativeOrient::Horizontal);
}

void FIRhelper::onClickPromoGame(PromoGameOb game) {
    recordClick(kHouse, "click_promo", game);
    if (!gamePromoCurr || gamePromoCurr->name == game.name) nextGamePromo();
    open(game);
}

void FIRhelper::onclickNativePromo(PromoGameOb game) {
    recordClick(kNative, "click_promont", game);
    if (!gameNtPromoCurr || gameNtPromoCurr->name == game.name) nextPromo4Native();
    open(game);
}

}  // namespace funfair
