#pragma once

#include <string>
#include <string_view>

#include "prelude/prelude.h"

namespace engine::ui {
class Image;
}

namespace funfair {

enum class LEADER_BOARD_TYPE { TYPE_LEVEL };

/// Game-services sign-in, leaderboards and achievements. No such service is connected, so most of it does nothing.
class SocialHelper : public Component {
public:
    /// Told a result and the player's id, name and picture address.
    using LoginCallback = Callback<int, const std::string&, const std::string&, const std::string&>;

    static inline Ref<SocialHelper> Instance;

    /// 0 before a sign-in, 1 or 2 during one.
    int stateAuthent = 0;

    /// After a wait, answers a sign-in that is neither still to come nor under way with an empty result.
    Routine authentSocialDelay(LoginCallback onLoginService, float delay);
    bool checkGamePlayInstalled() const;
    std::string getImgUrl() const { return {}; }
    std::string getLeaderBoardId(LEADER_BOARD_TYPE /*type*/) const { return {}; }
    /// Puts the player's picture in `img`. `cb` is told whether there was one.
    void showAvatar(Ref<ui::Image> img, Callback<bool> cb);

    void authentSocial(LoginCallback /*onLoginService*/ = {}) {}
    void submitScore(LEADER_BOARD_TYPE /*type*/, int /*score*/) {}
    void showLeaderBoard() {}
    void submitArchivement(std::string_view /*archivementid*/, double /*progress*/) {}
    void showArchivement() {}
    void incrementAchievement(std::string_view /*aid*/, int /*step*/) {}
    void _submitScore(std::string_view /*lid*/, int /*score*/) {}
    void _showLeaderBoard() {}
    void _submitArchivement(std::string_view /*archivementid*/, double /*progress*/) {}
    void _showArchivement() {}
    void _incrementAchievement(std::string_view /*aid*/, int /*step*/) {}

    /// A failure on the Java side is thrown to the caller.
    void javaAuthen();
    void javaSubmitscore(int score, const std::string& lid);
    void javaShowLeaderboard();

private:
    void onCreate() override;
};

}  // namespace funfair
