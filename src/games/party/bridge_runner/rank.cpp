/*
 * Keeps a local ranking board and the form that takes the player's name. RankManager draws made-up
 * entries into an empty library, copies them into listUser beside the player's own entry, sorts
 * that list and makes a row in tops for each entry. From then on listUser and tops have to keep
 * the same order, since a place found in one indexes the other. A new score goes through
 * upadteRankYou(), which sorts the list again and moves a single row to match.
 */
#include "games/party/bridge_runner/rank.h"

#include "engine/core/strings.h"
#include "foundation/language/flag_manager.h"
#include "games/party/bridge_runner/billy_master.h"
#include "shell/shell.h"

namespace funfair::BM {
namespace {

constexpr int kLowestMadeUpPoints = 30;
constexpr int kHighestMadeUpPoints = 1030;

/// In characters, not bytes, so that a name in any script has the same limit.
int characterCount(std::string_view text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such
    // as é counts once.
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace

void Top::show(const User& user, int place) {
    nameTxt->text = user.name;
    pointTxt->text = std::to_string(user.point);
    iconTCount->sprite = FlagManager::instance().getFlagSprite(user.country, "us");
    SetPlace(place);
}

void Top::SetPlace(int place) {
    sttTxt->text = std::to_string(place);
    // The first three have medals in place of their numbers.
    sttTxt->object().setActive(place >= 4);
    // Place 2 takes index 1; place 4 and those after it are held at index 3.
    iconTop->sprite = listIconTop[std::clamp(place - 1, 0, 3)];
}

void RankManager::initialize(BillyMaster& master) {
    if (built_) return;
    built_ = true;
    billyMaster = master;
    DataBilly& data = *DataBilly::instance;
    listUser.clear();
    dataRank->initialize(static_cast<int>(std::ssize(rankNameFake.allNameWorld)));
    backBtn->onClick.add(this, &RankManager::BackGame);
    you = std::make_shared<User>();

    // A reference, so what is pushed below lands in the library itself. A library that already has
    // entries is left as it is.
    auto& stored = dataRank->userLibrary.users;
    if (stored.empty()) {
        const auto codes = flagCodes();
        for (const std::string& name : rankNameFake.allNameWorld) {
            const int point = Random::inclusive(kLowestMadeUpPoints, kHighestMadeUpPoints);
            const char* code = codes[Random::below(0, static_cast<int>(codes.size()))];
            stored.push_back({.name = name, .point = point, .country = code});
        }
        for (int id = 1; id <= dataRank->userCount; ++id) dataRank->SaveDataById(id);
        // The player starts behind the made-up entries: 50 of them give place 51.
        data.gameData.stt = static_cast<int>(std::ssize(stored)) + 1;
        data.SaveData();
    }
    *you = {.name = data.gameData.namePl, .point = data.gameData.maxTotal, .country = data.gameData.country};
    // What is shown changes, not what is stored: the board stays the same whatever the player is called.
    for (const User& user : stored) {
        listUser.push_back(std::make_shared<User>(user));
        listUser.back()->name = shownName(user.name);
    }
    // The same object as you, not a copy: placeOfYou() finds it by pointer, and the next sort
    // reads the points written through you. Added last, it starts below entries with equal points.
    listUser.push_back(you);

    updateRank();
    for (int index = 0; index < std::ssize(listUser); ++index) {
        Object& row = instantiate(topPrf, content);
        Top& top = *row.get<Top>();
        top.show(*listUser[index], index + 1);
        if (listUser[index] == you) top.background->colour = colourOfYou;
        tops.emplace_back(top);
    }
}

// Needs you->name to be filled in first. Outer spaces and case don't count in the comparison, and
// if no spare name differs from the player's, the entry keeps its own.
std::string RankManager::shownName(const std::string& name) const {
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

void RankManager::onLateFrame() {
    if (!built_ || !topYou) return;
    const int place = placeOfYou();
    const bool isInSight =
        place >= 1 && place <= std::ssize(tops) && scroll->shows(*tops[place - 1]->object().get<ui::Box>());
    topYou->object().setActive(!isInSight);
}

void RankManager::updateRank() {
    std::ranges::stable_sort(listUser, std::greater{}, &User::point);
    showYou();
}

void RankManager::showYou() {
    if (topYou && you) topYou->show(*you, placeOfYou());
}

int RankManager::placeOfYou() const {
    const auto found = std::ranges::find(listUser, you);
    return static_cast<int>(found - listUser.begin()) + 1;
}

int RankManager::upadteRankYou(int point) {
    if (!built_) return 0;
    // Taken before the sort, while the player's place still matches the row's index in tops.
    const int from = placeOfYou() - 1;
    you->point = point;
    tops[from]->pointTxt->text = std::to_string(point);
    updateRank();
    const int to = placeOfYou() - 1;

    Ref<Top> row = tops[from];
    // Erasing first makes the new index right in both directions. From place 10 to place 3, from
    // is 9 and to is 2: the row leaves slot 9, enters slot 2, and slots 2 to 9 are numbered 3 to
    // 10.
    tops.erase(tops.begin() + from);
    tops.insert(tops.begin() + to, row);
    row->object().setSiblingIndex(to);
    // Every row between the two places has moved down by one: each shows its own place and medal again.
    for (int index = std::min(from, to); index <= std::max(from, to); ++index) tops[index]->SetPlace(index + 1);
    return to + 1;
}

void RankManager::ChangePosTop() {
    if (!built_) return;
    const int place = placeOfYou();
    if (place >= 1 && place <= std::ssize(tops)) scroll->reveal(*tops[place - 1]->object().get<ui::Box>());
}

void RankManager::BackGame() {
    if (reported_) return;
    reported_ = true;
    object().setActive(false);
    if (billyMaster) billyMaster->EndPlay();
    GameHost::instance->onLoseGame(false);
}

void RegisterName::initialize(BM_UIManager& ui) {
    bM_UI = ui;
    warningName->object().setActive(false);
    if (bound_) return;
    bound_ = true;
    enter->onClick.add(this, &RegisterName::Enter);
    inputField->maxLength = 24;
    inputField->onEndEdit.add(this, [this](const std::string&) { Enter(); });
}

std::string RegisterName::namePlayer() const {
    return std::string(engine::strings::trimmed(inputField->text()));
}

void RegisterName::Enter() {
    // The button and the end of editing both come here. Once a name is taken the form is inactive,
    // so a second call does nothing.
    if (!object().isActive()) return;
    const std::string name = namePlayer();
    if (name.empty()) {
        warningName->object().setActive(true);
        warningName->setWaringText("Please enter your name");
        return;
    }
    if (characterCount(name) > kLongestName) {
        warningName->object().setActive(true);
        warningName->setWaringText("Need to be less than 12 characters");
        return;
    }
    object().setActive(false);
    bM_UI->setName(name);
}

}  // namespace funfair::BM
