#pragma once

#include <array>
#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "games/party/bridge_runner/data.h"

namespace funfair::bridge_runner {

class GameManager;
class Screens;

/// One row of the board.
class BoardRow : public Component {
public:
    /// The row's plate, in the player's colour on the player's own row.
    Ref<ui::Image> background;
    Ref<ui::Image> medal;
    Ref<ui::Label> placeText, nameText, pointsText;
    Ref<ui::Image> flag;
    /// The medals of places 1, 2 and 3, then the marker of the rest.
    std::array<Sprite, 4> medals;

    /// Fills the row in for this entry at this place, from 1.
    void show(const Entry& user, int place);
    /// The place's number and medal alone.
    void setPlace(int place);
};

/// The local ranking board: the made-up players, made once and kept, with the player placed among them by best total.
class Board : public Component {
public:
    NameList madeUp;
    /// Names that may stand in for a made-up player's when the player has taken it, so that no row but the player's
    /// shows the player's name. None of them is in the list of made-up names.
    std::vector<std::string> spareNames;
    /// The colour of the player's own row and summary.
    Colour colourOfYou;
    Ref<BoardData> dataRank;
    Ref<GameManager> game;
    /// Every entry with the player's, in board order.
    std::vector<std::shared_ptr<Entry>> entries;
    Template rowTemplate;
    Ref<ui::ScrollView> scroll;
    /// The rows, in board order.
    std::vector<Ref<BoardRow>> rows;
    Ref<Object> content;
    /// The player's own summary, under the list.
    Ref<BoardRow> playerRow;
    std::shared_ptr<Entry> you;
    Ref<ui::Button> backButton;

    /// Builds the board once; later calls change nothing.
    void initialize(GameManager& master);
    /// What the lose panel says of the run that the board closes on.
    std::string runSaying() const;
    /// The run came to more than the best before it.
    bool isNewBest() const;
    bool isBuilt() const { return built_; }
    /// Gives the player these points, moves the player's row to its new place, and returns that place, from 1.
    int placePlayer(int point);
    /// Brings the player's row into view.
    void revealPlayer();
    /// Closes the board, which ends the level: reported once, however often it is closed.
    void close();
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
class NameWarning : public Component {
public:
    Ref<ui::Label> warningText;
    void setWarning(std::string_view text) { warningText->text = text; }
};

/// The form that asks for the player's name before the first run.
class NameForm : public Component {
public:
    static constexpr int kLongestName = 11;

    Ref<ui::TextInput> nameField;
    Ref<ui::Button> enter;
    Ref<NameWarning> warning;
    Ref<Screens> screens;

    void initialize(Screens& ui);
    void submit();
    /// What was typed, as it will be taken.
    std::string namePlayer() const;

private:
    bool bound_ = false;
};

}  // namespace funfair::bridge_runner
