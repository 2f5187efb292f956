/*
 * Ranks the player among stored made-up players, and takes the player's name. Building the board
 * fills the entries with copies of the stored players plus the player's own shared entry, sorts
 * them and makes one row for each, so entries and rows are in the same order from then on. When
 * the player's points change, the entry is sorted again and its row is moved to match. Closing the
 * board reports the run to the host, while the form passes an accepted name on to the screens.
 */
#include "games/party/bridge_runner/board.h"

#include "engine/core/strings.h"
#include "foundation/language/flag_manager.h"
#include "games/party/bridge_runner/game_manager.h"
#include "shell/shell.h"

namespace funfair::bridge_runner {
namespace {

constexpr int kLowestMadeUpPoints = 30;
constexpr int kHighestMadeUpPoints = 1030;

/// In characters, not bytes, so that a name in any script has the same limit.
int characterCount(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped: "é" is the two bytes
    // C3 A9 and counts as 1.
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

void BoardRow::show(const Entry& user, int place) {
    nameText->text = user.name;
    pointsText->text = std::to_string(user.point);
    flag->sprite = FlagManager::instance().getFlagSprite(user.country, "us");
    setPlace(place);
}

void BoardRow::setPlace(int place) {
    placeText->text = std::to_string(place);
    // The first three have medals in place of their numbers.
    placeText->object().setActive(place >= 4);
    // Place 1 takes medal 0, place 3 takes medal 2, and place 4 and those after it share marker 3.
    medal->sprite = medals[std::clamp(place - 1, 0, 3)];
}

void Board::initialize(GameManager& master) {
    if (built_) return;
    built_ = true;
    game = master;
    PlayerData& data = *PlayerData::instance;
    entries.clear();
    dataRank->initialize(static_cast<int>(std::ssize(madeUp.names)));
    backButton->onClick.add(this, &Board::close);
    you = std::make_shared<Entry>();

    auto& stored = dataRank->library.users;
    if (stored.empty()) {
        const auto codes = flagCodes();
        for (const std::string& name : madeUp.names) {
            const int point = Random::inclusive(kLowestMadeUpPoints, kHighestMadeUpPoints);
            const char* code = codes[Random::below(0, static_cast<int>(codes.size()))];
            stored.push_back({.name = name, .point = point, .country = code});
        }
        for (int id = 1; id <= dataRank->entryCount; ++id) dataRank->saveEntry(id);
        // The player starts behind the new players: with 50 of them stored, at place 51.
        data.gameData.place = static_cast<int>(std::ssize(stored)) + 1;
        data.saveData();
    }
    *you = {.name = data.gameData.playerName, .point = data.gameData.maxTotal, .country = data.gameData.country};
    // What is shown changes, not what is stored: the board stays the same whatever the player is called.
    for (const Entry& user : stored) {
        entries.push_back(std::make_shared<Entry>(user));
        entries.back()->name = shownName(user.name);
    }
    // The player's own entry goes in, not a copy, as placeOfYou compares pointers. Being last
    // before the stable sort, it ranks below a made-up player with equal points.
    entries.push_back(you);

    updateRank();
    for (int index = 0; index < std::ssize(entries); ++index) {
        Object& row = instantiate(rowTemplate, content);
        BoardRow& top = *row.get<BoardRow>();
        top.show(*entries[index], index + 1);
        if (entries[index] == you) top.background->colour = colourOfYou;
        rows.emplace_back(top);
    }
}

// The comparison ignores case and surrounding spaces, so "Ann" and " ann " clash. The first spare
// that differs from the player's name is used; if none does, the made-up name stays.
std::string Board::shownName(const std::string& name) const {
    const auto same = [](std::string_view a, std::string_view b) {
        return std::ranges::equal(engine::strings::trimmed(a), engine::strings::trimmed(b),
                                  [](char x, char y) { return std::tolower(x) == std::tolower(y); });
    };
    if (!same(name, you->name)) return name;
    for (const std::string& spare : spareNames) {
        if (!same(spare, you->name)) return spare;
    }
    return name;
}

void Board::onLateFrame() {
    if (!built_ || !playerRow) return;
    const int place = placeOfYou();
    const bool isInSight =
        place >= 1 && place <= std::ssize(rows) && scroll->shows(*rows[place - 1]->object().get<ui::Box>());
    playerRow->object().setActive(!isInSight);
}

void Board::updateRank() {
    std::ranges::stable_sort(entries, std::greater{}, &Entry::point);
    showYou();
}

void Board::showYou() {
    if (playerRow && you) playerRow->show(*you, placeOfYou());
}

// Gives one more than the number of entries when the player's entry is absent, which is why
// onLateFrame and revealPlayer check the place against the rows before they index them.
int Board::placeOfYou() const {
    const auto found = std::ranges::find(entries, you);
    return static_cast<int>(found - entries.begin()) + 1;
}

int Board::placePlayer(int point) {
    if (!built_) return 0;
    // Taken before the points change, while the entry's index is still that of its row.
    const int from = placeOfYou() - 1;
    you->point = point;
    rows[from]->pointsText->text = std::to_string(point);
    updateRank();
    const int to = placeOfYou() - 1;

    Ref<BoardRow> row = rows[from];
    rows.erase(rows.begin() + from);
    // With the row taken out first, `to` is its final index. A move from index 5 to 2 pushes rows
    // 2 to 4 down to 3 to 5, so places 3 to 6 are written again.
    rows.insert(rows.begin() + to, row);
    row->object().setSiblingIndex(to);
    // Every row between the two places has moved down by one: each shows its own place and medal again.
    for (int index = std::min(from, to); index <= std::max(from, to); ++index) rows[index]->setPlace(index + 1);
    return to + 1;
}

void Board::revealPlayer() {
    if (!built_) return;
    const int place = placeOfYou();
    if (place >= 1 && place <= std::ssize(rows)) scroll->reveal(*rows[place - 1]->object().get<ui::Box>());
}

void Board::close() {
    if (reported_) return;
    reported_ = true;
    object().setActive(false);
    GameHost::instance->onLoseGame(false, runSaying(), isNewBest() ? LossMood::NewBest : LossMood::Sad);
}

bool Board::isNewBest() const {
    // An equal total is no new best: 12 after a best of 12 gets the ordinary saying.
    return game && game->total > game->bestBefore;
}

std::string Board::runSaying() const {
    // The run is endless and always reported as lost: the panel says what it came to, against the best.
    if (!game) return {};
    const int run = game->total;
    if (isNewBest()) return fmt::format("New best: {}! Can you beat it?", run);
    if (run == 0) return "Hold longer to reach the next roof!";
    return fmt::format("This run: {}. Your best: {}.", run, game->record().maxTotal);
}

void NameForm::initialize(Screens& ui) {
    screens = ui;
    warning->object().setActive(false);
    if (bound_) return;
    bound_ = true;
    enter->onClick.add(this, &NameForm::submit);
    nameField->maxLength = 24;
    nameField->onEndEdit.add(this, [this](const std::string&) { submit(); });
}

std::string NameForm::namePlayer() const {
    return std::string(engine::strings::trimmed(nameField->text()));
}

void NameForm::submit() {
    // Both the button and the end of editing lead here. An accepted name hides the form, so a
    // second call for the same name stops at this line and setName is not repeated.
    if (!object().isActive()) return;
    const std::string name = namePlayer();
    if (name.empty()) {
        warning->object().setActive(true);
        warning->setWarning("Please enter your name");
        return;
    }
    if (characterCount(name) > kLongestName) {
        warning->object().setActive(true);
        warning->setWarning("Need to be less than 12 characters");
        return;
    }
    object().setActive(false);
    screens->setName(name);
}

}  // namespace funfair::bridge_runner
