/*
 * Holds the parts of the game-services helper that do some work. The java methods pass sign-in,
 * score and leaderboard calls to a Java helper object made for that one call. showAvatar hands the
 * picture's address to ImageLoader, and authenticateSocialDelay settles a sign-in after a wait by
 * looking at stateAuthenticate.
 */
#include "foundation/device/social_helper.h"

#include "engine/ui/image.h"
#include "foundation/device/game_helper.h"
#include "foundation/download/image_loader.h"
#include "platform/java.h"

namespace funfair {
namespace {

JavaObject gameServices() {
    return JavaClass("com.helper.game.GGHelper").create();
}

}  // namespace

void SocialHelper::onCreate() {
    if (!instance) instance = this;
}

Routine SocialHelper::authenticateSocialDelay(LoginCallback onLoginService, float delay) {
    Log::debug("mysdk: social authentSocialDelay 1");
    co_await seconds(delay);
    Log::debug("mysdk: social authentSocialDelay 2");
    // The state is read after the wait, so a sign-in begun meanwhile counts. 0 only logs, 1 and 2
    // do nothing, and another value, say 3, gets the empty answer.
    if (stateAuthenticate == 0) {
        Log::debug("mysdk: social authentSocialDelay 3");
    } else if (stateAuthenticate != 1 && stateAuthenticate != 2) {
        onLoginService(0, "", "", "");
    }
}

bool SocialHelper::checkGamePlayInstalled() const {
    Log::debug("mysdk: checkGamePlayInstalled");
    return GameHelper::checkPackageAppIsPresent("com.google.android.play.games");
}

void SocialHelper::showAvatar(Ref<ui::Image> img, Callback<bool> cb) {
    constexpr std::size_t kShortestAddress = 6;
    constexpr int kAvatarSize = 100;
    const std::string url = getImageUrl();
    // getImageUrl returns an empty string, and 0 is less than 6, so the callback hears false
    // before showAvatar returns.
    if (url.size() < kShortestAddress) return cb(false);

    const auto show = [img, cb](std::shared_ptr<Texture> texture) {
        img->sprite = ImageLoader::createSprite(std::move(texture));
        cb(true);
    };
    ImageLoader::loadImageTexture(url, kAvatarSize, kAvatarSize, {&*img, show});
}

void SocialHelper::javaAuthenticate() {
    gameServices().call("login");
}

void SocialHelper::javaSubmitscore(int score, const std::string& lid) {
    gameServices().call("submitScore", score, lid);
}

void SocialHelper::javaShowLeaderboard() {
    gameServices().call("showLeaderBoard");
}

}  // namespace funfair
