#pragma once

#include <array>
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "games/party/bridge_runner/data.h"

namespace funfair::BM {

class BillyMaster;
class BM_UIManager;

/// One row of the board.
class Top : public Component {
public:
    /// The row's plate, in the player's colour on the player's own row.
    Ref<ui::Image> background;
    Ref<ui::Image> iconTop;
    Ref<ui::Label> sttTxt, nameTxt, pointTxt;
    Ref<ui::Image> iconTCount;
    /// The medals of places 1, 2 and 3, then the marker of the rest.
    std::array<Sprite, 4> listIconTop;

    /// Fills the row in for this entry at this place, from 1.
    void show(const User& user, int place);
    /// The place's number and medal alone.
    void SetPlace(int place);
};

/// The local ranking board: the made-up players, made once and kept, with the player placed among them by best total.
class RankManager : public Component {
public:
    Rank rankNameFake;
    /// Names that may stand in for a made-up player's when the player has taken it, so that no row but the player's
    /// shows the player's name. None of them is in the list of made-up names.
    std::vector<std::string> spareNames;
    /// The colour of the player's own row and summary.
    Colour colourOfYou;
    Ref<DataRank> dataRank;
    Ref<BillyMaster> billyMaster;
    /// Every entry with the player's, in board order.
    std::vector<std::shared_ptr<User>> listUser;
    Template topPrf;
    Ref<ui::ScrollView> scroll;
    /// The rows, in board order.
    std::vector<Ref<Top>> tops;
    Ref<Object> content;
    /// The player's own summary, under the list.
    Ref<Top> topYou;
    std::shared_ptr<User> you;
    Ref<ui::Button> backBtn;

    /// Builds the board once; later calls change nothing.
    void initialize(BillyMaster& master);
    bool isBuilt() const { return built_; }
    /// Gives the player these points, moves the player's row to its new place, and returns that place, from 1.
    int upadteRankYou(int point);
    /// Brings the player's row into view.
    void ChangePosTop();
    /// Closes the board, which ends the level: reported once, however often it is closed.
    void BackGame();
    /// The player's place, from 1.
    int placeOfYou() const;

private:
    /// Sorts by points, highest first; equal points keep their order.
    void updateRank();
    void showYou();
    /// The summary under the list stands for the player's row while that row is scrolled out of sight.
    void onLateFrame() override;
    /// The name that a made-up entry shows: its own, unless the player has the same one.
    std::string shownName(const std::string& name) const;

    bool built_ = false;
    bool reported_ = false;
};

/// The warning under the name form.
class WarningName : public Component {
public:
    Ref<ui::Label> waringText;
    void setWaringText(std::string_view text) { waringText->text = text; }
};

/// The form that asks for the player's name before the first run.
class RegisterName : public Component {
public:
    static constexpr int kLongestName = 11;

    Ref<ui::TextInput> inputField;
    Ref<ui::Button> enter;
    Ref<WarningName> warningName;
    Ref<BM_UIManager> bM_UI;

    void initialize(BM_UIManager& ui);
    void Enter();
    /// What was typed, as it will be taken.
    std::string namePlayer() const;

private:
    bool bound_ = false;
};

}  // namespace funfair::BM
