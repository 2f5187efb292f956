#pragma once

#include <string>
#include <string_view>

#include "prelude/prelude.h"

namespace engine::ui {
class Image;
}

namespace funfair {

enum class LeaderboardType { Level };

/// Game-services sign-in, leaderboards and achievements. No such service is connected, so most of it does nothing.
class SocialHelper : public Component {
public:
    /// Told a result and the player's id, name and picture address.
    using LoginCallback = Callback<int, const std::string&, const std::string&, const std::string&>;

    static inline Ref<SocialHelper> instance;

    /// 0 before a sign-in, 1 or 2 during one.
    int stateAuthenticate = 0;

    /// After a wait, answers a sign-in that is neither still to come nor under way with an empty result.
    Routine authenticateSocialDelay(LoginCallback onLoginService, float delay);
    bool checkGamePlayInstalled() const;
    std::string getImageUrl() const { return {}; }
    std::string getLeaderBoardId(LeaderboardType /*type*/) const { return {}; }
    /// Puts the player's picture in `img`. `cb` is told whether there was one.
    void showAvatar(Ref<ui::Image> img, Callback<bool> cb);

    void authenticateSocial(LoginCallback /*onLoginService*/ = {}) {}
    void submitScore(LeaderboardType /*type*/, int /*score*/) {}
    void showLeaderBoard() {}
    void submitAchievement(std::string_view /*archivementid*/, double /*progress*/) {}
    void showAchievement() {}
    void incrementAchievement(std::string_view /*aid*/, int /*step*/) {}
    void submitScoreById(std::string_view /*lid*/, int /*score*/) {}
    void showLeaderBoardDirectly() {}
    void submitAchievementById(std::string_view /*archivementid*/, double /*progress*/) {}
    void showAchievementDirectly() {}
    void incrementAchievementById(std::string_view /*aid*/, int /*step*/) {}

    /// A failure on the Java side is thrown to the caller.
    void javaAuthenticate();
    void javaSubmitscore(int score, const std::string& lid);
    void javaShowLeaderboard();

private:
    void onCreate() override;
};

}  // namespace funfair
