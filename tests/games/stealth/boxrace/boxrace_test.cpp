#include <deque>
#include <numbers>
#include <random>
#include <set>

#include "engine/animation/clip_player.h"
#include "engine/core/screen.h"
#include "engine/core/segment_entry.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/tree.h"
#include "games/stealth/boxrace/boosters.h"
#include "games/stealth/boxrace/characters.h"
#include "games/stealth/boxrace/content/on_screen.h"
#include "games/stealth/boxrace/content/parts.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/hud.h"
#include "games/stealth/boxrace/items.h"
#include "games/stealth/boxrace/level_manager.h"
#include "games/stealth/boxrace/player.h"
#include "games/stealth/boxrace/way.h"
#include "journey_support/journey.h"
#include "kit/figures/figure.h"
#include "kit/widgets/buttons.h"
#include "kit/widgets/edge_markers.h"
#include "kit/widgets/gives_way.h"
#include "kit/widgets/keep_clear.h"
#include "kit/widgets/screen_tag.h"
#include "shell/game_host.h"
#include "shell/game_table.h"
#include "shell/panels/game_lose.h"
#include "shell/root/shell_ui.h"
#include "shell/util/clear_sight.h"
#include "shell/util/covered_silhouette.h"
#include "support/sanitizers.h"

namespace funfair::boxrace {
namespace {

class BoxRace : public Journey {
protected:
    /// Past the pre-start panel; `countdown` also waits for the countdown to end.
    void open(int level = 1, bool countdown = true, std::string_view device = "") {
        if (!device.empty()) play(fmt::format("device {}", device));
        play(fmt::format("set is_show_rate int 1; level boxrace {}; boot; open boxrace; wait 0.5; tap play", level));
        if (countdown) play("wait 10.5");
    }

    static GameManager& game() { return *GameManager::instance; }
    static Hud& hud() { return *game().hud; }
    static LevelManager& level() { return *game().levelManager; }
    std::vector<std::string> reports() { return Journey::reports(game_table::kDedizAzido); }

    /// The HUD's tag over the world that says `text`; none if there is none.
    static Ref<kit::ScreenTag> tagSaying(std::string_view text) {
        for (const Ref<kit::ScreenTag>& tag : hud().object().getAllInChildren<kit::ScreenTag>()) {
            if (tag->tag->object().get<ui::Label>()->text == text) return tag;
        }
        return {};
    }
    /// The player set down at `at` on its walking height, and a moment for the way on to follow.
    void standThePlayerAt(Vec3 at) {
        Player& player = *game().player;
        player.object().setPosition({at.x, player.walkHeight, at.z});
        play("wait 0.2");
    }

    /// Walks the player at the box from an open side of it, a step a frame, until it is taken or shakes: how far the
    /// body's edge stood from the box's side when it was taken, or nothing if it never was.
    std::optional<float> walkInto(const MysteryBox& box) {
        Player& player = *game().player;
        // Where it lies: once taken, it is carried.
        const Vec3 lying = box.object().position();
        for (const Vec3& way : {axis::right, axis::left, axis::forward, axis::back}) {
            const Vec3 at = lying + way * 3.0f;
            player.object().setPosition({at.x, player.walkHeight, at.z});
            play("wait 0.05");
            if (box.isTaken || maths::flatDistance(player.object().position(), at) > 0.05f) continue;
            for (int frame = 0; frame < 40 && !box.isTaken && !box.refusal.isRunning(); ++frame) {
                player.characterController->move(-way * 0.05f);
                play("wait 0.02");
            }
            const float gap = maths::flatDistance(player.object().position(), lying) - kBoxSide / 2 -
                              player.characterController->radius();
            if (box.isTaken) return gap;
            return std::nullopt;
        }
        ADD_FAILURE() << "no open side";
        return std::nullopt;
    }

    /// Runs the clock down to the time-out panel.
    void runOutOfTime() {
        hud().secondsLeft = 0.2f;
        play("wait 0.5");
        ASSERT_TRUE(hud().timeOutPanel->object().isActive());
    }

    /// Stacks every box that is not stacked yet, as carriers would.
    static void stackAll() {
        GreenArea& green = *level().currentMap->greenArea;
        for (const Ref<MysteryBox>& box : level().object().getAllInChildren<MysteryBox>(Search::IncludeInactive)) {
            if (!box->object().isWithin(green.object())) green.stackBox(box);
        }
    }

    /// Where the boss's red patch lies on the floor.
    static Vec3 bossPatchCentre() { return maths::flat(level().currentBoss->sight->object().position()); }
    /// How far round its middle the boss's patch sees.
    static float bossPatchRadius() { return level().currentBoss->sight->object().get<SphereCollider>()->radius(); }
    /// Whether any leg of the walk `way` passes within `within` of `at`, over the ground.
    static bool passes(const std::vector<Vec3>& way, Vec3 at, float within) {
        for (size_t leg = 0; leg + 1 < way.size(); ++leg)
            if (maths::flatDistanceToSegment(at, way[leg], way[leg + 1]) < within) return true;
        return false;
    }
    /// The boss stood, facing as it faces, so that `at` lies this share of the way from its feet to its patch's middle.
    void standTheBossBy(Vec3 at, float share = 1) {
        Boss& boss = *level().currentBoss;
        const Vec3 feet = maths::flat(at) - (bossPatchCentre() - maths::flat(boss.object().position())) * share;
        boss.object().setPosition({feet.x, boss.object().position().y, feet.z});
        play("wait 0.1");
    }

    /// The first wardrobe of the map in play, if it has one.
    static Ref<HidingPlace> firstWardrobe() { return level().currentMap->object().getInChildren<HidingPlace>(); }

    /// The first level opened, its countdown run, the player alone with the boss and a box in hand, the boss waiting
    /// where it woke.
    void openWithABoxInHandBesideTheBoss() {
        open(1);
        sendBotsAway();
        const Vec3 box = level().currentMap->boxes.front()->object().position();
        standThePlayerAt({box.x + 0.9f, 0, box.z});
        ASSERT_EQ(game().carriedCount, 1);
        Boss& boss = *level().currentBoss;
        boss.state = BossState::Idle;
        boss.waited = 0;
        boss.idleFor = 1000;
    }
    /// Leaves the player alone on the map.
    static void sendBotsAway() {
        for (const Ref<Bot>& bot : level().livingBots) bot->object().setActive(false);
    }
    /// Sends the wardrobes far off, which the pieces low on the right give way to: at the start of level 2 one stands
    /// under the wells of what is carried.
    static void sendHidingPlacesAway() {
        const Vec3 far = game().player->object().position() + Vec3(300, 0, 300);
        for (const Ref<HidingPlace>& place : level().currentMap->hidingPlaces) place->object().setPosition(far);
    }

    /// A doorway on the floor: its middle, the way along its line and the way through it.
    struct Doorway {
        Vec3 middle, along, through;
    };
    /// Every doorway on the map, once each and in the order of their places, which holds from run to run.
    static std::vector<Doorway> doorways() {
        std::vector<const Object*> frames;
        for (const Ref<Door>& volume : level().currentMap->object().getAllInChildren<Door>()) {
            frames.push_back(volume->object().parent().get());
        }
        std::ranges::sort(frames, [](const Object* a, const Object* b) {
            return std::pair(a->position().x, a->position().z) < std::pair(b->position().x, b->position().z);
        });
        frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
        std::vector<Doorway> ways;
        for (const Object* frame : frames) {
            ways.push_back({maths::flat(frame->position()), maths::normalised(maths::flat(frame->right())),
                            maths::normalised(maths::flat(frame->forward()))});
        }
        return ways;
    }
    /// The player stood at `start` and walked 60 frames along `heading`, 0.15 a frame: gives where it came to, or
    /// nothing where it could not stand at `start`.
    std::optional<Vec3> walkedFrom(Vec3 start, Vec3 heading) {
        Player& player = *game().player;
        player.object().setPosition({start.x, player.walkHeight, start.z});
        play("wait 0.05");
        if (maths::flatDistance(player.object().position(), start) > 0.05f) return std::nullopt;
        for (int frame = 0; frame < 60; ++frame) {
            player.characterController->move(heading * 0.15f);
            play("wait 0.02");
        }
        return player.object().position();
    }
    /// Level 1 with the bots away: gives the boss's body, whose fading a test watches.
    Ref<MeshRenderer> openToWatchTheBossFade() {
        open(1, false);
        sendBotsAway();
        return level().currentBoss->object().getInChildren<MeshRenderer>();
    }
    /// The boss stood on the floor at `floor`'s height where its middle shows at `screen` on the room's view.
    static void standTheBossUnder(Object& boss, Vec2 screen, float floor) {
        const Camera& camera = roomCamera();
        const Vec3 close = camera.screenToWorld({screen.x, screen.y, 5});
        const Vec3 far = camera.screenToWorld({screen.x, screen.y, 50});
        const float middle = floor + kBossMiddle;
        const Vec3 shown = close + (far - close) * ((middle - close.y) / (far.y - close.y));
        boss.setPosition({shown.x, floor, shown.z});
    }
    /// The boss stood `distance` from the player along the floor's part of `direction`, and half a second played.
    void standTheBoss(Vec3 direction, float distance) {
        const Vec3 at = game().player->object().position();
        level().currentBoss->object().setPosition(Vec3(at.x, 0, at.z) +
                                                  maths::normalised(maths::flat(direction)) * distance);
        play("wait 0.5");
    }

    /// The boss out of play, standing where a test puts it: it neither hunts nor ends the level.
    static Object& stillBoss() {
        Object& boss = level().currentBoss->object();
        boss.setActive(false);
        return boss;
    }
    /// A point on the floor `distance` from the player, `degrees` round from straight up the screen towards its right,
    /// as the view looks now.
    static Vec3 roundThePlayer(float degrees, float distance) {
        const Object& eye = *game().cameraHandle->mainCamera;
        const Vec3 right = maths::normalised(maths::flat(eye.right()));
        const Vec3 ahead = maths::normalised(maths::flat(eye.forward()));
        const float angle = glm::radians(degrees);
        const Vec3 at =
            game().player->object().position() + (right * std::sin(angle) + ahead * std::cos(angle)) * distance;
        return {at.x, 0, at.z};
    }
    /// Level 2 with the player alone and the boss out of play: gives the boss, to stand where a test puts it.
    Object& openAloneWithAStillBoss() {
        open(2);
        sendBotsAway();
        return stillBoss();
    }
    /// Level 2 with the player alone, `apart` in front of where the boss starts, the boss turned `yaw` degrees about
    /// the upright (180 faces the player): gives the boss.
    Boss& openApartFromTheBoss(float apart, float yaw) {
        open(2);
        sendBotsAway();
        Player& player = *game().player;
        Boss& boss = *level().currentBoss;
        const Vec3 bossAt = boss.object().position();
        player.object().setPosition({bossAt.x, player.walkHeight, bossAt.z - apart});
        boss.object().setEuler({0, yaw, 0});
        return boss;
    }
    /// Puts the boss so that the edge of its red patch stands `gap` from the player's side, along `way` from the
    /// player, the boss facing the player and its patch between them.
    static void bossWithPatchGap(Object& boss, float gap, Vec3 way = Vec3(1, 0, 0)) {
        const Player& player = *game().player;
        const SphereCollider& view = *level().currentBoss->sight->object().get<SphereCollider>();
        const float ahead = glm::length(maths::flat(view.object().localPosition()));
        const float reach = gap + view.radius() + player.characterController->radius() + ahead;
        const Vec3 at = maths::flat(player.object().position()) + way * reach;
        boss.setPosition({at.x, boss.position().y, at.z});
        boss.setForward(-way);
        if (const Ref<NavAgent> agent = boss.get<NavAgent>()) agent->object().setPosition(boss.position());
    }
    /// The camera that shows the rooms.
    static const Camera& roomCamera() { return *game().cameraHandle->mainCamera->get<Camera>(); }
    /// Stands the player, the view's heading kept, so that `point` shows at `screen`: whether it came within `near`
    /// of it.
    bool bringUnder(Vec3 point, Vec2 screen, float near) {
        Player& player = *game().player;
        const Camera& camera = roomCamera();
        for (int round = 0; round < 4; ++round) {
            const Vec3 close = camera.screenToWorld({screen.x, screen.y, 5});
            const Vec3 far = camera.screenToWorld({screen.x, screen.y, 50});
            const Vec3 shown = close + (far - close) * ((point.y - close.y) / (far.y - close.y));
            const Vec3 at = player.object().position() + maths::flat(point - shown);
            player.object().setPosition({at.x, player.walkHeight, at.z});
            play("wait 1");
        }
        const Vec3 seen = camera.worldToScreen(point);
        return seen.z > 0 && glm::distance(Vec2(seen), screen) < near;
    }

    /// Something shows under the part, and it has given way, faded.
    /// How many bumps show on the player: where a walk is stopped, the smack where it meets what stops it.
    static std::ptrdiff_t bumpsShown() {
        return std::ranges::count_if(game().player->object().children(),
                                     [](const Ref<Object>& child) { return child->get<ParticleSystem>() != nullptr; });
    }
    /// The way picks its box anew, as when the one it led to has gone: for a test that sets boxes or the player down
    /// elsewhere, which no walk does, and asks the way to lead to the box nearest from there.
    static void forgetTheWaysBox() { WayTrail::instance->aimedBox = {}; }
    /// Sends every box but the first far off from the player, and gives the first.
    static Object& oneBoxAlone() {
        std::vector<Ref<MysteryBox>>& boxes = level().currentMap->boxes;
        const Vec3 far = game().player->object().position() + Vec3(0, 0, 60);
        for (const Ref<MysteryBox>& box : boxes) box->object().setPosition(far);
        return boxes.front()->object();
    }
    static void expectGivenWay(const kit::GivesWay& part, std::string_view what = "") {
        EXPECT_TRUE(part.isOverAPlace()) << what;
        EXPECT_LT(part.group->alpha, 0.5f) << what;
    }
    /// Something shows under the part, which the player needs now: it has dimmed, yet no further than it reads.
    static void expectDimmed(const kit::GivesWay& part, std::string_view what = "") {
        EXPECT_TRUE(part.isOverAPlace()) << what;
        EXPECT_LT(part.group->alpha, 0.9f) << what;
        EXPECT_GE(part.group->alpha, part.neededAlpha - 0.02f) << what;
    }
    /// Nothing shows under the part, and it stands whole.
    static void expectWhole(const kit::GivesWay& part, std::string_view what = "") {
        EXPECT_FALSE(part.isOverAPlace()) << what;
        EXPECT_GT(part.group->alpha, 0.9f) << what;
    }

    /// How opaque the screen draws the object's box, through every group above it; none drawn is 0.
    static float drawnAlpha(const Object& object) {
        float alpha = 0;
        for (const Ref<ui::Canvas>& canvas : ui::canvasesInOrder()) {
            ui::walkBoxes(*canvas, [&](ui::Box& box, const ui::Inherited& state) {
                if (&box.object() == &object) alpha = state.alpha;
            });
        }
        return alpha;
    }

    /// How many lines of the news now showing hold these words.
    static int newsSaying(std::string_view words) {
        int lines = 0;
        for (const Ref<Object>& line : hud().notificationColumn->children()) {
            const Ref<ui::Label> label = line->getInChildren<ui::Label>();
            if (line->isActive() && label && label->text.find(words) != std::string::npos) ++lines;
        }
        return lines;
    }

    /// The arrows at the screen's edge that point to the boss.
    static const kit::EdgeMarkers& bossArrows() { return *hud().object().getInChildren<kit::EdgeMarkers>(); }
    /// How many of the points over the boss's red patch, its middle and rounds out to its edge, show on the screen
    /// clear of what stands whole over the boss, of 97.
    static int patchPointsShown() {
        if (!level().currentBoss->sight->object().isActiveInTree()) return 0;
        const Camera& camera = *game().cameraHandle->mainCamera->get<Camera>();
        const Rect screen{Vec2(0), Screen::size()};
        const std::vector<Rect> over = kit::shownRects(hud().readOverTheBoss);
        const Vec3 middle = bossPatchCentre();
        int shown = 0;
        for (int ring = 0; ring <= 4; ++ring) {
            for (int step = 0; step < (ring == 0 ? 1 : 24); ++step) {
                const float turn = glm::two_pi<float>() * static_cast<float>(step) / 24;
                const Vec3 point = middle + Vec3(std::cos(turn), 0, std::sin(turn)) * (bossPatchRadius() * ring / 4);
                const Vec3 at = camera.worldToScreen(point);
                if (at.z <= 0 || !screen.contains(Vec2(at))) continue;
                if (std::ranges::none_of(over, [&](const Rect& piece) { return piece.contains(Vec2(at)); })) ++shown;
            }
        }
        return shown;
    }
    /// Fills the news down the left with three lines: gives what fades it over the boss or a box.
    const kit::GivesWay& threeLinesOfNews() {
        for (int line = 0; line < 3; ++line) hud().showNotification("Momo found a mystery box", 0, 1, 0, 1);
        // Long enough for the column to come back whole from the boss's patch at the start, which it gave way over.
        play("wait 0.5");
        const kit::GivesWay& news = *hud().notificationColumn->get<kit::GivesWay>();
        // Over bare floor: at the start of level 2 the lines stand over a doorway, which they give way to.
        for (const Vec3& spot : {Vec3(-14, 0, -14), Vec3(14, 0, -14), Vec3(-14, 0, 14), Vec3(0, 0, -20)}) {
            if (!news.isOverAPlace()) break;
            standThePlayerAt(spot);
            play("wait 0.5");
        }
        EXPECT_FALSE(news.isOverAPlace()) << "no bare floor under the news";
        return news;
    }
    /// Where a thing stands to show under the middle of the news's first line.
    static Vec3 underTheFirstLineOfNews() {
        const Vec2 middle = hud().notificationColumn->child(0).get<ui::Box>()->screenRect().centre();
        return hud().notificationColumn->get<kit::GivesWay>()->camera->screenToWorld({middle.x, middle.y, 15});
    }

    /// The player alone in the rooms: no bot to carry a box off, and no boss to end the level meanwhile.
    static void leaveThePlayerAlone() {
        sendBotsAway();
        level().currentBoss->object().setActive(false);
    }
    /// The level opened and its countdown run, the player left alone in it: gives the view, which tests of walking and
    /// turning watch.
    CameraRig& openAlone(int number) {
        open(number);
        leaveThePlayerAlone();
        return *game().cameraHandle;
    }
    /// In the second level's middle room, before the door of its south wall at its west end, from where a walk down
    /// the screen goes through it and on to the map's edge.
    static void standBeforeTheSouthDoor() {
        Player& player = *game().player;
        player.object().setPosition({-9, player.walkHeight, -2});
    }
    /// The second level with the player alone before its middle room's south door, the view settled over them.
    CameraRig& openAloneBeforeTheSouthDoor() {
        CameraRig& view = openAlone(2);
        standBeforeTheSouthDoor();
        play("wait 2");
        return view;
    }
    /// The boss set down `offset` from the player, a frame given it, and the player caught: `atEach` is called at each
    /// of `moments`, in seconds after the catch, the frames going by `step` seconds at a time.
    void caughtByTheBossAt(Vec3 offset, std::initializer_list<float> moments, float step,
                           const std::function<void(float)>& atEach) {
        Player& player = *game().player;
        Boss& boss = *level().currentBoss;
        const Vec3 at = player.object().position();
        boss.object().setPosition({at.x + offset.x, boss.object().position().y, at.z + offset.z});
        play("wait 0.05");
        player.caught();
        const double caughtAt = Time::sinceSceneLoad();
        for (const float seconds : moments) {
            while (Time::sinceSceneLoad() - caughtAt < seconds) play(fmt::format("wait {}", step));
            atEach(seconds);
        }
    }
    /// Whether a test of a wardrobe keeps the boss on the map, where only the friends are sent away.
    enum class TheBoss { Stays, Goes };
    /// The first level opened with the friends sent away, and the boss too if asked: gives its first wardrobe, if it
    /// has one.
    Ref<HidingPlace> openByTheFirstWardrobe(TheBoss boss) {
        open(1);
        if (boss == TheBoss::Goes) {
            leaveThePlayerAlone();
        } else {
            sendBotsAway();
        }
        return firstWardrobe();
    }
    /// Plays a thumb's `moves` on the screen, then lets `frames` frames of 0.03 s go by: whether the player still runs.
    bool runsAfter(const std::string& moves, int frames) {
        play(moves);
        for (int frame = 0; frame < frames; ++frame) play("wait 0.03");
        return game().player->isRunning;
    }
};

/// The HUD's buttons, where they stand on the screen.
std::vector<Rect> buttons() {
    const Hud& ui = *Hud::instance;
    const std::vector<Ref<ui::Box>> boxes{GameManager::instance->inputHandle->hideButton->box(),
                                          ui.findBoxButton->box()};
    return kit::shownRects(boxes);
}

/// The buttons, and what the HUD shows round the edge: the way home, the counters, the clock and the minimap.
std::vector<Rect> fixtures() {
    const Hud& ui = *Hud::instance;
    std::vector<Ref<ui::Box>> boxes{ShellUi::instance->homeButton->box(),
                                    ui.teamCounter->object().parent()->get<ui::Box>(),
                                    ui.boxGroup->get<ui::Box>(),
                                    ui.clockGroup->get<ui::Box>(),
                                    GameManager::instance->miniMapCamera->playerDot->parent()->get<ui::Box>(),
                                    GameManager::instance->miniMapCamera->key->get<ui::Box>(),
                                    ui.icon->object().parent()->get<ui::Box>()};
    std::vector<Rect> rects = kit::shownRects(boxes);
    for (const Rect& button : buttons()) rects.push_back(button);
    return rects;
}

/// What stands whole over the boss, as the game keeps it: a boss under it is not in sight.
std::vector<Rect> topOfTheHud() {
    return kit::shownRects(Hud::instance->readOverTheBoss);
}

bool coversAny(const Rect& rect, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return kit::overlaps(rect, other); });
}

/// On a phone held upright, where the turned screen is letterboxed, and on its side.
class BoxRaceOnScreen : public BoxRace, public testing::WithParamInterface<std::string_view> {};

INSTANTIATE_TEST_SUITE_P(Shapes, BoxRaceOnScreen,
                         testing::Values(R"({"screen": [1080, 1920]})", R"({"screen": [1920, 1080]})"));

TEST_P(BoxRaceOnScreen, TheBossArrowIsLargeStandsRoundThePlayerPointsTrueAndNeverCoversAButtonOrTheHud) {
    const std::string_view shape = GetParam();
    {
        open(2, true, shape);
        sendBotsAway();
        const kit::EdgeMarkers& markers = *hud().object().getInChildren<kit::EdgeMarkers>();
        EXPECT_GE(markers.size, 180.0f);
        // All but the well of what is carried, which stands only while a box is carried.
        const std::vector<Rect> controls = fixtures();
        ASSERT_EQ(controls.size(), 8u);
        // Nor the stick, under the thumb, nor the news. The green area's sign steps off the arrow instead.
        const Joystick& stick = *game().inputHandle->joystick;
        std::vector<Rect> clearOf = controls;
        // The news shows one line: the longer of the two, which reaches out over the rooms where the arrow goes.
        hud().showNotification("You found a mystery box", 1, 1, 1, 1);
        hud().showNotification("You put the box in the green area (4/10)", 1, 1, 1, 1);
        play("wait 0.1");
        for (const Rect& rect : kit::shownRects(std::vector<Ref<ui::Box>>{stick.background, stick.restMark})) {
            clearOf.push_back(rect);
        }
        std::vector<Ref<ui::Box>> lines;
        for (const Ref<Object>& line : hud().notificationColumn->children()) lines.push_back(line->get<ui::Box>());
        const std::vector<Rect> news = kit::shownRects(lines);
        ASSERT_GE(news.size(), 1u);
        int overNews = 0;
        ASSERT_GT(clearOf.size(), controls.size());
        const Vec3 player = game().player->object().position();
        const Vec2 half(markers.size / 2);
        // Where the player's figure shows, this far above or below where it stands: its feet are 2.5 below.
        const auto figureAt = [&](float height) {
            return Vec2(markers.camera->worldToScreen(player + Vec3(0, height, 0)));
        };
        int marked = 0, wouldCover = 0;
        // All round the player, near and far, on the floor.
        for (int step = 0; step < 72; ++step) {
            const float angle = glm::radians(step * 5.0f);
            for (const float reach : {6.0f, 14.0f, 24.0f}) {
                const Vec3 place = player + Vec3(std::sin(angle), 0, std::cos(angle)) * reach;
                const auto plain = markers.markFor({place.x, 0, place.z});
                const auto mark = markers.clearMarkFor({place.x, 0, place.z});
                ASSERT_EQ(plain.has_value(), mark.has_value());
                if (!mark) continue;
                ++marked;
                if (coversAny({plain->first - half, plain->first + half}, clearOf) ||
                    coversAny({plain->first - half, plain->first + half}, news)) {
                    ++wouldCover;
                }
                // It points the way from the player to the place as seen from above, the view's heading up: behind
                // is down.
                const Object& eye = markers.camera->object();
                const Vec3 towards = place - player;
                const Vec2 bearing =
                    maths::normalised(Vec2(glm::dot(towards, maths::normalised(maths::flat(eye.right()))),
                                           glm::dot(towards, maths::normalised(maths::flat(eye.forward())))));
                // Wherever it stands, it points true: an arrow slid round a crowded edge leaned off the boss's side.
                EXPECT_GT(glm::dot(mark->second, bearing), std::cos(glm::radians(3.0f)))
                    << shape << " at " << step * 5 << " degrees, " << reach;
                const Rect arrow{mark->first - half, mark->first + half};
                EXPECT_FALSE(coversAny(arrow, clearOf)) << shape << " at " << step * 5 << " degrees, " << reach;
                // The news gives way only where no place on the arrow's line is clear of it: a few degrees.
                if (coversAny(arrow, news)) ++overNews;
                EXPECT_TRUE(arrow.min.x >= 0 && arrow.min.y >= 0 && arrow.max.x <= Screen::size().x &&
                            arrow.max.y <= Screen::size().y)
                    << "cut by the edge, " << shape;
                // Round the player, out along that way from the figure, and never over its head, middle or feet.
                const Vec2 middle = figureAt(-1.25f);
                EXPECT_GT(glm::dot(glm::normalize(mark->first - middle), mark->second), 0.999f)
                    << "not on the player's line, " << shape << " at " << step * 5 << " degrees";
                for (const float height : {-2.4f, -1.25f, 0.0f}) {
                    EXPECT_FALSE(arrow.contains(figureAt(height)))
                        << "over the player, " << shape << " at " << step * 5 << " degrees";
                }
            }
        }
        EXPECT_GT(marked, 50) << shape;
        // A boss ahead behind a wall is pointed to as well, up the left where the news stands: a few more lines.
        EXPECT_LE(overNews, 6) << shape;
        // Otherwise nothing here tried the moving along the line.
        EXPECT_GT(wouldCover, 0) << shape;
    }
}

// The arrow stood over the lesson's words while they showed at the start of play: it keeps clear of the line and
// its strip along its own way, and where it finds no room there, below the player, the lesson stands aside.
TEST_P(BoxRaceOnScreen, TheBossArrowAndTheLessonsLineNeverLieOneOverTheOther) {
    const std::string_view shape = GetParam();
    open(2, true, shape);
    sendBotsAway();
    Object& boss = stillBoss();
    const Ref<Object> hint = game().startBoosters->hint;
    ASSERT_TRUE(hint->isActiveInTree());
    std::vector<Ref<ui::Box>> parts;
    for (const Ref<Object>& part : hint->children()) {
        if (part->name != "Hand") parts.push_back(part->get<ui::Box>());
    }
    ASSERT_GE(kit::shownRects(parts).size(), 1u) << "the line, on the bottom block's plate";
    const kit::EdgeMarkers& markers = bossArrows();
    int pointed = 0, besideTheLine = 0;
    for (int step = 0; step < 24; ++step) {
        boss.setPosition(roundThePlayer(static_cast<float>(step) * 15, 14));
        play("wait 0.2");
        const std::vector<Rect> arrows = kit::shownRects(markers.arrows);
        if (arrows.empty()) continue;
        ++pointed;
        const Ref<ui::Group> group = hint->get<ui::Group>();
        const float seen = group ? group->alpha : 1.0f;
        const std::vector<Rect> lesson = kit::shownRects(parts);
        for (const Rect& arrow : arrows) {
            if (!coversAny(arrow, lesson)) continue;
            ++besideTheLine;
            EXPECT_LT(seen, 0.05f) << shape << ": the arrow over the lesson at " << step * 15 << " degrees";
        }
        // The lesson stands aside only for the arrow.
        if (!std::ranges::any_of(arrows, [&](const Rect& arrow) { return coversAny(arrow, lesson); })) {
            EXPECT_GT(seen, 0.95f) << shape << " at " << step * 15 << " degrees";
        }
    }
    EXPECT_GT(pointed, 6) << shape;
    EXPECT_GT(besideTheLine, 0) << shape << ": nothing here tried the lesson's standing aside";
}

/// Every object under `root`, in the order in which they are drawn: each before its children, and those in turn.
void inDrawOrder(const Object& root, std::vector<const Object*>& order) {
    order.push_back(&root);
    for (const Ref<Object>& child : root.children()) inDrawOrder(*child, order);
}

// The boss behind the player on the right lights the corner where HIDE, LOOK and FIND A BOX stand: they stand above
// the glow, drawn after it, as do the stick and the rest of the HUD.
TEST_P(BoxRaceOnScreen, TheBossArrowsGlowIsDrawnBeneathTheButtons) {
    open(2, true, GetParam());
    sendBotsAway();
    Object& boss = stillBoss();
    // Behind the player on the right.
    boss.setPosition(roundThePlayer(135, 10.0f * std::numbers::sqrt2_v<float>));
    play("wait 0.3");
    const kit::EdgeMarkers& markers = bossArrows();
    ASSERT_FALSE(markers.glows().empty());
    const Ref<ui::Group> glow = markers.glows().front();
    ASSERT_TRUE(glow && glow->object().isActiveInTree());
    EXPECT_GT(glow->alpha, 0.5f);
    // The red reaches as far as its outermost strip.
    Rect red{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Ref<ui::Box>& strip : glow->object().getAllInChildren<ui::Box>()) {
        red = {glm::min(red.min, strip->screenRect().min), glm::max(red.max, strip->screenRect().max)};
    }
    std::vector<const Object*> order;
    inDrawOrder(hud().object(), order);
    const auto place = [&](const Object& object) { return std::ranges::find(order, &object) - order.begin(); };
    const Joystick& stick = *game().inputHandle->joystick;
    int reddened = 0;
    for (const Ref<ui::Box>& control : std::vector<Ref<ui::Box>>{
             game().inputHandle->hideButton->box(), hud().findBoxButton->box(), hud().lookSign->get<ui::Box>(),
             stick.background, hud().clockGroup->get<ui::Box>()}) {
        if (kit::overlaps(control->screenRect(), red)) ++reddened;
        EXPECT_GT(place(control->object()), place(glow->object())) << control->object().name << ", " << GetParam();
    }
    EXPECT_GE(reddened, 2) << "the red spreads over the corner, " << GetParam();
    // Not in red, which is where the boss sees, its patch on the floor: a red glow over the floor at the screen's
    // edge read as a second patch. Its green is half its red and more, where the patch's is a sixth and the boss's
    // coral a third.
    int strips = 0;
    for (const Ref<ui::Image>& strip : glow->object().getAllInChildren<ui::Image>()) {
        const Colour colour = strip->shape.outlineColour;
        EXPECT_GE(colour.g, 0.5f * colour.r) << GetParam();
        ++strips;
    }
    EXPECT_GT(strips, 0);
    // The arrow itself is drawn above the HUD, which it keeps clear of.
    EXPECT_GT(place(markers.arrows.front()->object()), place(hud().findBoxButton->object()));
}

TEST_P(BoxRaceOnScreen, TheGreenAreasSignNeverCoversAButtonOrTheHudWhereverThePlayerLooksFrom) {
    const std::string_view shape = GetParam();
    {
        open(2, true, shape);
        leaveThePlayerAlone();
        const kit::ScreenTag& sign = *hud().object().getInChildren<kit::ScreenTag>();
        Player& player = *game().player;
        CameraRig& view = *game().cameraHandle;
        int shown = 0;
        // In the middle room, looking at the green area or past it on either side.
        for (const Vec3& at : {Vec3(0, 0, -8), Vec3(-8, 0, 0), Vec3(4, 0, -2), Vec3(-4, 0, 8), Vec3(10, 0, -6),
                               Vec3(2, 0, 2), Vec3(7, 0, 1), Vec3(1, 0, 6), Vec3(2, 0, 9)}) {
            const Vec3 way = kGreenAt - at;
            for (const float turn : {-70.0f, -55.0f, -40.0f, -30.0f, -20.0f, -10.0f, 0.0f, 15.0f, 30.0f}) {
                const float yaw = glm::degrees(std::atan2(way.x, way.z)) + turn;
                player.object().setPosition({at.x, player.walkHeight, at.z});
                view.lookAngle = yaw;
                // Tipped up by a drag, the view shows the sign lower down, among the buttons.
                view.pivotAngle = (static_cast<int>(turn) / 5) % 2 == 0 ? 30.0f : 0.0f;
                play("wait 0.6");
                const std::optional<Rect> placed = sign.placed();
                EXPECT_EQ(placed.has_value(), sign.tag->object().isActive());
                if (!placed) continue;
                ++shown;

                EXPECT_FALSE(coversAny(*placed, fixtures())) << shape << " at " << at.x << ", " << at.z << ", " << yaw;
                EXPECT_FALSE(coversAny(sign.tag->screenRect(), fixtures())) << "as drawn, " << shape;
                EXPECT_TRUE(placed->min.x >= 0 && placed->max.x <= Screen::size().x) << "cut by the edge, " << shape;
            }
        }
        EXPECT_GT(shown, 20) << shape;
        // Seen over each button, as a view tipped further or a larger screen could show it, it steps off it, up or
        // down, straight and near; where nothing near is clear, as in the crowded corner of the buttons, it hides
        // rather than wander from the green area.
        kit::ScreenTag& moved = *hud().object().getInChildren<kit::ScreenTag>();
        for (const Rect& button : buttons()) {
            const Vec3 behind = moved.camera->screenToWorld({button.centre().x, button.centre().y, 12});
            moved.where = [behind] { return std::optional<Vec3>(behind); };
            play("wait 0.1");
            if (!moved.tag->object().isActive()) continue;
            EXPECT_FALSE(coversAny(moved.tag->screenRect(), fixtures())) << shape;
            EXPECT_LT(std::abs(moved.tag->screenRect().centre().x - button.centre().x), 1.0f) << "straight off it";
            EXPECT_LT(std::abs(moved.tag->screenRect().centre().y - button.centre().y), button.size().y / 2 + 200)
                << "near";
        }
    }
}

// The opening shows the green area and the boss ahead: the countdown stands low, clear of the stick, HIDE and the
// hint; and the panel before it says how many boxes the team is to bring.
TEST_P(BoxRaceOnScreen, TheOpeningSaysHowManyBoxesAndItsCountdownStandsLowClearOfTheControls) {
    open(2, false, GetParam());
    // The level's boxes, whether or not a friend has taken one already.
    const int boxes = level().currentMap->greenArea->slotCount();
    const std::string& goal = hud().goalText->text;
    EXPECT_NE(goal.find(fmt::format(">{}<", boxes)), std::string::npos) << goal;
    EXPECT_EQ(goal.find('?'), std::string::npos) << goal;
    EXPECT_EQ(goal, goalLine(boxes));
    play("wait 1");
    const Rect countdown = hud().countdownGroup->get<ui::Box>()->screenRect();
    ASSERT_FALSE(countdown.isEmpty());
    EXPECT_LT(countdown.max.y, Screen::size().y * 0.25f) << "over the way ahead";
    const Joystick& stick = *game().inputHandle->joystick;
    // The stick's ring or its resting mark, whichever shows before a touch.
    std::vector<Ref<ui::Box>> controls{stick.background, stick.restMark, game().inputHandle->hideButton->box()};
    ASSERT_TRUE(game().startBoosters->hint->isActiveInTree());
    for (const Ref<ui::Label>& line : game().startBoosters->hint->getAllInChildren<ui::Label>()) {
        if (line->object().isActiveInTree() && !line->text.empty()) controls.push_back(line->box());
    }
    ASSERT_GE(controls.size(), 4u) << "the hint's words";
    const std::vector<Rect> shown = kit::shownRects(controls);
    ASSERT_EQ(shown.size(), controls.size() - 1);
    EXPECT_FALSE(coversAny(countdown, shown));
}

// Newcomers could not tell the minimap's marks apart: a key under it names them, on the screen, clear of the rest
// of the HUD and of the middle of the view.
TEST_P(BoxRaceOnScreen, TheMinimapsKeyNamesItsMarksOnTheScreenClearOfTheHud) {
    open(1, true, GetParam());
    const Object& key = *game().miniMapCamera->key;
    ASSERT_TRUE(key.isActiveInTree());
    std::vector<std::string> words;
    for (const Ref<ui::Label>& label : key.getAllInChildren<ui::Label>()) words.push_back(label->text);
    EXPECT_EQ(words, (std::vector<std::string>{"YOU", "BOSS", "BOXES", "GREEN AREA"}));
    const Rect shown = key.get<ui::Box>()->screenRect();
    const Vec2 size = Screen::size();
    EXPECT_TRUE(shown.min.x >= 0 && shown.min.y >= 0 && shown.max.x <= size.x && shown.max.y <= size.y) << GetParam();
    EXPECT_LT(shown.size().x * shown.size().y, size.x * size.y * 0.03f) << "small";
    EXPECT_GT(shown.min.x, size.x * 0.6f) << "beside the view's middle";
    for (const Ref<ui::Label>& label : key.getAllInChildren<ui::Label>()) {
        const Rect line = label->box().screenRect();
        EXPECT_TRUE(line.min.x >= shown.min.x && line.max.x <= shown.max.x && line.min.y >= shown.min.y &&
                    line.max.y <= shown.max.y)
            << label->text << " cut";
    }
    std::vector<Rect> others = fixtures();
    std::erase_if(others, [&](const Rect& rect) { return rect == shown; });
    for (const Ref<ui::Box>& box : {hud().secondSlot->get<ui::Box>(), hud().hiddenMark->get<ui::Box>()}) {
        others.push_back(box->screenRect());
    }
    EXPECT_FALSE(coversAny(shown, others)) << GetParam();
    // The warning stood under it, its end hidden.
    EXPECT_FALSE(kit::overlaps(shown, hud().dangerMark->get<ui::Box>()->screenRect())) << "the warning";
    // Under the map's frame and no wider, one piece with it, where beside it a second panel stood over the far rooms.
    const Rect frame = game().miniMapCamera->playerDot->parent()->get<ui::Box>()->screenRect();
    EXPECT_LE(shown.max.y, frame.min.y) << "under the map";
    EXPECT_LT(frame.min.y - shown.max.y, 20.0f) << "right under the map";
    EXPECT_TRUE(shown.min.x >= frame.min.x && shown.max.x <= frame.max.x)
        << "as wide as the map at most: " << shown.min.x << " to " << shown.max.x << " under " << frame.min.x << " to "
        << frame.max.x;
    // It stands through the start of the hunt, and then leaves the corner to the rooms, where it took a quarter of it.
    leaveThePlayerAlone();
    play(fmt::format("wait {}", Hud::kKeySeconds - 1));
    EXPECT_TRUE(key.isActiveInTree()) << GetParam();
    play("wait 1.5");
    EXPECT_FALSE(key.isActiveInTree()) << GetParam();
}

// The key said that the boxes were pink, while they lay on the map in four colours, and a newcomer looked for pink:
// every colour that a box's square has on the map shows in the key's mark for the boxes.
TEST_F(BoxRace, TheMinimapsKeyShowsTheBoxesInEveryColourThatTheirSquaresHaveOnTheMap) {
    open(3);
    const Ref<Object> entry = game().miniMapCamera->key->findBelow("BOXES");
    ASSERT_TRUE(entry);
    const Ref<ui::Image> swatch = entry->getInChildren<ui::Image>();
    ASSERT_TRUE(swatch && swatch->sprite);
    const Image& picture = swatch->sprite->image();
    ASSERT_FALSE(picture.isEmpty());
    const auto isInTheKey = [&](Colour look) {
        return std::ranges::any_of(picture.pixels(), [&](const Pixel& pixel) {
            const Colour shown = pixel.colour();
            return shown.a > 0.9f && std::abs(shown.r - look.r) < 0.02f && std::abs(shown.g - look.g) < 0.02f &&
                   std::abs(shown.b - look.b) < 0.02f;
        });
    };
    std::set<std::string> onTheMap;
    for (const Ref<MysteryBox>& box : level().currentMap->boxes) {
        ASSERT_TRUE(box->mapMark);
        const Colour look = box->mapMark->tint;
        onTheMap.insert(fmt::format("{:.2f} {:.2f} {:.2f}", look.r, look.g, look.b));
        EXPECT_TRUE(isInTheKey(look)) << onTheMap.size();
    }
    EXPECT_GT(onTheMap.size(), 1u) << "the boxes of a level lie on the map in more than one colour";
}

// The minimap's key has taught its marks once the player carries a box: it leaves the corner then, before its time.
TEST_F(BoxRace, TheMinimapsKeyLeavesOnceABoxIsCarried) {
    open(2);
    leaveThePlayerAlone();
    const Object& key = *game().miniMapCamera->key;
    play("wait 1");
    ASSERT_TRUE(key.isActiveInTree());
    hud().showCarried(1);
    play("wait 0.1");
    EXPECT_FALSE(key.isActiveInTree());
    hud().clearCarried();
    play("wait 0.1");
    EXPECT_FALSE(key.isActiveInTree()) << "nor comes back once the box is delivered";
}

// The well of what is carried, and its CARRYING, stood empty over the rooms: they stand while a box is carried, or
// while two may be, and the well shows the box; and they go once the player is caught.
TEST_F(BoxRace, TheWellOfWhatIsCarriedStandsOnlyWhileABoxIsCarriedOrTwoMayBe) {
    open(2);
    leaveThePlayerAlone();
    const Object& well = *hud().icon->object().parent();
    const auto shows = [&] {
        play("wait 0.05");
        EXPECT_EQ(well.isActiveInTree(), hud().carryingCaption->isActiveInTree());
        return well.isActiveInTree();
    };
    EXPECT_FALSE(shows()) << "empty";
    hud().showCarried(1);
    EXPECT_TRUE(shows()) << "carrying";
    EXPECT_TRUE(hud().icon->object().isActiveInTree());
    hud().clearCarried();
    EXPECT_FALSE(shows()) << "delivered";
    game().doubleCarry();
    EXPECT_TRUE(shows()) << "two may be carried";
    hud().showCarried(1);
    game().player->caught();
    EXPECT_FALSE(shows()) << "caught, carrying no more";
}

// LOOK and the stick under the thumb fade over a doorway, as over a box, where they stood over the way through, a post
// as well as the middle; what is carried and its caption fade over the green area that they send the player to, and
// over the boxes stacked on it, where the card stood over what it named.
TEST_F(BoxRace, LookAndTheStickFadeOverADoorwayAndWhatIsCarriedOverTheGreenAreaAndItsStack) {
    open(3);
    leaveThePlayerAlone();
    // Every box of the level not yet stacked, for the stack: the player, stood here and there, picks some up on the
    // way, and the friends carried some off in the countdown.
    std::vector<Ref<MysteryBox>> everyBox = level().object().getAllInChildren<MysteryBox>();
    std::erase_if(everyBox, [](const Ref<MysteryBox>& box) { return bool(box->object().getInParents<GreenArea>()); });
    hud().showCarried(1);
    const kit::GivesWay& look = *hud().lookSign->get<kit::GivesWay>();
    const Vec2 pad = hud().lookSign->get<ui::Box>()->screenRect().centre();
    int doorsUnder = 0;
    for (const Doorway& door : doorways()) {
        if (!bringUnder(door.middle, pad, 30)) continue;
        ++doorsUnder;
        EXPECT_LT(look.group->alpha, 0.5f) << "over the doorway at " << door.middle.x << ", " << door.middle.z;
        if (doorsUnder == 3) break;
    }
    EXPECT_GT(doorsUnder, 0);
    // The thumb down on the stick where it rests, its ring shown, and a doorway's middle or one of its posts under it.
    const Joystick& stick = *game().inputHandle->joystick;
    const Vec2 ring = stick.background->screenRect().centre();
    play(fmt::format("press 1 {} {}", ring.x, ring.y));
    const kit::GivesWay& thumbs = *stick.object().get<kit::GivesWay>();
    int stickOver = 0;
    for (const Doorway& door : doorways()) {
        const Ref<Door> volume = [&] {
            for (const Ref<Door>& one : level().currentMap->object().getAllInChildren<Door>()) {
                if (glm::distance(maths::flat(one->object().parent()->position()), door.middle) < 0.01f) return one;
            }
            return Ref<Door>();
        }();
        ASSERT_TRUE(volume);
        for (const float side : {0.0f, 1.0f}) {
            if (!bringUnder(door.middle + door.along * (volume->gapHalf * side), ring, 30)) continue;
            ++stickOver;
            expectGivenWay(thumbs, side == 0 ? "the stick over a doorway's middle" : "the stick over a doorway's post");
        }
        if (stickOver >= 4) break;
    }
    EXPECT_GT(stickOver, 1);
    // Held, faded over the doorway, the ring still shows where the thumb is.
    play(fmt::format("move 1 {} {}; wait 0.1", ring.x + 40, ring.y + 90));
    EXPECT_GT(drawnAlpha(stick.background->object()), 0.2f) << "held over a doorway";
    play("release 1; wait 0.1");

    const std::vector<Object*> carried{&*hud().icon->object().parent(), &*hud().carryingCaption};
    ASSERT_TRUE(bringUnder(kGreenAt, hud().carryingCaption->get<ui::Box>()->screenRect().centre(), 30));
    for (const Object* piece : carried) {
        const Ref<kit::GivesWay> fades = piece->get<kit::GivesWay>();
        ASSERT_TRUE(fades) << piece->name;
        EXPECT_LT(fades->group->alpha, 0.5f) << piece->name << " over the green area";
    }
    // Whole again where the green area lies elsewhere.
    ASSERT_TRUE(bringUnder(kGreenAt, Screen::size() * 0.5f, 30));
    for (const Object* piece : carried) EXPECT_GT(piece->get<kit::GivesWay>()->group->alpha, 0.9f) << piece->name;
    // The team's stack on the green area, its second layer high over the floor, under the box carried, and then under
    // LOOK.
    GreenArea& green = *level().currentMap->greenArea;
    // Out of the map's list, as a box carried in is: what lies on the floor already gives way.
    constexpr int kStacked = 11;
    ASSERT_GT(green.slotCount(), kStacked) << "the level is not won";
    while (green.nextSlot < kStacked) {
        ASSERT_FALSE(everyBox.empty());
        green.stackBox(everyBox.back());
        std::erase(level().currentMap->boxes, everyBox.back());
        everyBox.pop_back();
    }
    const Vec3 stacked = green.slotPoints.at(kStacked - 1)->position();
    const Ref<kit::GivesWay> well = hud().icon->object().parent()->get<kit::GivesWay>();
    ASSERT_TRUE(bringUnder(stacked, hud().icon->box().screenRect().centre(), 30));
    expectGivenWay(*well, "the box carried over the stack");
    ASSERT_TRUE(bringUnder(stacked, hud().lookSign->get<ui::Box>()->screenRect().centre(), 30));
    expectGivenWay(look, "LOOK over the stack");
}

// HIDE, which cannot move from under the thumb, gives way over the green area and the boxes delivered there; but while
// the warning stands HIDE is what the player wants, and it stood faded over the green area just as the warning said
// HIDE: then it stands whole there.
TEST_F(BoxRace, HideStandsWholeOverTheGreenAreaWhileTheWarningStands) {
    open(2);
    sendBotsAway();
    Object& boss = stillBoss();
    boss.setPosition(game().player->object().position() + Vec3(0, 0, 200));
    play("wait 3");
    const kit::GivesWay& hide = *hud().hideButton->get<kit::GivesWay>();
    ASSERT_TRUE(bringUnder(kGreenAt, game().inputHandle->hideButton->box().screenRect().centre(), 30));
    ASSERT_FALSE(hud().dangerMark->isActive());
    expectGivenWay(hide, "over the green area");
    // Hidden there, and the boss's patch near from the side away from HIDE.
    play("tap hide; wait 0.1");
    ASSERT_TRUE(game().player->isHidden);
    boss.setActive(true);
    bossWithPatchGap(boss, Hud::kPatchNearGap - 1, -maths::normalised(maths::flat(roomCamera().object().right())));
    play("wait 0.4");
    ASSERT_TRUE(hud().dangerMark->isActive());
    EXPECT_FALSE(kit::overlaps(hud().hideButton->get<ui::Box>()->screenRect(),
                               Rect{Vec2(roomCamera().worldToScreen(boss.position())) - Vec2(150),
                                    Vec2(roomCamera().worldToScreen(boss.position())) + Vec2(150)}))
        << "the boss off HIDE";
    expectWhole(hide, "over the green area while the warning stands");
}

// Drawn where the thumb is, the stick stood whole over the doors and the boss as it walked: its ring is drawn lighter
// while the thumb works it, and whole again at rest.
TEST_F(BoxRace, TheStickIsDrawnLighterWhileTheThumbWorksIt) {
    open(2);
    leaveThePlayerAlone();
    const Joystick& stick = *game().inputHandle->joystick;
    const Vec2 at = stick.background->screenRect().centre();
    play(fmt::format("press 1 {} {}; move 1 {} {}; wait 0.1", at.x, at.y, at.x + 40, at.y + 90));
    EXPECT_LT(drawnAlpha(stick.background->object()), 0.6f) << "held";
    play("release 1; wait 0.1");
    EXPECT_GT(stick.background->object().get<ui::Group>()->alpha, 0.9f) << "at rest";
}

// TEAM and BOXES under the counts were smaller than the least size that reads and stood against their pills: they read
// at that size, unshrunk, under their pills and clear of the warning under the clock.
TEST_F(BoxRace, TheWordsUnderTheCountsReadClearOfTheirPillsAndTheWarning) {
    constexpr float kLeastSize = 36;
    constexpr float kGap = 6;
    open(2);
    const Rect warning = hud().dangerMark->get<ui::Box>()->screenRect();
    int captions = 0;
    for (const Ref<Object>& pill : {hud().teamCounter->object().parent(), hud().boxGroup}) {
        const Rect face = pill->get<ui::Box>()->screenRect();
        for (const Ref<ui::Label>& words : pill->getAllInChildren<ui::Label>()) {
            if (words->text != "TEAM" && words->text != "BOXES") continue;
            ++captions;
            EXPECT_GE(words->style.size, kLeastSize) << words->text;
            const Rect shown = words->textRect();
            EXPECT_GE(shown.size().y, kLeastSize * 0.95f) << words->text << " shrunk";
            const Rect drawn = words->box().screenRect();
            const Rect text{drawn.min + shown.min - words->box().rect().min,
                            drawn.min + shown.max - words->box().rect().min};
            // Its line's room, which reaches above its capitals, no higher than the pill's bottom edge.
            EXPECT_LE(text.max.y, face.min.y + kGap) << words->text << " over its pill";
            EXPECT_FALSE(kit::overlaps(Rect{text.min - Vec2(kGap), text.max + Vec2(kGap)}, warning))
                << words->text << " against the warning";
        }
    }
    EXPECT_EQ(captions, 2);
}

// A friend's name under the TEAM count read as one word with it ("TEAMomo"): a name that comes under the counts, their
// pills or the words under them, the clock or the well of what is carried, is not shown, and shows again once it stands
// clear of them; near the view, its words large, it keeps off them by the size that they show at.
TEST_F(BoxRace, AFriendsNameUnderTheCountsIsNotShown) {
    open(2);
    leaveThePlayerAlone();
    Bot& friendly = *level().livingBots.front();
    friendly.object().setActive(true);
    friendly.agent->setEnabled(false);
    // The friend beside the player, near enough that its name shows, and its name where the count or its caption
    // stands, as where the view is pulled in against a wall it came to stand.
    const Camera& camera = roomCamera();
    Object& name = friendly.nameTag->object();
    const auto nameAt = [&](Vec2 screen, float depth = 12.5f) {
        for (int frame = 0; frame < 20; ++frame) {
            friendly.object().setPosition(game().player->object().position() + Vec3(2, 0, 0));
            const Vec3 close = camera.screenToWorld({screen.x, screen.y, 5});
            const Vec3 far = camera.screenToWorld({screen.x, screen.y, 20});
            name.setPosition(close + (far - close) * ((depth - 5) / 15));
            play("wait 0.03");
        }
        return name.isActiveInTree();
    };
    const Rect team = hud().teamCounter->object().parent()->get<ui::Box>()->screenRect();
    const Rect boxes = hud().boxGroup->get<ui::Box>()->screenRect();
    EXPECT_FALSE(nameAt(team.centre())) << "under TEAM's figure";
    EXPECT_FALSE(nameAt({team.centre().x, team.min.y - 10})) << "under the word TEAM, below its pill";
    EXPECT_FALSE(nameAt(boxes.centre())) << "under BOXES";
    // Nor under the clock, nor under the well of what is carried.
    EXPECT_FALSE(nameAt(hud().clockGroup->get<ui::Box>()->screenRect().centre())) << "under the clock";
    hud().showCarried(1);
    EXPECT_FALSE(nameAt(hud().carryingCaption->get<ui::Box>()->screenRect().centre())) << "under CARRYING";
    hud().clearCarried();
    EXPECT_TRUE(nameAt(Screen::size() * 0.5f + Vec2(200, 0))) << "in the open";
    // Close to the view, its words large: its middle well below TEAM, further than a name takes at a room's depth,
    // and its words up over the word TEAM all the same.
    const Vec2 below(team.centre().x, team.min.y - 150);
    EXPECT_TRUE(nameAt(below)) << "at a room's depth, clear of TEAM";
    EXPECT_FALSE(nameAt(below, 3)) << "near the view, its words over TEAM";
}

// HIDE and LOOK stand under the thumb and cannot move: where the boss walks up under them they give way, as what is
// carried does, where they stood whole over it; the boss gone from under them, they stand whole again.
// HIDE, with the boss near, is what the player wants: over the boss it dims and still reads, where LOOK and what is
// carried fade further; hidden, COME OUT and the HIDDEN chip over it do the same.
TEST_F(BoxRace, TheButtonsAndWhatIsCarriedGiveWayToTheBossUnderThemHideOnlyDimming) {
    Object& boss = openAloneWithAStillBoss();
    sendHidingPlacesAway();
    hud().showCarried(1);
    const Camera& camera = roomCamera();
    const Vec3 away = boss.position() + Vec3(500, 0, 500);
    const auto standUnder = [&](const Object& piece) {
        standTheBossUnder(boss, piece.get<ui::Box>()->screenRect().centre(), away.y);
        play("wait 0.6");
    };
    const std::vector<Object*> pieces{&*hud().hideButton, &*hud().lookSign, &*hud().icon->object().parent()};
    for (Object* piece : pieces) {
        standUnder(*piece);
        if (piece == &*hud().hideButton) {
            expectDimmed(*piece->get<kit::GivesWay>(), piece->name);
        } else {
            expectGivenWay(*piece->get<kit::GivesWay>(), piece->name);
        }
        boss.setPosition(away);
        play("wait 0.6");
        expectWhole(*piece->get<kit::GivesWay>(), piece->name);
    }
    // Under the box, COME OUT and the HIDDEN chip over it dim alike over the boss.
    play("tap hide");
    ASSERT_TRUE(game().player->isDisguised());
    ASSERT_EQ(hud().hideCaption->text, "COME OUT");
    for (Object* piece : {&*hud().hideButton, &*hud().hiddenMark}) {
        standUnder(*piece);
        expectDimmed(*piece->get<kit::GivesWay>(), piece->name);
    }
    boss.setPosition(away);
    play("tap hide; wait 0.6");
    ASSERT_FALSE(game().player->isHidden);
    // Its body just off HIDE's left edge and its hand reaching in under it: HIDE stood whole over the boss's arm.
    const Rect hide = hud().hideButton->get<ui::Box>()->screenRect();
    float leftmost = hide.min.x;
    for (const Ref<Object>& part : hud().hideButton->children()) {
        if (const Ref<ui::Box> box = part->get<ui::Box>(); box && part->isActiveInTree())
            leftmost = std::min(leftmost, box->screenRect().min.x);
    }
    const Vec2 edge(leftmost, hide.centre().y);
    const Vec3 close = camera.screenToWorld({edge.x, edge.y, 5});
    const Vec3 far = camera.screenToWorld({edge.x, edge.y, 50});
    const float middle = away.y + kBossMiddle;
    const Vec3 atTheEdge = close + (far - close) * ((middle - close.y) / (far.y - close.y));
    const Vec3 left = -maths::normalised(maths::flat(camera.object().right()));
    const Vec3 beside = atTheEdge + left * 1.1f;
    boss.setPosition({beside.x, away.y, beside.z});
    play("wait 0.6");
    expectDimmed(*hud().hideButton->get<kit::GivesWay>(), "HIDE over the boss's hand");
}

// Through the countdown the boss sleeps in sight, and the countdown's plate, LOOK and HIDE stood whole over it. They
// give way over its figure as the pieces along the top do, their words still reading, and still take their touches.
TEST_F(BoxRace, InTheCountdownItsPlateLookAndHideGiveWayToTheSleepingBossAndStillTakeTheirTouches) {
    open(2, false);
    sendBotsAway();
    Object& boss = level().currentBoss->object();
    const Vec3 away = boss.position() + Vec3(500, 0, 500);
    const auto standUnder = [&](Vec2 screen) {
        standTheBossUnder(boss, screen, away.y);
        hud().countdownLeft = Hud::kCountdownSeconds - 1;
        play("wait 0.6");
        ASSERT_FALSE(game().isStartGame);
    };
    const Object& plate = *hud().bottomBlock;
    const TouchPad& pad = *game().player->inputHandle->touchPad;
    struct Piece {
        const Object* holder;
        Vec2 at;
    };
    for (const Piece& piece : {Piece{&plate, hud().countdownGroup->get<ui::Box>()->screenRect().centre()},
                               Piece{&*hud().lookSign, pad.box().screenRect().centre()},
                               Piece{&*hud().hideButton, hud().hideButton->get<ui::Box>()->screenRect().centre()}}) {
        standUnder(piece.at);
        ASSERT_TRUE(piece.holder->get<kit::GivesWay>()) << piece.holder->name << " never gives way";
        const kit::GivesWay& way = *piece.holder->get<kit::GivesWay>();
        EXPECT_TRUE(way.isOverAPlace()) << piece.holder->name;
        EXPECT_LT(way.group->alpha, 0.9f) << piece.holder->name << " stood whole over the sleeping boss";
        boss.setPosition(away);
        hud().countdownLeft = Hud::kCountdownSeconds - 1;
        play("wait 0.6");
        expectWhole(way, piece.holder->name);
    }

    // Given way, the countdown's words read, and a drag that starts on its plate walks.
    standUnder(hud().countdownGroup->get<ui::Box>()->screenRect().centre());
    EXPECT_LT(plate.get<kit::GivesWay>()->group->alpha, 0.5f);
    EXPECT_GT(drawnAlpha(hud().countdownText->object()), 0.9f) << "the countdown's words faded with its plate";
    const Vec2 on = hud().countdownGroup->get<ui::Box>()->screenRect().centre();
    const Vec3 from = game().player->object().position();
    play(fmt::format("press 0 {} {}; move 0 {} {}; move 0 {} {}; wait 0.4; release 0; wait 0.05", on.x, on.y, on.x + 60,
                     on.y + 60, on.x + 120, on.y + 120));
    EXPECT_GT(maths::flatDistance(game().player->object().position(), from), 1) << "a drag on the faded plate";

    // Given way, LOOK turns the view on a drag, and HIDE hides at a tap.
    standUnder(pad.box().screenRect().centre());
    ASSERT_LT(hud().lookSign->get<kit::GivesWay>()->group->alpha, 0.9f);
    const float heading = game().cameraHandle->lookAngle;
    const Vec2 look = pad.box().screenRect().centre();
    play(fmt::format("press 0 {} {}; move 0 {} {}; move 0 {} {}; wait 0.05; release 0; wait 0.05", look.x, look.y,
                     look.x - 60, look.y, look.x - 120, look.y));
    EXPECT_NE(game().cameraHandle->lookAngle, heading) << "a drag on the faded LOOK";
    standUnder(hud().hideButton->get<ui::Box>()->screenRect().centre());
    ASSERT_LT(hud().hideButton->get<kit::GivesWay>()->group->alpha, 0.9f);
    play("tap hide");
    EXPECT_TRUE(game().player->isDisguised()) << "a tap on the faded HIDE";
}

// The wells of what is carried were see-through glass: a box, or the pink floor, behind an empty well read as a box
// carried. Each is a solid slot with a rim; over the boss its plate gives way only so far, and its rim and the box in
// it keep their strength, so that an empty slot reads empty and a full one full.
TEST_F(BoxRace, TheWellsOfWhatIsCarriedReadAsSlotsEmptyOrFullWhateverLiesBehind) {
    Object& boss = openAloneWithAStillBoss();
    sendHidingPlacesAway();
    game().doubleCarry();
    hud().showCarried(1);
    play("wait 0.3");
    const Vec3 away = boss.position() + Vec3(500, 0, 500);
    const Object& full = *hud().icon->object().parent();
    const Object& empty = *hud().secondSlot;
    ASSERT_TRUE(full.isActiveInTree() && empty.isActiveInTree());
    ASSERT_TRUE(hud().icon->object().isActiveInTree());
    ASSERT_FALSE(hud().secondIcon->object().isActiveInTree()) << "the second well holds nothing";
    // How solid a well's own plate is drawn: its colour through every group above it.
    const auto plateAlpha = [](const Object& well) { return well.get<ui::Image>()->colour.a * drawnAlpha(well); };
    const auto expectSlot = [&](const Object& well, std::string_view when) {
        const Ref<Object> rim = well.findBelow("SlotRim");
        ASSERT_TRUE(rim) << when;
        EXPECT_GT(drawnAlpha(*rim), 0.9f) << "the rim faded " << when;
        if (&well == &full) {
            EXPECT_GT(drawnAlpha(hud().icon->object()), 0.9f) << "the box carried faded " << when;
        }
    };
    for (const Object* well : {&full, &empty}) {
        EXPECT_GT(plateAlpha(*well), 0.9f) << "see-through at rest";
        expectSlot(*well, "at rest");
    }
    for (const Object* well : {&full, &empty}) {
        standTheBossUnder(boss, well->get<ui::Box>()->screenRect().centre(), away.y);
        play("wait 0.6");
        expectGivenWay(*well->get<kit::GivesWay>(), well->name);
        EXPECT_GT(plateAlpha(*well), 0.35f) << "so faint a box behind it read as in it";
        expectSlot(*well, "over the boss");
        boss.setPosition(away);
        play("wait 0.6");
    }
}

// The view has a control of its own: a pad, drawn, clear of the rest of the HUD and on top where it stands. A drag that
// starts anywhere else over the rooms walks and never turns the view, however far it goes; one on the pad turns it.
TEST_P(BoxRaceOnScreen, OnlyADragThatStartsOnTheViewsPadTurnsTheViewAndThePadStandsClearOfTheHud) {
    open(1, true, GetParam());
    leaveThePlayerAlone();
    const TouchPad& pad = *game().player->inputHandle->touchPad;
    ASSERT_TRUE(pad.object().isActiveInTree());
    const Rect padAt = pad.box().screenRect();
    const Vec2 size = Screen::size();
    EXPECT_TRUE(padAt.min.x >= 0 && padAt.min.y >= 0 && padAt.max.x <= size.x && padAt.max.y <= size.y);
    EXPECT_GT(padAt.min.x, size.x * 0.6f) << "on the right";
    EXPECT_LT(padAt.max.y, size.y * 0.5f) << "low";
    EXPECT_GE(padAt.size().x, 200) << "a thumb's size";
    EXPECT_FALSE(pad.object().getAllInChildren<ui::Image>().empty()) << "drawn";
    const std::vector<std::string> names = ui::namesAt(padAt.centre());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "pad") << "under another piece";
    std::vector<Rect> others = fixtures();
    for (const Ref<ui::Box>& box : {Ref<ui::Box>(hud().hideCaption->box()), hud().hiddenMark->get<ui::Box>(),
                                    hud().dangerMark->get<ui::Box>(), hud().secondSlot->get<ui::Box>(),
                                    hud().carryingCaption->get<ui::Box>(), hud().notificationColumn->get<ui::Box>()}) {
        others.push_back(box->screenRect());
    }
    EXPECT_FALSE(coversAny(hud().lookSign->get<ui::Box>()->screenRect(), others)) << "the pad and its caption";

    CameraRig& view = *game().cameraHandle;
    const float heading = view.lookAngle;
    int drags = 0;
    for (float across = 0.04f; across < 1; across += 0.12f) {
        for (float up = 0.04f; up < 0.75f; up += 0.1f) {
            const Vec2 from = Vec2(across, up) * size;
            const Rect touch{from - Vec2(1), from + Vec2(1)};
            if (kit::overlaps(touch, padAt) || coversAny(touch, buttons())) continue;
            // Towards the middle, and over the pad where the drag passes it.
            const Vec2 way = glm::normalize(size * 0.5f - from) * 120.0f;
            play(fmt::format("press 0 {} {}; move 0 {} {}; move 0 {} {}; move 0 {} {}; wait 0.05; release 0; wait 0.05",
                             from.x, from.y, from.x + way.x, from.y + way.y, from.x + 2 * way.x, from.y + 2 * way.y,
                             from.x + 3 * way.x, from.y + 3 * way.y));
            EXPECT_FLOAT_EQ(view.lookAngle, heading) << "a drag from " << from.x << ", " << from.y;
            ++drags;
        }
    }
    EXPECT_GT(drags, 40);
    const Vec2 on = padAt.centre();
    play(fmt::format("press 0 {} {}; move 0 {} {}; move 0 {} {}; wait 0.05", on.x, on.y, on.x - 60, on.y, on.x - 120,
                     on.y));
    EXPECT_NE(view.lookAngle, heading);
    play("release 0; wait 0.05");
    // Once the pad is let go, the next drag over the rooms walks and leaves the view where the pad left it.
    const float turned = view.lookAngle;
    play("press 0 330 340; move 0 400 420; move 0 470 480; wait 0.3; release 0; wait 0.05");
    EXPECT_FLOAT_EQ(view.lookAngle, turned);
}

// FIND A BOX keeps to the bottom corner, off the floor ahead where boxes lie; RUN FASTER shows over the player.
TEST_P(BoxRaceOnScreen, FindABoxKeepsOffTheMiddleOfTheViewAndTheSpeedBoosterShowsOverThePlayer) {
    play(fmt::format("device {}", GetParam()));
    // On the pre-start panel, where the first level gives the booster free.
    play("set is_show_rate int 1; level boxrace 1; boot; open boxrace; wait 0.5");
    const std::vector<Ref<kit::ScreenTag>> tags = hud().object().getAllInChildren<kit::ScreenTag>();
    const auto fast = std::ranges::find_if(tags, [](const Ref<kit::ScreenTag>& tag) {
        return tag->tag->object().getInChildren<ui::Label>()->text.find("FAST") != std::string::npos;
    });
    ASSERT_NE(fast, tags.end());
    const auto isShown = [&] { return (*fast)->tag->object().isActiveInTree(); };
    EXPECT_FALSE(isShown()) << "without the booster";
    // During the countdown a box lies just beyond the player, under where the tag stood: it was read as naming it.
    play("tap free_speed; wait 1");
    ASSERT_TRUE(isShown());
    const Camera& eye = *game().cameraHandle->mainCamera->get<Camera>();
    int boxesInView = 0;
    for (const Ref<MysteryBox>& box : level().currentMap->boxes) {
        Rect seen{Vec2(1e9f), Vec2(-1e9f)};
        for (const float side : {-1.0f, 1.0f}) {
            for (const float up : {-1.0f, 1.0f}) {
                const Vec3 point =
                    eye.worldToScreen(box->object().position() + (eye.object().right() * side + axis::up * up) * 0.6f);
                seen.min = glm::min(seen.min, Vec2(point));
                seen.max = glm::max(seen.max, Vec2(point));
            }
        }
        if (!kit::overlaps(seen, Rect{Vec2(0), Screen::size()})) continue;
        ++boxesInView;
        EXPECT_FALSE(kit::overlaps(seen, (*fast)->tag->screenRect())) << "over a box";
    }
    EXPECT_GT(boxesInView, 0);
    play("wait 10");
    ASSERT_TRUE(game().isSpeedBoosted);
    EXPECT_TRUE(isShown());
    const Vec3 over = game().player->object().position() + Vec3(0, 1, 0);
    const Vec3 head = game().cameraHandle->mainCamera->get<Camera>()->worldToScreen(over);
    const Rect sign = (*fast)->tag->screenRect();
    EXPECT_LT(std::abs(sign.centre().x - head.x), 60.0f);
    EXPECT_GT(sign.min.y, head.y) << "above the player";

    // Along the top with the counts and the minimap, out of the corner that HIDE and LOOK share.
    const Rect button = hud().findBoxButton->box().screenRect();
    EXPECT_GT(button.min.y, Screen::size().y * 0.87f);
    EXPECT_GT(button.min.x, Screen::size().x * 0.5f);
    EXPECT_FALSE(kit::overlaps(button, hud().clockGroup->get<ui::Box>()->screenRect())) << "the clock";
}

// The player's own FAST, over the player, stood on the boss just beyond and read as the boss being fast: it keeps off
// the boss's figure.
TEST_F(BoxRace, ThePlayersFastSignKeepsOffTheBossJustBeyond) {
    open(1);
    leaveThePlayerAlone();
    Boss& boss = *level().currentBoss;
    boss.object().setActive(true);
    boss.sight->object().setActive(false);
    boss.agent->setEnabled(false);
    game().isSpeedBoosted = true;
    const Ref<kit::ScreenTag> fast = tagSaying("⚡ FAST");
    ASSERT_TRUE(fast);
    const Camera& eye = roomCamera();
    const Player& player = *game().player;
    // Nor, stepping off it, over a long line of news down the left, where it hid the line's last word.
    hud().showNotification("THE RED PATCH IS WHERE THE BOSS SEES YOU, THROUGH WALLS TOO", 1, 1, 1, 1);
    int measured = 0;
    for (const float beyond : {2.5f, 3.5f, 4.5f}) {
        const Vec3 at = maths::flat(player.object().position()) + maths::flat(eye.object().forward()) * beyond;
        boss.object().setPosition(at);
        boss.object().setForward(-maths::flat(eye.object().forward()));
        play("wait 0.3");
        const Ref<kit::Figure> figure = boss.animator->object().get<kit::Figure>();
        const Vec3 across = maths::normalised(maths::flat(eye.object().right()));
        Rect body{Vec2(1e9f), Vec2(-1e9f)};
        for (const Vec3& point : {at - across, at + across, figure->crown().position() - across * 0.5f,
                                  figure->crown().position() + across * 0.5f}) {
            body.min = glm::min(body.min, Vec2(eye.worldToScreen(point)));
            body.max = glm::max(body.max, Vec2(eye.worldToScreen(point)));
        }
        if (!fast->tag->object().isActiveInTree()) continue;
        ++measured;
        EXPECT_FALSE(kit::overlaps(body, fast->tag->screenRect())) << "over the boss " << beyond << " beyond";
        const Rect news = hud().notificationColumn->child(0).get<ui::Box>()->screenRect();
        EXPECT_FALSE(kit::overlaps(news, fast->tag->screenRect())) << "over the news " << beyond << " beyond";
    }
    EXPECT_GT(measured, 0) << "the sign went every time";
}

// The player's FAST stood over a friend's name, which went out under it, and over the other tags, which stepped aside
// for it: it steps off a friend's name and every other tag, as they keep off one another, or hides.
TEST_F(BoxRace, ThePlayersFastSignStepsOffAFriendsNameAndTheOtherTags) {
    open(1);
    leaveThePlayerAlone();
    ASSERT_FALSE(level().livingBots.empty());
    Bot& friendly = *level().livingBots.front();
    friendly.object().setActive(true);
    friendly.agent->setEnabled(false);
    game().isSpeedBoosted = true;
    const Ref<kit::ScreenTag> fast = tagSaying("⚡ FAST");
    ASSERT_TRUE(fast);
    const Camera& eye = roomCamera();
    const Vec3 at = maths::flat(game().player->object().position());
    const Vec3 across = maths::normalised(maths::flat(eye.object().right()));
    const Vec3 beyond = maths::normalised(maths::flat(eye.object().forward()));
    int named = 0;
    // Beside the player, a little beyond and behind, and a step off to each side: each name stood where FAST did.
    for (const Vec3& off : {across * 1.2f, -across * 1.2f, beyond * 1.5f, beyond * 2.5f + across * 0.8f, -beyond * 1.0f,
                            across * 2.5f + beyond * 1.0f}) {
        const Vec3 stand = at + off;
        friendly.object().setPosition({stand.x, friendly.object().position().y, stand.z});
        play("wait 0.3");
        const std::string where = fmt::format("{}, {}", off.x, off.z);
        const Rect name = friendsNamesShow(eye).at(0);
        // Where FAST stands, it stands off the name, which then never goes out under it.
        if (fast->tag->object().isActiveInTree()) {
            EXPECT_FALSE(kit::overlaps(name, fast->tag->screenRect())) << "FAST over the name, " << where;
            ++named;
        }
        // Nor over any other tag that shows.
        for (const Ref<kit::ScreenTag>& other : hud().object().getAllInChildren<kit::ScreenTag>()) {
            if (other == fast || !other->tag->object().isActiveInTree() || !fast->tag->object().isActiveInTree())
                continue;
            EXPECT_FALSE(kit::overlaps(other->tag->screenRect(), fast->tag->screenRect()))
                << "FAST over " << other->tag->object().get<ui::Label>()->text << ", " << where;
        }
    }
    EXPECT_GT(named, 2) << "FAST went nearly every time";
}

// FAST stands over the player's head: it never stands on the player's own figure, from its feet to over its ears, nor
// on a box lying beside it, before, behind or to either side, wherever it must step to keep off the box.
TEST_F(BoxRace, ThePlayersFastSignNeverStandsOnThePlayerOrABoxBesideIt) {
    open(1);
    leaveThePlayerAlone();
    game().isSpeedBoosted = true;
    const Ref<kit::ScreenTag> fast = tagSaying("⚡ FAST");
    ASSERT_TRUE(fast);
    const Ref<Camera> eye = game().cameraHandle->mainCamera->get<Camera>();
    Object& box = oneBoxAlone();
    const float height = box.position().y;
    const Vec3 at = maths::flat(game().player->object().position());
    const Vec3 across = maths::normalised(maths::flat(eye->object().right()));
    const Vec3 beyond = maths::normalised(maths::flat(eye->object().forward()));
    int shown = 0, underTheSign = 0;
    // No nearer than it is taken from.
    std::vector<Vec3> offs{across * 3.5f, -across * 3.5f, -beyond * 3.5f};
    for (float far = 3.5f; far <= 12; far += 0.5f) {
        for (const float side : {-1.0f, 0.0f, 1.0f}) offs.push_back(beyond * far + across * side);
    }
    for (const Vec3& off : offs) {
        const Vec3 stand = at + off;
        box.setPosition({stand.x, height, stand.z});
        play("wait 0.3");
        const std::string where = fmt::format("a box at {}, {}", off.x, off.z);
        if (!fast->tag->object().isActiveInTree()) continue;
        ++shown;
        const Rect sign = fast->tag->screenRect();
        // Where the sign would stand unmoved, over the head, the box shows.
        const Vec2 head(eye->worldToScreen(game().player->object().position() + Vec3(0, 2.5f, 0)));
        for (const Rect& lying : boxesShow(eye))
            underTheSign += kit::overlaps(Rect{head - sign.size() / 2.0f, head + sign.size() / 2.0f}, lying);
        for (const Rect& player : playerShows(eye, Ref<GameManager>(game())))
            EXPECT_FALSE(kit::overlaps(sign, player)) << "FAST on the player, " << where;
        for (const Rect& lying : boxesShow(eye)) EXPECT_FALSE(kit::overlaps(sign, lying)) << "FAST on " << where;
    }
    EXPECT_GT(shown, 5) << "FAST went nearly every time";
    EXPECT_GT(underTheSign, 0) << "no box came where the sign stands";
}

// HIDE and LOOK, with their captions, stood up a third of the screen's height, over the boss, a wardrobe or a doorway
// ahead: they keep to the low right corner.
TEST_P(BoxRaceOnScreen, HideAndLookKeepToTheLowRightCorner) {
    open(2, true, GetParam());
    const Vec2 size = Screen::size();
    for (const Ref<ui::Box>& piece : std::vector<Ref<ui::Box>>{
             game().inputHandle->hideButton->box(), hud().hideCaption->box(), hud().lookSign->get<ui::Box>()}) {
        const Rect at = piece->screenRect();
        ASSERT_FALSE(at.isEmpty()) << piece->object().name;
        EXPECT_LT(at.max.y, size.y * 0.3f) << piece->object().name << ", " << GetParam();
        EXPECT_GT(at.min.x, size.x * 0.7f) << piece->object().name << ", " << GetParam();
    }
}

/// On a screen as large as the virtual one, and on smaller ones, down to a window of half its size.
class BoxRaceOnLandscape : public BoxRace, public testing::WithParamInterface<std::string_view> {};

INSTANTIATE_TEST_SUITE_P(Sizes, BoxRaceOnLandscape,
                         testing::Values(R"({"screen": [1920, 1080]})", R"({"screen": [1280, 720]})",
                                         R"({"screen": [960, 540]})"));

/// How far apart two rectangles stand: 0 or less where they touch or overlap.
float gapBetween(const Rect& a, const Rect& b) {
    return std::max({a.min.x - b.max.x, b.min.x - a.max.x, a.min.y - b.max.y, b.min.y - a.max.y});
}

/// The rectangle round all that a piece of the HUD draws, its own box and its parts.
Rect drawnRect(const Object& piece) {
    std::vector<Ref<ui::Box>> parts{piece.get<ui::Box>()};
    for (const Ref<ui::Box>& part : piece.getAllInChildren<ui::Box>()) parts.push_back(part);
    const std::vector<Rect> shown = kit::shownRects(parts);
    Rect all = shown.front();
    for (const Rect& part : shown) all = {glm::min(all.min, part.min), glm::max(all.max, part.max)};
    return all;
}

// At the start the lesson's strip stood over the countdown's plate, two plates of two widths one on the other, read as
// two banners stacked: the lesson's words and the countdown's lines stand on one plate, the bottom block, with room
// between them, at each size; once the lesson goes, at the first touch, the block holds the countdown's lines alone.
TEST_P(BoxRaceOnLandscape, AtTheStartTheLessonAndTheCountdownStandOnOnePlate) {
    open(2, false, GetParam());
    play("wait 0.5");
    const Ref<Object> lesson = game().startBoosters->hint;
    ASSERT_TRUE(lesson->isActiveInTree());
    ASSERT_TRUE(hud().countdownGroup->isActiveInTree());
    const float pixel = Screen::size().y / 1080;
    const auto platesIn = [](const Object& piece) {
        int plates = 0;
        for (const Ref<ui::Image>& image : piece.getAllInChildren<ui::Image>()) {
            bool isHands = false;
            for (Ref<Object> up = image->object(); up; up = up->parent()) isHands = isHands || up->name == "Hand";
            if (!isHands && image->object().isActiveInTree()) ++plates;
        }
        return plates;
    };
    EXPECT_EQ(platesIn(*lesson), 0) << "the lesson's own strip, " << GetParam();
    EXPECT_EQ(platesIn(*hud().countdownGroup), 0) << "the countdown's own plate, " << GetParam();
    const auto wordsOf = [](const Object& piece) {
        std::vector<Ref<ui::Box>> words;
        for (const Ref<ui::Label>& label : piece.getAllInChildren<ui::Label>()) {
            if (!label->text.empty()) words.push_back(label->box());
        }
        return kit::shownRects(words);
    };
    const std::vector<Rect> lessonWords = wordsOf(*lesson), countdownWords = wordsOf(*hud().countdownGroup);
    ASSERT_EQ(lessonWords.size(), 1u);
    ASSERT_EQ(countdownWords.size(), 2u);
    const auto holds = [pixel](const Rect& plate, const Rect& words) {
        return words.min.x >= plate.min.x - pixel && words.max.x <= plate.max.x + pixel &&
               words.min.y >= plate.min.y - pixel && words.max.y <= plate.max.y + pixel;
    };
    const auto plate = [] {
        const std::vector<Ref<ui::Image>> plates = hud().bottomBlock->getAllInChildren<ui::Image>();
        EXPECT_EQ(plates.size(), 1u);
        return plates.front()->box().screenRect();
    };
    const Rect block = plate();
    for (const Rect& words : lessonWords) {
        EXPECT_TRUE(holds(block, words)) << "the lesson, " << GetParam();
        for (const Rect& line : countdownWords) EXPECT_GE(gapBetween(words, line), 8 * pixel) << GetParam();
    }
    for (const Rect& line : countdownWords) EXPECT_TRUE(holds(block, line)) << "the countdown, " << GetParam();

    play("press 0 330 340; move 0 330 380; release 0; wait 0.2");
    ASSERT_FALSE(lesson->isActiveInTree()) << "gone at the first touch";
    const Rect alone = plate();
    const Rect countdown = hud().countdownGroup->get<ui::Box>()->screenRect();
    EXPECT_LE(alone.size().y, countdown.size().y + pixel) << GetParam();
    for (const Rect& line : wordsOf(*hud().countdownGroup)) EXPECT_TRUE(holds(alone, line)) << GetParam();
}

// The low right corner crowded: HIDDEN sat on COME OUT's lit ring, and BOXES HERE came up against CARRYING, HIDDEN and
// LOOK. Hidden under the box with a box in hand, each piece there stands with room between it and the others, and the
// green area's sign keeps a berth of them all.
TEST_P(BoxRaceOnLandscape, TheLowRightCornersPiecesEachStandWithRoomBetween) {
    open(2, true, GetParam());
    leaveThePlayerAlone();
    hud().showCarried(1);
    play("tap hide; wait 0.5");
    ASSERT_TRUE(game().player->isDisguised());
    ASSERT_TRUE(hud().hiddenMark->isActiveInTree());
    const float pixel = Screen::size().y / 1080;
    const std::pair<std::string_view, Rect> pieces[] = {
        {"COME OUT, lit", drawnRect(*hud().hideButton)},
        {"HIDDEN", drawnRect(*hud().hiddenMark)},
        {"LOOK", drawnRect(*hud().lookSign)},
        {"the well carried, with CARRYING under it", [] {
             const Rect well = drawnRect(*hud().icon->object().parent());
             const Rect caption = drawnRect(*hud().carryingCaption);
             return Rect{glm::min(well.min, caption.min), glm::max(well.max, caption.max)};
         }()}};
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        for (std::size_t j = i + 1; j < std::size(pieces); ++j) {
            EXPECT_GE(gapBetween(pieces[i].second, pieces[j].second), 16 * pixel)
                << pieces[i].first << " and " << pieces[j].first << ", " << GetParam();
        }
    }
    // The sign seen just beside each, over it and to its left, where it steps off or hides.
    kit::ScreenTag& sign = *tagSaying("BOXES HERE");
    int shown = 0;
    for (const auto& [name, rect] : pieces) {
        for (const Vec2& off : {Vec2(0, 1), Vec2(-1, 0), Vec2(-1, 1)}) {
            const Vec2 at = rect.centre() + off * (rect.size() / 2.0f + Vec2(60, 30) * pixel);
            const Vec3 beside = sign.camera->screenToWorld({at.x, at.y, 12});
            sign.where = [beside] { return std::optional<Vec3>(beside); };
            play("wait 0.1");
            if (!sign.tag->object().isActive()) continue;
            ++shown;
            for (const auto& [other, near] : pieces) {
                EXPECT_GE(gapBetween(sign.tag->screenRect(), near), 16 * pixel)
                    << "beside " << name << ": " << other << ", " << GetParam();
            }
        }
    }
    EXPECT_GT(shown, 3) << GetParam();
}

// Two lines of news, with the banner, the counts and the clock, were too much to read at once over the rooms: the
// newest stands alone.
TEST_F(BoxRace, TheNewsShowsItsNewestLineAloneClearOfTheStickAndTheCountdown) {
    open(2, false);
    for (int line = 0; line < 6; ++line)
        hud().showNotification(fmt::format("Momo put the box in the green area ({}/10)", line), 0, 1, 0, 1);
    play("wait 0.1");
    const Joystick& stick = *game().inputHandle->joystick;
    const std::vector<Rect> keptClear = kit::shownRects(
        std::vector<Ref<ui::Box>>{stick.background, stick.restMark, hud().countdownGroup->get<ui::Box>()});
    ASSERT_FALSE(keptClear.empty());
    int shown = 0;
    for (const Ref<Object>& line : hud().notificationColumn->children()) {
        if (!line->isActiveInTree()) continue;
        ++shown;
        EXPECT_FALSE(coversAny(line->get<ui::Box>()->screenRect(), keptClear));
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(newsSaying("(5/10)"), 1) << "the newest";
}

TEST_F(BoxRace, TheBossArrowIsDrawnWhereItStandsPointingItsWay) {
    Object& boss = openAloneWithAStillBoss();
    const kit::EdgeMarkers& markers = bossArrows();
    const Vec3 player = game().player->object().position();
    // Behind on the left, out to the right, straight behind.
    for (const Vec3& off : {Vec3(-12, 0, -12), Vec3(18, 0, -3), Vec3(0, 0, -16)}) {
        boss.setPosition({player.x + off.x, 0, player.z + off.z});
        play("wait 0.1");
        const auto mark = markers.clearMarkFor(boss.position() + Vec3(0, kBossMiddle, 0));
        ASSERT_TRUE(mark.has_value());
        const Object& arrow = markers.arrows.front()->object();
        ASSERT_TRUE(arrow.isActive());
        const Vec3 tip = arrow.rotation() * Vec3(0, 1, 0);
        EXPECT_GT(glm::dot(Vec2(tip), mark->second), 0.95f) << off.x << ", " << off.z;
        const Vec2 middle = arrow.get<ui::Box>()->screenRect().centre();
        EXPECT_LT(glm::distance(middle, mark->first), 1.0f) << "drawn where it was placed";
        // Near, the screen reddens round it.
        const Ref<ui::Group> glow = markers.glows().front();
        ASSERT_TRUE(glow);
        EXPECT_GT(glow->alpha, 0.5f) << off.x << ", " << off.z;
        // At the screen's edge on the arrow's line, not round the player, whom it would redden.
        const Vec2 glowAt = glow->object().get<ui::Box>()->screenRect().centre();
        const Vec2 in = glm::min(glowAt, Screen::size() - glowAt);
        EXPECT_LT(std::abs(std::min(in.x, in.y)), markers.size / 2) << off.x << ", " << off.z;
        EXPECT_GT(glm::dot(glm::normalize(glowAt - middle), mark->second), 0.999f) << off.x << ", " << off.z;
    }
}

// The warning says that the boss is near: wherever it is, the screen shows where, its figure in sight or the arrow
// pointing to it. A boss in the picture but behind a wall, which it senses through, is pointed to as well.
TEST_F(BoxRace, WhileTheWarningShowsTheBossIsInSightOrPointedTo) {
    Object& boss = openAloneWithAStillBoss();
    const kit::EdgeMarkers& markers = bossArrows();
    const Camera& camera = roomCamera();
    const Vec2 screen = Screen::size();
    int warned = 0, unseenInPicture = 0, pointedTo = 0;
    // All over the middle room, by its walls too, behind which the boss may stand hidden.
    std::vector<Vec3> stands;
    for (float x = -12; x <= 12; x += 4) {
        for (float z = -12; z <= 12; z += 4) stands.emplace_back(x, 0, z);
    }
    for (const Vec3& stand : stands) {
        game().player->object().setPosition({stand.x, game().player->walkHeight, stand.z});
        for (float degrees = 0; degrees < 360; degrees += 30) {
            // And a room off, where the warning lingers until the boss has gone, and a wall may hide it from the view.
            for (const float apart : {7.0f, 12.0f, 16.0f, 22.0f}) {
                const Vec3 player = game().player->object().position();
                boss.setPosition({player.x + std::sin(glm::radians(degrees)) * apart, 0,
                                  player.z + std::cos(glm::radians(degrees)) * apart});
                play("wait 0.2");
                if (!hud().dangerMark->isActiveInTree()) continue;
                ++warned;
                // Seen: some part of it, from its knees to its head, on the screen with nothing solid between.
                bool seen = false, inPicture = false;
                for (const float height : {0.6f, 1.5f, 2.4f, 3.3f}) {
                    const Vec3 part = boss.position() + Vec3(0, height, 0);
                    const Vec3 at = camera.worldToScreen(part);
                    if (at.z <= 0 || !Rect{Vec2(0), screen}.contains(Vec2(at))) continue;
                    inPicture = true;
                    if (!physics::linecast(camera.object().position(), part,
                                           QueryFilter(LayerMask{Layer(kGroundLayer)}).solidOnly())) {
                        seen = true;
                    }
                }
                const bool pointed = !markers.arrows.empty() && markers.arrows.front()->object().isActiveInTree();
                if (inPicture && !seen) ++unseenInPicture;
                const std::string where = fmt::format("{}, {}: {} degrees, {}", stand.x, stand.z, degrees, apart);
                EXPECT_TRUE(seen || pointed) << where;
                // The warning itself points the way while the arrow does, as the arrow does, and says that the boss
                // is out of sight; with the boss in sight it neither points nor says so.
                const Ref<Object> pointer = hud().dangerMark->findBelow("WarningPointer");
                ASSERT_TRUE(pointer);
                EXPECT_EQ(pointer->isActiveInTree(), pointed) << where;
                const std::string& said = hud().dangerText->text;
                const bool isOutOfSight = said.find("OFF SCREEN") != std::string::npos;
                if (!pointed) {
                    EXPECT_FALSE(isOutOfSight) << said << ", " << where;
                    continue;
                }
                ++pointedTo;
                const Vec3 arrowTip = markers.arrows.front()->object().rotation() * Vec3(0, 1, 0);
                const Vec3 pointerTip = pointer->children().front()->rotation() * Vec3(0, 1, 0);
                EXPECT_GT(glm::dot(Vec2(arrowTip), Vec2(pointerTip)), 0.99f) << where;
                if (said.find("BOSS NEAR") != std::string::npos && patchPointsShown() == 0)
                    ADD_FAILURE() << said << " out of sight, " << where;
                // And stands on the screen whole, beside the warning's words, not over them.
                const Rect round = pointer->get<ui::Box>()->screenRect();
                const Rect shown{Vec2(0), Screen::size()};
                EXPECT_TRUE(shown.contains(round.min) && shown.contains(round.max)) << where;
                EXPECT_FALSE(round.overlaps(hud().dangerText->box().screenRect())) << where;
            }
        }
    }
    EXPECT_GT(warned, 40);
    EXPECT_GT(pointedTo, 10);
    // Otherwise nothing here tried a boss in the picture but hidden.
    EXPECT_GT(unseenInPicture, 0);
}

// The boss beyond the screen's edge, or under the pieces along the top, its red patch before the player in plain
// view: the warning said BOSS OFF SCREEN with the red on the screen. Off the screen is what the player sees: with the
// boss's figure out of sight and its patch showing, the arrow still points the way, and the words say it is near.
TEST_F(BoxRace, TheWarningSaysOffScreenOnlyWhileNeitherTheBossNorItsRedShows) {
    open(2);
    sendBotsAway();
    Boss& hunter = *level().currentBoss;
    Object& boss = hunter.object();
    const kit::EdgeMarkers& markers = bossArrows();
    const Vec3 ahead = maths::normalised(maths::flat(game().cameraHandle->object().forward()));
    const Vec3 right = maths::normalised(maths::flat(game().cameraHandle->object().right()));
    int pointedAtTheRed = 0, offScreen = 0;
    for (const Vec3& way : {ahead, -ahead, right, -right}) {
        for (float gap = 1; gap < 12; gap += 0.5f) {
            // Waiting where it stands, its patch on the floor before it.
            hunter.state = BossState::Idle;
            hunter.waited = 0;
            hunter.idleFor = 1000;
            bossWithPatchGap(boss, gap, way);
            play("wait 0.1");
            if (!hud().dangerMark->isActiveInTree()) continue;
            const bool isPointed = !markers.arrows.empty() && markers.arrows.front()->object().isActiveInTree();
            const int shown = patchPointsShown();
            const std::string& said = hud().dangerText->text;
            const bool saysOffScreen = said.find("OFF SCREEN") != std::string::npos;
            const std::string where = fmt::format("{} of the patch showing, {} off, {}, {}", shown, gap, way.x, way.z);
            if (isPointed && shown >= 10) {
                ++pointedAtTheRed;
                EXPECT_FALSE(saysOffScreen) << said << ", " << where;
            }
            if (saysOffScreen) {
                ++offScreen;
                EXPECT_TRUE(isPointed) << where;
                EXPECT_LT(shown, 10) << said << ", " << where;
            }
        }
    }
    // Otherwise the walk round the player met neither.
    EXPECT_GT(pointedAtTheRed, 0);
    EXPECT_GT(offScreen, 0);
}

// Wherever it steps off the boss and the player, the warning stands whole on the screen, its plate and the round at its
// left end that points the way: stepped aside under the counts, the round stood cut by the screen's left edge.
TEST_P(BoxRaceOnScreen, TheWarningStandsWholeOnTheScreenWhereverItStepsOffTheBoss) {
    open(2, true, GetParam());
    sendBotsAway();
    Boss& hunter = *level().currentBoss;
    const Rect screen{Vec2(0), Screen::size()};
    const ui::Box& plate = *hud().dangerMark->get<ui::Box>();
    const Vec2 rest = plate.anchoredPosition();
    std::set<std::pair<int, int>> stepsTaken;
    // Ahead of the player and to each side, its patch coming on, so that its figure stands where the warning rests
    // and where it steps down to, over the player's.
    const Vec3 ahead = maths::normalised(maths::flat(game().cameraHandle->object().forward()));
    for (float degrees = -40; degrees <= 40; degrees += 10) {
        for (float gap = 0.5f; gap <= 6; gap += 0.25f) {
            hunter.state = BossState::Idle;
            hunter.waited = 0;
            hunter.idleFor = 1000;
            bossWithPatchGap(hunter.object(), gap, maths::euler({0, degrees, 0}) * ahead);
            play("wait 0.1");
            if (!hud().dangerMark->isActiveInTree()) continue;
            const Vec2 step = plate.anchoredPosition() - rest;
            stepsTaken.emplace(static_cast<int>(step.x), static_cast<int>(step.y));
            for (const Ref<ui::Box>& part : hud().dangerMark->getAllInChildren<ui::Box>()) {
                if (!part->object().isActiveInTree()) continue;
                const Rect shown = part->screenRect();
                EXPECT_TRUE(screen.contains(shown.min) && screen.contains(shown.max))
                    << part->object().name << " stepped " << step.x << ", " << step.y << " with the boss " << degrees
                    << " degrees round, its patch " << gap << " off";
            }
        }
    }
    EXPECT_GT(stepsTaken.size(), 1) << "it stepped off the boss";
}

// Hidden under the box with the boss searching beside it, YOU stood on the boss's chest under BOSS, and the two read as
// one figure's names. All round the box, from either side of the view, YOU shows, off the boss's figure and its tag.
TEST_F(BoxRace, YouOverTheBoxKeepsOffTheBossAndItsTag) {
    open(2);
    sendBotsAway();
    Player& player = *game().player;
    Boss& boss = *level().currentBoss;
    const Vec2 hide = game().inputHandle->hideButton->box().screenRect().centre();
    play(fmt::format("press 1 {} {}; release 1; wait 0.3", hide.x, hide.y));
    ASSERT_TRUE(player.isDisguised());
    const Ref<kit::ScreenTag> you = tagSaying("YOU");
    const Ref<kit::ScreenTag> bossTag = tagSaying("👑 BOSS");
    ASSERT_TRUE(you && bossTag);
    int bothShown = 0, placed = 0, onTheBoss = 0;
    for (const float look : {0.0f, 180.0f}) {
        game().cameraHandle->lookAngle = look;
        for (float degrees = 0; degrees < 360; degrees += 20) {
            for (const float apart : {1.2f, 2.0f, 3.0f}) {
                hud().secondsLeft = 100;
                boss.state = BossState::Idle;
                boss.waited = 0;
                boss.idleFor = 1000;
                const Vec3 at = roundThePlayer(degrees, apart);
                boss.object().setPosition({at.x, boss.object().position().y, at.z});
                if (const Ref<NavAgent> agent = boss.object().get<NavAgent>())
                    agent->object().setPosition(boss.object().position());
                play("wait 0.1");
                const std::string where =
                    fmt::format("looking {}, the boss {} degrees round, {} off", look, degrees, apart);
                ASSERT_TRUE(player.isDisguised() && !game().isOver()) << where;
                ASSERT_TRUE(you->tag->object().isActiveInTree()) << where;
                const Rect said = you->tag->screenRect();
                // Off the boss's figure, but where it finds no room off it, as with the boss close before the box.
                ++placed;
                const std::vector<Rect> figure = bossOutline(roomCamera(), boss, boss.object().position());
                if (std::ranges::any_of(figure, [&](const Rect& part) { return said.overlaps(part); })) ++onTheBoss;
                if (!bossTag->tag->object().isActiveInTree()) continue;
                ++bothShown;
                EXPECT_FALSE(said.overlaps(bossTag->tag->screenRect())) << where;
            }
        }
    }
    EXPECT_GT(bothShown, 20);
    // It stood on the boss in 30 of these 108.
    EXPECT_LT(onTheBoss, placed / 10) << onTheBoss << " of " << placed << " on the boss";
}

// All round the player, near and far: the arrow shows only while no part of the boss does, and then points straight
// at the boss's side.
TEST_F(BoxRace, TheBossArrowShowsOnlyWhileTheBossIsOutOfViewAndPointsTowardsIt) {
    Object& boss = openAloneWithAStillBoss();
    const kit::EdgeMarkers& markers = bossArrows();
    const Camera& camera = roomCamera();
    const Vec3 player = game().player->object().position();
    const Vec2 screen = Screen::size();
    int shown = 0, hidden = 0;
    for (float degrees = 0; degrees < 360; degrees += 20) {
        for (const float apart : {6.0f, 12.0f, 20.0f}) {
            const Vec3 off(std::sin(glm::radians(degrees)) * apart, 0, std::cos(glm::radians(degrees)) * apart);
            boss.setPosition({player.x + off.x, 0, player.z + off.z});
            play("wait 0.1");
            const std::string where = fmt::format("{} degrees, {} away", degrees, apart);
            // From its knees to its head: most of it on the screen, clear of the top of the HUD, with nothing solid
            // between. Its head alone peeping over the bottom edge, under the stick, is not seen, and it is pointed to.
            const std::vector<Rect> top = topOfTheHud();
            int parts = 0;
            for (const float height : {0.6f, 1.5f, 2.4f, 3.3f}) {
                const Vec3 part = boss.position() + Vec3(0, height, 0);
                const Vec3 seen = camera.worldToScreen(part);
                parts += seen.z > 0 && Rect{Vec2(0), screen}.contains(Vec2(seen)) &&
                         std::ranges::none_of(top, [&](const Rect& piece) { return piece.contains(Vec2(seen)); }) &&
                         !physics::linecast(camera.object().position(), part,
                                            QueryFilter(LayerMask{Layer(kGroundLayer)}).solidOnly());
            }
            const bool bossShows = parts >= 2;
            // Made when first needed.
            if (markers.arrows.empty() || !markers.arrows.front()->object().isActiveInTree()) {
                ++hidden;
                continue;
            }
            const Object& arrow = markers.arrows.front()->object();
            ++shown;
            EXPECT_FALSE(bossShows) << "an arrow while the boss shows, " << where;
            const Vec2 tip = Vec2(arrow.rotation() * Vec3(0, 1, 0));
            const Vec3 eye = markers.camera->object().right(), ahead = maths::flat(markers.camera->object().forward());
            const Vec2 bearing(glm::dot(off, maths::normalised(maths::flat(eye))),
                               glm::dot(off, maths::normalised(ahead)));
            // Drawn pointing as the map shows the boss, the view's heading up, within a few degrees.
            EXPECT_GT(glm::dot(glm::normalize(tip), glm::normalize(bearing)), std::cos(glm::radians(3.0f))) << where;
        }
    }
    EXPECT_GT(shown, 10);
    EXPECT_GT(hidden, 3);
}

// A newcomer saw the boss's arrow stand over a box that they were after: it keeps clear of a box that shows, out
// along its own line, still pointing true.
TEST_F(BoxRace, TheBossArrowKeepsClearOfABoxThatShows) {
    Object& boss = openAloneWithAStillBoss();
    const Camera& camera = roomCamera();
    const kit::EdgeMarkers& markers = bossArrows();
    // Ahead of the player and to the right, behind a wall: the arrow stands up right of the figure.
    const Object& view = *game().cameraHandle->mainCamera;
    const float kAhead = glm::radians(20.0f);
    const Vec3 aside = maths::normalised(maths::flat(view.right()) * std::cos(kAhead) +
                                         maths::flat(view.forward()) * std::sin(kAhead));
    bossWithPatchGap(boss, 6, aside);
    play("wait 0.1");
    ASSERT_FALSE(markers.arrows.empty());
    const ui::Box& arrow = *markers.arrows.front();
    ASSERT_TRUE(arrow.object().isActiveInTree());
    const Rect before = arrow.screenRect();
    const Vec2 tip = Vec2(arrow.object().rotation() * Vec3(0, 1, 0));
    // A box lying on the floor where the arrow stood.
    const Vec3 near = camera.screenToWorld({before.centre().x, before.centre().y, 1});
    const Vec3 far = camera.screenToWorld({before.centre().x, before.centre().y, 2});
    const float lying = kBoxSide / 2;
    MysteryBox& box = *level().currentMap->boxes.front();
    box.object().setPosition(near + (far - near) * ((lying - near.y) / (far.y - near.y)));
    play("wait 0.1");
    Rect shows{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 off = Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1) * (kBoxSide / 2);
        const Vec2 at(camera.worldToScreen(box.object().position() + off));
        shows = {glm::min(shows.min, at), glm::max(shows.max, at)};
    }
    ASSERT_TRUE(kit::overlaps(before, shows));
    ASSERT_TRUE(arrow.object().isActiveInTree());
    // The square that it is drawn in, unswollen.
    const Vec2 middle = arrow.screenRect().centre(), half(markers.size / 2);
    EXPECT_FALSE(kit::overlaps({middle - half, middle + half}, shows));
    EXPECT_GT(glm::dot(glm::normalize(Vec2(arrow.object().rotation() * Vec3(0, 1, 0))), glm::normalize(tip)), 0.999f);
}

TEST_F(BoxRace, TheGreenAreasSignKeepsClearOfTheNews) {
    open(2);
    leaveThePlayerAlone();
    hud().showNotification("You put the box in the green area (4/10)", 1, 1, 1, 1);
    play("wait 0.1");
    kit::ScreenTag& sign = *hud().object().getInChildren<kit::ScreenTag>();
    const Rect line = hud().notificationColumn->child(0).get<ui::Box>()->screenRect();
    const Vec3 behind = sign.camera->screenToWorld({line.centre().x, line.centre().y, 12});
    sign.where = [behind] { return std::optional<Vec3>(behind); };
    play("wait 0.1");
    ASSERT_TRUE(sign.tag->object().isActive());
    EXPECT_FALSE(kit::overlaps(sign.tag->screenRect(), line));
}

// Where the boss's arrow found no room on its line clear of the green area's sign, it stood over BOXES HERE, which read
// as OXES HERE. The arrow points true where it stands, and the sign steps off it, whole, or goes while it finds no
// room.
TEST_F(BoxRace, TheGreenAreasSignStepsOffTheBossArrowWhichStaysOnItsPlace) {
    open(2);
    sendBotsAway();
    Object& boss = stillBoss();
    const kit::EdgeMarkers& markers = bossArrows();
    kit::ScreenTag& sign = *tagSaying("BOXES HERE");
    int tried = 0, stepped = 0;
    for (int step = 0; step < 72; ++step) {
        const float distance = 8.0f + 7.0f * static_cast<float>(step / 24);
        const std::string where = fmt::format("{} degrees, {} off", (step % 24) * 15, distance);
        boss.setPosition(roundThePlayer(static_cast<float>(step % 24) * 15, distance));
        sign.where = [] { return std::optional<Vec3>(); };
        play("wait 0.2");
        const std::vector<Rect> alone = kit::shownRects(markers.arrows);
        if (alone.size() != 1) continue;
        ++tried;
        // The sign's place just under the arrow's middle.
        const Vec3 under = sign.camera->screenToWorld({alone[0].centre().x, alone[0].centre().y, 12});
        sign.where = [under] { return std::optional<Vec3>(under); };
        play("wait 0.2");
        const std::vector<Rect> arrows = kit::shownRects(markers.arrows);
        ASSERT_EQ(arrows.size(), 1u) << where;
        EXPECT_LT(glm::distance(arrows[0].centre(), alone[0].centre()), 4.0f)
            << "the arrow moved off its place for the sign at " << where;
        // Whole and clear of it, or, low by the buttons where it finds no room within its reach, gone meanwhile.
        if (!sign.tag->object().isActive()) continue;
        ++stepped;
        EXPECT_FALSE(kit::overlaps(sign.tag->screenRect(), arrows[0])) << where;
    }
    EXPECT_GT(stepped, 3) << "of " << tried;
}

TEST_F(BoxRace, TheNewsLetsTheBossShowThrough) {
    open(2);
    sendBotsAway();
    const kit::GivesWay& news = threeLinesOfNews();
    // The boss stands still where its middle shows under the first line, and then far behind the player.
    Object& boss = stillBoss();
    const Vec3 under = underTheFirstLineOfNews();
    boss.setPosition(under - Vec3(0, kBossMiddle, 0));
    play("wait 0.5");
    expectGivenWay(news);
    // Yet its words still read on their dark backing, where faded further they turned pink on a pink floor.
    EXPECT_GT(news.group->alpha, 0.35f);
    const Ref<ui::Image> backing = hud().notificationColumn->child(0).getInChildren<ui::Image>();
    ASSERT_TRUE(backing);
    EXPECT_GT(backing->colour.a, 0.7f);
    // The plates give way, the words do not: at the column's fade they greyed into the floor.
    for (const Ref<Object>& line : hud().notificationColumn->children()) {
        const Ref<Notification> words = line->get<Notification>();
        ASSERT_TRUE(words);
        EXPECT_GT(drawnAlpha(words->label->object()), 0.95f);
        EXPECT_LT(drawnAlpha(line->getInChildren<ui::Image>()->object()), 0.5f);
    }
    boss.setPosition(game().player->object().position() - Vec3(0, 0, 20));
    play("wait 0.5");
    expectWhole(news);
}

// The news down the left lay over the boxes there, and over the doorway a newcomer walked to: it fades while a box, a
// doorway or a wardrobe shows under it, and is whole again once none does.
TEST_F(BoxRace, TheNewsLetsABoxADoorwayAndAWardrobeShowThrough) {
    open(2);
    leaveThePlayerAlone();
    sendHidingPlacesAway();
    const kit::GivesWay& news = threeLinesOfNews();
    ASSERT_FALSE(level().currentMap->boxes.empty());
    Object& box = level().currentMap->boxes.front()->object();
    const Vec3 boxAway = box.position();
    box.setPosition(underTheFirstLineOfNews());
    play("wait 0.5");
    expectGivenWay(news, "a box");
    box.setPosition(boxAway);
    play("wait 0.5");
    expectWhole(news, "the box gone");

    const Vec2 line = hud().notificationColumn->child(0).get<ui::Box>()->screenRect().centre();
    ASSERT_FALSE(level().currentMap->hidingPlaces.empty());
    Object& wardrobe = level().currentMap->hidingPlaces.front()->object();
    const Vec3 wardrobeAway = wardrobe.position();
    const Ray sight = news.camera->screenPointToRay(line);
    wardrobe.setPosition(sight.origin + sight.direction * (-sight.origin.y / sight.direction.y));
    play("wait 0.5");
    expectGivenWay(news, "a wardrobe");
    wardrobe.setPosition(wardrobeAway);
    play("wait 0.5");
    expectWhole(news, "the wardrobe gone");

    bool isDoorwayUnder = false;
    for (const Doorway& door : doorways()) {
        if (!bringUnder(door.middle, line, 30)) continue;
        isDoorwayUnder = true;
        // A line anew, where those before have had their time.
        hud().showNotification("Momo found a mystery box", 0, 1, 0, 1);
        play("wait 0.5");
        expectGivenWay(news, "a doorway");
        break;
    }
    EXPECT_TRUE(isDoorwayUnder);
}

// A line of news once hid the player's own figure: it fades while the player shows under it. The view is held still,
// as it follows the player.
TEST_F(BoxRace, TheNewsLetsThePlayerShowThrough) {
    open(2);
    leaveThePlayerAlone();
    const kit::GivesWay& news = threeLinesOfNews();
    expectWhole(news);
    const Vec2 middle = hud().notificationColumn->child(0).get<ui::Box>()->screenRect().centre();
    const Vec3 near = news.camera->screenToWorld({middle.x, middle.y, 5});
    const Vec3 far = news.camera->screenToWorld({middle.x, middle.y, 25});
    // Where the line's middle meets the player's middle height.
    const Vec3 at = glm::mix(near, far, (1.3f - near.y) / (far.y - near.y));
    game().isPaused = true;
    Player& player = *game().player;
    player.object().setPosition({at.x, player.walkHeight, at.z});
    play("wait 0.5");
    expectGivenWay(news);
    game().isPaused = false;
}

// The stick at rest lay over a box near the player, and over the boss: it fades while either shows under its ring,
// and is whole again once both are elsewhere; so too over the side of a box, and over the way's chevrons.
TEST_F(BoxRace, TheStickLetsABoxAndTheBossShowThrough) {
    open(2);
    leaveThePlayerAlone();
    play("wait 0.1");
    const Joystick& stick = *game().inputHandle->joystick;
    const kit::GivesWay& fades = *stick.object().get<kit::GivesWay>();
    const Vec2 middle = stick.background->screenRect().centre();
    // On the floor under a point of the screen.
    const auto floorUnder = [&](Vec2 point) {
        const Ray sight = fades.camera->screenPointToRay(point);
        return sight.origin + sight.direction * (-sight.origin.y / sight.direction.y);
    };
    const Vec3 under = floorUnder(middle);
    const Vec3 away = game().player->object().position() - Vec3(0, 0, 30);
    ASSERT_FALSE(level().currentMap->boxes.empty());
    Object& box = level().currentMap->boxes.front()->object();
    Object& boss = stillBoss();
    struct Case {
        const char* what;
        Object* moved;
        Vec3 lift;
    };
    for (const Case& c : {Case{"a box", &box, {}}, Case{"the boss", &boss, -Vec3(0, kBossMiddle, 0)}}) {
        box.setPosition(away);
        boss.setPosition(away + Vec3(5, 0, 0));
        forgetTheWaysBox();
        play("wait 0.5");
        expectWhole(fades, c.what);
        c.moved->setPosition(under + c.lift);
        play("wait 0.5");
        expectGivenWay(fades, c.what);
    }
    // A box beside it whose side alone shows under the stick: the last box lay half under its ring, its middle clear.
    std::vector<Ref<ui::Box>> drawn;
    for (const Ref<Object>& part : stick.object().children()) {
        if (const Ref<ui::Box> shown = part->get<ui::Box>(); shown && part->isActiveInTree()) drawn.push_back(shown);
    }
    Rect ring = kit::shownRects(drawn).front();
    for (const Rect& part : kit::shownRects(drawn)) ring = {glm::min(ring.min, part.min), glm::max(ring.max, part.max)};
    boss.setPosition(away + Vec3(5, 0, 0));
    box.setPosition(floorUnder({ring.max.x + 30, ring.centre().y}));
    play("wait 0.5");
    expectGivenWay(fades, "a box's side");
    // And over the way's chevrons, which lead from the player down under it.
    box.setPosition(away);
    forgetTheWaysBox();
    play("wait 0.5");
    expectWhole(fades, "nothing");
    const WayTrail& way = *WayTrail::instance;
    const auto shownMark =
        std::ranges::find_if(way.marks, [](const Ref<Object>& mark) { return mark->isActiveInTree(); });
    ASSERT_NE(shownMark, way.marks.end());
    (*shownMark)->setPosition(floorUnder(ring.centre()));
    EXPECT_TRUE(fades.isOverAPlace()) << "a chevron of the way";
}

/// How opaque the object is drawn: the groups over it, itself among them, fade it.
float shownAlpha(const Object& object) {
    float alpha = 1;
    for (const Object* at = &object; at; at = at->parent().get()) {
        if (const Ref<ui::Group> group = at->get<ui::Group>()) alpha *= group->alpha;
    }
    return alpha;
}

// Near, the boss walked under the HUD, and the HUD faded just when it was read most: the warning, the clock, the
// counts and the minimap. They stood whole over it then, and a newcomer warned that the boss was near found it hidden
// under the timer. Now the pieces along the top, the minimap's key, the clock, the counts and FIND A BOX, give way over
// the boss as LOOK and what is carried do, their words still read, and the warning steps off it; HIDE dims. Only the
// minimap stands over it, and a boss under the minimap or the well of what is carried is pointed to by the arrow round
// the player; no ring round it crosses them.
TEST_P(BoxRaceOnScreen, ThePiecesAlongTheTopGiveWayOverTheBossNearAndTheWarningStepsOffIt) {
    open(2, true, GetParam());
    sendBotsAway();
    Object& boss = level().currentBoss->object();
    level().currentBoss->sight->object().setActive(false);
    const Hud& ui = hud();
    const Camera& camera = roomCamera();
    const Object& ring = *hud().object().findBelow("BossOutline")->children().front();
    // The well shows its box, as when one is carried.
    game().carriedCount = 1;
    ui.icon->object().setActive(true);
    enum class Over { GivesWay, FadesWhole, Dims, StandsWhole, StepsOff };
    struct Piece {
        Ref<Object> object;
        Over over;
        float lookAngle;
    };
    // High on the right the view looks out over the map's edge from the start: turned left, over the rooms. The
    // minimap's key comes first, as it stands only at the start of the hunt; a legend, its words go faint with it.
    const std::vector<Piece> pieces{{game().miniMapCamera->key, Over::FadesWhole, -35},
                                    {game().miniMapCamera->playerDot->parent(), Over::StandsWhole, -35},
                                    {ui.icon->object().parent(), Over::GivesWay, -35},
                                    {ui.dangerMark, Over::StepsOff, 0},
                                    {ui.clockGroup, Over::GivesWay, 0},
                                    {ui.teamCounter->object().parent(), Over::GivesWay, 0},
                                    {ui.boxGroup, Over::GivesWay, 0},
                                    {ui.findBoxButton->object(), Over::GivesWay, 0},
                                    {ui.hideButton, Over::Dims, 0},
                                    {ui.lookSign, Over::GivesWay, 0}};
    const float floor = game().player->object().position().y;
    int tried = 0, pointed = 0;
    for (const Piece& piece : pieces) {
        game().cameraHandle->lookAngle = piece.lookAngle;
        boss.setPosition(game().player->object().position() + Vec3(0, 0, 40));
        play("wait 0.3");
        const Vec2 middle = piece.object->get<ui::Box>()->screenRect().centre();
        for (int step = 0; step < 10; ++step) {
            float depth = 5;
            while (depth < 60 && camera.screenToWorld({middle.x, middle.y, depth}).y > floor + kBossMiddle)
                depth += 0.25f;
            const Vec3 under = camera.screenToWorld({middle.x, middle.y, depth});
            boss.setPosition({under.x, floor, under.z});
            play("wait 0.05");
        }
        if (!ui.dangerMark->isActiveInTree()) continue;
        ++tried;
        EXPECT_TRUE(piece.object->isActiveInTree()) << piece.object->name;
        const std::vector<Rect> figure = bossOutline(camera, *level().currentBoss, boss.position());
        ASSERT_EQ(figure.size(), 1u);
        const Rect shown = piece.object->get<ui::Box>()->screenRect();
        switch (piece.over) {
            case Over::Dims: {
                const float needed = ui.hideButton->get<kit::GivesWay>()->neededAlpha;
                EXPECT_LT(shownAlpha(*piece.object), 0.9f) << "HIDE stood whole over the boss";
                EXPECT_GE(shownAlpha(*piece.object), needed - 0.02f) << "HIDE faded past reading over the boss";
                break;
            }
            case Over::GivesWay:
                EXPECT_LT(shownAlpha(*piece.object), 0.6f) << piece.object->name << " stood whole over the boss";
                // Its words still read.
                for (const Ref<ui::Label>& words : piece.object->getAllInChildren<ui::Label>()) {
                    if (words->text.empty() || piece.object == ui.lookSign ||
                        piece.object == ui.icon->object().parent())
                        continue;
                    EXPECT_GT(drawnAlpha(words->object()), 0.9f) << words->text << " faded with " << piece.object->name;
                }
                break;
            case Over::FadesWhole:
                for (const Ref<ui::Label>& words : piece.object->getAllInChildren<ui::Label>()) {
                    if (words->text.empty()) continue;
                    EXPECT_LT(drawnAlpha(words->object()), 0.6f) << words->text << " floated over the boss";
                }
                break;
            case Over::StandsWhole:
                EXPECT_GT(shownAlpha(*piece.object), 0.9f) << piece.object->name << " gave way over the boss";
                break;
            case Over::StepsOff:
                EXPECT_FALSE(shown.overlaps(figure.front())) << "the warning stood over the boss";
                break;
        }
        EXPECT_GT(shownAlpha(*ui.dangerMark), 0.9f) << "the warning, with the boss under " << piece.object->name;
        EXPECT_FALSE(ui.dangerMark->get<ui::Box>()->screenRect().overlaps(figure.front()))
            << "the warning over the boss under " << piece.object->name;
        if (piece.over != Over::StandsWhole) continue;
        // Most of it beside the minimap, or else pointed to.
        int parts = 0;
        for (const float height : {0.6f, 1.5f, 2.4f, 3.3f}) {
            const Vec3 part = boss.position() + Vec3(0, height, 0);
            const Vec3 at = camera.worldToScreen(part);
            parts += at.z > 0 && Rect{Vec2(0), Screen::size()}.contains(Vec2(at)) && !shown.contains(Vec2(at)) &&
                     !physics::linecast(camera.object().position(), part,
                                        QueryFilter(LayerMask{Layer(kGroundLayer)}).solidOnly());
        }
        const bool isPointed = !bossArrows().arrows.empty() && bossArrows().arrows.front()->object().isActiveInTree();
        pointed += isPointed;
        EXPECT_TRUE(isPointed || parts >= 2) << "the boss neither shows nor is pointed to under " << piece.object->name;
        EXPECT_FALSE(ring.isActiveInTree() && ring.get<ui::Box>()->screenRect().overlaps(shown))
            << "a ring over " << piece.object->name;
    }
    // Under six of the pieces the boss stands at hand, or comes on, and warns: under the others its patch lies a few
    // steps off and it comes no nearer, which no longer warns.
    EXPECT_GE(tried, 6) << GetParam();
}

// A newcomer after a box at the far end of a room found it under the clock: the clock, the counts and FIND A BOX give
// way over a box lying on the floor under them, their words still reading, and stand whole again once it is gone.
TEST_F(BoxRace, ThePiecesAlongTheTopGiveWayOverABoxLyingUnderThem) {
    open(2);
    leaveThePlayerAlone();
    const Hud& ui = hud();
    const Camera& camera = roomCamera();
    ASSERT_FALSE(level().currentMap->boxes.empty());
    Object& box = level().currentMap->boxes.front()->object();
    const Vec3 away = game().player->object().position() - Vec3(0, 0, 300);
    // The other boxes and the boss off behind the view, where none shows.
    for (const Ref<MysteryBox>& other : level().currentMap->boxes) other->object().setPosition(away);
    level().currentBoss->object().setPosition(away);
    for (const Ref<Object>& piece : std::vector<Ref<Object>>{ui.clockGroup, ui.teamCounter->object().parent(),
                                                             ui.boxGroup, Ref<Object>(ui.findBoxButton->object())}) {
        box.setPosition(away);
        forgetTheWaysBox();
        play("wait 0.5");
        EXPECT_GT(shownAlpha(*piece), 0.9f) << piece->name << " gave way over nothing";
        const Ray sight = camera.screenPointToRay(piece->get<ui::Box>()->screenRect().centre());
        const float lying = kBoxSide / 2;
        box.setPosition(sight.origin + sight.direction * ((lying - sight.origin.y) / sight.direction.y));
        play("wait 0.5");
        EXPECT_LT(shownAlpha(*piece), 0.6f) << piece->name << " stood whole over a box";
        for (const Ref<ui::Label>& words : piece->getAllInChildren<ui::Label>()) {
            if (words->text.empty()) continue;
            EXPECT_GT(drawnAlpha(words->object()), 0.9f) << words->text;
        }
    }
}

// The shell's way home stood whole over the boss's red patch beside it: it gives way over the patch's taped edge, as
// the pieces beside it do, and is drawn solid again once the game goes.
TEST_F(BoxRace, TheWayHomeGivesWayOverTheBossPatchAndIsSolidAgainAtTheMenu) {
    open(2);
    sendBotsAway();
    const Object& home = ShellUi::instance->homeButton->object();
    const Vec2 middle = ShellUi::instance->homeButton->box().screenRect().centre();
    const Vec3 under = roomCamera().screenToWorld({middle.x, middle.y, 30});
    const Vec3 through = roomCamera().screenToWorld({middle.x, middle.y, 60});
    const Vec3 onFloor = under + (through - under) * (under.y / (under.y - through.y));
    // The patch's edge under the button, its middle towards the player, and the boss held there.
    const Vec3 inwards = maths::normalised(maths::flat(game().player->object().position() - onFloor));
    game().isPaused = true;
    standTheBossBy(maths::flat(onFloor) + inwards * bossPatchRadius());
    play("wait 0.5");
    EXPECT_LT(shownAlpha(home), 0.5f) << "the way home stood whole over the patch's edge";
    play("tap home; wait 2");
    EXPECT_GT(shownAlpha(home), 0.99f);
}

/// A ring round a figure is round, as a rectangle read as a selection: a square box, drawn as round as it allows.
bool isRound(const Object& ring) {
    const Vec2 size = ring.get<ui::Box>()->screenRect().size();
    const Ref<ui::Image> rim = ring.get<ui::Image>();
    return std::abs(size.x - size.y) < 0.5f && rim && rim->shape.radius >= size.x / 2;
}

// Faded, the HUD still hid the boss close by under HIDE: while the boss near stands under it, a ring round its figure
// stands over it; under the stick, which fades over it, no ring crosses it, where one read as clutter; in the open, or
// far off, there is none.
TEST_P(BoxRaceOnScreen, ARingRoundTheBossNearStandsOverHideAndNeverOverTheStick) {
    open(2, true, GetParam());
    sendBotsAway();
    Object& boss = level().currentBoss->object();
    level().currentBoss->sight->object().setActive(false);
    const Camera& camera = roomCamera();
    const Object& ring = *hud().object().findBelow("BossOutline")->children().front();
    const Joystick& stick = *game().inputHandle->joystick;
    const Ref<ui::Box> stickShown = stick.background->object().isActiveInTree() ? stick.background : stick.restMark;
    const float floor = game().player->object().position().y;
    const auto bossUnder = [&](Vec2 point) {
        float depth = 5;
        while (depth < 60 && camera.screenToWorld({point.x, point.y, depth}).y > floor + kBossMiddle) depth += 0.25f;
        const Vec3 under = camera.screenToWorld({point.x, point.y, depth});
        boss.setPosition({under.x, floor, under.z});
        play("wait 0.05");
    };
    bossUnder(Screen::size() / 2.0f + Vec2(0, 60));
    EXPECT_FALSE(ring.isActiveInTree()) << "a ring round the boss in the open";
    int tried = 0;
    {
        const Vec2 middle = game().inputHandle->hideButton->box().screenRect().centre();
        bossUnder(middle);
        if (maths::flatDistance(boss.position(), game().player->object().position()) < Hud::kRingedReach) {
            ++tried;
            ASSERT_TRUE(ring.isActiveInTree()) << "HIDE";
            EXPECT_TRUE(ring.get<ui::Box>()->screenRect().contains(middle)) << "HIDE";
            EXPECT_TRUE(isRound(ring)) << "HIDE";
        }
    }
    // The stick fades over it instead, and no ring crosses it: over the stick it read as clutter.
    {
        bossUnder(stickShown->screenRect().centre());
        if (maths::flatDistance(boss.position(), game().player->object().position()) < Hud::kRingedReach) {
            ++tried;
            EXPECT_FALSE(ring.isActiveInTree() &&
                         kit::overlaps(ring.get<ui::Box>()->screenRect(), stickShown->screenRect()));
        }
    }
    EXPECT_GE(tried, 2);
    // Under the minimap's key, whose words a ring crossed, and the minimap, none: the arrow points to the boss there.
    game().cameraHandle->lookAngle = -35;
    int under = 0;
    for (const Ref<Object>& piece : {game().miniMapCamera->key, game().miniMapCamera->playerDot->parent()}) {
        const Rect shown = piece->get<ui::Box>()->screenRect();
        for (const Vec2& point : {shown.centre(), Vec2(shown.centre().x, shown.min.y + 10)}) {
            bossUnder(point);
            if (maths::flatDistance(boss.position(), game().player->object().position()) >= Hud::kRingedReach) continue;
            ++under;
            EXPECT_FALSE(ring.isActiveInTree() && ring.get<ui::Box>()->screenRect().overlaps(shown)) << piece->name;
        }
    }
    EXPECT_GE(under, 1);
    boss.setPosition(game().player->object().position() + Vec3(0, 0, 40));
    play("wait 0.05");
    EXPECT_FALSE(ring.isActiveInTree()) << "a ring round the boss far off";
}

// Boxes hid under the stick, HIDE and LOOK: a box near the player that HIDE covers has a ring round it over it; the
// stick and LOOK fade over one, with no ring over them, which read as clutter; one in the open has none.
// Hidden with a box in hand, a boss close by stood behind HIDDEN and COME OUT and reached up behind the box carried:
// no ring was drawn, as it would have crossed the box carried, and the boss could not be seen at all. The ring may
// cross the box carried and its caption.
TEST_F(BoxRace, HiddenWithABoxInHandABossBehindHiddenAndTheBoxCarriedWearsItsRing) {
    open(2);
    sendBotsAway();
    Object& boss = level().currentBoss->object();
    level().currentBoss->sight->object().setActive(false);
    const Camera& camera = roomCamera();
    const Object& ring = *hud().object().findBelow("BossOutline")->children().front();
    hud().showCarried(1);
    play("tap hide; wait 0.3");
    ASSERT_TRUE(game().player->isDisguised());
    ASSERT_TRUE(hud().hiddenMark->isActiveInTree());
    const float floor = game().player->object().position().y;
    const Rect pill = hud().hiddenMark->get<ui::Box>()->screenRect();
    const Rect well = hud().carryingCaption->get<ui::Box>()->screenRect();
    const Vec2 point = (pill.centre() + well.centre()) / 2.0f;
    float depth = 5;
    while (depth < 60 && camera.screenToWorld({point.x, point.y, depth}).y > floor + kBossMiddle) depth += 0.25f;
    const Vec3 under = camera.screenToWorld({point.x, point.y, depth});
    boss.setPosition({under.x, floor, under.z});
    play("wait 0.05");
    ASSERT_LT(maths::flatDistance(boss.position(), game().player->object().position()), Hud::kRingedReach);
    EXPECT_TRUE(ring.isActiveInTree() && ring.get<ui::Box>()->screenRect().contains(pill.centre()));
}

// Hidden under the box with one in hand, the boss walked up behind CARRYING with the word standing whole over its feet,
// and the tops of its head passed under HIDDEN: what stands over the rooms gave way to points taken up the boss's
// middle. Each piece gives way wherever any of the boss's figure shows under it, from its feet to the top of its head
// as it moves and from hand to hand, and stands whole once it has gone.
TEST_F(BoxRace, WhatStandsOverTheRoomsGivesWayToTheBossesFeetAndTheTopOfItsHead) {
    open(2);
    sendBotsAway();
    sendHidingPlacesAway();
    Boss& hunter = *level().currentBoss;
    Object& boss = hunter.object();
    // Shown as it walks, but standing where it is put.
    hunter.setEnabled(false);
    hunter.agent->setEnabled(false);
    hunter.sight->object().setActive(false);
    hud().showCarried(1);
    play("tap hide; wait 0.5");
    ASSERT_TRUE(game().player->isDisguised());
    const Camera& camera = roomCamera();
    const float floor = game().player->object().position().y;
    const Vec3 away = boss.position() + Vec3(500, 0, 500);
    // Stands the boss so that the point of its figure `high` over its feet shows at `screen`.
    const auto showAt = [&](Vec2 screen, float high) {
        float depth = 2;
        while (depth < 80 && camera.screenToWorld({screen.x, screen.y, depth}).y > floor + high) depth += 0.05f;
        const Vec3 under = camera.screenToWorld({screen.x, screen.y, depth});
        boss.setPosition({under.x, floor, under.z});
        play("wait 0.4");
    };
    const Ref<kit::Figure> figure = hunter.animator->object().get<kit::Figure>();
    ASSERT_TRUE(figure);
    // HIDDEN and COME OUT, which the hidden player needs, only dim.
    const std::tuple<std::string, Object*, bool> pieces[] = {
        {"CARRYING", &*hud().carryingCaption, false},
        {"the well carried", &*hud().icon->object().parent(), false},
        {"HIDDEN", &*hud().hiddenMark, true},
        {"COME OUT", &*hud().hideButton, true},
        {"LOOK", &*hud().lookSign, false}};
    for (const auto& [name, piece, isNeeded] : pieces) {
        const auto expectFaded = isNeeded ? expectDimmed : expectGivenWay;
        const kit::GivesWay& fades = *piece->get<kit::GivesWay>();
        // What it draws, which may lie within its own box.
        std::vector<Ref<ui::Box>> parts;
        for (const Ref<Object>& part : piece->children()) {
            if (const Ref<ui::Box> box = part->get<ui::Box>(); box && part->isActiveInTree()) parts.push_back(box);
        }
        Rect shown = kit::shownRects(parts).front();
        for (const Rect& part : kit::shownRects(parts))
            shown = {glm::min(shown.min, part.min), glm::max(shown.max, part.max)};
        // Its feet just within the piece's top edge, the rest of it above.
        showAt({shown.centre().x, shown.max.y - 6}, 0);
        expectFaded(fades, name + " over the boss's feet");
        // The top of its head just within the piece's bottom edge, the rest of it below.
        const float crown = figure->crown().position().y - boss.position().y;
        showAt({shown.centre().x, shown.min.y + 6}, crown);
        expectFaded(fades, name + " over the top of the boss's head");
        boss.setPosition(away);
        play("wait 0.6");
        expectWhole(fades, name);
    }
}

TEST_P(BoxRaceOnScreen, ARingRoundABoxNearStandsOverHideAndTheStickAndLookFadeOverOne) {
    open(2, true, GetParam());
    leaveThePlayerAlone();
    const Camera& camera = roomCamera();
    const Object& rings = *hud().object().findBelow("BoxOutlines");
    const auto ringsShown = [&] {
        return std::ranges::count_if(rings.children(), [](const Ref<Object>& ring) { return ring->isActive(); });
    };
    ASSERT_FALSE(level().currentMap->boxes.empty());
    // One box alone near the player, the others far off.
    Object& box = oneBoxAlone();
    const float floor = box.position().y;
    const auto boxUnder = [&](Vec2 point) {
        float depth = 3;
        while (depth < 90 && camera.screenToWorld({point.x, point.y, depth}).y > floor + kBoxSide / 2) depth += 0.1f;
        const Vec3 under = camera.screenToWorld({point.x, point.y, depth});
        box.setPosition({under.x, floor, under.z});
        play("wait 0.05");
    };
    boxUnder(Screen::size() / 2.0f + Vec2(0, 120));
    EXPECT_EQ(ringsShown(), 0) << "a ring round a box in the open";
    const Joystick& stick = *game().inputHandle->joystick;
    {
        const Vec2 middle = game().inputHandle->hideButton->box().screenRect().centre();
        boxUnder(middle);
        ASSERT_EQ(ringsShown(), 1) << "HIDE";
        EXPECT_TRUE(rings.children().front()->get<ui::Box>()->screenRect().contains(middle)) << "HIDE";
        EXPECT_TRUE(isRound(*rings.children().front())) << "HIDE";
    }
    // Under LOOK, where a box lay hidden, and under the stick, they fade, and no ring crosses them.
    const std::pair<Ref<ui::Box>, Ref<Object>> fading[] = {
        {hud().lookSign->get<ui::Box>(), hud().lookSign},
        {stick.background->object().isActiveInTree() ? stick.background : stick.restMark, stick.object()}};
    for (const auto& [piece, holder] : fading) {
        boxUnder(piece->screenRect().centre());
        play("wait 0.4");
        EXPECT_EQ(ringsShown(), 0) << piece->object().name;
        expectGivenWay(*holder->get<kit::GivesWay>(), piece->object().name);
    }
    // Under HIDE's side at the screen's edge, which would cut the ring: it read as a stray piece over the button.
    boxUnder({Screen::size().x - 8, game().inputHandle->hideButton->box().screenRect().centre().y});
    EXPECT_EQ(ringsShown(), 0) << "a ring cut by the screen's edge";
    // Under the clock or the minimap, as a view tipped steeply down shows a box near by, there is none: its gold was
    // drawn over the time and the map.
    const Vec3 player = game().player->object().position();
    for (const Ref<ui::Box>& top :
         {hud().clockGroup->get<ui::Box>(), game().miniMapCamera->playerDot->parent()->get<ui::Box>()}) {
        const Vec2 middle = top->screenRect().centre();
        float depth = 3;
        while (depth < 40 && maths::flatDistance(camera.screenToWorld({middle.x, middle.y, depth}), player) > 6)
            depth += 0.1f;
        box.setPosition(camera.screenToWorld({middle.x, middle.y, depth}));
        play("wait 0.05");
        EXPECT_EQ(ringsShown(), 0) << top->object().name << ", " << GetParam();
    }
}

// A box whose side lay under LOOK, its middle beside the pad, stood hidden there, the pad whole: LOOK gives way over
// any of a box that shows under it, as the stick does, at each size.
TEST_P(BoxRaceOnLandscape, LookGivesWayOverTheSideOfABoxUnderIt) {
    open(2, true, GetParam());
    leaveThePlayerAlone();
    const Camera& camera = roomCamera();
    ASSERT_FALSE(level().currentMap->boxes.empty());
    Object& box = oneBoxAlone();
    const float floor = box.position().y;
    const Rect pad = hud().lookSign->get<ui::Box>()->screenRect();
    const kit::GivesWay& look = *hud().lookSign->get<kit::GivesWay>();
    play("wait 0.4");
    expectWhole(look, "with no box near");
    // Left of the pad, along its middle line, until the box's middle stands clear of it and its side still under it.
    int tried = 0;
    for (float left = 10; left < 400 * Screen::size().y / 1080; left += 10) {
        const Vec2 point(pad.min.x - left, pad.centre().y);
        float depth = 3;
        while (depth < 40 && camera.screenToWorld({point.x, point.y, depth}).y > floor) depth += 0.05f;
        const Vec3 under = camera.screenToWorld({point.x, point.y, depth});
        box.setPosition({under.x, floor + kBoxSide / 2, under.z});
        bool isSideUnder = false;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 off = Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1) * (kBoxSide / 2);
            isSideUnder = isSideUnder || pad.contains(Vec2(camera.worldToScreen(box.position() + off)));
        }
        const Vec2 middle(camera.worldToScreen(box.position()));
        if (!isSideUnder || pad.contains(middle)) continue;
        ++tried;
        play("wait 0.4");
        expectGivenWay(look, fmt::format("{} left of the pad, {}", left, GetParam()));
        break;
    }
    EXPECT_EQ(tried, 1) << GetParam();
}

class BoxRaceUnderThePieces : public BoxRace, public testing::WithParamInterface<std::string_view> {
protected:
    /// A friend's middle, over its feet.
    static constexpr float kFriendMiddle = 1.4f;
    /// Where on the floor, or `height` over it, a thing stands to show at `screen` on the room's view.
    static Vec3 underScreen(Vec2 screen, float height) {
        const Camera& camera = roomCamera();
        const Vec3 close = camera.screenToWorld({screen.x, screen.y, 5});
        const Vec3 far = camera.screenToWorld({screen.x, screen.y, 50});
        return close + (far - close) * ((height - close.y) / (far.y - close.y));
    }
    /// Whether a doorway's middle or post shows within `margin` of `rect`.
    static bool isDoorwayNear(const Rect& rect, float margin) {
        for (const Ref<Door>& volume : level().currentMap->object().getAllInChildren<Door>()) {
            const Object& frame = *volume->object().parent();
            const Vec3 along = maths::normalised(maths::flat(frame.right())) * volume->gapHalf;
            for (const float side : {-1.0f, 0.0f, 1.0f}) {
                for (const float height : {0.0f, volume->height}) {
                    const Vec3 seen =
                        roomCamera().worldToScreen(maths::flat(frame.position()) + along * side + Vec3(0, height, 0));
                    if (seen.z > 0 && Rect{rect.min - margin, rect.max + margin}.contains(Vec2(seen))) return true;
                }
            }
        }
        return false;
    }
};

INSTANTIATE_TEST_SUITE_P(Sizes, BoxRaceUnderThePieces,
                         testing::Values(R"({"screen": [960, 540]})", R"({"screen": [1280, 720]})"));

// LOOK, HIDE, the HIDDEN chip and the well of what is carried stood whole over the doorways the way led through and
// the boxes beside the player, where a newcomer looked for them: each gives way over each of the things that the
// player must see and touch, a box on the floor, a doorway, the green area, the boss's patch's taped edge and a friend
// taking a box, at each size; over the bare floor none does.
TEST_P(BoxRaceUnderThePieces, LookHideHiddenAndTheWellGiveWayOverWhatMattersAndNotOverBareFloor) {
    open(2, true, GetParam());
    sendBotsAway();
    sendHidingPlacesAway();
    Object& boss = stillBoss();
    const Vec3 away(500, 0, 500);
    boss.setPosition(away);
    std::vector<Ref<MysteryBox>> boxes = level().currentMap->boxes;
    ASSERT_FALSE(boxes.empty());
    const float boxHeight = boxes.front()->object().position().y;
    const auto clearTheFloor = [&] {
        for (const Ref<MysteryBox>& box : level().currentMap->boxes) box->object().setPosition(away + Vec3(0, 0, 40));
    };
    clearTheFloor();
    hud().showCarried(1);
    const auto hide = [&](bool on) {
        if (game().player->isDisguised() != on) play("tap hide; wait 0.1");
        ASSERT_EQ(game().player->isDisguised(), on);
    };
    struct Piece {
        std::string_view name;
        Object* holder;
        /// Shown only while the player hides.
        bool isWhileHidden;
    };
    const std::vector<Piece> pieces{{"LOOK", &*hud().lookSign, false},
                                    {"HIDE", &*hud().hideButton, false},
                                    {"HIDDEN", &*hud().hiddenMark, true},
                                    {"the well", &*hud().icon->object().parent(), false}};
    const auto at = [](const Piece& piece) { return piece.holder->get<ui::Box>()->screenRect().centre(); };
    const auto expectFaded = [](const Piece& piece, std::string_view over) {
        const kit::GivesWay& way = *piece.holder->get<kit::GivesWay>();
        const std::string what = fmt::format("{} over {}", piece.name, over);
        if (way.isNeeded && way.isNeeded()) {
            expectDimmed(way, what);
        } else {
            expectGivenWay(way, what);
        }
    };

    // The bare floor: a room's floor under every piece, well off the green area, no doorway near any.
    int bare = 0;
    for (const Vec3& spot : {Player::kStart, Vec3(-14, 0, -14), Vec3(14, 0, -14), Vec3(-14, 0, 14), Vec3(0, 0, -20)}) {
        standThePlayerAt(spot);
        play("wait 1");
        if (maths::flatDistance(game().player->object().position(), kGreenAt) < 16) continue;
        if (std::ranges::any_of(pieces, [&](const Piece& piece) {
                return isDoorwayNear(piece.holder->get<ui::Box>()->screenRect(), 30);
            }))
            continue;
        ++bare;
        for (const bool isHidden : {false, true}) {
            hide(isHidden);
            play("wait 0.6");
            for (const Piece& piece : pieces) {
                if (piece.isWhileHidden != isHidden) continue;
                expectWhole(*piece.holder->get<kit::GivesWay>(), fmt::format("{} over the bare floor", piece.name));
            }
        }
        hide(false);
        break;
    }
    ASSERT_EQ(bare, 1) << "no bare floor found";

    // A box lying on the floor, its middle under the piece.
    MysteryBox& box = *boxes.front();
    for (const Piece& piece : pieces) {
        hide(piece.isWhileHidden);
        const Vec3 lying = underScreen(at(piece), boxHeight);
        box.object().setPosition({lying.x, boxHeight, lying.z});
        play("wait 0.6");
        expectFaded(piece, "a box on the floor");
        clearTheFloor();
        play("wait 0.6");
        expectWhole(*piece.holder->get<kit::GivesWay>(), fmt::format("{} with the box gone", piece.name));
    }
    // A wardrobe, its foot under the piece.
    ASSERT_FALSE(level().currentMap->hidingPlaces.empty());
    Object& wardrobe = level().currentMap->hidingPlaces.front()->object();
    const Vec3 wardrobeAway = wardrobe.position();
    for (const Piece& piece : pieces) {
        hide(piece.isWhileHidden);
        wardrobe.setPosition(maths::flat(underScreen(at(piece), 0)));
        play("wait 0.6");
        expectFaded(piece, "a wardrobe");
        wardrobe.setPosition(wardrobeAway);
        play("wait 0.6");
        expectWhole(*piece.holder->get<kit::GivesWay>(), fmt::format("{} with the wardrobe gone", piece.name));
    }
    // A doorway, and the green area.
    for (const Piece& piece : pieces) {
        hide(piece.isWhileHidden);
        bool isDoorwayUnder = false;
        for (const Doorway& door : doorways()) {
            if (!bringUnder(door.middle, at(piece), 30)) continue;
            isDoorwayUnder = true;
            expectFaded(piece, "a doorway");
            break;
        }
        EXPECT_TRUE(isDoorwayUnder) << piece.name;
        ASSERT_TRUE(bringUnder(kGreenAt, at(piece), 30)) << piece.name;
        expectFaded(piece, "the green area");
    }
    hide(false);
    standThePlayerAt(Player::kStart);
    play("wait 1");

    // The boss's patch's taped edge under the piece, its middle towards the player, the boss held there; the player
    // under the box, out of its sight.
    hide(true);
    boss.setActive(true);
    game().isPaused = true;
    for (const Piece& piece : pieces) {
        const Vec3 edge = maths::flat(underScreen(at(piece), 0));
        standTheBossBy(edge +
                       maths::normalised(maths::flat(game().player->object().position()) - edge) * bossPatchRadius());
        play("wait 0.6");
        ASSERT_FALSE(game().isOver());
        expectFaded(piece, "the boss's patch's edge");
    }
    boss.setActive(false);
    boss.setPosition(away);
    game().isPaused = false;
    play("wait 0.6");

    // A friend taking a box: it walks into one lying at its feet, and carries it off under each piece in turn.
    Bot& friendly = *level().livingBots.front();
    friendly.object().setActive(true);
    friendly.agent->setEnabled(false);
    game().isPaused = true;
    for (const Piece& piece : pieces) {
        hide(piece.isWhileHidden);
        const Vec3 feet = underScreen(at(piece), kFriendMiddle);
        friendly.object().setPosition({feet.x, 0, feet.z});
        if (!friendly.isFull) box.object().setPosition({feet.x, boxHeight, feet.z});
        play("wait 0.6");
        ASSERT_TRUE(friendly.isFull) << piece.name << ": the friend took no box";
        expectFaded(piece, "a friend taking a box");
        friendly.object().setPosition(away);
        play("wait 0.6");
        expectWhole(*piece.holder->get<kit::GivesWay>(), fmt::format("{} with the friend gone", piece.name));
    }
}

TEST_F(BoxRace, TheGreenAreasSignStandsBehindTheBoss) {
    open(2);
    sendBotsAway();
    kit::ScreenTag& sign = *hud().object().getInChildren<kit::ScreenTag>();
    const kit::GivesWay& fades = *sign.object().get<kit::GivesWay>();
    Object& boss = stillBoss();
    boss.setPosition(game().player->object().position() - Vec3(0, 0, 20));
    play("wait 0.5");
    ASSERT_TRUE(sign.tag->object().isActive());
    EXPECT_GT(fades.group->alpha, 0.9f) << "faded with nobody under it";
    // The boss stands where its middle shows under the sign; and again, as the sign steps aside from the warning that
    // the boss is near.
    for (int step = 0; step < 2; ++step) {
        const Vec2 middle = sign.tag->screenRect().centre();
        boss.setPosition(sign.camera->screenToWorld({middle.x, middle.y, 14}) - Vec3(0, kBossMiddle, 0));
        play("wait 0.5");
    }
    // Faded, or stepped off the boss's own tag into hiding: either way not drawn over the boss.
    EXPECT_TRUE(!sign.tag->object().isActive() || fades.group->alpha < 0.5f) << "drawn over the boss";
    boss.setPosition(game().player->object().position() - Vec3(0, 0, 20));
    play("wait 0.5");
    EXPECT_GT(fades.group->alpha, 0.9f);
}

/// Whether the player's middle shows on the screen, clear of its edges by this share of its height.
bool showsThePlayer(const CameraRig& view, float margin) {
    const Camera& camera = *view.mainCamera->get<Camera>();
    const Vec3 at = camera.worldToScreen(view.target->position() + view.middle);
    const Vec2 size(Screen::width(), Screen::height());
    const float clear = margin * size.y;
    return at.z > 0 && at.x > clear && at.x < size.x - clear && at.y > clear && at.y < size.y - clear;
}

/// What a watch of the camera found along a pilot's way: the frames of play seen, and where the first fault was met.
struct CameraFaults {
    int frames = 0;
    std::string first;
    /// Counts one more of `count`, and keeps where the first fault of all stood.
    void note(int& count, std::string_view what, Vec3 eye) {
        if (count++ == 0 && first.empty()) first = fmt::format("{} at {}, {}, {}", what, eye.x, eye.y, eye.z);
    }
};

/// Calls `check` with the camera and where its eye stands on every frame of play, until the frames' calls are
/// cleared: not before the start, at the end or while paused.
void watchTheCamera(playtest::Simulation& simulation, std::function<void(const CameraRig& view, Vec3 eye)> check) {
    simulation.onFrame.add(Callback<>::unowned([check = std::move(check)] {
        const GameManager* game = GameManager::instance.get();
        if (!game || !game->isStartGame || game->isOver() || game->isPaused) return;
        const CameraRig& view = *game->cameraHandle;
        check(view, view.mainCamera->position());
    }));
}

TEST_F(BoxRace, NearAWallOrTheMapsEdgeThePlayerStaysInSightAndInTheView) {
    open(2);
    leaveThePlayerAlone();
    Player& player = *game().player;
    CameraRig& view = *game().cameraHandle;
    // Against the map's south edge seen from beyond it, at the green area seen from beyond the middle room's north
    // wall, and against the start room's wall.
    for (const auto& [at, yaw] : {std::pair{Vec3(0, 0, -26.5f), 0.0f}, std::pair{Vec3(7, 0, 9), 180.0f},
                                  std::pair{Vec3(-1, 0, -10.2f), 180.0f}}) {
        player.object().setPosition({at.x, player.walkHeight, at.z});
        view.lookAngle = yaw;
        play("wait 2");
        const Vec3 eye = view.mainCamera->position();
        const std::string where = fmt::format("at ({}, {}) looking {}", at.x, at.z, yaw);
        EXPECT_TRUE(view.clearance.seesTarget(eye, player.object().position())) << where;
        EXPECT_TRUE(showsThePlayer(view, 0.1f)) << where;
        // Out over the room's floor beyond the map's edge, but within the room.
        EXPECT_LT(std::abs(eye.z), 59.5f) << "beyond the room " << where;
        EXPECT_GT(eye.y, player.object().position().y) << "not over the player " << where;
    }
}

// With a wall at the player's back, the map's outer walls too, the camera keeps its distance and its angle: the wall
// fades between, and the room ahead reads as it does in the open, where by the outer walls it came in and tipped
// steeply down onto the player.
TEST_F(BoxRace, InAWardrobeAgainstAWallTheViewTipsOverTheWallRatherThanComeInClose) {
    open(2);
    leaveThePlayerAlone();
    Player& player = *game().player;
    CameraRig& view = *game().cameraHandle;
    const std::vector<Ref<HidingPlace>> places = level().object().getAllInChildren<HidingPlace>();
    ASSERT_FALSE(places.empty());
    for (const Ref<HidingPlace>& place : places) {
        const Vec3 at = place->hidingPoint->position();
        for (const float yaw : {0.0f, 180.0f}) {
            player.object().setPosition({at.x, player.walkHeight, at.z});
            view.lookAngle = yaw;
            play("wait 3");
            const std::string where = fmt::format("at ({}, {}) looking {}", at.x, at.z, yaw);
            // It came in to 4.3 when it could only come in.
            EXPECT_GT(glm::distance(view.mainCamera->position(), view.pivot->position()), 6.0f) << where;
            EXPECT_TRUE(showsThePlayer(view, 0.1f)) << where;
        }
    }
}

TEST_F(BoxRace, WalkingTowardsTheCameraToTheMapsEdgeNeitherTurnsNorRocksTheViewAndKeepsThePlayerInIt) {
    open(2);
    leaveThePlayerAlone();
    Player& player = *game().player;
    CameraRig& view = *game().cameraHandle;
    // From the middle room through the door of its south wall, at its west end, and on against the map's edge.
    player.object().setPosition({-9, player.walkHeight, -2});
    play("wait 2; press 0 330 340; move 0 330 300; move 0 330 200");
    const float heading = maths::yawOf(view.mainCamera->forward());
    float lastDistance = glm::distance(view.mainCamera->position(), view.pivot->position()), lastChange = 0;
    int turnsOfDistance = 0;
    for (int frame = 0; frame < 200; ++frame) {
        play("wait 0.016");
        EXPECT_NEAR(maths::yawOf(view.mainCamera->forward()), heading, 0.5f) << "frame " << frame;
        EXPECT_TRUE(showsThePlayer(view, 0.05f)) << "frame " << frame;
        const float distance = glm::distance(view.mainCamera->position(), view.pivot->position());
        const float change = distance - lastDistance;
        if (std::abs(change) > 0.01f) {
            if (lastChange != 0 && (change > 0) != (lastChange > 0)) ++turnsOfDistance;
            lastChange = change;
        }
        lastDistance = distance;
    }
    EXPECT_LT(player.object().position().z, -25) << "walked to the edge";
    EXPECT_EQ(turnsOfDistance, 0) << "came in and went out again";
}

// Walking any way on the stick, reversing, turning a corner, standing, hiding under the box and in a wardrobe and
// coming out again, the player keeps one place on the screen and the view its heading, pitch and distance: the rooms
// move under the view only as the player walks. A point that led the player towards the camera as they walked down
// the screen, and came back over them as they walked up it or hid, slid the rooms up and down the screen by a sixth of
// its height on its own, which newcomers took for the view turning as they walked, most on coming out of hiding.
TEST_F(BoxRace, WalkingAnyWayHidingAndComingOutLeaveThePlayerInOnePlaceOnTheScreenAndTheViewStill) {
    constexpr float kMostSpotDrift = 0.01f;
    CameraRig& view = openAloneBeforeTheSouthDoor();
    Player& player = *game().player;
    const Object& eye = *view.mainCamera;
    const Camera& camera = *eye.get<Camera>();
    const auto spot = [&] { return Vec2(camera.worldToViewport(player.object().position() + view.middle)); };
    const auto pitch = [&] { return glm::degrees(std::asin(std::clamp(-eye.forward().y, -1.0f, 1.0f))); };
    const auto distance = [&] { return glm::distance(eye.position(), view.pivot->position()); };
    const Vec2 rest = spot();
    const float heading = maths::yawOf(eye.forward()), restPitch = pitch(), restDistance = distance();
    int frames = 0;
    const auto holdsStill = [&](std::string_view when, int count) {
        for (int frame = 0; frame < count; ++frame, ++frames) {
            play("wait 0.033");
            const std::string at = fmt::format("{}, frame {}", when, frame);
            EXPECT_NEAR(spot().x, rest.x, kMostSpotDrift) << at;
            EXPECT_NEAR(spot().y, rest.y, kMostSpotDrift) << at;
            EXPECT_NEAR(std::remainder(maths::yawOf(eye.forward()) - heading, 360.0f), 0, 0.1f) << at;
            EXPECT_NEAR(pitch(), restPitch, 0.1f) << at;
            EXPECT_NEAR(distance(), restDistance, 0.05f) << at;
        }
    };
    // Down the screen through the door and back up, across it both ways, and aslant.
    const Vec3 from = player.object().position();
    play("press 0 330 340; move 0 330 300; move 0 330 220");
    holdsStill("down the screen", 45);
    EXPECT_LT(player.object().position().z, from.z - 8) << "walked down the screen";
    struct Walk {
        std::string_view name, thumb;
    };
    for (const Walk& walk : {Walk{"up the screen", "move 0 330 460"}, Walk{"across to the right", "move 0 460 340"},
                             Walk{"across to the left", "move 0 200 340"}, Walk{"down aslant", "move 0 420 230"}}) {
        play(walk.thumb);
        holdsStill(walk.name, 25);
    }
    play("release 0");
    holdsStill("standing", 20);

    // Under the box and out of it, walking on down the screen.
    const Vec2 hide = game().inputHandle->hideButton->box().screenRect().centre();
    play(fmt::format("press 1 {} {}; release 1", hide.x, hide.y));
    ASSERT_TRUE(player.isDisguised());
    holdsStill("under the box", 20);
    play(fmt::format("press 1 {} {}; release 1", hide.x, hide.y));
    ASSERT_FALSE(player.isDisguised());
    play("press 0 330 340; move 0 330 220");
    holdsStill("out of the box", 25);
    play("release 0");

    // Into a wardrobe from before its open side, and out of it again, down the screen.
    const Ref<HidingPlace> wardrobe = firstWardrobe();
    ASSERT_TRUE(wardrobe);
    const Vec3 open = maths::normalised(maths::flat(wardrobe->object().forward()));
    const Vec3 before = wardrobe->hidingPoint->position() + open * 4.0f;
    player.object().setPosition({before.x, player.walkHeight, before.z});
    play("wait 0.1");
    const auto stickAlong = [&](Vec3 way) {
        const Vec3 ahead = maths::normalised(maths::flat(view.object().forward()));
        const Vec3 right = maths::normalised(maths::flat(view.object().right()));
        return fmt::format("press 0 330 340; move 0 {} {}", 330 + 120 * glm::dot(way, right),
                           340 + 120 * glm::dot(way, ahead));
    };
    play(stickAlong(-open));
    bool wasHidden = false;
    for (int frame = 0; frame < 30 && !wasHidden; ++frame) {
        holdsStill("into the wardrobe", 1);
        wasHidden = player.isHidden;
    }
    ASSERT_TRUE(wasHidden) << "walked into the wardrobe";
    play("release 0");
    holdsStill("in the wardrobe", 15);
    play(stickAlong(open));
    holdsStill("out of the wardrobe", 25);
    EXPECT_FALSE(player.isHidden) << "walked out";
    play("release 0; wait 0.1");
    EXPECT_GT(frames, 240);
}

// After a walk towards the camera, a turn on LOOK keeps the player on the middle of the screen, where a point that led
// them stayed behind in the rooms and left them off to one side, behind the news; and hidden, and coming out, they
// stand where they stood at rest.
TEST_F(BoxRace, AfterATurnOnLookAndWhileHidingThePlayerStandsInTheMiddleOfTheViewClearOfTheHud) {
    CameraRig& view = openAloneBeforeTheSouthDoor();
    Player& player = *game().player;
    const Camera& camera = *view.mainCamera->get<Camera>();
    const float restHeight = camera.worldToViewport(player.object().position()).y;
    const auto standsInTheMiddle = [&](std::string_view when, float height, float across) {
        const Vec3 head = player.object().position(), feet(head.x, 0, head.z);
        std::vector<Rect> shown = fixtures();
        std::vector<Ref<ui::Box>> lines;
        for (const Ref<Object>& line : hud().notificationColumn->children()) lines.push_back(line->get<ui::Box>());
        for (const Rect& line : kit::shownRects(lines)) shown.push_back(line);
        for (const Vec3& point : {feet, head}) {
            const Vec3 seen = camera.worldToViewport(point);
            EXPECT_GT(seen.z, 0) << when;
            EXPECT_NEAR(seen.x, 0.5f, across) << when;
            const Vec2 on(camera.worldToScreen(point));
            EXPECT_FALSE(coversAny({on - Vec2(20), on + Vec2(20)}, shown)) << when << " under the HUD";
        }
        EXPECT_NEAR(camera.worldToViewport(player.object().position()).y, restHeight, height) << when;
    };
    const auto walkTowardsTheCamera = [&] {
        standBeforeTheSouthDoor();
        const Vec3 from = player.object().position();
        play("press 0 330 340; move 0 330 300; move 0 330 200; wait 1.4; release 0; wait 0.5");
        ASSERT_GT(maths::flatDistance(player.object().position(), from), 5) << "walked";
    };
    walkTowardsTheCamera();
    const Vec2 hide = game().inputHandle->hideButton->box().screenRect().centre();
    play(fmt::format("press 1 {} {}; release 1; wait 1.6", hide.x, hide.y));
    ASSERT_TRUE(player.isDisguised());
    standsInTheMiddle("hidden", 0.05f, 0.04f);
    play(fmt::format("press 1 {} {}; release 1; wait 0.1", hide.x, hide.y));
    ASSERT_FALSE(player.isDisguised());
    standsInTheMiddle("come out", 0.05f, 0.04f);

    walkTowardsTheCamera();
    hud().showNotification("You found a mystery box", 1, 1, 1, 1);
    const Vec2 pad = game().player->inputHandle->touchPad->box().screenRect().centre();
    const float heading = view.lookAngle;
    for (int drag = 0; drag < 10 && std::abs(view.lookAngle - heading) < 80; ++drag) {
        play(fmt::format("press 1 {} {}; move 1 {} {}; move 1 {} {}; wait 0.05; release 1; wait 0.05", pad.x, pad.y,
                         pad.x - 100, pad.y, pad.x - 200, pad.y));
    }
    ASSERT_GE(std::abs(view.lookAngle - heading), 80) << "turned on LOOK";
    play("wait 0.2");
    standsInTheMiddle("after the turn", 0.4f, 0.04f);
}

TEST_F(BoxRace, WalkingEveryWayOnTheStickLeavesTheViewStillAndADragBesideItTurnsTheViewAlone) {
    CameraRig& view = openAlone(1);
    const Joystick& stick = *game().player->inputHandle->joystick;
    const float heading = view.lookAngle;
    // Up and to the right, then down and to the left: the thumb wanders over the stick as it walks.
    EXPECT_TRUE(runsAfter("press 0 330 340; move 0 400 420; move 0 470 480", 30));
    EXPECT_TRUE(runsAfter("move 0 260 260; move 0 200 200", 30));
    play("release 0; wait 0.1");
    EXPECT_FLOAT_EQ(view.lookAngle, heading);

    // A drag that starts beside the stick and strays over it turns the view, and the stick neither walks nor shows.
    play("press 0 1545 210; move 0 1200 300; move 0 800 340; move 0 400 360; move 0 300 340; wait 0.1");
    EXPECT_NE(view.lookAngle, heading);
    EXPECT_EQ(stick.direction(), Vec2(0));
    EXPECT_FALSE(stick.background->object().isActive());
    play("release 0; wait 0.1");
}

// A drag over the rooms, well right of the middle, walks and leaves the view still; the view turns by a drag on the
// pad that says LOOK.
TEST_F(BoxRace, ADragOverTheRoomsWalksAndTheViewTurnsOnlyOnThePadThatSaysLook) {
    CameraRig& view = openAlone(1);
    const float heading = view.lookAngle;
    EXPECT_TRUE(runsAfter("press 0 1250 500; move 0 1250 600; move 0 1300 700", 20));
    play("release 0; wait 0.1");
    EXPECT_FLOAT_EQ(view.lookAngle, heading);
    const std::vector<std::string> texts = Journey::texts();
    EXPECT_NE(std::ranges::find(texts, "LOOK"), texts.end());
    play("press 0 1545 210; move 0 1495 210; move 0 1445 210; wait 0.1; release 0; wait 0.1");
    EXPECT_NE(view.lookAngle, heading);
}

// A finger still held on LOOK that comes down again over the rooms to pull the stick towards the camera, as a mouse
// pressed again with its button held does, arrives there in one move: the view swung round by the whole way across, in
// a frame. It turns no further than the drag on the pad turned it, whether the press comes again or only the move.
TEST_F(BoxRace, AFingerHeldOnLookThatComesDownOverTheRoomsDoesNotSwingTheView) {
    CameraRig& view = openAlone(1);
    const Vec2 pad = game().player->inputHandle->touchPad->box().screenRect().centre();
    for (const std::string_view comesDown : {"press", "move"}) {
        for (const Vec2& at : {Vec2(330, 340), Vec2(960, 420)}) {
            const std::string where = fmt::format("{} at {}, {}", comesDown, at.x, at.y);
            const float heading = view.lookAngle;
            play(fmt::format("press 0 {} {}; move 0 {} {}; move 0 {} {}; wait 0.1", pad.x, pad.y, pad.x - 30, pad.y,
                             pad.x - 60, pad.y));
            const float turned = view.lookAngle, pitch = view.pivotAngle;
            EXPECT_NE(turned, heading) << "the drag on LOOK, " << where;
            play(fmt::format("{} 0 {} {}; move 0 {} {}; wait 0.15; move 0 {} {}; wait 0.3; release 0; wait 0.1",
                             comesDown, at.x, at.y, at.x, at.y - 60, at.x, at.y - 160));
            EXPECT_FLOAT_EQ(view.lookAngle, turned) << where;
            EXPECT_FLOAT_EQ(view.pivotAngle, pitch) << where;
        }
    }
}

// The warning follows the boss's red patch, walls or none: its edge near warns the player in the open, and hidden, and
// one that comes on, up a corridor at its patrol pace, warns in time to hide before it is on them. A newcomer was told
// BOSS NEAR: HIDE! by a boss a corridor away that walked its own way, its patch well clear: that is not near. Once the
// patch is far and stays so, the warning goes.
TEST_F(BoxRace, TheBossNearWarnsThePlayerByItsPatchInTimeToHide) {
    open(2);
    sendBotsAway();
    Player& player = *game().player;
    Object& boss = level().currentBoss->object();
    const auto isWarned = [&](float gap) {
        bossWithPatchGap(boss, gap);
        play("wait 0.05");
        return hud().dangerMark->isActive();
    };
    EXPECT_FALSE(isWarned(20));
    EXPECT_TRUE(isWarned(Hud::kPatchNearGap - 1));
    const std::vector<std::string> texts = Journey::texts();
    EXPECT_TRUE(
        std::ranges::any_of(texts, [](const std::string& text) { return text.find("HIDE!") != std::string::npos; }));
    // Hidden, the warning stays while the patch is near, and says to stay hidden.
    play("tap hide");
    EXPECT_TRUE(isWarned(Hud::kPatchNearGap - 1));
    EXPECT_EQ(hud().dangerText->text, "⚠ BOSS NEAR: STAY HIDDEN");
    // Once it has stayed gone long enough to be sure: standing still there, as one that walks back has not gone, and
    // beyond where the screen glows red on its side.
    stillBoss();
    isWarned(Hud::kPointedReach);
    EXPECT_TRUE(hud().dangerMark->isActive()) << "gone at once";
    play(fmt::format("wait {}", Hud::kGoneHoldSeconds));
    EXPECT_FALSE(hud().dangerMark->isActive());
    play("tap hide");
    ASSERT_FALSE(player.isHidden);

    // A corridor away, 13 off, walking across the player's way, its patch ahead of it: never near.
    const Vec3 at = maths::flat(player.object().position());
    constexpr float kStep = 1.0f / 60;
    boss.setPosition(at + Vec3(13, 0, -6));
    boss.setForward({0, 0, 1});
    // Put there at a leap, which is no walk: it came on for a moment, and as it now stays near until it is a room off,
    // the leap is not taken for its coming on.
    hud().lastPatchGap.reset();
    play(fmt::format("wait {}", Hud::kGoneHoldSeconds + 1));
    ASSERT_FALSE(hud().dangerMark->isActive());
    for (float t = 0; t < 1.5f; t += kStep) {
        boss.setPosition(at + Vec3(13, 0, -6 + Boss::kPatrolSpeed * t));
        boss.setForward({0, 0, 1});
        play(fmt::format("wait {}", kStep));
        EXPECT_FALSE(hud().dangerMark->isActive()) << "walking its own way, at " << t;
    }
    // Coming on at the player along its way, it warns with a second and more to spare before the patch is on them:
    // TheBossNearIsNearByItsWalkRoundTheWalls, which walks it round the walls, where this way went through them.
}

// Hidden under the box, a newcomer once had neither the boss arrow nor the warning with the boss a room away: from when
// the boss's patch comes near until the news says that it has gone, the hidden player is told to stay hidden, and an
// arrow points to the boss behind them, also while it lingers.
TEST_F(BoxRace, HiddenThePlayerKnowsWhereTheBossIsUntilItHasGone) {
    Object& boss = openAloneWithAStillBoss();
    const Vec3 behind = -maths::normalised(maths::flat(game().cameraHandle->mainCamera->forward()));
    const kit::EdgeMarkers& markers = bossArrows();
    const auto bossAt = [&](float gap) {
        bossWithPatchGap(boss, gap, behind);
        play("wait 0.1");
        const bool isPointed = !markers.arrows.empty() && markers.arrows.front()->object().isActiveInTree();
        const bool isWarned = hud().dangerMark->isActive() && hud().dangerText->text == "⚠ BOSS NEAR: STAY HIDDEN";
        return std::pair{isWarned, isPointed};
    };
    play("tap hide");
    ASSERT_TRUE(game().player->isHidden);
    EXPECT_EQ(bossAt(Hud::kPatchNearGap - 2), std::pair(true, true)) << "near";
    EXPECT_EQ(bossAt(Hud::kPatchNearGap + Hud::kGoneMargin - 0.5f), std::pair(true, true)) << "lingering";
    // Gone, once it has stayed gone long enough to be sure.
    bossAt(Hud::kPointedReach + 6);
    play(fmt::format("wait {}", Hud::kGoneHoldSeconds));
    EXPECT_EQ(bossAt(Hud::kPointedReach + 6), std::pair(false, false)) << "gone";
}

// Under the box in a doorway, a newcomer had the boss stand beside them a long while, told only that it was near, and
// then that it searched, which read as about to find them: while it stands by them, where a turn would bring its patch
// over them, the warning says that it cannot see them and that staying hidden is right, on its one line; further off
// it is near again, and once it has gone the news says so.
TEST_F(BoxRace, HiddenWithTheBossStandingByTheWarningSaysThatItCannotSeeThem) {
    Object& boss = openAloneWithAStillBoss();
    const Vec3 beside = maths::normalised(maths::flat(game().cameraHandle->mainCamera->right()));
    const auto says = [&](float gap) {
        bossWithPatchGap(boss, gap, beside);
        play("wait 0.1");
        return hud().dangerMark->isActive() ? hud().dangerText->text : std::string();
    };
    play("tap hide");
    ASSERT_TRUE(game().player->isHidden);
    EXPECT_EQ(says(-1), "⚠ IT CAN'T SEE YOU: STAY HIDDEN") << "its patch over the player";
    boss.setForward(maths::normalised(maths::flat(boss.position() - game().player->object().position())));
    play("wait 0.1");
    EXPECT_EQ(hud().dangerText->text, "⚠ IT CAN'T SEE YOU: STAY HIDDEN") << "turned away, a turn from seeing them";
    EXPECT_EQ(says(Hud::kPatchNearGap - 1), "⚠ BOSS NEAR: STAY HIDDEN") << "further off";
    says(Hud::kPointedReach + 6);
    play(fmt::format("wait {}", Hud::kGoneHoldSeconds + 0.3f));
    EXPECT_FALSE(hud().dangerMark->isActive());
    EXPECT_EQ(newsSaying("THE BOSS HAS GONE: SAFE TO COME OUT"), 1);
    // Out from under the box, beside the boss, the warning says to hide as before.
    play("tap hide");
    ASSERT_FALSE(game().player->isHidden);
    EXPECT_NE(says(-1).find("HIDE"), std::string::npos);
}

// A newcomer under the box read that the boss had gone, and come out, while its red patch still lay over them: a boss
// that stands close by with its patch turned away has not gone, for a turn brings the patch back. It has gone once it
// stands out of reach of that too.
TEST_F(BoxRace, TheBossHasGoneOnlyOnceATurnOnTheSpotCouldNotBringItsPatchOverThePlayer) {
    Object& boss = openAloneWithAStillBoss();
    const auto saysGone = [] { return newsSaying("THE BOSS HAS GONE") > 0; };
    play("tap hide");
    ASSERT_TRUE(game().player->isHidden);
    bossWithPatchGap(boss, Hud::kPatchNearGap - 2);
    play("wait 0.2");
    ASSERT_TRUE(hud().dangerMark->isActive());
    // Turned about where it stands: the patch lies beyond the boss, far off the player.
    const Vec3 away = maths::flat(boss.position() - game().player->object().position());
    boss.setForward(maths::normalised(away));
    play(fmt::format("wait {}", Hud::kGoneHoldSeconds + 0.5f));
    ASSERT_GT(hud().patchGap(), Hud::kPatchNearGap + Hud::kGoneMargin) << "the patch is off the player";
    EXPECT_FALSE(saysGone()) << "said gone beside the player";
    EXPECT_TRUE(hud().dangerMark->isActive());
    bossWithPatchGap(boss, Hud::kPointedReach + 6);
    play(fmt::format("wait {}", Hud::kGoneHoldSeconds + 0.3f));
    EXPECT_TRUE(saysGone()) << "out of reach";
}

// A newcomer read that the boss had gone while the screen still reddened round them on its side: it has gone once it
// is no longer pointed to, and the red glow with the arrow goes as the news says so.
TEST_F(BoxRace, TheBossHasGoneOnlyOnceTheScreenNoLongerGlowsRedOnItsSide) {
    Object& boss = openAloneWithAStillBoss();
    const kit::EdgeMarkers& markers = bossArrows();
    const Vec3 behind = -maths::normalised(maths::flat(game().cameraHandle->mainCamera->forward()));
    const auto pointed = [&] { return !markers.arrows.empty() && markers.arrows.front()->object().isActiveInTree(); };
    play("tap hide");
    ASSERT_TRUE(game().player->isHidden);
    bossWithPatchGap(boss, Hud::kPatchNearGap - 2, behind);
    play("wait 0.2");
    ASSERT_TRUE(hud().dangerMark->isActive());
    const auto standOff = [&](float apart) {
        const Vec3 at = maths::flat(game().player->object().position()) + behind * apart;
        boss.setPosition({at.x, boss.position().y, at.z});
        play(fmt::format("wait {}", Hud::kGoneHoldSeconds + 0.5f));
    };
    standOff(Hud::kPointedReach - 3);
    ASSERT_GT(hud().patchGap(), Hud::kPatchNearGap + Hud::kGoneMargin);
    ASSERT_TRUE(pointed()) << "the screen glows on its side";
    EXPECT_EQ(newsSaying("THE BOSS HAS GONE"), 0) << "said gone while pointed to";
    // Its patch well clear, the warning has gone, though the news does not yet say that the boss has.
    EXPECT_FALSE(hud().dangerMark->isActive());
    // Beyond the glow, and with its walk back long too.
    const float longWalk = Boss::kPatrolSpeed * Hud::kGoneWalkSeconds + level().currentBoss->sightReach(0.5f);
    standOff(std::max(Hud::kPointedReach, longWalk) + 3);
    EXPECT_EQ(newsSaying("THE BOSS HAS GONE"), 1);
    EXPECT_FALSE(pointed());
}

// Walking sideways, a newcomer saw the rooms swing round, and steered by the minimap alone, though the view kept its
// heading: the walls that ran away from a wide lens close by leant over as they slid past. The lens is narrow enough,
// from further back, that such a line a few steps beside the player leans little on the screen.
TEST_F(BoxRace, ALineRunningAwayBesideThePlayerLeansLittleOnTheScreen) {
    constexpr float kMostLean = 26;
    open(1);
    leaveThePlayerAlone();
    play("wait 0.5");
    const Camera& camera = roomCamera();
    const Vec3 at = game().player->object().position();
    const Vec3 ahead = maths::normalised(maths::flat(game().cameraHandle->mainCamera->forward()));
    const Vec3 right = maths::normalised(glm::cross(Vec3(0, 1, 0), ahead));
    for (const float aside : {-8.0f, 8.0f}) {
        const Vec3 near = camera.worldToScreen(Vec3(at.x, 0, at.z) + right * aside);
        const Vec3 far = camera.worldToScreen(Vec3(at.x, 0, at.z) + right * aside + ahead * 10.0f);
        const float lean = glm::degrees(std::atan2(std::abs(far.x - near.x), std::abs(far.y - near.y)));
        EXPECT_LT(lean, kMostLean) << aside;
    }
}

// A newcomer took the walls that ran away beside them for the view turning: as they walked across a room the walls'
// edges swung on the screen, one way on the left and the other on the right. Walking a stride at a time sideways and
// towards and away from the camera, the edges of walls beside and ahead, at their foot, along their top and up a
// corner, hold their slant on the screen, and the player stands tall enough to read on the small screen.
TEST_F(BoxRace, AStrideAnyWaySwingsNoWallEdgeInViewAndThePlayerStandsTall) {
    // Through a lens of 46 degrees from 14.5 back, an edge six strides aside swung 3.7 degrees a stride, and the player
    // stood 64 pixels tall.
    constexpr float kMostSwingPerStride = 2;
    constexpr float kLeastPlayerHeightAt540 = 60;
    constexpr float kStride = 1;
    constexpr float kTop = 1.8f;
    open(1);
    leaveThePlayerAlone();
    play("wait 0.5");
    Player& player = *game().player;
    const Camera& camera = roomCamera();
    const Vec3 start = player.object().position();
    const Vec3 ahead = maths::normalised(maths::flat(game().cameraHandle->mainCamera->forward()));
    const Vec3 right = maths::normalised(glm::cross(Vec3(0, 1, 0), ahead));
    const Vec3 foot(start.x, 0, start.z);
    struct Edge {
        std::string_view name;
        Vec3 from, to;
    };
    // Edges standing still on the floor round the start: running away on each side, across ahead, and a corner up.
    const std::vector<Edge> edges = {
        {"left foot", foot - right * 6.0f - ahead * 2.0f, foot - right * 6.0f + ahead * 6.0f},
        {"right top", foot + right * 6.0f + Vec3(0, kTop, 0) - ahead * 2.0f,
         foot + right * 6.0f + Vec3(0, kTop, 0) + ahead * 6.0f},
        {"left top", foot - right * 6.0f + Vec3(0, kTop, 0) - ahead * 2.0f,
         foot - right * 6.0f + Vec3(0, kTop, 0) + ahead * 6.0f},
        {"right corner", foot + right * 5.0f + ahead * 4.0f, foot + right * 5.0f + ahead * 4.0f + Vec3(0, kTop, 0)},
        {"across ahead", foot - right * 4.0f + ahead * 7.0f, foot + right * 4.0f + ahead * 7.0f},
    };
    const auto slant = [&](const Edge& edge) {
        const Vec3 a = camera.worldToScreen(edge.from);
        const Vec3 b = camera.worldToScreen(edge.to);
        return glm::degrees(std::atan2(b.x - a.x, b.y - a.y));
    };
    const float scale = 540 / Screen::size().y;
    for (const auto& [walk, way] :
         {std::pair{"sideways", right}, std::pair{"towards the camera", -ahead}, std::pair{"away", ahead}}) {
        player.object().setPosition({start.x, player.walkHeight, start.z});
        play("wait 0.3");
        std::vector<float> last;
        for (const Edge& edge : edges) last.push_back(slant(edge));
        for (int stride = 1; stride <= 3; ++stride) {
            const Vec3 at = start + way * (kStride * stride);
            player.object().setPosition({at.x, player.walkHeight, at.z});
            play("wait 0.3");
            const Bounds body = player.characterController->bounds();
            const float height = std::abs(camera.worldToScreen(body.centre() + Vec3(0, body.size().y / 2, 0)).y -
                                          camera.worldToScreen(body.centre() - Vec3(0, body.size().y / 2, 0)).y) *
                                 scale;
            EXPECT_GT(height, kLeastPlayerHeightAt540) << walk << " stride " << stride;
            for (std::size_t i = 0; i < edges.size(); ++i) {
                const float now = slant(edges[i]);
                const float swing = std::abs(std::remainder(now - last[i], 360.0f));
                EXPECT_LT(swing, kMostSwingPerStride) << edges[i].name << ", " << walk << " stride " << stride;
                last[i] = now;
            }
        }
    }
}

// A newcomer was told BOSS NEAR: HIDE! under the news that the boss had gone, and told nothing as the boss went off a
// room away: the warning and the news tell one story. In the open, the boss comes near as its red patch comes near;
// once the patch is further off than that and not coming back, the warning goes, and then the news says that it has
// gone; it comes near again, and the word that it had gone is taken back as the warning returns. A boss a room or two
// away that stands still was never near.
// A boss that turned back at the edge of its reach had the news say that it was safe, and then that it was near, within
// half a second: it must stay gone a while before the news says so, and one that comes back meanwhile never went. The
// warning goes sooner, held only against flashing: held as long as the news, it stood on after every passing danger.
TEST_F(BoxRace, TheWarningAndTheNewsSayTheSameOfTheBossAtEveryMomentAndHoldLongEnoughToRead) {
    Object& boss = openAloneWithAStillBoss();
    const auto saysGone = [this] {
        return std::ranges::any_of(Journey::texts(), [](const std::string& text) {
            return text.find("THE BOSS HAS GONE") != std::string::npos;
        });
    };
    // Off beyond where the screen glows red on its side, where it has gone.
    const float off = Hud::kPointedReach;
    const float near = Hud::kPatchNearGap - 1;
    const float hold = Hud::kGoneHoldSeconds + 0.3f;
    const float moment = Hud::kWarningHoldSeconds - 0.2f;
    const struct {
        float apart, seconds;
        bool isNear;
        const char* what;
    } steps[] = {
        {off, 0.3f, false, "a room away, still"}, {near, 0.3f, true, "near"}, {off, moment, true, "off for a moment"},
        {near, 0.3f, true, "back at once"},       {off, hold, false, "gone"}, {near, 0.3f, true, "back"},
        {off + 8, hold, false, "gone again"}};
    bool cameNear = false;
    for (const auto& step : steps) {
        bossWithPatchGap(boss, step.apart);
        for (float passed = 0; passed < step.seconds; passed += 0.05f) {
            play("wait 0.05");
            // Never both at once: the news says it has gone only while the warning is off.
            cameNear = cameNear || step.isNear;
            if (cameNear && saysGone()) {
                EXPECT_FALSE(hud().dangerMark->isActive()) << step.what;
            }
            // And gone, the warning goes within its hold.
            if (!step.isNear && passed > Hud::kWarningHoldSeconds + 0.1f) {
                EXPECT_FALSE(hud().dangerMark->isActive()) << step.what << " at " << passed;
            }
        }
        EXPECT_EQ(hud().dangerMark->isActive(), step.isNear) << step.what;
        if (cameNear) {
            EXPECT_EQ(saysGone(), !step.isNear) << step.what;
        }
    }
}

// The warning stood nearly all the time, so that it stopped meaning anything: it held on after every swing of the
// patch, and while the boss walked off with its patch a few steps away. It stands only while the boss could take the
// player soon unless they act: coming their way within a few seconds' walk, or the player on or at its red.
TEST_F(BoxRace, TheWarningShowsOnlyWhileTheBossCouldSoonTakeThePlayer) {
    struct Placing {
        const char* what;
        /// Where the patch's edge starts from the player's side, how fast the boss walks towards them (away below 0)
        /// and whether it faces them.
        float gap, pace;
        bool isFacing;
        bool isWarned;
    };
    Object& boss = openAloneWithAStillBoss();
    const Player& player = *game().player;
    const SphereCollider& view = *level().currentBoss->sight->object().get<SphereCollider>();
    const float ahead = glm::length(maths::flat(view.object().localPosition()));
    const float edge = view.radius() + player.characterController->radius();
    const Vec3 at = maths::flat(player.object().position());
    // Along open floor, where the boss's walk is its straight line.
    constexpr float kLine = 30;
    std::optional<Vec3> open;
    for (float degrees = 0; degrees < 360 && !open; degrees += 15) {
        const Vec3 way(std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees)));
        const navigation::Path walk = navigation::findPath(at + way * kLine, at);
        if (walk.complete && walk.length() < kLine + 0.5f) open = way;
    }
    ASSERT_TRUE(open);
    const Vec3 way = *open;
    constexpr float kStep = 1.0f / 30;
    // The warning is looked at over the walk's last half second.
    constexpr float kWalk = 2.5f;
    constexpr float kLooked = 0.5f;
    for (const Placing& placing : {
             Placing{"a corridor off, walking away", 8, -Boss::kPatrolSpeed, false, false},
             Placing{"just off its patch, walking away", 1.5f, -Boss::kPatrolSpeed, false, false},
             Placing{"a corridor off, standing", 6, 0, true, false},
             Placing{"coming within reach", 24, Boss::kPatrolSpeed, true, true},
             Placing{"on the red", -0.5f, 0, false, true},
             Placing{"at the red's edge", 0.5f, 0, false, true},
         }) {
        SCOPED_TRACE(placing.what);
        // Far off first, long enough for any warning to go.
        boss.setPosition(at + way * 60.0f);
        hud().lastPatchGap.reset();
        play(fmt::format("wait {}", Hud::kGoneHoldSeconds + Hud::kWarningHoldSeconds + 0.5f));
        ASSERT_FALSE(hud().dangerMark->isActive());
        const Vec3 facing = placing.isFacing ? -way : way;
        const float start = placing.gap + edge - ahead * glm::dot(facing, way);
        hud().lastPatchGap.reset();
        bool isEverWarned = false, isAlwaysWarned = true;
        for (float t = 0; t < kWalk; t += kStep) {
            const Vec3 feet = at + way * (start - placing.pace * t);
            boss.setPosition({feet.x, boss.position().y, feet.z});
            boss.setForward(facing);
            play(fmt::format("wait {}", kStep));
            if (t < kWalk - kLooked) continue;
            isEverWarned = isEverWarned || hud().dangerMark->isActive();
            isAlwaysWarned = isAlwaysWarned && hud().dangerMark->isActive();
        }
        EXPECT_EQ(isEverWarned, placing.isWarned) << "at the walk's end, the patch's edge now " << hud().patchGap();
        EXPECT_EQ(isAlwaysWarned, placing.isWarned) << "at the walk's end";
    }
}

// A newcomer read THE BOSS HAS GONE: SAFE TO COME OUT and at once BOSS NEAR: HIDE! as the boss came back: a boss a
// room off whose walk back is short, from where it stands or from the waypoint that it walks to, has not gone, and
// the warning comes back as it does; once both walks are long, by the measure of BOSS NEAR's, it has gone.
TEST_F(BoxRace, TheBossHasGoneOnlyOnceItsWalkBackIsLongAndTheWarningComesBackWithIt) {
    Object& boss = openAloneWithAStillBoss();
    Boss& hunter = *level().currentBoss;
    const Vec3 player = maths::flat(game().player->object().position());
    const float longWalk = Boss::kPatrolSpeed * Hud::kGoneWalkSeconds + hunter.sightReach(0.5f);
    // Out of the reach of the screen's red glow, the waypoint whose walk back is longest.
    std::optional<Vec3> farthest;
    float walked = 0;
    for (const Ref<Object>& point : level().currentMap->waypoints) {
        const Vec3 at = maths::flat(point->position());
        if (const float walk = hud().walkToThePlayer(at);
            maths::flatDistance(at, player) > Hud::kPointedReach + 2 && walk > walked) {
            farthest = at;
            walked = walk;
        }
    }
    ASSERT_TRUE(farthest);
    ASSERT_GT(walked, longWalk + 2);
    const auto standAt = [&](Vec3 at, Vec3 walksTo) {
        boss.setPosition({at.x, boss.position().y, at.z});
        hunter.state = BossState::AutoMove;
        hunter.destination = walksTo;
        play(fmt::format("wait {}", Hud::kGoneHoldSeconds + 0.5f));
    };
    bossWithPatchGap(boss, Hud::kPatchNearGap - 1);
    play("wait 0.3");
    ASSERT_TRUE(hud().dangerMark->isActive());
    // Far off, walking back to the player's room.
    standAt(*farthest, player + Vec3(0, 0, 4));
    EXPECT_EQ(newsSaying("THE BOSS HAS GONE"), 0) << "walking back";
    // Rooms off, its patch well clear: no warning, while the news still waits for its walk back to be long.
    EXPECT_FALSE(hud().dangerMark->isActive());
    bossWithPatchGap(boss, Hud::kPatchNearGap - 1);
    play("wait 0.3");
    EXPECT_EQ(newsSaying("THE BOSS HAS GONE"), 0) << "back";
    EXPECT_TRUE(hud().dangerMark->isActive());
    // Far off, walking on where it stands.
    standAt(*farthest, *farthest);
    EXPECT_EQ(newsSaying("THE BOSS HAS GONE"), 1) << "walking away";
    EXPECT_FALSE(hud().dangerMark->isActive());
}

// FIND A BOX marks the nearest box, and once led a newcomer past the boss to it: where the boss stands by the way to
// the marked box, the news says so; where it stands off the way, or beyond the box, it says nothing.
TEST_F(BoxRace, FindABoxSaysWhenTheBossStandsByTheWayToTheMarkedBox) {
    open(2);
    leaveThePlayerAlone();
    Object& boss = level().currentBoss->object();
    const Vec3 at = game().player->object().position();
    const auto told = [] { return newsSaying("THE BOSS IS ON THE WAY"); };
    struct Stand {
        /// Along the way to the box, as a share of it, and aside from it.
        float along, aside;
        bool isTold;
    };
    for (const Stand& stand : {Stand{0.5f, 2, true}, Stand{0.2f, -6, true}, Stand{-1.5f, 0, false},
                               Stand{0.5f, LevelManager::kBesideTheWay + 4, false}}) {
        std::ranges::sort(level().currentMap->boxes, {},
                          [&](const Ref<MysteryBox>& box) { return glm::distance(box->object().position(), at); });
        const Vec3 box = level().currentMap->boxes.front()->object().position();
        const Vec3 way = maths::flat(box - at);
        const Vec3 side = maths::normalised(Vec3(way.z, 0, -way.x));
        boss.setPosition(at + way * stand.along + side * stand.aside);
        const auto before = told();
        level().markNearestBox();
        play("wait 0.05");
        EXPECT_EQ(told() > before, stand.isTold) << stand.along << " along, " << stand.aside << " aside";
        level().currentMap->boxes.front()->isMarked = false;
        play("wait 3");
    }
}

// The view faces the way that it is turned, and a newcomer walking towards the camera saw little ahead and never tried
// LOOK: a while of such a walk, and only that, brings the news of how to turn the view, once a level.
// Once the view is turned on LOOK, up on the stick walks another way than before: the news says that the stick walks
// the way the view looks, once, and not for a little turn.
TEST_F(BoxRace, TurningTheViewOnLookSaysThatTheStickWalksTheWayItLooks) {
    open(2);
    leaveThePlayerAlone();
    const auto told = [] { return newsSaying("THE STICK WALKS"); };
    const Vec2 pad = game().player->inputHandle->touchPad->box().screenRect().centre();
    CameraRig& view = *game().cameraHandle;
    const float heading = view.lookAngle;
    const auto turn = [&](float across) {
        play(fmt::format("press 0 {} {}; move 0 {} {}; move 0 {} {}; wait 0.05; release 0; wait 0.1", pad.x, pad.y,
                         pad.x + across / 2, pad.y, pad.x + across, pad.y));
    };
    turn(-20);
    ASSERT_NE(view.lookAngle, heading);
    ASSERT_LT(std::abs(view.lookAngle - heading), Hud::kTurnToTell);
    EXPECT_EQ(told(), 0) << "a little turn";
    while (std::abs(view.lookAngle - heading) < Hud::kTurnToTell + 5) turn(-200);
    EXPECT_EQ(told(), 1);
    play("wait 8");
    turn(400);
    turn(400);
    EXPECT_EQ(told(), 0) << "said once";
}

// Through the countdown neither the clock nor the count of boxes shows, and a newcomer could not tell how long the race
// was: as it starts the news names the level's boxes and the time that the clock will give from 0.
TEST_F(BoxRace, AsTheCountdownStartsTheNewsNamesTheBoxesAndTheTime) {
    open(2, false);
    play("wait 0.2");
    const int seconds = level().levelData.levelInfo[1].seconds;
    const std::string goal =
        fmt::format("{} BOXES TO THE GREEN AREA IN {}:{:02}", hud().boxesAtStart, seconds / 60, seconds % 60);
    EXPECT_EQ(newsSaying(goal), 1) << goal;
    play(fmt::format("wait {}", Notification::kSeconds));
    EXPECT_EQ(newsSaying(goal), 0) << "said once";
}

// Two countdowns both said 0, and a newcomer never learnt what the clock's did: once the news has said what the red
// patch is, as the hunt starts, it says what the clock counts down to.
TEST_F(BoxRace, OnceTheRedPatchIsToldTheNewsSaysWhatTheClockCountsDownTo) {
    open(2, false);
    sendBotsAway();
    play("wait 10.2");
    ASSERT_TRUE(hud().clockGroup->isActiveInTree());
    EXPECT_EQ(newsSaying("THE RED PATCH"), 1);
    EXPECT_EQ(newsSaying(Hud::kClockLine), 0);
    play(fmt::format("wait {}", Notification::kSeconds + 0.2f));
    EXPECT_EQ(newsSaying(Hud::kClockLine), 1);
}

// A friend's name stood on the stick under the thumb: over the stick it is not shown.
TEST_F(BoxRace, AFriendsNameIsNotShownOverTheStick) {
    open(2);
    level().currentBoss->object().setActive(false);
    Bot& friendly = *level().livingBots.front();
    for (const Ref<Bot>& bot : level().livingBots) {
        if (bot.get() != &friendly) bot->object().setActive(false);
    }
    const auto nameShown = [&] { return friendly.nameTag->object().isActiveInTree(); };
    const Camera& camera = roomCamera();
    const auto standAt = [&](Vec2 screen) {
        for (int round = 0; round < 3; ++round) {
            const Vec3 close = camera.screenToWorld({screen.x, screen.y, 5});
            const Vec3 far = camera.screenToWorld({screen.x, screen.y, 50});
            const Vec3 onFloor = close + (far - close) * (close.y / (close.y - far.y));
            friendly.object().setPosition({onFloor.x, friendly.object().position().y, onFloor.z});
            play("wait 0.1");
        }
    };
    const Vec2 stick = game().inputHandle->joystick->background->screenRect().centre();
    // A little off the player, towards the top middle of the screen, the name shows.
    const Vec2 player(camera.worldToScreen(game().player->object().position()));
    standAt(player + Vec2(260, 60));
    ASSERT_TRUE(nameShown()) << "in the open";
    standAt(stick - Vec2(0, 140));
    EXPECT_FALSE(nameShown()) << "over the stick";
}

// Tapped, LOOK did nothing, and a newcomer took it for a button that did not work: a tap that turns nothing makes the
// pad swell and the news say to drag on it; a drag on it says nothing of the kind.
TEST_F(BoxRace, ATapOnLookSwellsThePadAndTheNewsSaysToDragOnIt) {
    open(2);
    leaveThePlayerAlone();
    const auto told = [] { return newsSaying(Hud::kLookTapLine); };
    const Vec2 pad = game().player->inputHandle->touchPad->box().screenRect().centre();
    CameraRig& view = *game().cameraHandle;
    const float heading = view.lookAngle;
    play(fmt::format("press 0 {} {}; move 0 {} {}; move 0 {} {}; wait 0.05; release 0; wait 0.1", pad.x, pad.y,
                     pad.x - 100, pad.y, pad.x - 200, pad.y));
    ASSERT_NE(view.lookAngle, heading);
    EXPECT_EQ(told(), 0) << "after a drag";
    EXPECT_FLOAT_EQ(hud().lookSign->localScale().x, 1);
    play(fmt::format("press 0 {} {}; wait 0.1; release 0; wait 0.1", pad.x, pad.y));
    EXPECT_EQ(told(), 1) << "after a tap";
    EXPECT_GT(hud().lookSign->localScale().x, 1.02f) << "the pad did not answer the tap";
}

TEST_F(BoxRace, WalkingTowardsTheCameraAWhileSaysHowToTurnTheView) {
    open(2);
    leaveThePlayerAlone();
    const auto told = [] { return newsSaying("DRAG ON LOOK"); };
    const Vec2 stick = game().inputHandle->joystick->background->screenRect().centre();
    const auto walk = [&](Vec2 way, float seconds) {
        play(fmt::format("press 1 {} {}; move 1 {} {}; wait {}; release 1; wait 0.1", stick.x, stick.y,
                         stick.x + way.x * 80, stick.y + way.y * 80, seconds));
    };
    walk({0, 1}, 2.5f);
    walk({1, 0}, 2.5f);
    EXPECT_EQ(told(), 0) << "walking ahead or aside";
    walk({0, -1}, Hud::kLookHintSeconds - 0.5f);
    EXPECT_EQ(told(), 0) << "a short step towards the camera";
    walk({0, -1}, Hud::kLookHintSeconds + 0.3f);
    EXPECT_EQ(told(), 1) << "a walk towards the camera";
    // Once the line has faded, no other comes.
    play(fmt::format("wait {}", Notification::kSeconds));
    walk({0, 1}, 0.5f);
    walk({0, -1}, Hud::kLookHintSeconds + 0.3f);
    EXPECT_EQ(told(), 0) << "said once";
}

// In the first level, a few steps towards the camera bring the word on LOOK, and the pad swells; the friends' news that
// follows at once does not take the word away before its time, and shows once it has gone, the newest alone.
TEST_F(BoxRace, AFewStepsTowardsTheCameraInTheFirstLevelBringTheWordOnLookWhichFriendsNewsLeavesStanding) {
    open(1);
    const Vec2 stick = game().inputHandle->joystick->background->screenRect().centre();
    play(fmt::format("press 1 {} {}; move 1 {} {}", stick.x, stick.y, stick.x + 30, stick.y - 80));
    float most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        play("wait 0.03");
        most = std::max(most, hud().lookSign->localScale().x);
    }
    play("release 1");
    ASSERT_EQ(newsSaying("DRAG ON LOOK"), 1);
    EXPECT_GT(most, 1.1f) << "the pad swells";
    for (int line = 0; line < 3; ++line) hud().showNotification("Momo found a mystery box", 0, 1, 0, 1);
    play("wait 0.1");
    EXPECT_EQ(newsSaying("DRAG ON LOOK"), 1) << "taken away by the friends' news";
    EXPECT_EQ(newsSaying("Momo"), 0) << "over the word";
    play(fmt::format("wait {}", Notification::kSeconds));
    EXPECT_EQ(newsSaying("DRAG ON LOOK"), 0);
    // The newest friend's line: Momo's, or one a friend has found since, for the friends go on while the word shows.
    EXPECT_EQ(newsSaying("found a mystery box"), 1) << "once the word has gone";
}

/// A way for the boss to come to see the player, who stands `apart` ahead of it, face to face along the view, or
/// beside its way where the boss looks aside.
struct Sighting {
    std::string_view name;
    float apart;
    /// The boss comes at the player, or stands; it looks aside, or at the player.
    bool comes;
    bool looksAside;
    /// The stick: 1 at the boss, -1 away, 0 still.
    float walk;
    bool boosted;
    /// The boss has the player from the first frame.
    bool seenAtOnce;
    /// The warning that the player answers, ignoring any other.
    std::string_view answered;
    /// It says HIDE before the boss is upon the player, or else HIDE NOW.
    bool saysHide;
    /// A HIDE NOW answered at once saves the player.
    bool savedAtOnce = true;
};

class BoxRaceSighting : public BoxRace, public testing::WithParamInterface<Sighting> {};

INSTANTIATE_TEST_SUITE_P(
    Ways, BoxRaceSighting,
    testing::Values(
        Sighting{"TheBossComesAtAPlayerWhoStands", 18, true, false, 0, false, false, "BOSS NEAR", true},
        Sighting{"ThePlayerWalksAtABossThatStands", 18, false, false, 1, false, false, "BOSS NEAR", true},
        Sighting{"BothComeOnAtTheBoostedPace", 18, true, false, 1, true, false, "BOSS NEAR", true},
        Sighting{"BothComeOnAtTheBoostedPaceFromAfar", 32, true, false, 1, true, false, "BOSS NEAR", true},
        Sighting{"ThePlayerWalksAtABossThatComesFromAfar", 32, true, false, 1, false, false, "BOSS NEAR", true},
        Sighting{"ThePlayerWalksIntoThePatchFromTheSide", 18, false, true, 1, false, false, "BOSS NEAR", true},
        Sighting{"ThePlayerWalksOnIntoThePatch", 18, false, false, 1, false, false, "IT SEES YOU", false},
        Sighting{"ThePlayerWalksOnAtABossThatComes", 18, true, false, 1, false, false, "IT SEES YOU", false},
        Sighting{"ThePlayerWalksOnIntoThePatchFromTheSide", 18, false, true, 1, false, false, "IT SEES YOU", false,
                 false},
        Sighting{"SeenFromAfarThePlayerRunsOff", 9.5f, false, false, -1, false, true, "IT SEES YOU", true},
        Sighting{"SeenCloseThePlayerStands", 7, false, false, 0, false, true, "IT SEES YOU", false}),
    [](const testing::TestParamInfo<Sighting>& info) { return std::string(info.param.name); });

// Newcomers pressed HIDE at once on IT SEES YOU! HIDE! and were caught all the same: the boss, at its attack speed,
// was upon them before a person could act. From each way the boss comes to see the player, a HIDE pressed 0.4 s after
// a warning that says HIDE shows saves them, whether it is the first warning or the player walked on past it; where
// even that would come too late, the warning says HIDE NOW, and a HIDE pressed as it shows still saves them: the boss
// outruns the player, and hiding is what works. It never says RUN, which the boss made untrue.
TEST_P(BoxRaceSighting, AHidePressedAReactionAfterAWarningThatSaysHideSavesThePlayer) {
    constexpr float kReaction = 0.4f;
    constexpr float kFrame = 1.0f / 60;
    const Sighting& way = GetParam();
    Boss& boss = openApartFromTheBoss(way.apart, way.looksAside ? 90.0f : 180.0f);
    Player& player = *game().player;
    boss.state = way.comes ? BossState::AutoMove : BossState::Idle;
    boss.destination = player.object().position();
    boss.waited = 0;
    boss.idleFor = 100;
    if (way.boosted) {
        game().isSpeedBoosted = true;
        player.speed = GameManager::kBoostedSpeed;
    }
    if (way.seenAtOnce) boss.detect(*player.characterController);
    // The stick under a thumb of its own, while the other taps HIDE.
    if (way.walk != 0) play(fmt::format("press 1 400 300; move 1 400 {}", 300 + way.walk * 120));

    const auto saysHide = [&] {
        const std::string& text = hud().dangerText->text;
        // Behind a wall, the boss near is said to be there.
        const bool isAnswered = text.find(way.answered) != std::string::npos ||
                                (way.answered == "BOSS NEAR" && text.find("BOSS BEHIND A WALL") != std::string::npos);
        return hud().dangerMark->isActive() && isAnswered && text.find("HIDE") != std::string::npos &&
               (text.find("NOW") == std::string::npos) == way.saysHide;
    };
    const float reaction = way.saysHide ? kReaction : 0;
    std::optional<float> warned;
    std::string said;
    bool isPressed = false;
    bool saidRun = false;
    for (float t = 0; t < 4 && !game().isOver(); t += kFrame) {
        saidRun = saidRun || (hud().dangerMark->isActive() && hud().dangerText->text.find("RUN") != std::string::npos);
        if (!warned && saysHide()) {
            warned = t;
            said = hud().dangerText->text;
        }
        if (warned && !isPressed && t >= *warned + reaction) {
            isPressed = true;
            play("tap hide");
        }
        play(fmt::format("wait {}", kFrame));
    }
    EXPECT_FALSE(saidRun);
    ASSERT_TRUE(warned);
    // Walked on into the patch from its side, the player stands within the boss's reach as it sees them: nothing
    // could save them then, and the warning that they walked past was the one to heed.
    if (!way.savedAtOnce) {
        EXPECT_TRUE(player.isCaught);
        return;
    }
    EXPECT_TRUE(player.isHidden) << said;
    EXPECT_FALSE(player.isCaught) << said << " at " << *warned << " s";
    EXPECT_NE(boss.target().get(), &player.object());
}

/// Where the boss stands to the player before it turns to them: behind it or beside it, within its patch's sweep; and
/// how long it waits before it turns.
struct Turn {
    std::string_view name;
    float degrees;
    float wait;
};

class BoxRaceTurn : public BoxRace, public testing::WithParamInterface<Turn> {};

INSTANTIATE_TEST_SUITE_P(Ways, BoxRaceTurn,
                         testing::Values(Turn{"Behind", 180, 1.5f}, Turn{"Beside", 90, 1.5f},
                                         Turn{"HalfBehind", 135, 1}),
                         [](const testing::TestParamInfo<Turn>& info) { return std::string(info.param.name); });

// IT SEES YOU! HIDE NOW! came half a second before a catch: a boss with its back to a newcomer turned, its patch
// swept over them, and its charge came at once. Within its patch's sweep the player is warned as they stand there, a
// reaction's time and more before the catch. Where the rules leave no such time, as when the boss turns the moment
// the player steps into its sweep, or the player walks on into the patch, the warning that came first was the one to
// heed (AHidePressedAReactionAfterAWarningThatSaysHideSavesThePlayer).
TEST_P(BoxRaceTurn, WithinThePatchsSweepTheWarningComesAReactionAndMoreBeforeTheCatch) {
    constexpr float kReactionAndMore = 1;
    constexpr float kFrame = 1.0f / 60;
    const Turn& way = GetParam();
    // Facing straight at the player is 180 degrees round.
    Boss& boss = openApartFromTheBoss(20, 180.0f - way.degrees);
    Player& player = *game().player;
    // Just inside the sweep's reach, and beyond the patch's near gap.
    const Vec3 bossAt = boss.object().position();
    const float apart = boss.sightReach(player.characterController->radius()) - 0.5f;
    player.object().setPosition({bossAt.x, player.walkHeight, bossAt.z - apart});
    boss.state = BossState::Idle;
    boss.waited = 0;
    boss.idleFor = 100;
    ASSERT_GT(hud().patchGap(), Hud::kPatchNearGap);
    // Set down at a leap, which is no walk: the patch did not come on.
    hud().lastPatchGap.reset();
    hud().patchClosing = 0;
    std::optional<float> warned;
    float t = 0;
    bool isTurned = false;
    for (; t < 6 && !player.isCaught; t += kFrame) {
        if (!warned && hud().dangerMark->isActive()) warned = t;
        if (!isTurned && t >= way.wait) {
            isTurned = true;
            boss.state = BossState::AutoMove;
            boss.destination = player.object().position();
        }
        play(fmt::format("wait {}", kFrame));
    }
    ASSERT_TRUE(player.isCaught) << "the boss turned and came, and the player stood";
    ASSERT_TRUE(warned);
    EXPECT_GE(t - *warned, kReactionAndMore) << "warned at " << *warned << " s, caught at " << t << " s";
}

/// Where a newcomer's view seemed to turn by itself: through a doorway, out of a wardrobe, onto a box.
enum class Route { Doorway, OutOfAWardrobe, OntoABox };

std::string routeName(Route route) {
    constexpr std::array<std::string_view, 3> kNames{"Doorway", "OutOfAWardrobe", "OntoABox"};
    return std::string(kNames[static_cast<int>(route)]);
}

class BoxRaceRoute : public BoxRace, public testing::WithParamInterface<Route> {};

INSTANTIATE_TEST_SUITE_P(Routes, BoxRaceRoute, testing::Values(Route::Doorway, Route::OutOfAWardrobe, Route::OntoABox),
                         [](const testing::TestParamInfo<Route>& info) { return routeName(info.param); });

// Along each route, with the stick held one way, the view keeps its heading, since only the LOOK pad turns it, and the
// player keeps walking the same way on the screen: up it, as the stick is held.
TEST_P(BoxRaceRoute, AHeldStickWalksOnTheSameWayAndTheViewKeepsItsHeading) {
    constexpr float kMostTurn = 0.5f;
    constexpr float kMostWalkTurn = 2.0f;
    open(3);
    leaveThePlayerAlone();
    Player& player = *game().player;
    CameraRig& rig = *game().cameraHandle;
    const Map& map = *level().currentMap;
    // Where the walk starts, and the way that it goes.
    Vec3 from{0}, way{0, 0, 1};
    switch (GetParam()) {
        case Route::Doorway: {
            const std::vector<Ref<Door>> doors = map.object().getAllInChildren<Door>();
            const auto door = std::ranges::find_if(doors, [](const Ref<Door>& volume) { return !volume->isExit; });
            ASSERT_NE(door, doors.end());
            const Object& frame = *(*door)->object().parent();
            way = maths::normalised(maths::flat(frame.rotation() * axis::forward));
            from = maths::flat(frame.position()) - way * 4.0f;
            break;
        }
        case Route::OutOfAWardrobe: {
            const std::vector<Ref<HidingPlace>> places = map.object().getAllInChildren<HidingPlace>();
            ASSERT_FALSE(places.empty());
            way = maths::normalised(maths::flat(places.front()->object().forward()));
            from = maths::flat(places.front()->hidingPoint->position());
            break;
        }
        case Route::OntoABox: {
            // The box nearest the start, in its room: which box is drawn first changes with the dressing, and the
            // first could lie behind a wall.
            ASSERT_FALSE(map.boxes.empty());
            const auto nearest = std::ranges::min(map.boxes, {}, [](const Ref<MysteryBox>& one) {
                return maths::flatDistance(one->object().position(), Player::kStart);
            });
            const Vec3 box = maths::flat(nearest->object().position());
            way = maths::normalised(maths::flat(box - Vec3(Player::kStart)));
            from = box - way * 8.0f;
            break;
        }
    }
    rig.lookAngle = maths::yawOf(way);
    player.object().setPosition({from.x, player.walkHeight, from.z});
    play("wait 0.5");
    const bool wasHidden = player.isHidden;
    play("press 1 400 300; move 1 400 420; wait 0.3");
    const float heading = maths::yawOf(rig.mainCamera->forward());
    float most = 0, mostWalk = 0;
    const bool hadBox = static_cast<bool>(player.firstBox);
    bool wasInDoorway = false;
    for (int frame = 0; frame < 60; ++frame) {
        play("wait 0.0167");
        wasInDoorway = wasInDoorway || player.isInDoorway();
        most = std::max(most, std::abs(std::remainder(maths::yawOf(rig.mainCamera->forward()) - heading, 360.0f)));
        if (player.isRunning) {
            mostWalk =
                std::max(mostWalk, std::abs(std::remainder(maths::yawOf(player.moveDirection) - heading, 360.0f)));
        }
    }
    play("release 1");
    EXPECT_LT(most, kMostTurn);
    EXPECT_LT(mostWalk, kMostWalkTurn);
    // The route was walked.
    const std::array<bool, 3> walked{wasInDoorway, wasHidden && !player.isHidden, player.firstBox && !hadBox};
    EXPECT_TRUE(walked[static_cast<int>(GetParam())]);
}

// Newcomers were never told what the red patch was, nor when it was safe again, nor why a HIDE after the boss had
// them did nothing: the countdown says that the patch is safe until the hunt, and the news says what it is as the hunt
// starts, before the boss has come near, and only then; that it is safe once the boss has gone, and not while it
// lingers at the edge; and that a HIDE once caught came too late.
TEST_F(BoxRace, TheNewsSaysWhatTheRedPatchIsWhenItIsSafeAgainAndWhyAHideOnceCaughtIsTooLate) {
    open(2, false);
    sendBotsAway();
    // The line under its figures: first that nothing hurts yet, then, in its red seconds, that the patch sees at 0.
    const auto isShown = [&](std::string_view words) {
        return std::ranges::any_of(texts(),
                                   [&](const std::string& text) { return text.find(words) != std::string::npos; });
    };
    play("wait 1");
    EXPECT_TRUE(isShown("NOTHING HURTS YET")) << "the countdown's start";
    play("wait 6");
    EXPECT_TRUE(isShown(Hud::kMoveNowLine)) << "the countdown's red seconds";
    EXPECT_EQ(newsSaying("RED PATCH"), 0) << "before the hunt";
    play("wait 3.5");
    ASSERT_TRUE(game().isStartGame);
    EXPECT_EQ(newsSaying("RED PATCH"), 1) << "as the hunt starts";
    Player& player = *game().player;
    Boss& boss = *level().currentBoss;
    const auto bossAt = [&](float gap) {
        bossWithPatchGap(boss.object(), gap);
        play("wait 0.05");
    };
    play("tap hide");
    bossAt(Hud::kPatchNearGap - 1);
    EXPECT_EQ(newsSaying("RED PATCH"), 1) << "the boss near";
    bossAt(Hud::kPatchNearGap + Hud::kGoneMargin - 0.5f);
    EXPECT_EQ(newsSaying("SAFE"), 0) << "the boss lingering at the edge";
    // Gone, once it has stayed gone long enough to be sure: standing still there, as one that walks back has not gone.
    stillBoss();
    bossAt(Hud::kPointedReach + 6);
    play(fmt::format("wait {}", Hud::kGoneHoldSeconds));
    EXPECT_EQ(newsSaying("SAFE TO COME OUT"), 1) << "the boss gone";
    boss.object().setActive(true);
    bossAt(Hud::kPatchNearGap - 1);
    // The news shows one line: the word on the patch gave its place to the newer one, and is not said again.
    EXPECT_EQ(newsSaying("RED PATCH"), 0) << "said once a level";
    play("tap hide");
    player.caught();
    play("wait 0.1");
    EXPECT_EQ(newsSaying("TOO LATE"), 0);
    play("tap hide; wait 0.1; tap hide; wait 0.1");
    EXPECT_EQ(newsSaying("TOO LATE"), 1);
}

// On the sweets map a newcomer saw the box disguise sink into a hedge: the box is wider than the body, which stops at
// the hedge. Against a wall or hedge the box stands off it, its side at the wall's face.
TEST_F(BoxRace, TheBoxDisguiseStandsOffAWallOrHedgeThatThePlayerStandsAgainst) {
    // Half the disguise's side, over the body's reach of 0.55.
    constexpr float kBoxHalf = 1.26f;
    open(3);
    leaveThePlayerAlone();
    Player& player = *game().player;
    const QueryFilter walls = QueryFilter(LayerMask{Layer(kGroundLayer)}).solidOnly();
    const Vec3 start = player.object().position();
    int tried = 0;
    for (const Vec3& way : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
        const auto wall = physics::raycast({Vec3(start.x, 0.7f, start.z), way}, 30, walls);
        if (!wall) continue;
        // Walked up to it, the body against it.
        const Vec3 against = wall->point - way * (kPlayerRadius + 0.3f);
        player.object().setPosition({against.x, player.walkHeight, against.z});
        for (int frame = 0; frame < 20; ++frame) {
            player.characterController->move(way * 0.1f);
            play("wait 0.02");
        }
        play("tap hide; wait 0.5");
        ASSERT_TRUE(player.isDisguised());
        const Vec3 middle = player.disguise->position() - Vec3(0, 0.54f, 0);
        const auto side = physics::raycast({middle, way}, 5, walls);
        ASSERT_TRUE(side);
        EXPECT_GT(side->distance, kBoxHalf - 0.05f) << "into the wall, " << way.x << "," << way.z;
        play("tap hide; wait 0.2");
        ++tried;
    }
    EXPECT_GE(tried, 2);
}

// Hidden under the box beside a toy drum, the box stood half inside it: only straight along its sides was it kept off
// what stood there, and a round drum or a corner met aslant went into it. Walked up to a drum from every side, aslant,
// the box worn there has nothing solid within its footprint.
TEST_F(BoxRace, TheBoxDisguiseStandsWholeAndClearOfADrumBesideIt) {
    constexpr float kBoxHalf = 1.26f;
    constexpr float kTolerance = 0.06f;
    open(3);
    leaveThePlayerAlone();
    Player& player = *game().player;
    const QueryFilter solid = QueryFilter(LayerMask{Layer(kGroundLayer), Layer()}).solidOnly();
    const auto isInFootprint = [&] {
        const Vec3 middle = player.disguise->position() - Vec3(0, 0.54f, 0);
        const Vec3 size(2 * (kBoxHalf - kTolerance), 0.6f, 2 * (kBoxHalf - kTolerance));
        for (const Ref<Collider>& in : physics::overlapBox(middle, size, player.object().rotation(), solid)) {
            if (!Door::isWalker(*in)) return in->object().name;
        }
        return std::string();
    };
    std::vector<Vec3> things;
    for (const Ref<Collider>& collider : level().currentMap->object().getAllInChildren<Collider>()) {
        const std::string& name = collider->object().name;
        if (name == "Drum" && !collider->isTrigger()) things.push_back(collider->object().position());
    }
    ASSERT_GE(things.size(), 4u);
    int tried = 0;
    for (const Vec3& thing : things) {
        for (int side = 0; side < 8; ++side) {
            const float angle = glm::two_pi<float>() * static_cast<float>(side) / 8 + 0.3f;
            const Vec3 way(std::sin(angle), 0, std::cos(angle));
            // From a step off, walked at it until the body stops against it.
            const Vec3 from = thing - way * 3.5f;
            if (physics::overlapSphere({from.x, 1.2f, from.z}, kPlayerRadius + 0.1f, solid).size() > 0) continue;
            player.object().setPosition({from.x, player.walkHeight, from.z});
            player.object().setRotation(maths::lookRotation(way));
            play("wait 0.02");
            for (int frame = 0; frame < 30; ++frame) player.characterController->move(way * 0.1f);
            play("tap hide; wait 0.3");
            ASSERT_TRUE(player.isDisguised());
            EXPECT_EQ(isInFootprint(), "") << "at " << thing.x << ", " << thing.z << " from side " << side;
            play("tap hide; wait 0.1");
            ++tried;
        }
    }
    EXPECT_GE(tried, 20);
}

// A newcomer walked into a toy drum and stood still with nothing to say why: held against a piece of furniture, the
// walk stopped, the figure nods and a puff of dust rises at its feet, once in a while as it pushes, and not while it
// walks free. A drum no longer stops a walk, which slides round it.
TEST_F(BoxRace, AWalkStoppedByATableBumpsAgainstItAndAFreeOneDoesNot) {
    open(2);
    leaveThePlayerAlone();
    Player& player = *game().player;
    const QueryFilter solid = QueryFilter(LayerMask{Layer(kGroundLayer), Layer()}).solidOnly();
    int tried = 0;
    for (const Ref<Collider>& collider : level().currentMap->object().getAllInChildren<Collider>()) {
        if (tried > 0 || collider->object().name != "Table" || collider->isTrigger()) continue;
        const Vec3 table = collider->object().position();
        // From whichever side free floor leads up to it, the view turned to look that way.
        Vec3 ahead{0};
        for (const Vec3& way : {axis::forward, axis::right, axis::back, axis::left}) {
            bool isFree = true;
            for (float along = 0; along <= 3.5f; along += 0.5f) {
                const Vec3 at = table - way * 6.0f + way * along;
                isFree = isFree && physics::overlapSphere({at.x, 1.2f, at.z}, kPlayerRadius + 0.2f, solid).empty();
            }
            if (isFree) ahead = way;
        }
        if (ahead == Vec3(0)) continue;
        game().cameraHandle->lookAngle = maths::yawOf(ahead);
        const Vec3 from = table - ahead * 6.0f;
        player.object().setPosition({from.x, player.walkHeight, from.z});
        play("wait 0.2");
        const auto before = bumpsShown();
        play("press 0 330 340; move 0 330 440; wait 0.2");
        EXPECT_EQ(bumpsShown(), before) << "walking free";
        play("wait 1.8");
        EXPECT_LT(maths::flatDistance(player.object().position(), table), 3.0f) << "it walked up to the table";
        EXPECT_GE(bumpsShown(), before + 1) << "against the table";
        play("release 0; wait 1");
        ++tried;
    }
    EXPECT_EQ(tried, 1);
}

// Newcomers stuck on the toy drums as they walked past, pushing into a face of one almost square: a walk that meets a
// drum slides round it the way the push leans, to the right where it pushes square on, and walks on past it with no
// bump, as round a wall's end into a doorway.
struct DrumPush {
    /// Where the walk aims, across the drum from its middle, in its radius: 0 square on.
    float aside;
    /// The side of the drum that it passes on, across the walk: 1 right.
    float passes;
};

class BoxRaceDrum : public BoxRace, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Levels, BoxRaceDrum, testing::Values(2, 3));

TEST_P(BoxRaceDrum, AWalkThatMeetsADrumSlidesRoundItTheWayThePushLeansAndWalksOn) {
    constexpr DrumPush kPushes[] = {{-0.6f, -1}, {-0.25f, -1}, {-0.05f, -1}, {0, 1}, {0.05f, 1}, {0.25f, 1}, {0.6f, 1}};
    constexpr float kRunUp = 4;
    open(GetParam());
    leaveThePlayerAlone();
    Player& player = *game().player;
    CameraRig& rig = *game().cameraHandle;
    const QueryFilter solid = QueryFilter(LayerMask{Layer(kGroundLayer), Layer()}).solidOnly();
    int tried = 0;
    for (const Map::RoundPiece& drum : level().currentMap->roundPieces) {
        const Vec3 middle = maths::flat(drum.piece->position());
        for (const Vec3& way : {axis::forward, axis::right, axis::back, axis::left}) {
            const Vec3 right = glm::cross(axis::up, way);
            // Free floor round the drum, a body's width and more each side and before and beyond it, but for the drum.
            bool isFree = true;
            for (float along = -kRunUp; along <= kRunUp; along += 0.5f) {
                for (const float across : {-1.0f, 1.0f}) {
                    const Vec3 at = middle + way * along + right * (across * (drum.radius + 2 * kPlayerRadius + 0.3f));
                    isFree = isFree && physics::overlapSphere({at.x, 1.2f, at.z}, kPlayerRadius, solid).empty();
                }
                if (std::abs(along) > drum.radius + kPlayerRadius + 0.5f) {
                    const Vec3 at = middle + way * along;
                    isFree = isFree && physics::overlapSphere({at.x, 1.2f, at.z}, kPlayerRadius, solid).empty();
                }
            }
            if (!isFree) continue;
            rig.lookAngle = maths::yawOf(way);
            for (const DrumPush& push : kPushes) {
                const Vec3 from = middle - way * kRunUp + right * (push.aside * drum.radius);
                player.object().setPosition({from.x, player.walkHeight, from.z});
                play("wait 0.3");
                const auto before = bumpsShown();
                play("press 1 400 300; move 1 400 420");
                for (int frame = 0; frame < 60; ++frame) play("wait 0.0167");
                play("release 1; wait 0.1");
                const Vec3 apart = maths::flat(player.object().position()) - middle;
                const std::string what =
                    fmt::format("level {}, drum at {}, {}; aside {}", GetParam(), middle.x, middle.z, push.aside);
                EXPECT_GT(glm::dot(apart, way), drum.radius) << what << ": walked on past it";
                EXPECT_GT(glm::dot(apart, right) * push.passes, 0.0f) << what << ": passed on the side it leant to";
                EXPECT_EQ(bumpsShown(), before) << what << ": bumped";
            }
            ++tried;
            break;
        }
    }
    EXPECT_GE(tried, 1) << GetParam();
}

// Under the box nothing of the player pokes through; out of it, the whole figure shows again.
// Under the box beside a friend under one of the same make, the player's own says YOU over it, and only while worn:
// nothing else said which of the two boxes was the player's.
// A player walked down against the start room's wall, the camera beyond it, vanished behind the wall but for the ring
// at its feet: its figure, or its box while disguised, is drawn rimmed over the wall while the wall hides it, and not
// in the open.
TEST_F(BoxRace, ThePlayerOrItsBoxBehindAWallIsDrawnOverItAndInTheOpenIsNot) {
    open(1);
    leaveThePlayerAlone();
    Player& player = *game().player;
    const Ref<CoveredSilhouette> figure = player.object().find("Model")->get<CoveredSilhouette>();
    const Ref<CoveredSilhouette> box = player.disguise->get<CoveredSilhouette>();
    ASSERT_TRUE(figure && box);
    const auto drawn = [](const CoveredSilhouette& outline) {
        return outline.silhouette->isActiveInTree() &&
               std::ranges::all_of(outline.silhouette->getAllInChildren<MeshRenderer>(),
                                   [](const auto& part) { return part->isEnabled() && part->shownMaterial().onTop; });
    };
    const Vec3 open = Player::kStart, behind(0, 0, -13);
    for (const bool isDisguised : {false, true}) {
        SCOPED_TRACE(isDisguised);
        if (isDisguised) play("tap hide; wait 0.1");
        ASSERT_EQ(player.isDisguised(), isDisguised);
        const CoveredSilhouette& shown = isDisguised ? *box : *figure;
        const CoveredSilhouette& other = isDisguised ? *figure : *box;
        for (const auto& [at, isHidden] : {std::pair{open, false}, {behind, true}, {open, false}}) {
            standThePlayerAt(at);
            play("wait 0.5");
            EXPECT_EQ(shown.isCovered(), isHidden) << at.z;
            EXPECT_EQ(drawn(shown), isHidden) << at.z;
            EXPECT_FALSE(drawn(other)) << at.z;
        }
    }
    // The box worn to be safe is drawn in no red, which read as a warning over the hidden player; the figure is.
    const auto shadowColour = [](const CoveredSilhouette& outline) {
        return outline.silhouette->find("Shadow")->get<MeshRenderer>()->mesh->data().vertices.front().colour;
    };
    const Colour worn = shadowColour(*box), walker = shadowColour(*figure);
    EXPECT_GT(worn.g, worn.r * 1.5f) << "the worn box's outline";
    EXPECT_GT(walker.r, walker.g * 1.5f) << "the figure's outline";
}

TEST_F(BoxRace, UnderTheBoxBesideAFriendsTheOwnBoxSaysYouOverIt) {
    open(1);
    leaveThePlayerAlone();
    Player& player = *game().player;
    const Ref<kit::ScreenTag> found = tagSaying("YOU");
    ASSERT_TRUE(found);
    const kit::ScreenTag& you = *found;
    const Camera& camera = *you.camera;
    // A friend hidden under its box just beside the player.
    Bot& friendly = *level().livingBots[0];
    friendly.object().setActive(true);
    friendly.object().setPosition(player.object().position() + maths::flat(camera.object().right()) * 3.5f);
    friendly.carriedBox->setLocalPosition({0, 1.5f, 0});
    friendly.carriedBox->setLocalScale(Vec3(3));
    play("wait 0.2");
    EXPECT_FALSE(you.placed()) << "out of the box";
    play("tap hide; wait 0.5");
    ASSERT_TRUE(player.isDisguised());
    const std::optional<Rect> placed = you.placed();
    ASSERT_TRUE(placed) << "under the box";
    const Vec3 own = camera.worldToScreen(player.disguise->position());
    const Vec3 theirs = camera.worldToScreen(friendly.carriedBox->position());
    // Over the player's box, nearer it than the friend's, and above its middle.
    EXPECT_LT(std::abs(placed->centre().x - own.x), std::abs(placed->centre().x - theirs.x));
    EXPECT_LT(std::abs(placed->centre().x - own.x), placed->size().x);
    EXPECT_GT(placed->centre().y, own.y);
    EXPECT_FALSE(coversAny(*placed, fixtures()));
    play("tap hide; wait 0.5");
    EXPECT_FALSE(you.placed()) << "out of it again";
}

TEST_F(BoxRace, UnderTheBoxThePlayersFigureIsHiddenWholeAndShowsAgainOutOfIt) {
    open(1);
    leaveThePlayerAlone();
    const Player& player = *game().player;
    const auto shownParts = [&] {
        const auto parts = player.animator->object().getAllInChildren<MeshRenderer>();
        return std::ranges::count_if(parts, [](const Ref<MeshRenderer>& part) { return part->isEnabled(); });
    };
    ASSERT_GT(shownParts(), 0);
    play("tap hide; wait 0.1");
    ASSERT_TRUE(player.isDisguised());
    EXPECT_EQ(shownParts(), 0);
    play("tap hide; wait 0.1");
    EXPECT_FALSE(player.isDisguised());
    EXPECT_GT(shownParts(), 0);
}

// A newcomer stood on a wardrobe's mat, under its chevrons, and was not hidden: the hiding volume ended at the
// wardrobe's foot, and a strip there that marked it was not read. The mat is where standing hides: walked in from
// beyond it, the player is hidden once its middle stands on the mat, over its sides as over its middle, and the mat
// lights up while they are, and goes out once they step off it.
TEST_F(BoxRace, StandingOnAWardrobesMatHidesAndLightsItAndSteppingOffItEndsTheHiding) {
    const Ref<HidingPlace> wardrobe = openByTheFirstWardrobe(TheBoss::Goes);
    ASSERT_TRUE(wardrobe);
    Player& player = *game().player;
    const Object& place = wardrobe->object();
    const Ref<MeshRenderer> mat = [&] {
        Ref<MeshRenderer> nearest;
        for (const Ref<MeshRenderer>& drawn : level().currentMap->object().getAllInChildren<MeshRenderer>()) {
            if (drawn->object().name == "Mat" &&
                (!nearest || maths::flatDistance(drawn->object().position(), place.position()) <
                                 maths::flatDistance(nearest->object().position(), place.position()))) {
                nearest = drawn;
            }
        }
        return nearest;
    }();
    ASSERT_TRUE(mat);
    const Bounds drawn = mat->mesh->bounds();
    const Vec3 out = maths::normalised(maths::flat(place.forward()));
    const Vec3 across = maths::normalised(maths::flat(place.right()));
    const Vec3 middle = maths::flat(mat->object().position());
    const float outerEdge = drawn.size().z / 2, side = drawn.size().x / 2;
    const auto isLit = [&] { return mat->tint.r > 1.2f; };
    for (const float aside : {0.0f, side - 0.15f, -(side - 0.15f)}) {
        const std::string where = fmt::format("{} across the mat", aside);
        const Vec3 beyond = middle + across * aside + out * (outerEdge + 1.5f);
        player.object().setPosition({beyond.x, player.walkHeight, beyond.z});
        play("wait 0.3");
        ASSERT_FALSE(player.isHidden) << where << ": beyond the mat";
        EXPECT_FALSE(isLit()) << where;
        // Walked in, a short step a frame, until hidden.
        for (int frame = 0; frame < 80 && !player.isHidden; ++frame) {
            player.characterController->move(-out * 0.05f);
            play("wait 0.02");
        }
        ASSERT_TRUE(player.isHidden) << where;
        const float onMat = glm::dot(maths::flat(player.object().position()) - middle, out);
        EXPECT_LT(onMat, outerEdge + 0.05f) << where << ": hidden before the middle stood on the mat";
        EXPECT_GT(onMat, outerEdge - 0.3f) << where << ": on the mat's rim and not yet hidden";
        play("wait 0.3");
        EXPECT_TRUE(isLit()) << where << ": the mat lit once in";
        EXPECT_TRUE(hud().hiddenMark->isActive()) << where;
        const Vec3 off = middle + across * aside + out * (outerEdge + 0.2f);
        player.object().setPosition({off.x, player.walkHeight, off.z});
        play("wait 0.3");
        EXPECT_FALSE(player.isHidden) << where << ": stepped off the mat";
        EXPECT_FALSE(isLit()) << where << ": unlit once off";
    }
}

// Near a wardrobe, in the open, the player is told that walking in hides; inside it, the sign is gone.
TEST_F(BoxRace, NearAWardrobeASignSaysThatWalkingInHides) {
    const Ref<HidingPlace> wardrobe = openByTheFirstWardrobe(TheBoss::Goes);
    ASSERT_TRUE(wardrobe);
    Player& player = *game().player;
    const auto says = [&] {
        const std::vector<std::string> texts = Journey::texts();
        return std::ranges::any_of(texts,
                                   [](const std::string& text) { return text.find("WALK IN TO HIDE") != text.npos; });
    };
    const Vec3 at = wardrobe->object().position();
    const Vec3 before = at - wardrobe->object().forward() * 6.0f;
    player.object().setPosition({before.x, player.walkHeight, before.z});
    play("wait 0.3");
    EXPECT_TRUE(says());
    player.object().setPosition({at.x, player.walkHeight, at.z});
    play("wait 0.3");
    ASSERT_TRUE(player.isHidden);
    EXPECT_FALSE(says());
}

// The level's title stood over the rooms while a newcomer took their first steps: it is read over the pre-start
// panel, while the player cannot yet walk, and goes as the countdown starts, its lines coming at once.
TEST_F(BoxRace, TheLevelsTitleStandsOnlyWhileThePlayerCannotYetWalk) {
    play("set is_show_rate int 1; level boxrace 2; boot; open boxrace; wait 0.5");
    const Object& title = ShellUi::instance->levelText->object();
    EXPECT_TRUE(title.isActiveInTree()) << "over the pre-start panel";
    EXPECT_TRUE(game().startBoosters->object().isActive());
    play("tap play; wait 0.1");
    EXPECT_FALSE(title.isActiveInTree()) << "as the player may walk";
    EXPECT_TRUE(hud().countdownGroup->isActive());
    EXPECT_FALSE(game().isStartGame);
}

// The countdown's figure reads 0 through its last second, and a newcomer, seeing bots carry boxes under it, took the
// strip for one that had stayed on past the hunt's start: in that second its line says that the hunt starts, larger,
// the figures' line is drawn faint, as over, and at the hunt the strip goes. Under its figures it says one thing at a
// time, where three lines in three colours were too much to read at once: first that nothing hurts yet, then that
// being caught loses, then, in its red seconds, where the patch will see.
TEST_F(BoxRace, TheCountdownSaysOneThingAtATimeAndInItsLastSecondThatTheHuntStartsAndAtTheHuntTheStripGoes) {
    open(2, false);
    const auto lines = [&] {
        int shown = 0;
        for (const Ref<ui::Label>& label : hud().countdownGroup->getAllInChildren<ui::Label>()) {
            if (label->object().isActiveInTree() && !label->text.empty()) ++shown;
        }
        return shown;
    };
    play("wait 1.5");
    EXPECT_EQ(hud().countdownHint->text, Hud::kSafeNowLine);
    EXPECT_EQ(lines(), 2) << "the figures' line and one under it";
    // Under "Game will start in", the first line names what starts, the hunt, as the last second's does, and lets boxes
    // be taken already: one that said to take boxes now read as the opposite of the figures over it.
    const std::string first = hud().countdownHint->text;
    EXPECT_NE(hud().countdownText->text.find("Game will start in"), std::string::npos);
    EXPECT_NE(first.find("AT 0 THE HUNT STARTS"), std::string::npos) << first;
    EXPECT_NE(std::string(Hud::kHuntNowLine).find("THE HUNT STARTS"), std::string::npos);
    EXPECT_NE(first.find("TAKE BOXES ALREADY"), std::string::npos) << first;
    EXPECT_EQ(first.find("NOW"), std::string::npos) << first;
    play("wait 3.5");
    EXPECT_EQ(hud().countdownHint->text, Hud::kCaughtLosesLine);
    EXPECT_EQ(lines(), 2);
    EXPECT_FLOAT_EQ(hud().countdownTextAlpha(), 1) << "the figures' line, while it counts";
    EXPECT_FLOAT_EQ(hud().countdownHint->object().localScale().x, 1);
    play("wait 2");
    EXPECT_EQ(hud().countdownHint->text, Hud::kMoveNowLine);
    EXPECT_EQ(lines(), 2);
    play("wait 2.5");
    ASSERT_FALSE(game().isStartGame);
    EXPECT_NE(hud().countdownText->text.find("00:00"), std::string::npos) << hud().countdownText->text;
    EXPECT_EQ(hud().countdownHint->text, Hud::kHuntNowLine);
    EXPECT_TRUE(hud().countdownGroup->isActiveInTree());
    // At 00:00 the figures' line reads as over, and the hunt's line leads.
    EXPECT_LE(hud().countdownTextAlpha(), 0.5f);
    EXPECT_GT(hud().countdownHint->object().localScale().x, 1.1f);
    play("wait 0.6");
    ASSERT_TRUE(game().isStartGame);
    EXPECT_FALSE(hud().countdownGroup->isActiveInTree());
}

// A newcomer walked up to a box in the countdown while the friends' news told of their finds, and took the box's
// standing behind their figure for a touch that the countdown ignored: its first line says that boxes may be taken
// already, and a box walked into in the countdown is taken there and then, as at the hunt.
TEST_F(BoxRace, TheCountdownSaysThatBoxesMayBeTakenAlreadyAndABoxWalkedIntoThenIsTaken) {
    open(1, false);
    sendBotsAway();
    play("wait 0.5");
    EXPECT_NE(hud().countdownHint->text.find("TAKE BOXES ALREADY"), std::string::npos) << hud().countdownHint->text;
    const Ref<MysteryBox> box = level().currentMap->boxes.at(0);
    EXPECT_TRUE(walkInto(*box));
    ASSERT_FALSE(game().isStartGame) << "the countdown ran out first";
    EXPECT_TRUE(box->isTaken);
    EXPECT_EQ(game().carriedCount, 1);
    EXPECT_EQ(newsSaying("You found a mystery box"), 1);
}

TEST_F(BoxRace, AThumbThatSlidesOffTheStickOverThePadWalksOnAndLeavesTheViewStill) {
    CameraRig& view = openAlone(1);
    const float heading = view.lookAngle;
    EXPECT_TRUE(
        runsAfter("press 0 330 340; move 0 450 340; move 0 700 345; move 0 1000 350; move 0 1400 360; "
                  "move 0 1800 340",
                  20));
    runsAfter("move 0 1300 330; move 0 900 350", 20);
    play("release 0; wait 0.1");
    EXPECT_FLOAT_EQ(view.lookAngle, heading);
}

TEST_F(BoxRace, TheFirstEndingCountsAndClosesThePanelsWhileLaterOnesDoNothing) {
    open();
    runOutOfTime();
    // The last boxes are stacked under the time-out panel: the level is won, and the panel's own countdown, which
    // would lose it, is gone with it.
    stackAll();
    EXPECT_TRUE(game().isOver());
    EXPECT_TRUE(game().isWon);
    EXPECT_FALSE(hud().timeOutPanel->object().isActive());
    game().finish(false);
    play("wait 8");
    EXPECT_EQ(reports(), std::vector<std::string>{"win"});
}

TEST_F(BoxRace, BeingCaughtUnderTheTimeOutPanelLosesOnce) {
    open(3);
    runOutOfTime();
    game().player->caught();
    stackAll();
    play("wait 8");
    EXPECT_TRUE(game().isOver());
    EXPECT_FALSE(game().isWon);
    EXPECT_EQ(reports(), std::vector<std::string>{"lose"});
}

// A newcomer who lost did not know why: the lose panel says which ending it was, over its own words.
// Whichever of the shell's lose panels is up, or none.
const GameLose* shownLosePanel() {
    const ShellUi& shell = *ShellUi::instance;
    for (const Ref<GameLose>& panel : {shell.gameLose, shell.gameLoseOld, shell.landscapeGameLose}) {
        if (panel && panel->object().isActiveInTree()) return panel.get();
    }
    return nullptr;
}

class BoxRaceLost : public BoxRace, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(ByTheBossOrTheClock, BoxRaceLost, testing::Bool());

TEST_P(BoxRaceLost, TheLosePanelSaysWhetherTheBossCaughtThePlayerOrTheTimeRanOut) {
    const bool isCaught = GetParam();
    open();
    // Close to the win: all but one of the boxes in, and the panel's word of comfort follows the reason.
    level().currentMap->greenArea->nextSlot = hud().boxesAtStart - 1;
    if (isCaught) {
        game().player->caught();
    } else {
        runOutOfTime();
        hud().timeOutPanel->noThanks();
    }
    play("wait 3");
    const GameLose* shown = shownLosePanel();
    ASSERT_NE(shown, nullptr);
    const std::string_view reason = isCaught ? GameManager::kCaughtReason : GameManager::kTimeUpReason;
    EXPECT_EQ(shown->reasonText->text, fmt::format("{}: {} OF {} BOXES IN\n{}", reason, hud().boxesAtStart - 1,
                                                   hud().boxesAtStart, GameLose::kComfort));
}

// "So close!" after 4 boxes of 10 rang false: far from the win, the panel says only what beat the player, and with how
// many boxes in.
TEST_F(BoxRace, FarFromTheWinTheLosePanelSaysWhyWithoutSoClose) {
    open(2);
    const int total = hud().boxesAtStart;
    ASSERT_GE(total, 10);
    level().currentMap->greenArea->nextSlot = 4;
    EXPECT_FALSE(game().isNearlyWon());
    // Three in four in is close.
    level().currentMap->greenArea->nextSlot = (3 * total + 3) / 4;
    EXPECT_TRUE(game().isNearlyWon());
    level().currentMap->greenArea->nextSlot = 4;
    game().player->caught();
    play("wait 3");
    const GameLose* shown = shownLosePanel();
    ASSERT_NE(shown, nullptr);
    // And how short of the win the team fell, which the panel's own words do not say.
    EXPECT_EQ(shown->reasonText->text, fmt::format("{}: 4 OF {} BOXES IN", GameManager::kCaughtReason, total));
}

// Caught with a wall at the back, the view dropped in close behind the faded body, against the faded wall, and the
// catch did not read: at last it shows the boss and the fallen player whole, from above the floor, with no wall
// between.
TEST_F(BoxRace, TheViewOfBeingCaughtShowsTheBossAndThePlayerWholeWithNoWallBetween) {
    open(2);
    sendBotsAway();
    const QueryFilter walls = QueryFilter(LayerMask{Layer(kGroundLayer)}).solidOnly();
    int tried = 0;
    for (float x = -24; x <= 24 && tried < 1; x += 8) {
        for (float z = -24; z <= 24 && tried < 1; z += 8) {
            const Vec3 at(x, 1.5f, z), back(0, 0, -1);
            // A wall a few steps behind, and room ahead for the boss.
            if (!physics::raycast({at, back}, 3, walls) || !physics::overlapSphere(at, 0.7f, walls).empty() ||
                physics::raycast({at, -back}, 6, walls)) {
                continue;
            }
            ++tried;
            Player& player = *game().player;
            Boss& boss = *level().currentBoss;
            player.object().setPosition({x, player.walkHeight, z});
            game().cameraHandle->lookAngle = 0;
            play("wait 1");
            boss.object().setPosition({x, boss.object().position().y, z + 4});
            play("wait 0.05");
            player.caught();
            play("wait 1.9");
            const Camera& camera = roomCamera();
            const Vec3 eye = camera.object().position();
            const std::string where = fmt::format("at ({}, {})", x, z);
            EXPECT_GT(eye.y, 0.2f) << where;
            const Vec3 feet = player.object().position() - Vec3(0, player.walkHeight, 0);
            const Vec3 bossFeet = boss.object().position() - Vec3(0, boss.object().position().y, 0);
            for (const Vec3& point :
                 {feet + Vec3(0, 0.4f, 0), bossFeet + Vec3(0, 0.3f, 0), bossFeet + Vec3(0, 3.3f, 0)}) {
                const Vec3 seen = camera.worldToScreen(point);
                EXPECT_TRUE(seen.z > 0 && Rect(Vec2(0), Screen::size()).contains(Vec2(seen))) << where;
                EXPECT_FALSE(physics::linecast(eye, point, walls)) << "a wall between, " << where;
            }
        }
    }
    EXPECT_GT(tried, 0);
}

// The catch is framed on the boss: through the close-up, the shake and the drop, its middle stays in the view, not
// behind the fallen body or off the screen.
TEST_F(BoxRace, TheViewOfBeingCaughtShowsTheBoss) {
    open(2);
    sendBotsAway();
    const Boss& boss = *level().currentBoss;
    const Camera& camera = roomCamera();
    // Through the turn, the shake, the drop and after.
    caughtByTheBossAt({4, 0, 3}, {0.3f, 0.65f, 1.0f, 1.4f, 2.0f}, 0.05f, [&](float seconds) {
        const Vec3 middle = camera.worldToScreen(boss.object().position() + Vec3(0, 2, 0));
        EXPECT_GT(middle.z, 0) << seconds;
        EXPECT_TRUE(middle.x > 0 && middle.x < Screen::size().x && middle.y > 0 && middle.y < Screen::size().y)
            << seconds << " s after: " << middle.x << ", " << middle.y;
    });
}

// The catch's first frames dived into the boss's face, the player off the screen, and only then showed the fall: from
// the first frame on, both the boss and the fallen player stand in the view.
TEST_F(BoxRace, FromTheCatchsFirstFrameTheViewShowsBothTheBossAndThePlayer) {
    open(2);
    sendBotsAway();
    const Player& player = *game().player;
    const Boss& boss = *level().currentBoss;
    game().cameraHandle->lookAngle = 0;
    play("wait 0.5");
    const Camera& camera = roomCamera();
    const auto isShown = [&](Vec3 point) {
        const Vec3 seen = camera.worldToScreen(point);
        return seen.z > 0 && Rect(Vec2(0), Screen::size()).contains(Vec2(seen));
    };
    // Right before the player, as the boss that catches one stands.
    caughtByTheBossAt({0, 0, 3}, {0.02f, 0.1f, 0.2f, 0.35f, 0.6f, 1.0f, 2.0f}, 0.02f, [&](float seconds) {
        EXPECT_TRUE(isShown(player.object().position() - Vec3(0, player.walkHeight - 0.6f, 0))) << seconds << " s";
        EXPECT_TRUE(isShown(boss.object().position() + Vec3(0, 2, 0))) << seconds << " s";
    });
}

TEST_F(BoxRace, TheCameraStaysOverTheMapWhenThePlayerWalksAlongItsEdge) {
    open(1);
    sendBotsAway();
    Player& player = *game().player;
    CameraRig& view = *game().cameraHandle;
    // Against the south wall, seen from the north as at the start, and against the north wall, seen from the south.
    for (const auto& [z, yaw] : {std::pair{-26.0f, 0.0f}, std::pair{26.0f, 180.0f}}) {
        view.lookAngle = yaw;
        player.object().setPosition({-21, player.walkHeight, z});
        play("wait 1.5");
        const Vec3 at = view.mainCamera->position();
        // Within the room round the map, whose floor lies beyond the map's outer wall.
        EXPECT_LT(std::abs(at.z), 59.5f) << "beyond the room at z " << z;
    }
}

TEST_F(BoxRace, TheCameraKeepsThePlayerInSightAgainstWallsAndFurnitureWhereverTheViewIsTurned) {
    // The bots go before they set off, so that no door or box is left where one of them took it; the boss goes too,
    // which would end the level with a close-up.
    open(1, false);
    leaveThePlayerAlone();
    play("wait 10.5");
    Player& player = *game().player;
    CameraRig& view = *game().cameraHandle;
    // Against the wall of the start room, before the bookcase, beside a wardrobe, behind the table, in a corner.
    const Vec3 places[] = {{0, 0, -13.5f}, {23, 0, -6}, {-12, 0, 8}, {-6, 0, -21.5f}, {-26.5f, 0, 26.5f}};
    for (const Vec3& at : places) {
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            for (const float pitch : {CameraRig::kLeastPitch, 30.0f, CameraRig::kPitchLimit}) {
                player.object().setPosition({at.x, player.walkHeight, at.z});
                view.lookAngle = yaw;
                view.pivotAngle = pitch;
                // It comes in at once in front of a wall on its boom, and within a moment where one would hide.
                play("wait 0.1");
                EXPECT_GT(view.mainCamera->position().y, 0.1f) << "under the floor at once";
                play("wait 0.4");
                const Vec3 eye = view.mainCamera->position();
                const std::string where = fmt::format("at ({}, {}) looking {} tipped {}", at.x, at.z, yaw, pitch);
                EXPECT_GT(eye.y, 0.1f) << "under the floor " << where;
                // Within the room, or out over its walls with them under the view: across its foot the view meets
                // the floor, not the room's walls round the map.
                const Camera& lens = *view.mainCamera->get<Camera>();
                for (const float across : {0.0f, 0.5f, 1.0f}) {
                    const Ray foot = lens.viewportPointToRay({across, 0});
                    ASSERT_LT(foot.direction.y, 0) << where;
                    const float toTheFloor = foot.origin.y / -foot.direction.y;
                    const auto hits =
                        physics::raycastAll(foot, toTheFloor, QueryFilter(LayerMask{Layer(kFenceLayer)}).solidOnly());
                    EXPECT_TRUE(std::ranges::none_of(hits, [](const RayHit& hit) { return hit.point.y > 0.1f; }))
                        << "the room's wall across the view " << where;
                }
                EXPECT_TRUE(view.clearance.seesTarget(eye, player.object().position())) << "hidden " << where;
            }
        }
    }
}

TEST_F(BoxRace, AWardrobeFadesWhileThePlayerHidesInItSoThatThePlayerStillShows) {
    open(1);
    // No boss to catch the player between two wardrobes, which would end the level and hold the camera.
    leaveThePlayerAlone();
    Player& player = *game().player;
    for (const Ref<HidingPlace>& wardrobe : level().currentMap->object().getAllInChildren<HidingPlace>()) {
        const Vec3 inside = wardrobe->hidingPoint->position();
        player.object().setPosition({inside.x, player.walkHeight, inside.z});
        play("wait 1");
        EXPECT_TRUE(player.isHidden);
        EXPECT_TRUE(wardrobe->object().get<SeeThrough>()->isFaded())
            << "a wardrobe at " << inside.x << ", " << inside.z;
        player.object().setPosition(Player::kStart);
        play("wait 1");
        EXPECT_FALSE(wardrobe->object().get<SeeThrough>()->isFaded())
            << "a wardrobe at " << inside.x << ", " << inside.z;
    }
}

// A newcomer who stood beyond the boxes stacked on the green area vanished behind them: a stack between the camera and
// the player fades, and comes back once the player walks on.
TEST_F(BoxRace, TheBoxesStackedOnTheGreenAreaFadeWhileTheyStandBetweenTheCameraAndThePlayer) {
    // Enough boxes for a second layer, which stands higher than the player's middle.
    open(2);
    leaveThePlayerAlone();
    stackAll();
    Player& player = *game().player;
    const CameraRig& view = *game().cameraHandle;
    const Object& green = level().currentMap->greenArea->object();
    const Vec3 beyond = green.position() + maths::flat(view.object().forward()) * 4.0f;
    player.object().setPosition({beyond.x, player.walkHeight, beyond.z});
    play("wait 1");
    // Stood where the topmost box lies on the line from the camera to the player's middle.
    Vec3 top(0);
    for (const Ref<MysteryBox>& box : green.getAllInChildren<MysteryBox>()) {
        const Vec3 at = box->meshCollider->object().position() + Vec3(0, kBoxSide / 2, 0);
        if (at.y > top.y) top = at;
    }
    const Vec3 toEye = view.mainCamera->position() - (player.object().position() + view.middle);
    ASSERT_GT(top.y, player.walkHeight + view.middle.y) << "no box over the player's middle";
    const Vec3 stand = top - toEye * ((top.y - player.walkHeight - view.middle.y) / toEye.y) - view.middle;
    player.object().setPosition({stand.x, player.walkHeight, stand.z});
    play("wait 1");
    const Vec3 eye = view.mainCamera->position();
    const Vec3 middle = player.object().position() + view.middle;
    int between = 0;
    // The boxes' bodies as drawn, not the reach round them within which they are taken.
    const QueryFilter bodies = QueryFilter().solidOnly();
    for (const RayHit& hit :
         physics::raycastAll({eye, glm::normalize(middle - eye)}, glm::distance(eye, middle), bodies)) {
        if (!hit.object().getInParents<MysteryBox>()) continue;
        ++between;
        const Ref<SeeThrough> fades = hit.object().getInParents<SeeThrough>();
        ASSERT_TRUE(fades) << "a box that cannot fade";
        EXPECT_TRUE(fades->isFaded()) << "a box hides the player";
    }
    ASSERT_GT(between, 0) << "no box between";
    // Walked into the stack, under the box or not, the boxes round the player fade, where they cut into the figure.
    const Object& slot = green.getAllInChildren<SeeThrough>().front()->object();
    for (const bool hidden : {false, true}) {
        player.setDisguise(hidden);
        player.object().setPosition({slot.position().x, player.walkHeight, slot.position().z});
        play("wait 1");
        EXPECT_TRUE(slot.get<SeeThrough>()->isFaded()) << (hidden ? "under the box" : "in the open");
    }
    player.setDisguise(false);
    player.object().setPosition({beyond.x + 12, player.walkHeight, beyond.z});
    play("wait 1");
    for (const Ref<SeeThrough>& slot : green.getAllInChildren<SeeThrough>()) EXPECT_FALSE(slot->isFaded());
}

// A newcomer walked at a wardrobe's back and could not get in: a mat marks its open side, and one who walks in from the
// mat is hidden, and told so.
TEST_F(BoxRace, AMatMarksEachWardrobesOpenSideAndWalkingInFromItHides) {
    open(2);
    leaveThePlayerAlone();
    Player& player = *game().player;
    const Object& map = level().currentMap->object();
    const std::vector<Ref<HidingPlace>> places = map.getAllInChildren<HidingPlace>();
    std::vector<Vec3> mats;
    for (const Ref<Object>& thing : map.findBelow("Things")->children()) {
        if (thing->name == "WardrobeEntrance") mats.push_back(thing->findBelow("Mat")->position());
    }
    ASSERT_FALSE(places.empty());
    ASSERT_EQ(mats.size(), places.size());
    for (const Ref<HidingPlace>& place : places) {
        const Vec3 inside = place->hidingPoint->position();
        const auto mat = std::ranges::min_element(
            mats, [&](Vec3 a, Vec3 b) { return maths::flatDistance(a, inside) < maths::flatDistance(b, inside); });
        const std::string where = fmt::format("a wardrobe at {}, {}", inside.x, inside.z);
        // On the side that it opens to, out of it.
        EXPECT_GT(glm::dot(maths::flat(*mat - place->object().position()), place->object().forward()), 1.0f) << where;
        // From beyond the mat, in front of it: standing on the mat hides.
        const Vec3 before = *mat + maths::normalised(maths::flat(place->object().forward())) * 2.5f;
        player.object().setPosition({before.x, player.walkHeight, before.z});
        play("wait 0.2");
        ASSERT_FALSE(player.isHidden) << "hidden before the mat of " << where;
        for (int frame = 0; frame < 60 && !player.isHidden; ++frame) {
            player.characterController->move(maths::normalised(maths::flat(inside - player.object().position())) *
                                             0.1f);
            play("wait 0.02");
        }
        EXPECT_TRUE(player.isHidden) << where;
        EXPECT_TRUE(hud().hiddenMark->isActive()) << where;
        player.object().setPosition(Player::kStart);
        play("wait 0.3");
    }
}

// In a wardrobe the player is hidden, and the button says that they are safe there, where its words for putting the
// box on too were read as an order; walking out, not the button, is the way out of a wardrobe.
TEST_F(BoxRace, InAWardrobeTheHudSaysThatThePlayerIsHiddenAndTheHideButtonThatTheyAreSafeThere) {
    const Ref<HidingPlace> wardrobe = openByTheFirstWardrobe(TheBoss::Stays);
    ASSERT_TRUE(wardrobe);
    Player& player = *game().player;
    const Vec3 inside = wardrobe->hidingPoint->position();
    player.object().setPosition({inside.x, player.walkHeight, inside.z});
    play("wait 1");
    ASSERT_TRUE(player.isHidden);
    EXPECT_TRUE(hud().hiddenMark->isActiveInTree());
    EXPECT_EQ(hud().hideCaption->text, "SAFE HERE");
    EXPECT_FALSE(player.isDisguised()) << "walking in hides without the box";
    play("tap hide; wait 0.2");
    EXPECT_TRUE(player.isDisguised());
    EXPECT_EQ(hud().hideCaption->text, "COME OUT");
    play("tap hide; wait 0.2");
    EXPECT_TRUE(player.isHidden) << "out of the box, still in the wardrobe";
    EXPECT_EQ(hud().hideCaption->text, "SAFE HERE");
    player.object().setPosition(Player::kStart);
    play("wait 1");
    EXPECT_FALSE(hud().hiddenMark->isActiveInTree());
    EXPECT_EQ(hud().hideCaption->text, "HIDE");
}

// Under the box when the level ends, the lit button's caption still says COME OUT, where it went back to HIDE.
TEST_F(BoxRace, TheHideButtonsCaptionKeepsToTheBoxOnceTheLevelHasEnded) {
    open(1);
    leaveThePlayerAlone();
    play("wait 0.3; tap hide; wait 0.3");
    ASSERT_TRUE(game().player->isDisguised());
    EXPECT_EQ(hud().hideCaption->text, "COME OUT");
    game().finish(false, GameManager::kTimeUpReason);
    play("wait 0.5");
    ASSERT_TRUE(game().player->isDisguised());
    EXPECT_EQ(hud().hideCaption->text, "COME OUT");
}

TEST_F(BoxRace, PassingBeforeAWardrobeLeavesThePlayerInSightAndOneStepOutOfItEndsTheHiding) {
    const Ref<HidingPlace> wardrobe = openByTheFirstWardrobe(TheBoss::Stays);
    ASSERT_TRUE(wardrobe);
    Player& player = *game().player;
    const Object& place = wardrobe->object();
    const Vec3 ahead = maths::normalised(maths::flat(place.forward()));
    const Vec3 front = (wardrobe->leftDoor->position() + wardrobe->rightDoor->position()) * 0.5f;
    // Just beyond its mat, which reaches this far out from its curtains, the player's middle off it.
    constexpr float kMatReach = 1.6f;
    const Vec3 before = front + ahead * (kMatReach + 0.2f);
    player.object().setPosition({before.x, player.walkHeight, before.z});
    play("wait 0.3");
    EXPECT_FALSE(player.isHidden) << "passing before it";
    const Vec3 inside = wardrobe->hidingPoint->position();
    player.object().setPosition({inside.x, player.walkHeight, inside.z});
    play("wait 0.3");
    ASSERT_TRUE(player.isHidden);
    player.object().setPosition({before.x, player.walkHeight, before.z});
    play("wait 0.1");
    EXPECT_FALSE(player.isHidden) << "stepped out";
    EXPECT_FALSE(hud().hiddenMark->isActiveInTree());
}

TEST_F(BoxRace, NoLampStandsAcrossTheViewOfThePlayerWhereverThePlayerPassesIt) {
    open(2);
    sendBotsAway();
    level().currentBoss->object().setActive(false);
    Player& player = *game().player;
    CameraRig& view = *game().cameraHandle;
    const Map& map = *level().currentMap;
    ASSERT_FALSE(map.lights.empty());
    // What each lamp draws: its toadstool among the still scenery, and its glow.
    std::vector<Bounds> lamps;
    for (const Ref<MeshRenderer>& part : map.object().getAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        const Vec3 at = part->object().position();
        const bool isLamp = std::ranges::any_of(
            map.lights, [&](const Ref<Object>& light) { return maths::flatDistance(light->position(), at) < 0.1f; });
        if (isLamp) lamps.push_back(part->bounds());
    }
    ASSERT_GE(lamps.size(), 2 * map.lights.size());
    for (const Ref<Object>& light : map.lights) {
        const Vec3 at = light->position();
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            // Just beyond the lamp from the camera, and a step further on.
            for (const float beyond : {1.0f, 2.5f}) {
                view.lookAngle = yaw;
                const Vec3 ahead(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw)));
                const Vec3 stand = at + ahead * beyond;
                player.object().setPosition({stand.x, player.walkHeight, stand.z});
                play("wait 1");
                const Vec3 eye = view.mainCamera->position();
                for (const Vec3& point : view.clearance.sightPoints) {
                    // A toadstool stands lower than a runner's middle: it may hide the knees of one just beyond it,
                    // never its body or its head.
                    if (point.y < view.middle.y) continue;
                    const Vec3 seen = player.object().position() + point;
                    const bool isHidden = std::ranges::any_of(lamps, [&](const Bounds& lamp) {
                        for (float share = 0; share < 0.97f; share += 0.01f) {
                            if (lamp.contains(glm::mix(eye, seen, share))) return true;
                        }
                        return false;
                    });
                    EXPECT_FALSE(isHidden) << "the lamp at " << at.x << ", " << at.z << " looking " << yaw << ", "
                                           << beyond << " beyond it";
                }
            }
        }
    }
}

TEST_F(BoxRace, ANearBotsNameShowsWhileTheRaceIsOnButNotInTheCloseUpOfBeingCaught) {
    open(1);
    Player& player = *game().player;
    const Ref<Bot> bot = level().livingBots.front();
    bot->object().setActive(true);
    // Off to the side of the news down the left, which a name gives way to, and with no line over the player, which it
    // gives way to as well: that a friend took the box the way led to, as one may have as the hunt starts.
    WayTrail::instance->takenBy.clear();
    player.object().setPosition(bot->object().position() + Vec3(-1, 0, 0));
    play("wait 0.2");
    EXPECT_TRUE(bot->nameTag->object().isActive());
    player.caught();
    play("wait 0.2");
    EXPECT_FALSE(bot->nameTag->object().isActive());
}

// Newcomers were caught within seconds of the boss waking a few steps ahead of them: its red patch shows during the
// countdown, while what it sees is still asleep.
TEST_F(BoxRace, TheBossesRedPatchShowsFromTheOpeningWhileItsSightWaitsForTheCountdown) {
    open(1, false);
    play("wait 1");
    const Boss& boss = *level().currentBoss;
    ASSERT_FALSE(boss.sight->object().isActiveInTree()) << "it sees nothing before the countdown ends";
    const auto patchShows = [&] {
        return std::ranges::any_of(boss.object().getAllInChildren<MeshRenderer>(),
                                   [](const Ref<MeshRenderer>& shown) { return shown->object().name == "Patch"; });
    };
    EXPECT_TRUE(patchShows());
    play("wait 10");
    EXPECT_TRUE(boss.sight->object().isActiveInTree());
    EXPECT_TRUE(patchShows());
}

// Asleep at the far edge of its still red patch, the boss read as standing in a pen laid in the room: a fan of light
// runs from its feet out across the patch, asleep and awake, and Z's rise beside it while it sleeps, and only then.
TEST_F(BoxRace, TheBossPatchIsLitFromItsFeetAsleepAndAwakeAndItSleepsOnlyThroughTheCountdown) {
    open(1, false);
    play("wait 1");
    const Boss& boss = *level().currentBoss;
    const auto gaze = [&] {
        for (const Ref<MeshRenderer>& shown : boss.object().getAllInChildren<MeshRenderer>()) {
            if (shown->object().name == "Gaze") return shown;
        }
        return Ref<MeshRenderer>();
    };
    const auto sleeping = [&] {
        return std::ranges::count_if(boss.object().getAllInChildren<ui::Label>(), [](const Ref<ui::Label>& letter) {
            return letter->text == "Z" && letter->colour.a > 0.05f;
        });
    };
    for (const bool isAwake : {false, true}) {
        const Ref<MeshRenderer> lit = gaze();
        ASSERT_TRUE(lit) << isAwake;
        // From the boss's feet out along the way it looks to the far side of its patch, short of the tape there.
        const Bounds on = lit->bounds();
        const Vec3 feet = maths::flat(boss.object().position());
        const Vec3 ahead = maths::normalised(maths::flat(boss.object().forward()));
        float nearest = std::numeric_limits<float>::max(), furthest = std::numeric_limits<float>::lowest();
        for (const float x : {on.min.x, on.max.x}) {
            for (const float z : {on.min.z, on.max.z}) {
                const float along = glm::dot(Vec3(x, 0, z) - feet, ahead);
                nearest = std::min(nearest, along);
                furthest = std::max(furthest, along);
            }
        }
        EXPECT_NEAR(nearest, 0, 0.3f) << isAwake;
        const float farEdge = boss.sightReach(0);
        EXPECT_GT(furthest, farEdge - 1) << isAwake;
        EXPECT_LT(furthest, farEdge) << isAwake;
        if (!isAwake) {
            EXPECT_GE(sleeping(), 1) << "Z's rise while it sleeps";
            play("wait 10");
            ASSERT_TRUE(boss.sight->object().isActiveInTree());
        } else {
            EXPECT_EQ(sleeping(), 0) << "and none once it wakes";
        }
    }
}

// A newcomer stood at the patch's edge as the countdown ran out, and was caught in the hunt's first step: in the
// countdown's last seconds the edge stands bright, and a player on the patch, in the open, is told to get off it, and
// one at its very edge to step away; one plainly off it, even a step or two, or hidden, is not.
TEST_F(BoxRace, InTheCountdownsLastSecondsThePatchsEdgeIsBrightAndAPlayerOnItOrAtItIsToldToGetOff) {
    open(2, false);
    sendBotsAway();
    Object& boss = level().currentBoss->object();
    const auto isRimmedBright = [&] {
        return std::ranges::any_of(boss.getAllInChildren<MeshRenderer>(),
                                   [](const Ref<MeshRenderer>& shown) { return shown->object().name == "WakingEdge"; });
    };
    const auto isToldOff = [&](float gap, std::string_view words = "⚠ GET OFF THE RED!") {
        bossWithPatchGap(boss, gap);
        play("wait 0.1");
        return hud().dangerMark->isActive() && hud().dangerText->text == words;
    };
    play(fmt::format("wait {}", Hud::kCountdownSeconds - Hud::kWakingSeconds - 1));
    EXPECT_FALSE(isToldOff(-1)) << "on it, long before the hunt";
    EXPECT_FALSE(isRimmedBright()) << "long before the hunt";
    play("wait 1.1");
    ASSERT_FALSE(game().isStartGame);
    EXPECT_TRUE(isToldOff(-1)) << "on it";
    EXPECT_TRUE(isRimmedBright());
    // Beside the ring, off it, with a second's standstill of the boss's to come: told to step away, not to get off.
    EXPECT_TRUE(isToldOff(Hud::kOnRedGap / 2)) << "at its very edge";
    EXPECT_TRUE(isToldOff((Hud::kOnRedGap + Hud::kAtTheRedEdge) / 2, "⚠ STEP AWAY FROM THE RED!")) << "beside it";
    EXPECT_LE(hud().dangerText->preferredSize().x, hud().dangerText->box().size().x) << "whole on its plate";
    // The countdown's line under it agrees: it says no longer that the patch is safe, but when it sees.
    EXPECT_EQ(hud().countdownHint->text, Hud::kOffTheRedLine) << "told off";
    EXPECT_FALSE(isToldOff(Hud::kPatchNearGap - 1)) << "a couple of steps off it";
    EXPECT_FALSE(hud().dangerMark->isActive()) << "a couple of steps off it";
    EXPECT_FALSE(isToldOff(Hud::kPatchNearGap + 4)) << "clear of it";
    EXPECT_EQ(hud().countdownHint->text, Hud::kMoveNowLine) << "clear of it";
    EXPECT_FALSE(hud().dangerMark->isActive()) << "clear of it";
    play("tap hide");
    EXPECT_FALSE(isToldOff(-1)) << "hidden";
    play("tap hide");
    EXPECT_FALSE(isToldOff(Hud::kPatchNearGap + 4));
    ASSERT_FALSE(game().isStartGame);
    play(fmt::format("wait {}", Hud::kWakingSeconds));
    ASSERT_TRUE(game().isStartGame);
    EXPECT_FALSE(isRimmedBright()) << "once it sees";
}

// Newcomers saw a large tag run into the HUD and out at the top: a line of the HUD's size, over the boss, kept on
// the screen and clear of the HUD from wherever the player sees the boss.
TEST_F(BoxRace, TheBossSaysItIsTheBossOverItsHeadOnTheScreenAndClearOfTheHud) {
    open(1);
    sendBotsAway();
    Player& player = *game().player;
    Boss& boss = *level().currentBoss;
    // It stands where it starts and sees nobody: the player stands round it, near and far, and looks at it from
    // every side.
    boss.sight->object().setActive(false);
    boss.speed = 0;
    const Ref<kit::ScreenTag> found = tagSaying("👑 BOSS");
    ASSERT_TRUE(found);
    const kit::ScreenTag& tag = *found;
    const Camera& camera = *tag.camera;
    // What the clock and the warning under it take of the top of the screen.
    constexpr float kTopBand = 300;
    int shown = 0, nearTheTop = 0;
    for (const float reach : {4.0f, 8.0f, 13.0f}) {
        for (int step = 0; step < 8; ++step) {
            const float yaw = step * 45.0f;
            player.object().setPosition(boss.object().position() + maths::yawDirection(yaw) * reach);
            game().cameraHandle->lookAngle = yaw + 180;
            play("wait 0.4");
            const std::optional<Rect> placed = tag.placed();
            if (!placed) {
                // Hidden only where its place lies under the clock and the warning that the boss is near, at the top.
                if (const std::optional<Vec3> at = tag.where()) {
                    EXPECT_GT(camera.worldToScreen(*at).y, Screen::size().y - kTopBand) << reach << " away at " << yaw;
                }
                continue;
            }
            ++shown;
            const Vec3 middle = camera.worldToScreen(boss.object().position() + Vec3(0, kBossMiddle, 0));
            const Vec3 knees = camera.worldToScreen(boss.object().position() + Vec3(0, 0.6f, 0));
            nearTheTop += middle.y > Screen::size().y * 0.5f;
            // Over its head, or, where the HUD stands there, on the boss itself: never away from it.
            EXPECT_GT(placed->centre().y, knees.y) << "by the boss, " << reach << " away at " << yaw;
            EXPECT_LT(std::abs(placed->centre().x - middle.x), placed->size().x) << reach << " away at " << yaw;
            EXPECT_LE(placed->size().y, 60.0f);
            EXPECT_TRUE(placed->min.x >= 0 && placed->min.y >= 0 && placed->max.x <= Screen::size().x &&
                        placed->max.y <= Screen::size().y)
                << "cut by the edge, " << reach << " away at " << yaw;
            EXPECT_FALSE(coversAny(*placed, fixtures())) << reach << " away at " << yaw;
        }
    }
    EXPECT_GT(shown, 8);
    EXPECT_GT(nearTheTop, 0) << "no view with the boss near the top";
    player.caught();
    play("wait 0.5");
    EXPECT_FALSE(tag.placed()) << "in the close-up of being caught";
}

// No tag stands on the player: the boss's between the camera and the player read as the player's, and the green
// area's sign, faded over a player hidden in the green area, could not be read. Each steps off the player, whole, and
// keeps a berth of the minimap.
TEST_F(BoxRace, NoTagStandsOnThePlayersFigureOrCloseByTheMinimap) {
    open(2);
    sendBotsAway();
    Object& boss = stillBoss();
    Player& player = *game().player;
    const Camera& camera = roomCamera();
    const auto figure = [&] {
        const Vec3 at = player.object().position();
        const Vec3 across = maths::normalised(maths::flat(camera.object().right())) * 0.7f;
        Rect seen{Vec2(1e9f), Vec2(-1e9f)};
        for (const float height : {0.0f, 2.8f}) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec2 point(camera.worldToScreen(Vec3(at.x, height, at.z) + across * side));
                seen.min = glm::min(seen.min, point);
                seen.max = glm::max(seen.max, point);
            }
        }
        return seen;
    };
    const auto named = [](std::string_view text) -> kit::ScreenTag& {
        const Ref<kit::ScreenTag> found = tagSaying(text);
        EXPECT_TRUE(found) << text;
        return *found;
    };
    kit::ScreenTag& bossTag = named("👑 BOSS");
    kit::ScreenTag& sign = named("BOXES HERE");
    // Each tag's place where the player's middle shows, as the boss's head shows there when the boss stands between
    // the camera and the player; the boss itself far off, and out of play.
    boss.setPosition(player.object().position() - Vec3(0, 0, 30));
    const Vec3 middle = player.object().position();
    for (kit::ScreenTag* tag : {&bossTag, &sign}) {
        tag->where = [middle] { return std::optional<Vec3>(Vec3(middle.x, 1.3f, middle.z)); };
    }
    play("wait 0.5");
    // The boss's tag, with little reach, may hide; the sign steps off.
    if (const std::optional<Rect> at = bossTag.placed()) {
        EXPECT_FALSE(kit::overlaps(*at, figure())) << "the boss's";
    }
    const std::optional<Rect> at = sign.placed();
    ASSERT_TRUE(at) << "the sign hidden";
    EXPECT_FALSE(kit::overlaps(*at, figure())) << "the sign";
    // Nor does a tag come up close by the minimap, under whose rim it seemed to run.
    const Rect minimap = game().miniMapCamera->playerDot->parent()->get<ui::Box>()->screenRect();
    const Vec3 besideTheMinimap = camera.screenToWorld({minimap.centre().x, minimap.min.y - 10, 15});
    sign.where = [besideTheMinimap] { return std::optional<Vec3>(besideTheMinimap); };
    play("wait 0.1");
    const std::optional<Rect> beside = sign.placed();
    ASSERT_TRUE(beside) << "the sign hidden under the minimap";
    const Rect berth{minimap.min - 40.0f, minimap.max + 40.0f};
    EXPECT_FALSE(kit::overlaps(*beside, berth)) << beside->max.y << " under the minimap at " << minimap.min.y;
    EXPECT_GT(sign.object().get<kit::GivesWay>()->group->alpha, 0.9f) << "faded";
}

// Two more bots bought twice: every bot in the race wears a name of its own, so that no name is shown twice.
TEST_F(BoxRace, BotsBroughtInTwiceEachWearANameOfTheirOwn) {
    open(2);
    const std::size_t atStart = level().livingBots.size();
    ASSERT_GE(atStart, 1u);
    game().addBots();
    game().addBots();
    std::vector<std::string> names;
    for (const Ref<Bot>& bot : level().livingBots) {
        if (bot) names.push_back(bot->botName);
    }
    ASSERT_EQ(names.size(), atStart + 2 * GameManager::kMoreBots);
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end()) << fmt::format("{}", fmt::join(names, ", "));
}

TEST_F(BoxRace, ANearBotsNameGoesWhenTheBotDiesOrWouldLieOverAButtonATagOrAcrossTheEdge) {
    open(1);
    Player& player = *game().player;
    const Ref<Bot> bot = level().livingBots.front();
    const auto besidePlayer = [&] {
        bot->object().setPosition(player.object().position() + Vec3(2, 0, 2));
        play("wait 0.1");
        return bot->nameTag->object().isActive();
    };
    // The only friend of the first level may take the box that the way leads to in the countdown, and the line that
    // says so stands over the player for its time, where a name beside the player hides under it.
    const std::string took = strings::upper(bot->botName) + " TOOK THAT BOX: THE WAY LEADS TO ANOTHER";
    for (int frame = 0; frame < 300 && tagSaying(took) && tagSaying(took)->placed(); ++frame) play("wait 0.0167");
    ASSERT_TRUE(besidePlayer());
    // Where the tag would stand on the HIDE button: along the view through the button's middle.
    const Camera& camera = roomCamera();
    const Ray view = camera.screenPointToRay(game().inputHandle->hideButton->box().screenRect().centre());
    // Along a line of sight, where the name stands at its height over the floor beside the player.
    const auto atTheNamesHeight = [&](const Ray& sight) {
        const float height = bot->nameTag->object().position().y;
        return sight.origin + sight.direction * ((height - sight.origin.y) / sight.direction.y);
    };
    const Vec3 tagAt = atTheNamesHeight(view);
    bot->object().setPosition(tagAt - bot->nameTag->object().position() + bot->object().position());
    ASSERT_LT(maths::flatDistance(bot->object().position(), player.object().position()), 16.0f);
    play("wait 0.05");
    EXPECT_FALSE(bot->nameTag->object().isActive()) << "over the HIDE button";
    // Nor over LOOK's word, under its pad.
    ASSERT_TRUE(besidePlayer());
    const Rect lookAt = hud().lookSign->get<ui::Box>()->screenRect();
    const Ray overLook = camera.screenPointToRay({lookAt.centre().x, lookAt.min.y + 20});
    const Vec3 lookTagAt = atTheNamesHeight(overLook);
    bot->object().setPosition(lookTagAt - bot->nameTag->object().position() + bot->object().position());
    ASSERT_LT(maths::flatDistance(bot->object().position(), player.object().position()), 16.0f);
    play("wait 0.05");
    EXPECT_FALSE(bot->nameTag->object().isActive()) << "over LOOK's word";
    // Near, but where the tag would cross the screen's left edge.
    const Ray edge = camera.screenPointToRay({20, Screen::size().y * 0.5f});
    const Vec3 edgeAt = atTheNamesHeight(edge);
    bot->object().setPosition(edgeAt - bot->nameTag->object().position() + bot->object().position());
    ASSERT_LT(maths::flatDistance(bot->object().position(), player.object().position()), 16.0f);
    play("wait 0");
    EXPECT_FALSE(bot->nameTag->object().isActive()) << "cut by the edge";
    ASSERT_TRUE(besidePlayer());
    // Under the green area's sign, stood over the name: the two read as one word, crossed.
    kit::ScreenTag& sign = *hud().object().getInChildren<kit::ScreenTag>();
    const Vec3 nameAt = bot->nameTag->object().position();
    sign.where = [nameAt] { return std::optional<Vec3>(nameAt); };
    play("wait 0.1");
    ASSERT_TRUE(sign.placed());
    EXPECT_FALSE(bot->nameTag->object().isActive()) << "under the sign";
    sign.where = [] { return std::optional<Vec3>(); };
    ASSERT_TRUE(besidePlayer());
    bot->die();
    play("wait 0.05");
    EXPECT_FALSE(bot->nameTag->object().isActive()) << "dead";
}

// The words under HIDE and LOOK stand on a dark pill as wide as they are, whatever they say: white on the room, they
// ran into a box or a door that showed under them.
TEST_F(BoxRace, TheCaptionsOfHideAndLookStandOnADarkPillAsWideAsTheirWords) {
    open(2);
    leaveThePlayerAlone();
    std::vector<Ref<ui::Label>> captions{hud().hideCaption};
    for (const Ref<ui::Label>& words : game().hud->lookSign->getAllInChildren<ui::Label>()) {
        if (words->text == "LOOK") captions.push_back(words);
    }
    ASSERT_EQ(captions.size(), 2u);
    for (const bool disguised : {false, true}) {
        game().player->setDisguise(disguised);
        play("wait 0.1");
        for (const Ref<ui::Label>& words : captions) {
            const int at = words->object().siblingIndex();
            ASSERT_GT(at, 0) << words->text;
            const Ref<ui::Image> pill = words->object().parent()->child(at - 1).get<ui::Image>();
            ASSERT_TRUE(pill) << words->text;
            EXPECT_GT(pill->colour.a, 0.4f);
            EXPECT_LT(pill->colour.r + pill->colour.g + pill->colour.b, 1.0f) << "dark";
            const Rect behind = pill->box().screenRect();
            EXPECT_GE(behind.size().x, words->preferredSize().x) << words->text;
            EXPECT_LT(std::abs(behind.centre().y - words->box().screenRect().centre().y), 4.0f) << words->text;
        }
    }
}

// COME OUT, under the HIDE button's round face, took no tap: a player under the box tapped the words, and then again
// on the face. A tap on the words puts the box on and takes it off as a tap on the face does.
TEST_F(BoxRace, ATapOnTheHideButtonsWordsWorksItAsATapOnItsFaceDoes) {
    open(2);
    leaveThePlayerAlone();
    const Player& player = *game().player;
    const Rect face = game().inputHandle->hideButton->box().screenRect();
    for (const bool isOn : {true, false}) {
        const Rect words = hud().hideCaption->box().screenRect();
        ASSERT_FALSE(face.contains(words.centre()));
        play(fmt::format("tap {} {}; wait 0.1", words.centre().x, words.centre().y));
        EXPECT_EQ(player.isDisguised(), isOn);
        EXPECT_EQ(hud().hideCaption->text, isOn ? "COME OUT" : "HIDE");
    }
}

TEST_F(BoxRace, TheHideButtonShowsThatItIsOnWhileThePlayerIsUnderTheBoxAndSaysHowToComeOut) {
    open(1);
    const ui::Button& button = *game().inputHandle->hideButton;
    const ui::Image& slab = *button.image;
    const Colour offColour = slab.colour;
    const Colour offRim = slab.shape.outlineColour;
    const auto seen = [&] {
        std::vector<std::string> texts;
        for (const Ref<ui::Label>& text : button.object().getAllInChildren<ui::Label>()) texts.push_back(text->text);
        return texts;
    };
    const std::vector<std::string> offTexts = seen();
    ASSERT_EQ(offTexts, (std::vector<std::string>{"📦", "HIDE"}));
    EXPECT_FALSE(hud().hiddenMark->isActiveInTree());
    play("tap hide; wait 0.5");
    ASSERT_TRUE(game().player->isDisguised());
    EXPECT_NE(slab.shape.outlineColour, offRim);
    EXPECT_GT(slab.colour.r + slab.colour.g + slab.colour.b, offColour.r + offColour.g + offColour.b) << "lit";
    EXPECT_LT(kit::face(button).localScale().x, 0.99f) << "pressed in";
    EXPECT_EQ(seen(), (std::vector<std::string>{"📦", "COME OUT"}));
    for (const Ref<ui::Label>& text : button.object().getAllInChildren<ui::Label>())
        EXPECT_TRUE(text->object().isActiveInTree());
    EXPECT_TRUE(hud().hiddenMark->isActiveInTree());
    EXPECT_FALSE(coversAny(hud().hiddenMark->get<ui::Box>()->screenRect(), buttons())) << "clear of the buttons";
    play("tap hide; wait 0.5");
    ASSERT_FALSE(game().player->isDisguised());
    EXPECT_EQ(slab.shape.outlineColour, offRim);
    EXPECT_EQ(slab.colour, offColour);
    EXPECT_NEAR(kit::face(button).localScale().x, 1, 0.01f);
    EXPECT_EQ(seen(), offTexts);
    EXPECT_FALSE(hud().hiddenMark->isActiveInTree());
}

TEST_F(BoxRace, TheMarkedBoxHasAStarOnTheMinimapWhereItLiesOrOnTheRimPointingToItWhenItLiesOffTheMap) {
    open(2);
    leaveThePlayerAlone();
    // Under the box, the player walks over the marked box without taking it.
    play("tap find_box; wait 4; tap hide; wait 0.3");
    MiniMapCamera& map = *game().miniMapCamera;
    ASSERT_TRUE(map.markedBox);
    Player& player = *game().player;
    ASSERT_TRUE(player.isDisguised());
    // What the map's picture shows, in units from its middle to its edge.
    const float reach = map.object().get<Camera>()->orthographicSize;
    int starred = 0, pointed = 0;
    for (float x = -28; x <= 28; x += 4) {
        for (float z = -28; z <= 28; z += 4) {
            player.object().setPosition({x, player.walkHeight, z});
            play("wait 1");
            ASSERT_TRUE(map.markedBox);
            const Vec3 apart = map.markedBox->position() - map.object().position();
            const bool isOff = std::max(std::abs(apart.x), std::abs(apart.z)) > reach;
            EXPECT_NE(map.boxStar->isActive(), map.arrowToBox->isActive()) << "one star, at " << x << ", " << z;
            EXPECT_TRUE(!isOff || map.arrowToBox->isActive()) << "off the map, at " << x << ", " << z;
            if (map.boxStar->isActive()) {
                ++starred;
                const Vec2 shown = Vec2(map.boxStar->localPosition()) / map.pixelsPerUnit;
                EXPECT_LT(glm::distance(shown, Vec2(apart.x, apart.z)), 0.3f) << "where it lies, at " << x << ", " << z;
            } else {
                ++pointed;
                const float way = -maths::yawOf(Vec3(apart.x, 0, apart.z));
                EXPECT_LT(std::abs(std::remainder(map.arrowToBox->localEuler().z - way, 360.0f)), 3.0f);
            }
        }
    }
    // The map shows all of these rooms; a box beyond what it shows, as on a map wider than it, has the arrow.
    const std::vector<Ref<MysteryBox>>& lying = level().currentMap->boxes;
    const auto marked =
        std::ranges::find_if(lying, [&](const Ref<MysteryBox>& box) { return box->marker == map.markedBox; });
    ASSERT_NE(marked, lying.end());
    const Vec3 lies = (*marked)->object().position();
    (*marked)->object().setPosition({lies.x + 3 * reach, lies.y, lies.z});
    for (float x = -20; x <= 20; x += 20) {
        for (float z = -20; z <= 20; z += 20) {
            player.object().setPosition({x, player.walkHeight, z});
            play("wait 1");
            const Vec3 apart = map.markedBox->position() - map.object().position();
            ASSERT_TRUE(map.arrowToBox->isActive()) << "off the map, at " << x << ", " << z;
            EXPECT_FALSE(map.boxStar->isActive()) << "one star, at " << x << ", " << z;
            ++pointed;
            const float way = -maths::yawOf(Vec3(apart.x, 0, apart.z));
            EXPECT_LT(std::abs(std::remainder(map.arrowToBox->localEuler().z - way, 360.0f)), 3.0f);
        }
    }
    EXPECT_GT(starred, 5);
    EXPECT_GT(pointed, 5);
}

/// The marks that show, nearest first, each on from the one before towards `goal` along the walk there; and the
/// walk that goes by them in turn is no shorter than the way there, which goes door by door: marks that cut through a
/// wall would save metres. Gives how many show.
int marksLeadingTo(Vec3 from, Vec3 goal) {
    const navigation::Path way = navigation::findPath(maths::flat(from), goal);
    EXPECT_GE(way.corners.size(), 3u) << "a walk with no turn tells nothing";
    float before = way.length();
    Vec3 last(from.x, 0, from.z);
    float byTheMarks = 0;
    int shown = 0;
    for (const Ref<Object>& mark : WayTrail::instance->marks) {
        if (!mark->isActive()) continue;
        const Vec3 at = mark->position();
        const float left = navigation::findPath(at, goal).length();
        EXPECT_LT(left, before) << "mark " << shown;
        byTheMarks += glm::distance(last, at);
        before = left;
        last = at;
        ++shown;
    }
    EXPECT_GT(byTheMarks + before, way.length() - 0.5f) << "the marks cut through a wall";
    return shown;
}

// In the first level the green area lies beyond the boss's patch from the start, and the marks led straight through
// it in the countdown's last seconds, when it was about to see, and on into it where the goal lay within it or no
// detour fitted the room: the marks go round it from the opening, stop short of a goal that lies in it, and with empty
// hands lead to a box clear of it.
TEST_F(BoxRace, TheWaysMarksGoRoundTheBossPatchFromTheOpeningAndNeverLeadIntoIt) {
    open(1, false);
    sendBotsAway();
    Player& player = *game().player;
    Boss& boss = *level().currentBoss;
    const WayTrail& trail = *WayTrail::instance;
    const Vec3 bossStart = boss.object().position();
    const auto marks = [&](Vec3 from) {
        standThePlayerAt(from);
        std::pair<int, int> insideAndShown{0, 0};
        for (const Ref<Object>& mark : trail.marks) {
            if (!mark->isActive()) continue;
            ++insideAndShown.second;
            if (maths::flatDistance(mark->position(), bossPatchCentre()) < bossPatchRadius()) ++insideAndShown.first;
        }
        return insideAndShown;
    };

    // Empty handed, a box that lies in the patch is passed over for one clear of it.
    ASSERT_EQ(game().carriedCount, 0);
    const Vec3 here = player.object().position();
    const std::optional<Vec3> first = trail.nearestFreeBox(here);
    ASSERT_TRUE(first);
    standTheBossBy(*first);
    const std::optional<Vec3> instead = trail.nearestFreeBox(here);
    ASSERT_TRUE(instead);
    EXPECT_GT(maths::flatDistance(*instead, bossPatchCentre()), bossPatchRadius()) << "a box clear of the patch";
    boss.object().setPosition(bossStart);
    play("wait 0.1");

    const Vec3 box = level().currentMap->boxes.front()->object().position();
    standThePlayerAt({box.x + 0.9f, 0, box.z});
    ASSERT_EQ(game().carriedCount, 1);
    // West of the patch, the green area beyond it to the east, as the newcomer stood.
    const Vec3 west = bossPatchCentre() + Vec3(-9, 0, -1);
    ASSERT_FALSE(game().isStartGame);
    EXPECT_EQ(marks(west), std::pair(0, marks(west).second)) << "in the countdown, about to see";
    EXPECT_GE(marks(west).second, 4) << "in the countdown";
    play(fmt::format("wait {}", Hud::kCountdownSeconds));
    ASSERT_TRUE(game().isStartGame);
    // The boss waits where it woke.
    boss.state = BossState::Idle;
    boss.waited = 0;
    boss.idleFor = 100;
    EXPECT_EQ(marks(west).first, 0) << "once it hunts";
    EXPECT_GE(marks(west).second, 4) << "once it hunts";
    // The green area under the patch: the way leads up to it, and stops short.
    standTheBossBy(kGreenAreaPoint);
    const Vec3 off = bossPatchCentre() + Vec3(-12, 0, 0);
    EXPECT_EQ(marks(off).first, 0) << "the goal in the patch";
    EXPECT_GT(marks(off).second, 0) << "the way on as far as it is safe";
    const std::vector<Vec3> stopped = trail.roundThePatch(trail.walk(player.object().position(), kGreenAreaPoint));
    ASSERT_GE(stopped.size(), 2u);
    EXPECT_GE(maths::flatDistance(stopped.back(), bossPatchCentre()), bossPatchRadius() + 1)
        << "a berth short of its edge";
    EXPECT_FALSE(game().isOver());
}

// A newcomer followed the marks into the boss, which stood in a doorway on the way once the hunt was on: with its patch
// over a doorway that the way to the green area goes through, the way goes through another doorway, clear of the
// patch, where one leads there, and never into the patch where none does.
TEST_F(BoxRace, WithTheBossPatchOverADoorwayOnTheWayTheWayGoesThroughAnother) {
    open(1);
    sendBotsAway();
    Player& player = *game().player;
    Boss& boss = *level().currentBoss;
    const WayTrail& trail = *WayTrail::instance;
    const Vec3 box = level().currentMap->boxes.front()->object().position();
    standThePlayerAt({box.x + 0.9f, 0, box.z});
    ASSERT_EQ(game().carriedCount, 1);
    ASSERT_TRUE(game().isStartGame);
    boss.state = BossState::Idle;
    boss.waited = 0;
    boss.idleFor = 1000;
    const Vec3 from = maths::flat(player.object().position());
    const std::vector<Vec3> straight = trail.walk(from, kGreenAreaPoint);
    int blocked = 0, rerouted = 0;
    for (const Doorway& door : doorways()) {
        if (!passes(straight, door.middle, 1)) continue;
        // The boss in the doorway, facing as it faces, its patch over it.
        standTheBossBy(door.middle, 0.4f);
        const float reach = bossPatchRadius() + 1;
        if (maths::flatDistance(from, bossPatchCentre()) < reach + 1 ||
            maths::flatDistance(kGreenAreaPoint, bossPatchCentre()) < reach + 1)
            continue;
        ++blocked;
        const std::vector<Vec3> way = trail.wayOn(from, kGreenAreaPoint);
        const std::string where = fmt::format("the boss in the doorway at {}, {}", door.middle.x, door.middle.z);
        ASSERT_GE(way.size(), 2u) << where;
        EXPECT_FALSE(passes(way, bossPatchCentre(), bossPatchRadius())) << where << ": into the patch";
        if (maths::flatDistance(way.back(), kGreenAreaPoint) < 0.5f) ++rerouted;
        // And the marks laid on the floor keep out of it too.
        play("wait 0.1");
        for (const Ref<Object>& mark : trail.marks) {
            if (!mark->isActive()) continue;
            EXPECT_GE(maths::flatDistance(mark->position(), bossPatchCentre()), bossPatchRadius()) << where;
        }
    }
    EXPECT_GT(blocked, 0);
    // Every room has two ways out.
    EXPECT_EQ(rerouted, blocked) << "doorways on the way";
    EXPECT_FALSE(game().isOver());
}

// The marks stop at the berth's edge short of a green area that lies by the boss's patch, which read as a way that gave
// out: as the walker comes near where they stop, the way asks for a line over them that says why, and from rooms away
// it does not.
TEST_F(BoxRace, WhereTheWayStopsShortOfAGoalByThePatchALineSaysWhyAsTheWalkerComesNear) {
    openWithABoxInHandBesideTheBoss();
    const WayTrail& trail = *WayTrail::instance;
    const std::string said = "THE GREEN AREA IS BY THE RED: STEP IN, KEEP OFF THE RED";
    int stoppedShort = 0;
    for (const Vec3& side : {axis::right, axis::left, axis::forward, axis::back}) {
        // The patch's edge a step past the green area.
        standTheBossBy(kGreenAreaPoint + side * (bossPatchRadius() + 0.7f));
        standThePlayerAt(kGreenAreaPoint + side * -20.0f);
        if (!navigation::nearestPoint(maths::flat(game().player->object().position()), 1)) continue;
        if (trail.laid.size() < 2 || maths::flatDistance(trail.laid.back(), kGreenAreaPoint) < 1) continue;
        EXPECT_FALSE(trail.isShortOfThePatch) << "from rooms away";
        // The line's words, which stand over the player unless it gives way to the boss beside it; the patch turns as
        // the boss looks about, and may come over the green area.
        const auto saysWhy = [&] {
            for (const Ref<kit::ScreenTag>& tag :
                 hud().object().getAllInChildren<kit::ScreenTag>(Search::IncludeInactive)) {
                const std::string& words = tag->tag->object().get<ui::Label>()->text;
                if (words == said || words == "THE GREEN AREA IS IN THE RED: WAIT TILL THE BOSS MOVES ON") return true;
            }
            return false;
        };

        // A step or two short of where the marks stop.
        const std::vector<Vec3> way = trail.laid;
        const Vec3 end = way.back();
        const Vec3 before = end + maths::normalised(maths::flat(way[way.size() - 2] - end)) * 1.5f;
        standThePlayerAt(before);
        ++stoppedShort;
        EXPECT_TRUE(trail.isShortOfThePatch);
        EXPECT_TRUE(saysWhy());
    }
    EXPECT_GT(stoppedShort, 0);
}

// Over the countdown nothing hurts and the player may step in: the way may stop short of a green area by the sleeping
// boss's patch, but the line saying why waits for the hunt, where WAIT TILL THE BOSS MOVES ON said the opposite of the
// countdown's own words.
TEST_F(BoxRace, OverTheCountdownNoLineSaysWhyTheWayStopsShort) {
    open(1, false);
    ASSERT_FALSE(game().isStartGame);
    const WayTrail& trail = *WayTrail::instance;
    int stoppedShort = 0;
    for (const Vec3& side : {axis::right, axis::left, axis::forward, axis::back}) {
        standThePlayerAt(kGreenAreaPoint + side * -20.0f);
        if (trail.laid.size() < 2) continue;
        const std::vector<Vec3> way = trail.laid;
        const Vec3 end = way.back();
        standThePlayerAt(end + maths::normalised(maths::flat(way[way.size() - 2] - end)) * 1.5f);
        if (!trail.isShortOfThePatch) continue;
        ++stoppedShort;
        for (const std::string_view words : {"THE GREEN AREA IS BY THE RED: STEP IN, KEEP OFF THE RED",
                                             "THE GREEN AREA IS IN THE RED: WAIT TILL THE BOSS MOVES ON"}) {
            const Ref<kit::ScreenTag> tag = tagSaying(words);
            EXPECT_FALSE(tag && tag->tag->object().isActiveInTree()) << words;
        }
    }
    ASSERT_FALSE(game().isStartGame) << "the countdown ran out under the test";
    EXPECT_GT(stoppedShort, 0);
}

// The way gives up looking through the other doorways only from within the berth round the boss's patch: a walker who
// stands just outside it, where the walk round the patch would lead them in or stop them short, is still led through
// another doorway clear of it.
TEST_F(BoxRace, JustOutsideTheBerthRoundTheBossPatchTheWayStillGoesThroughAnotherDoorway) {
    openWithABoxInHandBesideTheBoss();
    const WayTrail& trail = *WayTrail::instance;
    const auto arrives = [](const std::vector<Vec3>& way) {
        return way.size() >= 2 && maths::flatDistance(way.back(), kGreenAreaPoint) < 0.5f;
    };
    int needed = 0, rerouted = 0;
    for (const Doorway& door : doorways()) {
        standTheBossBy(door.middle, 0.4f);
        const Vec3 centre = bossPatchCentre();
        const float radius = bossPatchRadius();
        if (maths::flatDistance(kGreenAreaPoint, centre) < radius + 3) continue;
        // A step outside the berth, all round the patch, wherever the floor is walkable.
        for (int side = 0; side < 24; ++side) {
            const Vec3 from = centre + maths::yawDirection(15.0f * static_cast<float>(side)) * (radius + 2);
            const std::optional<Vec3> floor = navigation::nearestPoint(from, 1);
            if (!floor || maths::flatDistance(*floor, from) > 0.05f) continue;
            const std::vector<Vec3> round = trail.roundThePatch(trail.walk(from, kGreenAreaPoint));
            if (arrives(round) && !passes(round, centre, radius + 1)) continue;
            ++needed;
            const std::vector<Vec3> way = trail.wayOn(from, kGreenAreaPoint);
            if (arrives(way) && !passes(way, centre, radius + 1)) ++rerouted;
        }
    }
    ASSERT_GT(needed, 0);
    // Most places, not all: from some, no doorway leads on clear of the berth.
    EXPECT_GT(rerouted, needed / 2) << rerouted << " of " << needed << " places a step outside the berth";
}

// The newcomer's star lay beyond walls: the marks on the floor lead with a box in hand to the green area, and after
// FIND A BOX to the marked box.
TEST_F(BoxRace, TheWayOnLeadsWithABoxInHandToTheGreenAreaAndToTheMarkedBox) {
    open(2);
    leaveThePlayerAlone();
    const WayTrail& trail = *WayTrail::instance;
    Player& player = *game().player;
    if (game().carriedCount == 0) {
        const Vec3 box = level().currentMap->boxes.front()->object().position();
        standThePlayerAt(box + Vec3(0.9f, 0, 0));
    }
    ASSERT_EQ(game().carriedCount, 1);
    for (const Vec3& from : {Vec3(-24, 0, -24), Vec3(24, 0, -20)}) {
        standThePlayerAt(from);
        ASSERT_EQ(trail.goal(), std::optional<Vec3>(kGreenAreaPoint));
        EXPECT_GE(marksLeadingTo(player.object().position(), kGreenAreaPoint), 4) << from.x << ", " << from.z;
    }
    // Delivered, the way leads on to a box that still lies on the map.
    standThePlayerAt(kGreenAreaPoint);
    ASSERT_EQ(game().carriedCount, 0);
    ASSERT_TRUE(trail.goal());
    EXPECT_NE(trail.goal(), std::optional<Vec3>(kGreenAreaPoint));

    // In a far corner, FIND A BOX marks the box nearest; under the box, the player takes none meanwhile.
    play("tap hide; wait 0.3");
    standThePlayerAt({-24, 0, -24});
    play("tap find_box; wait 4");
    ASSERT_TRUE(player.isDisguised());
    ASSERT_TRUE(game().miniMapCamera->markedBox);
    const auto marked =
        std::ranges::find_if(level().currentMap->boxes, [](const Ref<MysteryBox>& box) { return box->isMarked; });
    ASSERT_NE(marked, level().currentMap->boxes.end());
    const Vec3 box = (*marked)->object().position();
    // The other boxes go, so that none is picked up on the way.
    for (const Ref<MysteryBox>& other : level().currentMap->boxes) {
        if (!other->isMarked) other->object().setActive(false);
    }
    for (const Vec3& from : {Vec3(24, 0, 24), Vec3(-24, 0, 20), Vec3(20, 0, -24)}) {
        standThePlayerAt(from);
        ASSERT_EQ(game().carriedCount, 0) << from.x << ", " << from.z;
        const std::optional<Vec3> goal = trail.goal();
        ASSERT_TRUE(goal);
        EXPECT_LT(maths::flatDistance(*goal, box), 0.1f);
        EXPECT_GE(marksLeadingTo(player.object().position(), *goal), 4) << from.x << ", " << from.z;
    }
}

// A newcomer who kept to the marks stood for seconds against a wall's end: the player's body, steered along the way
// on from rooms all over every map, walks it to the green area and never stands still on it.
class BoxRaceOnEveryMap : public BoxRace, public testing::WithParamInterface<int> {
protected:
    /// One way the marks lead: from a waypoint to the green area or to a box, as the way walks it.
    struct WayOnTheMap {
        Vec3 from;
        Vec3 goal;
        std::vector<Vec3> points;
    };

    /// Every way of the open map: from each waypoint to the green area and to each box.
    std::vector<WayOnTheMap> everyWayOnTheMap() {
        std::vector<Vec3> goals{kGreenAreaPoint};
        for (const Ref<MysteryBox>& box : level().currentMap->boxes)
            goals.push_back(maths::flat(box->object().position()));
        std::vector<WayOnTheMap> ways;
        for (const Ref<Object>& place : level().currentMap->waypoints) {
            for (const Vec3& goal : goals)
                ways.push_back({place->position(), goal, WayTrail::instance->walk(place->position(), goal)});
        }
        return ways;
    }
};

TEST_P(BoxRaceOnEveryMap, ThePlayerSteeredAlongTheWayOnWalksItToTheGreenAreaWithoutStalling) {
    constexpr float kStep = Player::kWalkSpeed / 50;
    constexpr int kStepsPerFrame = 5;
    const int number = GetParam();
    open(number);
    ASSERT_EQ(std::ssize(level().levelData.levelInfo), 3) << "a map that no test walks";
    const WayTrail& trail = *WayTrail::instance;
    // Two walkers' widths from the nearest wall or piece of furniture, where the walk's own clearance is half one.
    constexpr float kRoomy = 1.2f;
    const auto roomRound = [](Vec3 at) {
        const QueryFilter walls = QueryFilter(LayerMask{Layer(kGroundLayer), Layer()}).solidOnly();
        float nearest = physics::kUnlimited;
        for (float yaw = 0; yaw < 360; yaw += 10) {
            if (const auto hit = physics::raycast({Vec3(at.x, 1, at.z), maths::yawDirection(yaw)}, 10, walls))
                nearest = std::min(nearest, hit->distance);
        }
        return nearest;
    };
    int turnCount = 0;
    int roomyTurns = 0;
    {
        leaveThePlayerAlone();
        Player& player = *game().player;
        const std::vector<Ref<Object>> places = level().currentMap->waypoints;
        ASSERT_GE(places.size(), 4u);
        for (size_t place = 0; place < places.size(); place += places.size() / 4) {
            const Vec3 start = places[place]->position();
            player.object().setPosition({start.x, player.walkHeight, start.z});
            play("wait 0.1");
            const std::string from = fmt::format("level {} from {}, {}", number, start.x, start.z);
            // Its turns keep off the walls' ends and the jambs: in the middle of the free floor, where there is room.
            const std::vector<Vec3> turns = trail.walk(player.object().position(), kGreenAreaPoint);
            for (size_t turn = 1; turn + 1 < turns.size(); ++turn) {
                ++turnCount;
                if (roomRound(turns[turn]) >= kRoomy) ++roomyTurns;
            }
            Vec3 lastAt = player.object().position();
            int stillFor = 0;
            int steps = 0;
            for (; maths::flatDistance(player.object().position(), kGreenAreaPoint) > 1.5f && steps < 3000; ++steps) {
                const Vec3 here = player.object().position();
                const std::vector<Vec3> way = WayTrail::instance->walk(here, kGreenAreaPoint);
                ASSERT_GE(way.size(), 2u) << from;
                Vec3 next = way.back();
                for (const Vec3& corner : way) {
                    if (maths::flatDistance(corner, here) > kStep) {
                        next = corner;
                        break;
                    }
                }
                player.characterController->move(glm::normalize(maths::flat(next - here)) * kStep);
                // The doors open to who walks into their volumes, frame by frame.
                if (steps % kStepsPerFrame == 0) play("wait 0.02");
                // Half a second of walking, a metre at least.
                if (maths::flatDistance(player.object().position(), lastAt) > 1) {
                    lastAt = player.object().position();
                    stillFor = 0;
                } else {
                    ASSERT_LT(++stillFor, 25) << "stalled at " << here.x << ", " << here.z << ", " << from;
                }
            }
            EXPECT_LT(steps, 3000) << from;
        }
    }
    EXPECT_GE(roomyTurns * 3, turnCount) << roomyTurns << " of " << turnCount << " turns have room round them";
}
INSTANTIATE_TEST_SUITE_P(Maps, BoxRaceOnEveryMap, testing::Values(1, 2, 3));

// A newcomer who kept to the marks was led into a hedge: a doorway's turn within the berth round the boss's patch was
// dropped, and the leg that took its place ran through the wall beside the doorway. From every waypoint to the green
// area and to each box, with the boss asleep at its patch and standing in turn where it walks, no leg of the way laid
// runs through a wall or a piece of furniture, and no mark stands over one.
TEST_P(BoxRaceOnEveryMap, TheWayLaidNeverRunsThroughAWallNorLiesOverOne) {
    const int number = GetParam();
    open(number, false);
    sendBotsAway();
    const WayTrail& trail = *WayTrail::instance;
    Boss& boss = *level().currentBoss;
    const QueryFilter solid =
        QueryFilter(~LayerMask{Layer(kDoorLayer), Layer(kBoxLayer), Layer(kPlayerLayer), Layer(kMiniMapLayer)})
            .solidOnly();
    const auto firstSolid = [&](Vec3 from, Vec3 way, float length) -> std::optional<float> {
        for (const RayHit& hit : physics::raycastAll({Vec3(from.x, 0.3f, from.z), way}, length, solid)) {
            if (!Door::isWalker(*hit.collider) && !hit.object().hasTag("Player")) return hit.distance;
        }
        return std::nullopt;
    };
    // Round each point of the walk, where a chevron's point and the roots of its arms lie: its arms' tips reach a
    // little further, over a doorway's mat up to its posts.
    constexpr float kMarkHalf = 0.6f;
    std::vector<Vec3> goals{kGreenAreaPoint};
    for (const Ref<MysteryBox>& box : level().currentMap->boxes) goals.push_back(maths::flat(box->object().position()));
    std::vector<Vec3> bossAt{boss.object().position()};
    const std::vector<Ref<Object>>& places = level().currentMap->waypoints;
    for (size_t place = 0; place < places.size(); place += places.size() / 3)
        bossAt.push_back(places[place]->position());
    int legs = 0;
    for (const Vec3& standing : bossAt) {
        boss.object().setPosition({standing.x, boss.object().position().y, standing.z});
        play("wait 0.05");
        for (const Ref<Object>& place : places) {
            for (const Vec3& goal : goals) {
                const std::vector<Vec3> way = trail.wayOn(maths::flat(place->position()), goal);
                for (size_t leg = 0; leg + 1 < way.size(); ++leg, ++legs) {
                    const Vec3 from = way[leg], to = way[leg + 1];
                    const float length = maths::flatDistance(from, to);
                    const Vec3 along = maths::normalised(maths::flat(to - from));
                    const std::string where = fmt::format("level {} boss at {}, {}: from {}, {} to {}, {}", number,
                                                          standing.x, standing.z, from.x, from.z, to.x, to.z);
                    ASSERT_FALSE(firstSolid(from, along, length)) << where;
                    for (float step = 0; step <= length; step += 0.5f) {
                        const Vec3 at = from + along * step;
                        for (float yaw = 0; yaw < 360; yaw += 30) {
                            ASSERT_FALSE(firstSolid(at, maths::yawDirection(yaw), kMarkHalf))
                                << where << " beside " << at.x << ", " << at.z;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(legs, 200);
}

// The way's marks ran along a wardrobe's open side, and a walker who kept to them stepped in and was hidden by
// accident: on every map, from every waypoint to every goal, the way passes a wardrobe and its mat beyond the body's
// reach into its hiding volume.
TEST_P(BoxRaceOnEveryMap, TheWayPassesWardrobesBeyondTheReachOfTheirOpenSide) {
    open(GetParam());
    leaveThePlayerAlone();
    const float reach = game().player->characterController->radius();
    constexpr float kStepOff = 0.05f;
    // The box's trigger reaches 1.3 from its middle each way, and the body's edge meets it.
    const float kBoxTakenFrom = 1.3f + reach;
    constexpr float kStartLeft = 1.3f;
    // How far a point on the floor before a wardrobe's open side, within the body's reach of its breadth, stands out
    // from its hiding volume; none elsewhere, beside or behind its walls.
    const auto offTheVolume = [reach](const HidingPlace& place, Vec3 at) -> std::optional<float> {
        const Ref<BoxCollider> volume = place.object().get<BoxCollider>();
        const Object& frame = place.object();
        const Vec3 middle = frame.position() + frame.rotation() * volume->centre();
        const Vec3 apart = maths::flat(at - middle);
        const float half = volume->size().x / 2, deep = volume->size().z / 2;
        const float aside = std::abs(glm::dot(apart, maths::flat(frame.right())));
        const float out = glm::dot(apart, maths::flat(frame.forward())) - deep;
        if (aside > half + reach || out < -2 * deep) return std::nullopt;
        // Beside the wardrobe's body its side walls stand between.
        if (out > 0 || aside <= half) return std::hypot(std::max(0.0f, aside - half), out);
        return std::nullopt;
    };
    const std::vector<Ref<HidingPlace>> wardrobes = level().currentMap->object().getAllInChildren<HidingPlace>();
    ASSERT_FALSE(wardrobes.empty());
    int near = 0;
    for (const auto& [from, goal, way] : everyWayOnTheMap()) {
        for (size_t leg = 0; leg + 1 < way.size(); ++leg) {
            const float length = maths::flatDistance(way[leg], way[leg + 1]);
            // A walk begun before a wardrobe leaves it, and a box that lies beside one is reached all the same:
            // it is taken once the body meets its square reach, where the walk ends.
            const float start = leg == 0 ? kStartLeft : 0;
            for (float along = start; along <= length; along += 0.1f) {
                const Vec3 at = glm::mix(way[leg], way[leg + 1], length > 0 ? along / length : 0);
                const Vec3 toGoal = maths::flat(at - goal);
                if (goal != kGreenAreaPoint && std::max(std::abs(toGoal.x), std::abs(toGoal.z)) < kBoxTakenFrom) {
                    break;
                }
                for (const Ref<HidingPlace>& wardrobe : wardrobes) {
                    const std::optional<float> off = offTheVolume(*wardrobe, at);
                    if (!off) continue;
                    if (*off < reach + 2) ++near;
                    EXPECT_GE(*off, reach + kStepOff)
                        << "level " << GetParam() << " from " << from.x << ", " << from.z << " to " << goal.x << ", "
                        << goal.z << " at " << at.x << ", " << at.z;
                }
            }
        }
    }
    // The ways do pass wardrobes.
    EXPECT_GT(near, 0);
}

// Newcomers with empty hands saw boxes past walls and no way to them: on every map the marks lead, door by door, to
// the box that the shortest walk reaches, and once one is in hand, to the green area.
TEST_P(BoxRaceOnEveryMap, WithEmptyHandsTheWayLeadsRoundTheWallsToTheNearestBoxThenToTheGreenArea) {
    const int number = GetParam();
    open(number);
    leaveThePlayerAlone();
    const WayTrail& trail = *WayTrail::instance;
    Player& player = *game().player;
    const auto walkTo = [](Vec3 from, Vec3 to) { return navigation::findPath(maths::flat(from), maths::flat(to)); };
    int roundAWall = 0;
    for (const Ref<Object>& place : level().currentMap->waypoints) {
        forgetTheWaysBox();
        standThePlayerAt(place->position());
        // A box within reach of the waypoint is taken there: delivered, and the next waypoint tried.
        if (game().carriedCount > 0) {
            standThePlayerAt(kGreenAreaPoint);
            play("wait 0.2");
            continue;
        }
        const Vec3 here = player.object().position();
        const std::optional<Vec3> goal = trail.goal();
        ASSERT_TRUE(goal) << "level " << number << " at " << here.x << ", " << here.z;
        float nearest = physics::kUnlimited;
        for (const Ref<MysteryBox>& box : level().currentMap->boxes) {
            nearest = std::min(nearest, walkTo(here, box->object().position()).length());
        }
        EXPECT_LT(walkTo(here, *goal).length(), nearest + 0.01f) << "level " << number;
        if (walkTo(here, *goal).corners.size() < 3) continue;
        ++roundAWall;
        EXPECT_GE(marksLeadingTo(here, *goal), 4) << "level " << number << " at " << here.x << ", " << here.z;
    }
    // With the boxes of the level, a box stands in the room of most waypoints: the way round a wall is met once at
    // least.
    EXPECT_GE(roundAWall, 1) << "level " << number;
    // A box in hand: the way turns to the green area.
    const Vec3 box = level().currentMap->boxes.front()->object().position();
    standThePlayerAt(box + Vec3(0.9f, 0, 0));
    ASSERT_GT(game().carriedCount, 0);
    EXPECT_EQ(trail.goal(), std::optional<Vec3>(kGreenAreaPoint));
}

// Newcomers who kept to the marks caught on a table's end and on toy drums, the marks on the floor running under their
// rims: on every map, the way from anywhere to the green area and to each box keeps clear of the furniture beside it.
TEST_P(BoxRaceOnEveryMap, TheWayKeepsClearOfTheFurnitureThatItPasses) {
    const int number = GetParam();
    open(number, false);
    leaveThePlayerAlone();
    // Wider than the walk's own clearance, which is a walker's half breadth: at that, the marks lay under the rims.
    constexpr float kClear = 0.8f;
    std::vector<Ref<Collider>> furniture;
    for (const Ref<Collider>& piece : level().currentMap->object().getAllInChildren<Collider>()) {
        const std::string& name = piece->object().name;
        if (name == "Drum" || name == "Table" || name == "Sofa") furniture.push_back(piece);
    }
    ASSERT_FALSE(furniture.empty());
    // How near a point on the floor comes to a piece, by its outline at the height that the walkers stand in.
    const auto nearestPiece = [&](Vec3 at) {
        float nearest = physics::kUnlimited;
        for (const Ref<Collider>& piece : furniture) {
            const Vec3 centre = maths::flat(piece->bounds().centre());
            if (maths::flatDistance(at, centre) > 6) continue;
            const Vec3 from(at.x, 1, at.z);
            const Vec3 to(centre.x, 1, centre.z);
            const std::vector<RayHit> hits = physics::raycastAll({from, to - from}, glm::distance(from, to) + 3);
            for (const RayHit& hit : hits) {
                if (hit.collider == piece) nearest = std::min(nearest, hit.distance);
            }
        }
        return nearest;
    };
    // Walls and furniture alike; not the walkers, nor the doors, which swing open to them.
    const QueryFilter solid = QueryFilter(~LayerMask{Layer(kDoorLayer)}).solidOnly();
    const auto roomAcross = [&](Vec3 at, Vec3 way) {
        for (const RayHit& hit : physics::raycastAll({Vec3(at.x, 1, at.z), way}, 10, solid)) {
            if (!Door::isWalker(*hit.collider) && !hit.object().hasTag("Player")) return hit.distance;
        }
        return 10.0f;
    };
    int legs = 0;
    for (const auto& [from, goal, way] : everyWayOnTheMap()) {
        for (size_t leg = 0; leg + 1 < way.size(); ++leg, ++legs) {
            // Its ends, the walker's feet and the goal, stand where they stand.
            const float length = maths::flatDistance(way[leg], way[leg + 1]);
            const Vec3 across = glm::normalize(glm::cross(axis::up, maths::flat(way[leg + 1] - way[leg])));
            for (float along = 0.5f; along < length - 0.5f; along += 0.25f) {
                const Vec3 at = glm::mix(way[leg], way[leg + 1], along / length);
                const float near = nearestPiece(at);
                // Between a piece and a wall, the middle of what room there is.
                const float room = roomAcross(at, across) + roomAcross(at, -across);
                const float wanted = std::min(kClear, room / 2 - 0.2f);
                EXPECT_GE(near, wanted) << "level " << number << " from " << from.x << ", " << from.z << " to "
                                        << goal.x << ", " << goal.z << " at " << at.x << ", " << at.z;
                if (near < wanted) break;
            }
        }
    }
    EXPECT_GT(legs, 50);
}

// A newcomer who walked along the marks saw them flip from one doorway to another and back, and lead across the
// boss's patch: from every box's place on every map, a box in hand, the player walked along the way laid on each frame
// to the green area, past the boss asleep at its patch and past the boss on its rounds, sees the doorways ahead change
// hardly ever but as they are passed, and no mark within the berth round the patch while they stand outside it.
class BoxRaceWalkingTheWay : public BoxRace, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(BoxRaceWalkingTheWay, ItKeepsItsDoorwaysAndNoMarkLiesWithinTheBerthRoundThePatch) {
    const auto [number, isAsleep] = GetParam();
    open(number);
    const std::vector<Doorway> doors = doorways();
    // The doorways that the walk crosses, in order: a leg's ends stand on either side of one, off its line.
    const auto doorwaysOn = [&](const std::vector<Vec3>& way) {
        std::vector<size_t> crossed;
        for (size_t leg = 0; leg + 1 < way.size(); ++leg) {
            std::vector<std::pair<float, size_t>> onLeg;
            for (size_t door = 0; door < doors.size(); ++door) {
                const float before = glm::dot(maths::flat(way[leg]) - doors[door].middle, doors[door].through);
                const float after = glm::dot(maths::flat(way[leg + 1]) - doors[door].middle, doors[door].through);
                if (before * after >= 0 || std::min(std::abs(before), std::abs(after)) < 0.3f) continue;
                const float share = before / (before - after);
                const Vec3 at = maths::flat(glm::mix(way[leg], way[leg + 1], share));
                if (std::abs(glm::dot(at - doors[door].middle, doors[door].along)) < 3) onLeg.emplace_back(share, door);
            }
            std::ranges::sort(onLeg);
            for (const auto& [share, door] : onLeg) crossed.push_back(door);
        }
        return crossed;
    };
    constexpr float kStep = Player::kWalkSpeed / 50;
    int changes = 0, walks = 0, marksSeen = 0;
    {
        sendBotsAway();
        Player& player = *game().player;
        Boss& boss = *level().currentBoss;
        const WayTrail& trail = *WayTrail::instance;
        // The patch sweeps over the walker as the boss goes its rounds: what the way does counts here, not the catch.
        boss.sight->setEnabled(false);
        const Vec3 bossAt = boss.object().position();
        const Quat bossFacing = boss.object().rotation();
        std::vector<Vec3> spots;
        for (const Ref<MysteryBox>& box : level().currentMap->boxes)
            spots.push_back(maths::flat(box->object().position()));
        // The last box brought wins the level.
        for (const Vec3& spot : spots) {
            ASSERT_FALSE(game().isOver()) << "level " << number;
            if (isAsleep) {
                boss.object().setPosition(bossAt);
                boss.object().setRotation(bossFacing);
                boss.state = BossState::Idle;
                boss.waited = 0;
                boss.idleFor = 1000;
            }
            forgetTheWaysBox();
            standThePlayerAt(spot);
            if (game().carriedCount == 0) continue;
            ++walks;
            const std::string from = fmt::format("level {} from {}, {}{}", number, spot.x, spot.z,
                                                 isAsleep ? ", the boss asleep" : ", the boss on its rounds");
            std::vector<size_t> ahead = doorwaysOn(trail.laid);
            for (int frame = 0; frame < 1500 && game().carriedCount > 0; ++frame) {
                const Vec3 here = maths::flat(player.object().position());
                const std::vector<Vec3> way = trail.laid;
                const std::optional<WayTrail::Patch> patch = trail.patch();
                ASSERT_TRUE(patch);
                const float berth = patch->radius + WayTrail::kPatchBerth;
                ASSERT_GE(way.size(), 2u) << from << " at " << here.x << ", " << here.z;
                // A doorway passed drops off the front, and the way cut short at the berth's edge leaves off the
                // doorways beyond; any other change is the way flipping.
                const std::vector<size_t> now = doorwaysOn(way);
                bool isKept = now.empty() || ahead.empty();
                for (size_t passed = 0; passed < ahead.size() && !isKept; ++passed) {
                    const size_t common = std::min(now.size(), ahead.size() - passed);
                    isKept = std::equal(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(common),
                                        ahead.begin() + static_cast<std::ptrdiff_t>(passed));
                }
                if (!isKept) ++changes;
                ahead = now;
                if (maths::flatDistance(here, patch->centre) >= berth) {
                    for (const Ref<Object>& mark : trail.marks) {
                        if (!mark->isActive()) continue;
                        ++marksSeen;
                        EXPECT_GE(maths::flatDistance(mark->position(), patch->centre), berth - 0.05f)
                            << from << " at " << here.x << ", " << here.z;
                    }
                }
                Vec3 next = way.back();
                for (const Vec3& corner : way) {
                    if (maths::flatDistance(corner, here) > kStep) {
                        next = corner;
                        break;
                    }
                }
                // At the way's end, short of the green area where it lies by the patch.
                if (maths::flatDistance(next, here) < kStep) break;
                for (int step = 0; step < 2; ++step)
                    player.characterController->move(glm::normalize(maths::flat(next - here)) * kStep);
                if (isAsleep) {
                    boss.object().setPosition(bossAt);
                    boss.object().setRotation(bossFacing);
                }
                play("wait 0.02");
            }
            // Delivered, or stopped short, the box goes onto the green area for the next walk.
            standThePlayerAt(kGreenAreaPoint);
            if (game().isOver()) break;
        }
    }
    EXPECT_GE(walks, 4) << "level " << number;
    EXPECT_GT(marksSeen, 0);
    // Asleep, the boss leaves the way nothing to change for; on its rounds, its patch may come over the way kept.
    EXPECT_LE(changes, isAsleep ? 0 : walks / 4) << "level " << number << ", " << walks << " walks";
}
INSTANTIATE_TEST_SUITE_P(MapsAndBoss, BoxRaceWalkingTheWay,
                         testing::Combine(testing::Values(1, 2, 3), testing::Bool()));

// The tag stood at the height of the tallest look, high over the shorter boss's head: on every map, whichever look
// its boss has, the tag stands just over the top of the head drawn, seen from round it.
TEST_P(BoxRaceOnEveryMap, TheBossTagStandsJustOverTheHeadOfTheBossDrawn) {
    open(GetParam());
    sendBotsAway();
    Player& player = *game().player;
    Boss& boss = *level().currentBoss;
    boss.sight->object().setActive(false);
    // No box for the tag to step off, nor a line of news, which comes and goes as the friends fare.
    for (const Ref<MysteryBox>& box : level().currentMap->boxes) box->object().setActive(false);
    hud().notificationColumn->setActive(false);
    const Ref<kit::ScreenTag> found = tagSaying("👑 BOSS");
    ASSERT_TRUE(found);
    const kit::ScreenTag& tag = *found;
    // What the clock and the warning under it take of the top of the screen, where the tag steps down onto the boss.
    constexpr float kTopBand = 300;
    int measured = 0;
    for (int step = 0; step < 8; ++step) {
        const float yaw = step * 45.0f;
        player.object().setPosition(boss.object().position() + maths::yawDirection(yaw) * 4.5f);
        game().cameraHandle->lookAngle = yaw + 180;
        play("wait 0.4");
        const std::optional<Rect> placed = tag.placed();
        if (!placed) continue;
        // The top of the head as drawn: the figure's crown, where the animation has it.
        const Ref<kit::Figure> figure = boss.animator->object().get<kit::Figure>();
        ASSERT_TRUE(figure);
        const Vec3 drawnTop = tag.camera->worldToScreen(figure->crown().position());
        if (drawnTop.y > Screen::size().y - kTopBand) continue;
        ++measured;
        EXPECT_GT(placed->min.y, drawnTop.y - 12) << "on the head, at " << yaw;
        EXPECT_LT(placed->min.y, drawnTop.y + 100) << "off the head, at " << yaw;
    }
    EXPECT_GE(measured, 4);
}

// Newcomers saw an empty band inside the minimap's frame by the map's edge: wherever the player stands, the minimap
// shows the rooms' walls and nothing beyond them that it could leave out, and the player's dot stays inside it.
TEST_P(BoxRaceOnEveryMap, TheMinimapShowsNoEmptyBandBeyondTheWallsWhereverThePlayerStands) {
    open(GetParam());
    leaveThePlayerAlone();
    const MiniMapCamera& minimap = *game().miniMapCamera;
    const Map& map = *level().currentMap;
    const Vec2 middle(map.object().position().x, map.object().position().z);
    const Vec2 lowest = middle + map.lowest, highest = middle + map.highest;
    ASSERT_GT(highest.x - lowest.x, 20.0f) << "the walls' reach was never taken";
    Player& player = *game().player;
    for (const Vec2& corner : {lowest, highest, Vec2(lowest.x, highest.y), Vec2(highest.x, lowest.y)}) {
        const Vec2 near = glm::mix(corner, (lowest + highest) / 2.0f, 0.08f);
        player.object().setPosition({near.x, player.walkHeight, near.y});
        play("wait 2");
        const Vec3 eye = minimap.object().position();
        const std::string where = fmt::format("standing at {}, {}", near.x, near.y);
        for (int axis = 0; axis < 2; ++axis) {
            const float at = axis == 0 ? eye.x : eye.z;
            const float shownLow = at - minimap.reach, shownHigh = at + minimap.reach;
            // Beyond the walls on one side only as much as the map is narrower than the minimap on both.
            const float spare = std::max(0.0f, 2 * minimap.reach - (highest[axis] - lowest[axis]));
            EXPECT_LE(lowest[axis] - shownLow, spare / 2 + 0.5f) << where << ", axis " << axis;
            EXPECT_LE(shownHigh - highest[axis], spare / 2 + 0.5f) << where << ", axis " << axis;
        }
        const Vec2 dot(minimap.playerDot->localPosition());
        EXPECT_LE(std::max(std::abs(dot.x), std::abs(dot.y)), minimap.reach * minimap.pixelsPerUnit) << where;
    }
}

TEST_F(BoxRace, AMarkedBoxThatABotCarriesOffIsNoLongerMarkedUntilItLiesOnTheMapAgain) {
    open(2);
    leaveThePlayerAlone();
    play("tap find_box; wait 4");
    MiniMapCamera& map = *game().miniMapCamera;
    const Ref<Object> marker = map.markedBox;
    ASSERT_TRUE(marker);
    const auto marked =
        std::ranges::find_if(level().currentMap->boxes, [](const Ref<MysteryBox>& box) { return box->isMarked; });
    ASSERT_NE(marked, level().currentMap->boxes.end());
    const Ref<MysteryBox> box = *marked;
    // Far from the player, where the star stands on the minimap's rim, a bot walks into the box.
    Player& player = *game().player;
    player.object().setPosition({-24, player.walkHeight, -24});
    play("wait 0.5");
    ASSERT_TRUE(map.arrowToBox->isActive() || map.boxStar->isActive());
    const auto empty = std::ranges::find_if(level().livingBots, [](const Ref<Bot>& one) { return !one->isFull; });
    ASSERT_NE(empty, level().livingBots.end());
    const Ref<Bot> bot = *empty;
    bot->object().setActive(true);
    bot->onTriggerEnter(*box->collider);
    play("wait 0.2");
    ASSERT_TRUE(box->isTaken);
    EXPECT_FALSE(marker->isActive()) << "the marker stands over a box in a bot's hands";
    EXPECT_FALSE(map.arrowToBox->isActive() || map.boxStar->isActive()) << "the minimap stars a carried box";
    // Another reward, while the bot stands still with the box, stars a box that lies free.
    bot->object().setActive(false);
    level().markNearestBox();
    play("wait 0.2");
    ASSERT_TRUE(map.markedBox);
    EXPECT_NE(map.markedBox, marker);
    const Ref<Object> second = map.markedBox;
    // The bot dies, and the box that it dropped is marked again where it lies.
    bot->object().setActive(true);
    bot->die();
    play("wait 1");
    ASSERT_FALSE(box->isTaken);
    EXPECT_TRUE(marker->isActive());
    EXPECT_LT(maths::flatDistance(marker->position(), box->object().position()), 0.5f);
    EXPECT_EQ(map.markedBox, second) << "the newer star stays on the minimap";
}

// The way led to one box, then, as a friend took it, to another, with nothing said, and the newcomer went back and
// forth: it keeps to its box while that lies on the map, though another comes nearer, and once a friend takes it, it
// says so over the player, once, and leads to another box, once; a box the player takes themselves is not told.
TEST_F(BoxRace, AFriendTakingTheBoxTheWayLeadsToIsToldOverThePlayerAndMovesTheWayOnce) {
    open(2);
    leaveThePlayerAlone();
    play("wait 0.3");
    const WayTrail& way = *WayTrail::instance;
    Player& player = *game().player;
    const Ref<MysteryBox> aimed = way.aimedBox;
    ASSERT_TRUE(aimed);
    ASSERT_TRUE(way.goal());
    EXPECT_LT(maths::flatDistance(*way.goal(), aimed->object().position()), 0.01f);
    // Another box set down nearer the player than the one that the way leads to, out of reach of a touch.
    const auto other =
        std::ranges::find_if(level().currentMap->boxes, [&](const Ref<MysteryBox>& box) { return box != aimed; });
    ASSERT_NE(other, level().currentMap->boxes.end());
    const Vec3 near = player.object().position() +
                      maths::normalised(maths::flat(aimed->object().position() - player.object().position())) * 4.0f;
    (*other)->object().setPosition({near.x, (*other)->object().position().y, near.z});
    play("wait 0.3");
    ASSERT_LT(maths::flatDistance(near, player.object().position()),
              maths::flatDistance(aimed->object().position(), player.object().position()));
    EXPECT_EQ(way.aimedBox, aimed) << "changed for a nearer box";
    // A friend takes it.
    const auto empty = std::ranges::find_if(level().livingBots, [](const Ref<Bot>& one) { return !one->isFull; });
    ASSERT_NE(empty, level().livingBots.end());
    const Ref<Bot> bot = *empty;
    bot->object().setActive(true);
    const std::string said = strings::upper(bot->botName) + " TOOK THAT BOX: THE WAY LEADS TO ANOTHER";
    EXPECT_FALSE(tagSaying(said) && tagSaying(said)->placed()) << "told before it was taken";
    std::optional<Vec3> last = way.goal();
    bot->onTriggerEnter(*aimed->collider);
    ASSERT_TRUE(aimed->isTaken);
    int moves = 0, told = 0;
    bool wasTold = false;
    for (int frame = 0; frame < 240; ++frame) {
        play("wait 0.0167");
        const std::optional<Vec3> now = way.goal();
        if (now.has_value() != last.has_value() || (now && maths::flatDistance(*now, *last) > 0.5f)) ++moves;
        last = now;
        const Ref<kit::ScreenTag> tag = tagSaying(said);
        const bool isTold = tag && tag->placed().has_value();
        if (isTold && !wasTold) ++told;
        wasTold = isTold;
    }
    EXPECT_EQ(moves, 1) << "the way moved to another box once";
    ASSERT_TRUE(last);
    EXPECT_NE(way.aimedBox, aimed);
    EXPECT_EQ(told, 1) << "told once over the player";
    EXPECT_FALSE(wasTold) << "still told after its time";
    // The player walks into the box that the way now leads to: nothing is told.
    const Ref<MysteryBox> next = way.aimedBox;
    ASSERT_TRUE(next);
    player.object().setPosition({next->object().position().x, player.walkHeight, next->object().position().z});
    play("wait 0.3");
    ASSERT_TRUE(next->isTaken);
    EXPECT_FALSE(way.isTakenToBeSaid()) << "the player's own find told as a friend's";
}

// The first box, beside the way from the start, seemed to stay where it lay as the player walked up to it and round
// it: a box is taken whenever the player stands within its reach and may take it, whether they walked in, stood still
// in it or started there. No level starts the player within a box's reach.
class BoxRaceStart : public BoxRace, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Levels, BoxRaceStart, testing::Range(1, static_cast<int>(levels().size()) + 1));

TEST_P(BoxRaceStart, TheBoxBesideTheWayFromTheStartIsTakenWalkedUpToStoodAtOrStartedBeside) {
    open(GetParam(), false);
    Player& player = *game().player;
    const Vec3 start = player.object().position();
    const std::vector<Ref<MysteryBox>> boxes = level().currentMap->boxes;
    const auto nearest = std::ranges::min_element(
        boxes, {}, [&](const Ref<MysteryBox>& box) { return maths::flatDistance(box->object().position(), start); });
    ASSERT_NE(nearest, boxes.end());
    const Ref<MysteryBox> box = *nearest;
    // Its reach, a cube round it, and the body's breadth.
    const float reach = kBoxReach / 2 + player.characterController->radius();
    EXPECT_GT(maths::flatDistance(box->object().position(), start), reach) << "a box within reach at the start";

    // Walked up to on the stick in the countdown, from the start straight at it.
    const Vec3 at = box->object().position();
    if (GetParam() == 1) {
        play("press 0 330 340; move 0 330 380; move 0 330 420; move 0 330 460");
        for (int frame = 0; frame < 60 && !box->isTaken; ++frame) play("wait 0.05");
        play("release 0; wait 0.1");
        EXPECT_TRUE(box->isTaken) << "walked up to from the start";
        EXPECT_LT(maths::flatDistance(player.object().position(), start), maths::flatDistance(at, start));
        return;
    }
    // Set down where it stands within reach of the player, who stays still: the player started beside it.
    box->object().setPosition({start.x + 1.4f, at.y, start.z + 0.4f});
    play("wait 0.1");
    EXPECT_TRUE(box->isTaken) << "started beside it and stood still";
}

// Players found that their friends brought most of the boxes and that every level ended with minutes left. On the
// first levels the friends alone fall short of the boxes before the time is out in nearly every draw, so that one who
// waits, even safe under the box, loses at the time-out; and one who carries wins, having brought most of them, with
// time to spare for one slower than the pilot.
struct LevelAndSeed {
    int level;
    std::uint64_t seed;
};
/// Draws of the boxes' places and of the friends' and the boss's walks.
constexpr std::array<std::uint64_t, 4> kDraws{1, 2, 5, 9};
std::vector<LevelAndSeed> firstLevelsWith(std::span<const std::uint64_t> seeds) {
    std::vector<LevelAndSeed> all;
    for (int level = 1; level <= static_cast<int>(levels().size()); ++level)
        for (const std::uint64_t seed : seeds) all.push_back({level, seed});
    return all;
}
class BoxRaceStandingStill : public BoxRace, public testing::WithParamInterface<LevelAndSeed> {};
INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, BoxRaceStandingStill, testing::ValuesIn(firstLevelsWith(kDraws)));

TEST_P(BoxRaceStandingStill, TheFriendsAloneFallShortBeforeTheTimeIsOut) {
    seed = GetParam().seed;
    open(GetParam().level, false);
    game().inputHandle->toggleDisguise();
    const GreenArea& green = *level().currentMap->greenArea;
    ASSERT_GT(hud().secondsLeft, 60) << "a level too short to play";
    for (int second = 0; second < 400 && !hud().timeOutPanel->object().isActive() && !game().isOver(); ++second)
        play("wait 1");
    EXPECT_TRUE(hud().timeOutPanel->object().isActive()) << "the friends brought every box in";
    EXPECT_LT(green.nextSlot, green.slotCount());
    EXPECT_TRUE(game().player->isHidden) << "caught, not out of time";
}

class BoxRaceWinning : public BoxRace, public testing::WithParamInterface<LevelAndSeed> {};
INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, BoxRaceWinning, testing::ValuesIn(firstLevelsWith(kDraws)));

TEST_P(BoxRaceWinning, OneWhoCarriesWinsHavingBroughtMoreThanAFriendsShare) {
    seed = GetParam().seed;
    play(fmt::format("set is_show_rate int 1; level boxrace {}; boot; open boxrace", GetParam().level));
    EXPECT_EQ(play("pilot 400")["result"].asText(), "win");
    const GreenArea& green = *level().currentMap->greenArea;
    EXPECT_EQ(green.nextSlot, green.slotCount());
    // More than a friend's share.
    const int friends = level().levelData.levelInfo.at(GetParam().level - 1).botCount;
    EXPECT_GE(green.byPlayer * friends, green.slotCount() - green.byPlayer) << "the friends brought most of the boxes";
    EXPECT_GT(hud().secondsLeft, 10) << "no room for one slower than the pilot";
}

// A fallen friend's dropped box seemed not to be taken at once when walked over: a box that a friend let fall is taken
// at a touch, by one who stands where it falls and by one who walks onto it after.
TEST_F(BoxRace, AFallenFriendsDroppedBoxIsTakenAtATouch) {
    open(1);
    // A friend to fall for each, as the friends' booster brings them.
    if (level().livingBots.size() < 2) game().addBots();
    leaveThePlayerAlone();
    Player& player = *game().player;
    // Room for both boxes, as with the booster.
    game().isDoubleCarry = true;
    for (const bool isStandingThere : {true, false}) {
        const std::string_view how = isStandingThere ? "standing where it fell" : "walked onto";
        ASSERT_FALSE(level().livingBots.empty()) << how;
        const Ref<Bot> bot = level().livingBots.front();
        bot->object().setActive(true);
        bot->agent->setEnabled(false);
        const Vec3 at(-9, 0, isStandingThere ? 4.0f : -4.0f);
        bot->object().setPosition(at);
        if (!bot->isFull) bot->onTriggerEnter(*level().currentMap->boxes.front()->collider);
        const Ref<MysteryBox> box = bot->targetBox;
        ASSERT_TRUE(box && box->isTaken) << how;
        const Vec3 stand = isStandingThere ? at : at + Vec3(8, 0, 0);
        player.object().setPosition({stand.x, player.walkHeight, stand.z});
        play("wait 0.1");
        bot->die();
        play("wait 0.6");
        const Vec3 fell = box->object().position();
        if (!isStandingThere) {
            ASSERT_FALSE(box->isTaken) << "lying where it fell";
            // On the floor, not sunk half into it.
            EXPECT_NEAR(box->meshRenderer->object().position().y, 0, 0.05f);
            const Vec3 way = maths::normalised(maths::flat(fell - player.object().position()));
            for (int frame = 0; frame < 60 && !box->isTaken; ++frame) {
                player.characterController->move(way * player.speed * 0.02f);
                play("wait 0.02");
            }
        } else {
            play("wait 0.1");
        }
        EXPECT_TRUE(box->isTaken) << how;
        EXPECT_EQ(isStandingThere ? player.firstBox : player.secondBox, box) << how;
        EXPECT_LT(maths::flatDistance(fell, at), 2) << how << ": where the friend fell";
        EXPECT_NEAR(glm::length(box->meshRenderer->object().localPosition() - Vec3(0, -kBoxSide / 2, 0)), 0, 0.01f)
            << how << ": taken, the model stands on the box as before";
    }
}

// Newcomers took a turning arrow for the view turning, and then a pip on the dot that turned with the walk: the player
// is a dot that never turns, the view the one wedge, and nothing else on the map turns as the player walks, whichever
// way.
TEST_F(BoxRace, TheMinimapStaysNorthUpItsWedgeTurnsWithTheViewAndNothingOnItTurnsWithTheWalk) {
    open(1);
    leaveThePlayerAlone();
    MiniMapCamera& map = *game().miniMapCamera;
    CameraRig& view = *game().cameraHandle;
    Object& frame = *map.playerDot->parent();
    // Every mark under the frame but the wedge and the arrows to what lies off the map, with how it is turned.
    const auto turns = [&] {
        std::vector<float> all;
        for (const Ref<ui::Box>& box : frame.getAllInChildren<ui::Box>(Search::IncludeInactive)) {
            const Ref<Object> mark = box->object();
            if (mark->isWithin(*map.viewFan) || mark->isWithin(*map.arrowToCentre) || mark->isWithin(*map.arrowToBox))
                continue;
            all.push_back(maths::yawOf(mark->rotation() * axis::up));
        }
        return all;
    };
    for (const float yaw : {0.0f, 90.0f, 200.0f}) {
        view.lookAngle = yaw;
        play("wait 0.3");
        const std::vector<float> standing = turns();
        const Vec3 up = map.object().rotation() * Vec3(0, 1, 0);
        EXPECT_GT(glm::dot(up, axis::forward), 0.999f) << "turned looking " << yaw;
        const float fan = map.viewFan->localEuler().z;
        EXPECT_LT(std::abs(std::remainder(fan + yaw, 360.0f)), 1.0f) << "looking " << yaw;
        // Up, right, down and left on the stick.
        for (const Vec2& way : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
            const Vec2 to = Vec2(330, 340) + way * 140.0f;
            play(fmt::format("press 0 330 340; move 0 {} {}; move 0 {} {}; wait 0.3", (330 + to.x) / 2,
                             (340 + to.y) / 2, to.x, to.y));
            ASSERT_TRUE(game().player->isRunning);
            EXPECT_EQ(turns(), standing) << "walking " << way.x << ", " << way.y << ", looking " << yaw;
            EXPECT_LT(std::abs(std::remainder(map.viewFan->localEuler().z - fan, 360.0f)), 0.01f) << "the wedge";
            // Where the player stands on the map: a unit apart in the rooms is pixelsPerUnit apart on it.
            const Vec3 apart = game().player->object().position() - map.object().position();
            EXPECT_LT(glm::distance(Vec2(map.playerDot->localPosition()), Vec2(apart.x, apart.z) * map.pixelsPerUnit),
                      0.5f);
            play("release 0; wait 0.2");
        }
    }
}

/// Each kind of mark has a colour of its own, and the kinds that the key does not name (the friends and the wardrobes)
/// have none, where white and violet dots stood that a newcomer could not read.
TEST_F(BoxRace, EachKindOfMarkOnTheMinimapHasAColourOfItsOwn) {
    open(2);
    // The mark of the first of each kind on the map: its own, not that of a box that it holds.
    const auto markOf = [](const Object& holder) -> std::optional<Colour> {
        for (const Ref<Object>& child : holder.children()) {
            if (child->name == "MapMark") return child->get<MeshRenderer>()->tint;
        }
        return std::nullopt;
    };
    const Object& map = level().object();
    const std::vector<std::pair<std::string_view, std::optional<Colour>>> kinds{
        {"boss", markOf(level().currentBoss->object())},
        {"box", markOf(level().currentMap->boxes.front()->object())},
        {"green area", markOf(level().currentMap->greenArea->object())}};
    EXPECT_FALSE(markOf(*level().livingBots.front()->arrow)) << "a friend";
    EXPECT_FALSE(markOf(map.getInChildren<HidingPlace>()->object())) << "a wardrobe";
    // Where a friend fell, a ring beside the boss's mark read as a second boss: it is in none of the key's colours.
    const Ref<Object> fall = level().livingBots.front()->object().findBelow("FallMark");
    ASSERT_TRUE(fall && kinds.front().second);
    const Colour fallen = fall->get<MeshRenderer>()->tint, boss = *kinds.front().second;
    EXPECT_GT(std::abs(fallen.r - boss.r) + std::abs(fallen.g - boss.g) + std::abs(fallen.b - boss.b), 0.5f)
        << "the ring where a friend fell and the boss";
    const Ref<ui::Image> dot = game().miniMapCamera->playerDot->getInChildren<ui::Image>();
    ASSERT_TRUE(dot) << "the player is drawn";
    ASSERT_TRUE(dot->sprite) << "as a picture of its own";
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        ASSERT_TRUE(kinds[i].second) << kinds[i].first << " has a mark";
        for (std::size_t j = i + 1; j < kinds.size(); ++j) {
            const Colour a = *kinds[i].second, b = *kinds[j].second;
            const float apart = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            EXPECT_GT(apart, 0.5f) << kinds[i].first << " and " << kinds[j].first;
        }
    }
}

// The minimap read only with its key: each thing on it is drawn in its own colour and shape at its place, so that it
// reads without one. The boss's mark is red where it stands, the green area's a green square, each box's a square in
// that box's own look where it lies, whatever look it drew, where all were yellow dots; and the player is an arrow
// that turns with the view, as its fan does, where a round dot said nothing of which mark was the player's.
TEST_F(BoxRace, EachThingOnTheMinimapIsDrawnInItsOwnColourAndShapeAtItsPlace) {
    open(3);
    leaveThePlayerAlone();
    const auto markOf = [](const Object& holder) -> Ref<Object> {
        for (const Ref<Object>& child : holder.children()) {
            if (child->name == "MapMark") return child;
        }
        return {};
    };
    const auto expectAt = [](const Object& mark, Vec3 at, std::string_view what) {
        EXPECT_EQ(mark.layer(), Layer(kMiniMapLayer)) << what;
        EXPECT_LT(maths::flatDistance(mark.position(), at), 0.01f) << what;
    };
    // Square: its corners reach out as far as its sides, as a disc's do not.
    const auto isSquare = [](const Object& mark) {
        float side = 0, corner = 0;
        for (const Vertex& vertex : mark.get<MeshRenderer>()->mesh->data().vertices) {
            side = std::max(side, std::abs(vertex.position.x));
            corner = std::max(corner, std::min(std::abs(vertex.position.x), std::abs(vertex.position.z)));
        }
        return side > 0 && corner > side * 0.95f;
    };
    Object& boss = level().currentBoss->object();
    const Ref<Object> bossMark = markOf(boss);
    ASSERT_TRUE(bossMark);
    expectAt(*bossMark, boss.position(), "the boss");
    const Colour red = bossMark->get<MeshRenderer>()->tint;
    EXPECT_TRUE(red.r > 0.6f && red.g < 0.4f && red.b < 0.4f) << "the boss's mark is red";
    EXPECT_FALSE(isSquare(*bossMark)) << "the boss's mark is round";

    const Ref<Object> greenMark = markOf(level().currentMap->greenArea->object());
    ASSERT_TRUE(greenMark);
    expectAt(*greenMark, kGreenAt, "the green area");
    EXPECT_EQ(greenMark->get<MeshRenderer>()->tint, palette::grass);
    EXPECT_TRUE(isSquare(*greenMark)) << "the green area";

    std::set<int> looks;
    for (const Ref<MysteryBox>& box : level().currentMap->boxes) {
        const Ref<Object> mark = markOf(box->object());
        ASSERT_TRUE(mark);
        expectAt(*mark, box->object().position(), "a box");
        EXPECT_EQ(mark->get<MeshRenderer>()->tint, box->looks.at(box->look)) << "a box's mark in its own look";
        EXPECT_EQ(mark->get<MeshRenderer>()->tint, box->meshRenderer->tint) << "a box's mark as the box";
        EXPECT_TRUE(isSquare(*mark)) << "a box's mark";
        looks.insert(box->look);
    }
    EXPECT_GT(looks.size(), 1u) << "the boxes drew one look";

    // The player's arrow, where the player stands on the map, points with the fan, and turns as the view turns.
    MiniMapCamera& map = *game().miniMapCamera;
    CameraRig& rig = *game().cameraHandle;
    for (const float turn : {0.0f, 90.0f, 200.0f}) {
        rig.lookAngle += turn;
        play("wait 0.5");
        const Vec3 apart = game().player->object().position() - map.object().position();
        EXPECT_LT(glm::distance(Vec2(map.playerDot->localPosition()), Vec2(apart.x, apart.z) * map.pixelsPerUnit), 1);
        const float heading = -maths::yawOf(rig.mainCamera->forward());
        EXPECT_LT(std::abs(std::remainder(map.playerDot->localEuler().z - heading, 360.0f)), 1) << "turned " << turn;
        EXPECT_LT(std::abs(std::remainder(map.viewFan->localEuler().z - map.playerDot->localEuler().z, 360.0f)), 1);
    }
}

// Newcomers saw the camera come in close at doorways, where the wall beside the door passes close behind the
// player: standing anywhere in a doorway, looking through it or askew, the camera keeps out as far as its boom is
// clear, and the player's head stays in sight.
TEST_F(BoxRace, InADoorwayTheCameraKeepsOutWhereItsBoomIsClearAndThePlayersHeadShows) {
    open(3);
    leaveThePlayerAlone();
    Player& player = *game().player;
    CameraRig& rig = *game().cameraHandle;
    const float boom = std::abs(rig.offset.z);
    int checked = 0;
    for (const Ref<Door>& volume : level().currentMap->object().getAllInChildren<Door>()) {
        if (volume->isExit) continue;
        const Object& frame = *volume->object().parent();
        const Vec3 through = maths::normalised(maths::flat(frame.rotation() * axis::forward));
        for (const float way : {1.0f, -1.0f}) {
            for (const float askew : {0.0f, 30.0f}) {
                rig.lookAngle = maths::yawOf(through * way) + askew;
                for (const float along : {-1.5f, -0.75f, 0.0f, 0.75f, 1.5f}) {
                    const Vec3 at = maths::flat(frame.position()) + through * (way * along);
                    player.object().setPosition({at.x, player.walkHeight, at.z});
                    play("wait 1.2");
                    ASSERT_TRUE(player.isInDoorway());
                    const Vec3 from = rig.pivot->position(), eye = rig.mainCamera->position();
                    const float out = glm::distance(from, eye);
                    EXPECT_TRUE(rig.doorwayClearance.seesTarget(eye, player.object().position()))
                        << "head hidden at " << at.x << ", " << at.z;
                    if (rig.clearance.boomReach(from, (eye - from) / out, boom) < boom * 0.99f) continue;
                    ++checked;
                    EXPECT_GT(out, boom * 0.75f)
                        << "come in at " << at.x << ", " << at.z << " looking " << rig.lookAngle;
                }
            }
        }
    }
    EXPECT_GT(checked, 40);
}

TEST_F(BoxRace, ADoorThatShutsOnThePlayerInItsDoorwayOpensAgain) {
    open(1);
    sendBotsAway();
    Player& player = *game().player;
    Door* entry = nullptr;
    Door* exit = nullptr;
    for (const Ref<Door>& volume : level().currentMap->object().getAllInChildren<Door>()) {
        if (exit && entry) break;
        (volume->isExit ? exit : entry) = volume.get();
        if (exit && entry && exit->door != entry->door) exit = nullptr;
    }
    ASSERT_TRUE(entry && exit);
    const Vec3 doorway = entry->object().position();
    player.object().setPosition({doorway.x, player.walkHeight, doorway.z});
    play("wait 1");
    ASSERT_FALSE(entry->colliders.front()->isEnabled()) << "it opens for the player";
    // Another walker leaves the exit volume while the player stands in the doorway.
    exit->onTriggerExit(*player.characterController);
    play("wait 1.5");
    EXPECT_FALSE(entry->colliders.front()->isEnabled()) << "shut on the player for good";
    EXPECT_GT(std::abs(maths::yawOf(entry->door->localRotation() * axis::forward)), 45);
}

TEST_F(BoxRace, AFindABoxTapThatNoAdvertisementAnswersSaysSo) {
    open(1, true, R"({"ads": {"default": "no_fill"}})");
    play("tap find_box; wait 0.2");
    EXPECT_TRUE(GameHost::instance->noAds->isPlaying()) << "the tap went unanswered";
    EXPECT_FALSE(level().currentMap->boxes.front()->isMarked);
}

TEST_F(BoxRace, TheClockStandsStillUnderTheFindABoxAdvertisementAndRunsOnAfterIt) {
    open(2);
    const auto isAdvertisementShown = [this] {
        const std::vector<std::string> shown = texts();
        return std::ranges::find(shown, "ADVERTISEMENT") != shown.end();
    };
    play("tap find_box; wait 0.5");
    ASSERT_TRUE(isAdvertisementShown());
    const float under = hud().secondsLeft;
    play("wait 1");
    ASSERT_TRUE(isAdvertisementShown());
    EXPECT_FLOAT_EQ(hud().secondsLeft, under);
    play("wait 4");
    ASSERT_FALSE(isAdvertisementShown());
    EXPECT_LT(hud().secondsLeft, under - 1);
}

TEST_F(BoxRace, TheTimeOutPanelStandsWhileTheAdvertisementShowsAndTheRewardBuysThirtySeconds) {
    open(1, true, R"({"ads": {"default": "no_fill", "rewarded": "fill"}, "ad_seconds": 3})");
    runOutOfTime();
    play("tap more_seconds; wait 1");
    // The show has begun, and said so: the panel must not count down beneath it.
    EXPECT_TRUE(hud().timeOutPanel->isStopped);
    play("wait 4");
    EXPECT_FALSE(hud().timeOutPanel->object().isActive());
    EXPECT_GT(hud().secondsLeft, GameManager::kMoreSeconds - 5);
    EXPECT_FALSE(game().isOver());
    EXPECT_FALSE(game().isPaused);
}

// The in-play offer opened at the left third of the screen, and read as a piece of the HUD left over rather than the
// question that stops the play: it stands at the middle, as the time-out panel does, whole on the screen, its
// buttons off the warning under the clock, at each size. (It stood to the left, off the player, before; the pause
// and the dimmed screen under it leave nothing to do there.)
TEST_P(BoxRaceOnLandscape, TheInPlayOfferAndTheTimeOutPanelStandAtTheMiddleOfTheScreenWhole) {
    open(2, true, GetParam());
    leaveThePlayerAlone();
    hud().dangerMark->setActive(true);
    BoosterOffer& offer = *hud().boosterOffer;
    offer.object().setActive(true);
    offer.choose();
    play("wait 1");
    const Vec2 size = Screen::size();
    const float pixel = size.y / 1080;
    const auto standsAtTheMiddle = [&](const Object& panel, std::string_view name) {
        const Rect whole = drawnRect(panel);
        EXPECT_LT(std::abs(whole.centre().x - size.x / 2), 4 * pixel) << name << ", " << GetParam();
        EXPECT_LT(std::abs(whole.centre().y - size.y / 2), 60 * pixel) << name << ", " << GetParam();
        EXPECT_GE(whole.min.x, 0) << name;
        EXPECT_GE(whole.min.y, 0) << name;
        EXPECT_LE(whole.max.x, size.x) << name;
        EXPECT_LE(whole.max.y, size.y) << name;
    };
    standsAtTheMiddle(*offer.getItButton->object().parent(), "the offer");
    const Rect warning = hud().dangerMark->get<ui::Box>()->screenRect();
    for (const Ref<ui::Button>& button : {offer.getItButton, offer.noThanksButton}) {
        ASSERT_TRUE(button->object().isActiveInTree());
        EXPECT_FALSE(kit::overlaps(button->box().screenRect(), warning)) << button->object().name << ", " << GetParam();
    }
    play("tap no_thanks; wait 0.5");
    hud().dangerMark->setActive(false);
    runOutOfTime();
    ASSERT_TRUE(hud().timeOutPanel->object().isActive());
    play("wait 0.5");
    standsAtTheMiddle(*hud().timeOutPanel->moreSecondsButton->object().parent(), "the time-out panel");
}

TEST_F(BoxRace, RefusingTheInPlayOfferLeavesTheThirtySecondsToBeBoughtAtTheTimeOut) {
    play(R"(device {"ads": {"default": "no_fill", "rewarded": "fill"}, "ad_seconds": 3})");
    play("set timeShowAds int 3; set is_show_rate int 1; level boxrace 2; boot; open boxrace; wait 0.5; tap play");
    // Alone, out of the boss's reach: the clock, not the boss, is to end this level. Not under the disguise, under
    // which the offer waits.
    play("wait 10.5");
    leaveThePlayerAlone();
    play("wait 3.5");
    ASSERT_TRUE(hud().boosterOffer->object().isActive());
    play("tap no_thanks; wait 0.5");
    hud().boostersOffered = {kMoreBots};
    runOutOfTime();
    play("tap more_seconds; wait 5");
    EXPECT_FALSE(hud().timeOutPanel->object().isActive());
    EXPECT_GT(hud().secondsLeft, GameManager::kMoreSeconds - 5);
    EXPECT_FALSE(game().isOver());
}

TEST_F(BoxRace, AnAdvertisementClosedBeforeItsRewardLetsTheTimeOutPanelCountAgain) {
    open(1, true, R"({"ads": {"default": "no_fill", "rewarded": "skip"}, "ad_seconds": 3})");
    runOutOfTime();
    play("tap more_seconds; wait 1");
    EXPECT_TRUE(hud().timeOutPanel->isStopped);
    play("tap ad_close; wait 1");
    EXPECT_TRUE(hud().timeOutPanel->object().isActive());
    EXPECT_FALSE(hud().timeOutPanel->isStopped);
    play("wait 6");
    EXPECT_EQ(reports(), std::vector<std::string>{"lose"});
}

// A newcomer lost on time with 8 of 10 in, not having seen the time run short: the clock turns red only in the last
// ten seconds. At a minute and at half a minute left, the news says so and how many boxes are still to go, once each.
TEST_F(BoxRace, AtAMinuteAndHalfAMinuteLeftTheNewsSaysHowManyBoxesAreStillToGo) {
    open(2);
    leaveThePlayerAlone();
    const int total = hud().boxesAtStart;
    level().currentMap->greenArea->nextSlot = total - 2;
    hud().secondsLeft = 61;
    play("wait 0.5");
    EXPECT_EQ(newsSaying("LEFT"), 0) << "too soon";
    play("wait 0.8");
    EXPECT_EQ(newsSaying("1 MINUTE LEFT: 2 BOXES TO GO"), 1);
    play("wait 3");
    EXPECT_EQ(newsSaying("MINUTE LEFT"), 0) << "said once";
    level().currentMap->greenArea->nextSlot = total - 1;
    hud().secondsLeft = 30.5f;
    play("wait 1");
    EXPECT_EQ(newsSaying("30 SECONDS LEFT: 1 BOX TO GO"), 1);
}

// The time called with one box to go stood beside a full count, the box coming in a moment later: a box that comes
// in withdraws the count that it made stale.
TEST_F(BoxRace, ABoxThatComesInAfterTheTimeIsCalledWithdrawsTheCountOfBoxesToGo) {
    open(2);
    leaveThePlayerAlone();
    GreenArea& green = *level().currentMap->greenArea;
    green.nextSlot = hud().boxesAtStart - 2;
    hud().secondsLeft = 60.5f;
    play("wait 1");
    ASSERT_EQ(newsSaying("1 MINUTE LEFT: 2 BOXES TO GO"), 1);
    ASSERT_FALSE(level().currentMap->boxes.empty());
    green.stackBox(level().currentMap->boxes.front());
    play("wait 0.1");
    EXPECT_EQ(newsSaying("TO GO"), 0);
}

TEST_F(BoxRace, TheClockWritesMinutesAndSecondsWithTheirNoughtsAndTurnsRedAtTheEnd) {
    open();
    hud().secondsLeft = 4 * 60 + 5.5f;
    play("wait 0.1");
    EXPECT_EQ(hud().minuteText->text, "04");
    EXPECT_EQ(hud().secondText->text, "05");
    EXPECT_FALSE(hud().warning->isActive());
    hud().secondsLeft = 9.6f;
    play("wait 0.1");
    EXPECT_EQ(hud().minuteText->text, "00");
    EXPECT_EQ(hud().secondText->text, "09");
    EXPECT_EQ(hud().secondText->colour, Colour(1, 0, 0, 1));
    EXPECT_TRUE(hud().warning->isActive());
    // And it swells at each of its last seconds, where red digits alone went unseen.
    play("wait 0.6");
    int swells = 0;
    bool wasSwollen = false;
    for (int step = 0; step < 40; ++step) {
        play("wait 0.05");
        const bool isSwollen = hud().clockGroup->localScale().x > 1.06f;
        if (isSwollen && !wasSwollen) ++swells;
        wasSwollen = isSwollen;
    }
    EXPECT_GE(swells, 2);
}

TEST_F(BoxRace, ThePreStartPanelHoldsTheCountdownAndTheBotsAndTheOfferWaitsForTheStart) {
    play("set timeShowAds int 3; set is_show_rate int 1; level boxrace 2; boot; open boxrace; wait 5");
    EXPECT_TRUE(game().startBoosters->object().isActive());
    EXPECT_FLOAT_EQ(hud().countdownLeft, Hud::kCountdownSeconds);
    for (const Ref<Bot>& bot : level().livingBots) EXPECT_EQ(bot->agent->speed, 0);

    play("tap play; wait 8");
    // The boss out of play and far off, so that the offer does not wait for it to go.
    bossWithPatchGap(stillBoss(), Hud::kPointedReach + 6);
    EXPECT_FALSE(game().isStartGame);
    EXPECT_FALSE(hud().boosterOffer->object().isActive()) << "the offer's timer ran during the countdown";
    play("wait 5");
    EXPECT_TRUE(game().isStartGame);
    EXPECT_TRUE(hud().boosterOffer->object().isActive());
    EXPECT_TRUE(game().isPaused);
}

// The in-play offer opened under a thumb that walked and took the stick from it: it waits while the player walks, and
// opens once they stand.
TEST_F(BoxRace, TheInPlayOfferWaitsWhileThePlayerWalksAndOpensOnceTheyStand) {
    play("set timeShowAds int 3; set is_show_rate int 1; level boxrace 2; boot; open boxrace; wait 0.5; tap play");
    play("wait 11");
    sendBotsAway();
    // Out of play and far off, so that the offer does not wait for it to go.
    bossWithPatchGap(stillBoss(), Hud::kPointedReach + 6);
    play(fmt::format("wait {}", Hud::kGoneHoldSeconds + 0.3f));
    ASSERT_TRUE(game().isStartGame);
    play("press 1 330 340; move 1 330 420; move 1 330 480");
    for (int frame = 0; frame < 150; ++frame) play("wait 0.03");
    EXPECT_TRUE(game().player->isRunning);
    EXPECT_GE(hud().secondsSinceOffer, 3);
    EXPECT_FALSE(hud().boosterOffer->object().isActive()) << "opened under the walking thumb";
    play("release 1; wait 0.2");
    EXPECT_TRUE(hud().boosterOffer->object().isActive());
}

// The in-play offer opened over the rooms while a newcomer hid from the boss: it waits while the player hides or the
// boss is near, and opens once neither holds.
TEST_F(BoxRace, TheInPlayOfferWaitsWhileThePlayerHidesOrTheBossIsNearAndOpensOnceSafe) {
    play("set timeShowAds int 3");
    Object& boss = openAloneWithAStillBoss();
    const BoosterOffer& offer = *hud().boosterOffer;
    bossWithPatchGap(boss, Hud::kPointedReach + 6);
    play("tap hide; wait 4");
    ASSERT_TRUE(game().player->isHidden);
    EXPECT_FALSE(offer.object().isActive()) << "opened while hidden";
    play("tap hide; wait 0.3");
    ASSERT_FALSE(game().player->isHidden);
    ASSERT_TRUE(offer.object().isActive());
    play("tap no_thanks; wait 0.3");
    ASSERT_FALSE(offer.object().isActive());

    bossWithPatchGap(boss, 1);
    play("wait 4");
    ASSERT_TRUE(hud().isBossNear);
    EXPECT_FALSE(offer.object().isActive()) << "opened with the boss near";
    bossWithPatchGap(boss, Hud::kPointedReach + 6);
    play(fmt::format("wait {}", Hud::kGoneHoldSeconds + 0.5f));
    ASSERT_FALSE(hud().isBossNear);
    EXPECT_TRUE(offer.object().isActive());
}

TEST_F(BoxRace, BeyondTheAuthoredMapsAnyMapComesWithNineToEighteenBoxesTenBotsAndFiveMinutes) {
    open(5, false);
    const int boxes = hud().boxesAtStart;
    EXPECT_GE(boxes, LevelManager::kFewestBoxes);
    EXPECT_LE(boxes, LevelManager::kMostBoxes);
    EXPECT_EQ(level().botCount, LevelManager::kBotsBeyond);
    EXPECT_EQ(static_cast<int>(level().livingBots.size()), LevelManager::kBotsBeyond);
    EXPECT_FLOAT_EQ(hud().secondsLeft, LevelManager::kSecondsBeyond);
    EXPECT_EQ(level().currentMap->greenArea->slotCount(), boxes);
}

// The boss's way over the floor knew nothing of the box that a hidden player wears, and it walked through it: it
// walks round it, and round a hidden bot's, still passing the player by.
TEST_F(BoxRace, TheBossWalksRoundTheBoxOfAHiddenPlayerOrBotRatherThanThroughIt) {
    open(2);
    const QueryFilter walls = QueryFilter(LayerMask{Layer(kGroundLayer)}).solidOnly();
    std::optional<Vec3> open;
    for (float x = -16; x <= 16 && !open; x += 2) {
        for (float z = -20; z <= 20 && !open; z += 2) {
            const Vec3 at(x, 1.5f, z);
            const auto clear = [&](Vec3 from) {
                return !physics::raycast({from, axis::right}, 9, walls) &&
                       !physics::raycast({from, axis::left}, 9, walls);
            };
            // Room beside the box to walk round it, on either side, clear of the map's edge too.
            const QueryFilter edges =
                QueryFilter(LayerMask{Layer(kGroundLayer), Layer(kFenceLayer), Layer()}).solidOnly();
            const bool isRoomBeside =
                std::ranges::none_of(physics::overlapSphere({x, 2.7f, z}, 2.5f, edges),
                                     [](const Ref<Collider>& thing) { return !Door::isWalker(*thing); });
            if (physics::overlapSphere(at, 1.4f, walls).empty() && isRoomBeside && clear(at) &&
                clear(at + Vec3(0, 0, 1.5f)) && clear(at - Vec3(0, 0, 1.5f)) &&
                maths::flatDistance(at, kGreenAreaPoint) > 12) {
                open = at;
            }
        }
    }
    ASSERT_TRUE(open) << "a stretch of open floor";
    Boss& boss = *level().currentBoss;
    for (const bool isBot : {false, true}) {
        const Vec3 at = *open;
        Object* hidden = nullptr;
        float half = 0;
        if (isBot) {
            Bot& bot = *level().livingBots.front();
            for (const Ref<Bot>& other : level().livingBots) {
                if (other.get() != &bot) other->object().setActive(false);
            }
            // Still under its box, out of the way.
            game().player->object().setPosition({at.x, game().player->walkHeight, at.z + 14});
            bot.agent->setEnabled(false);
            bot.object().setPosition({at.x, 0, at.z});
            hidden = &bot.object();
            half = Boss::kBotBoxHalf;
        } else {
            sendBotsAway();
            game().player->object().setPosition({at.x, game().player->walkHeight, at.z});
            game().inputHandle->toggleDisguise();
            ASSERT_TRUE(game().player->isDisguised());
            hidden = &game().player->object();
            half = Boss::kPlayerBoxHalf;
        }
        play("wait 0.1");
        boss.agent->warp({at.x - 8, 0, at.z + 0.2f});
        // Under its box as the boss comes near, as the bots hide.
        if (isBot) hidden->get<Bot>()->isHidden = true;
        boss.state = BossState::AutoMove;
        boss.destination = {at.x + 8, 0, at.z + 0.2f};
        float nearest = 1e6f;
        bool passed = false;
        for (int frame = 0; frame < 90 && !passed; ++frame) {
            play("wait 0.03");
            const Vec3 apart = maths::flat(boss.object().position() - hidden->position());
            nearest = std::min(nearest, std::max(std::abs(apart.x), std::abs(apart.z)));
            passed = apart.x > half + 1;
        }
        EXPECT_TRUE(passed) << (isBot ? "the bot" : "the player") << ": the boss walks on past";
        EXPECT_GE(nearest, half) << (isBot ? "the bot" : "the player") << ": the boss walked through the box";
        EXPECT_EQ(boss.turnedBack, 0) << (isBot ? "the bot" : "the player") << ": held up by a box in the open";
        EXPECT_FALSE(game().isOver());
    }
}

TEST_F(BoxRace, TheDisguiseKeepsBoxesOutOfReachAndACarriedBoxIsStackedAtATouchOfTheGreenArea) {
    open();
    sendBotsAway();
    Player& player = *game().player;
    const auto boxAt = [](int i) { return level().currentMap->boxes.at(i); };
    // Beside a box, inside its reach and clear of its body.
    const auto stand = [&](Vec3 at) {
        player.object().setPosition({at.x + 0.9f, player.walkHeight, at.z});
        play("wait 0.2");
    };
    // Clear of every box.
    const Vec3 away = Player::kStart;

    game().inputHandle->toggleDisguise();
    ASSERT_TRUE(player.isHidden);
    const Ref<MysteryBox> first = boxAt(0);
    stand(first->object().position());
    EXPECT_FALSE(first->isTaken) << "picked up in the disguise";
    stand(away);
    game().inputHandle->toggleDisguise();
    EXPECT_FALSE(player.isHidden);

    stand(first->object().position());
    EXPECT_TRUE(first->isTaken);
    EXPECT_EQ(game().carriedCount, 1);
    EXPECT_TRUE(hud().icon->object().isActive());
    EXPECT_TRUE(player.heldBox->isActive() && !player.secondHeldBox->isActive());

    const int stacked = level().currentMap->greenArea->nextSlot;
    stand(kGreenAreaPoint);
    EXPECT_EQ(level().currentMap->greenArea->nextSlot, stacked + 1);
    EXPECT_EQ(game().carriedCount, 0);
    EXPECT_FALSE(player.heldBox->isActive());
}

// A newcomer delivered a box and in the same moment took a friend's box dropped on the green area, and stood there
// holding it uncounted until they stepped off and back on. A box taken while the player stands on the green area, or
// one refused there while they carried all they may and taken once they might, is delivered where they stand, once,
// with its news, as on stepping in; with the double carry too.
class BoxRaceCarrying : public BoxRace, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(DoubleCarry, BoxRaceCarrying, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Two" : "One"; });

TEST_P(BoxRaceCarrying, ABoxTakenWhileStandingOnTheGreenAreaIsDeliveredThereOnce) {
    const bool isDouble = GetParam();
    open();
    leaveThePlayerAlone();
    if (isDouble) game().doubleCarry();
    Player& player = *game().player;
    const GreenArea& green = *level().currentMap->greenArea;
    const Ref<MysteryBox> carried = level().currentMap->boxes.at(0);
    const Ref<MysteryBox> dropped = level().currentMap->boxes.at(1);
    const Vec3 side = carried->object().position();
    player.object().setPosition({side.x + 0.9f, player.walkHeight, side.z});
    play("wait 0.2");
    ASSERT_TRUE(carried->isTaken);
    player.object().setPosition(Player::kStart);
    play("wait 0.2");
    const int stacked = green.nextSlot;
    // The friend's box lies where the player steps onto the green area.
    const Vec3 lying = dropped->object().position();
    dropped->object().setPosition({kGreenAreaPoint.x, lying.y, kGreenAreaPoint.z});
    player.object().setPosition({kGreenAreaPoint.x + 0.9f, player.walkHeight, kGreenAreaPoint.z});
    play("wait 0.6");
    const std::string with = isDouble ? "with the double carry" : "with one carried";
    EXPECT_TRUE(dropped->isTaken) << with;
    EXPECT_EQ(green.nextSlot, stacked + 2) << with << ": the box taken on the green area stood uncounted";
    EXPECT_EQ(game().carriedCount, 0) << with;
    EXPECT_FALSE(player.isFull) << with;
    // The news of it, as of any delivery, with the fill after it.
    EXPECT_EQ(newsSaying(fmt::format("You put the box in the green area ({}/", stacked + 2)), 1) << with;
    // Standing on, nothing more comes in.
    play("wait 1");
    EXPECT_EQ(green.nextSlot, stacked + 2) << with;
}

// A newcomer walked over a box and on without it: a box is taken before the body touches its drawn side, and one that
// the rules leave, while a box is carried already or the player hides, shakes where it lies and the news says why,
// once in a while rather than at every touch.
TEST_F(BoxRace, ABoxIsTakenAtATouchOfItsSideAndOneLeftShakesAndTheNewsSaysWhy) {
    open();
    sendBotsAway();
    Player& player = *game().player;
    const auto refusals = [] { return newsSaying("YOU CARRY ONE ALREADY") + newsSaying("COME OUT TO TAKE"); };
    const Ref<MysteryBox> first = level().currentMap->boxes.at(0);
    const Ref<MysteryBox> second = level().currentMap->boxes.at(1);
    const std::optional<float> taken = walkInto(*first);
    ASSERT_TRUE(taken) << "walked into it untaken";
    EXPECT_GE(*taken, 0) << "taken only once the body was inside the box";
    EXPECT_EQ(refusals(), 0);

    EXPECT_FALSE(walkInto(*second));
    EXPECT_TRUE(second->refusal.isRunning()) << "left without a shake";
    EXPECT_EQ(newsSaying("YOU CARRY ONE ALREADY"), 1);
    play("wait 1");
    EXPECT_FALSE(walkInto(*second));
    EXPECT_EQ(refusals(), 1) << "the news said so again at once";

    // Hidden, after the delivery, with nothing carried.
    player.object().setPosition({kGreenAreaPoint.x, player.walkHeight, kGreenAreaPoint.z});
    play(fmt::format("wait {}", Player::kRefusalNewsSeconds));
    ASSERT_EQ(game().carriedCount, 0);
    game().inputHandle->toggleDisguise();
    EXPECT_FALSE(walkInto(*second));
    EXPECT_TRUE(second->refusal.isRunning());
    EXPECT_EQ(newsSaying("COME OUT TO TAKE"), 1);
}

// Seen from above at a slant, a box beyond the figure stood over it on the screen, and a newcomer stood touching one
// twice without taking it: each lying box has a soft shadow on the floor round its foot, and a walk whose ring meets
// that shadow takes the box, head on or in passing, straight or aslant. The box taken hops onto the head, and the news
// says so.
TEST_F(BoxRace, AWalkWhoseRingMeetsABoxsShadowOnTheFloorTakesItAndTheBoxHopsOntoTheHead) {
    open(3);
    leaveThePlayerAlone();
    Player& player = *game().player;
    const Ref<Object> ring = player.object().findBelow("Marker")->findBelow("Ring");
    ASSERT_TRUE(ring);
    const auto ringRadius = [&] { return ring->get<MeshRenderer>()->mesh->bounds().max.x * ring->worldScale().x; };
    struct Approach {
        float heading;
        /// Off the box's middle, as a share of the ring's and the shadow's reach: just under 1 only grazes.
        float aside;
    };
    const std::vector<Approach> approaches{{0, 0},  {90, 0.95f},  {180, 0.6f},  {270, 0.95f},
                                           {45, 0}, {135, 0.95f}, {225, 0.95f}, {315, 0.6f}};
    const std::vector<Ref<MysteryBox>> boxes = level().currentMap->boxes;
    int walked = 0;
    std::size_t next = 0;
    for (const Approach& approach : approaches) {
        const std::string how = fmt::format("heading {}, {} aside", approach.heading, approach.aside);
        // The next box whose floor round it is open for this walk.
        for (; next < boxes.size(); ++next) {
            const MysteryBox& box = *boxes[next];
            ASSERT_FALSE(box.isTaken) << how;
            const Ref<Object> shadow = box.footprint;
            ASSERT_TRUE(shadow && shadow->isActive()) << "a box lying with no shadow under it";
            EXPECT_NEAR(shadow->position().y, 0, 0.05f) << "the shadow lies on the floor";
            const Vec3 lying = maths::flat(box.object().position());
            const Vec3 way = maths::yawDirection(approach.heading);
            const Vec3 across = glm::cross(axis::up, way);
            const float meets = ringRadius() + kBoxFootprint;
            const Vec3 from = lying - way * 4.0f + across * (approach.aside * meets);
            player.object().setPosition({from.x, player.walkHeight, from.z});
            play("wait 0.05");
            if (box.isTaken || maths::flatDistance(player.object().position(), from) > 0.05f) continue;
            std::optional<int> metAt, takenAt;
            for (int frame = 0; frame < 80 && !takenAt; ++frame) {
                const Vec3 before = player.object().position();
                player.characterController->move(way * 0.1f);
                play("wait 0.02");
                if (maths::flatDistance(player.object().position(), before) < 0.05f) break;
                if (!metAt && maths::flatDistance(player.object().position(), lying) < ringRadius() + kBoxFootprint)
                    metAt = frame;
                if (box.isTaken) takenAt = frame;
            }
            if (!metAt && !takenAt) continue;
            ++walked;
            EXPECT_TRUE(takenAt) << how << ": the ring met the shadow and the box was left";
            if (metAt && takenAt) {
                EXPECT_LE(*takenAt, *metAt + 1) << how << ": taken only well after the ring met it";
            }
            if (takenAt) {
                // Said, or waiting for a line that stands its time.
                EXPECT_TRUE(newsSaying("You found a mystery box") == 1 ||
                            (hud().heldNews && hud().heldNews->text == "You found a mystery box"))
                    << how;
                EXPECT_FALSE(box.footprint->isActive()) << how << ": the shadow stays once it is taken";
                // It leaves the floor and comes down onto the head.
                const float startHeight = player.heldBox->position().y;
                EXPECT_LT(startHeight, player.object().position().y) << how << ": appeared on the head at once";
                play(fmt::format("wait {}", Player::kHopSeconds + 0.3f));
                EXPECT_GT(player.heldBox->position().y, player.object().position().y) << how << ": not on the head";
                // Delivered, so that the next may be taken.
                player.object().setPosition({kGreenAreaPoint.x, player.walkHeight, kGreenAreaPoint.z});
                play("wait 0.3");
                ASSERT_EQ(game().carriedCount, 0) << how;
                play(fmt::format("wait {}", Notification::kSeconds));
            }
            ++next;
            break;
        }
    }
    EXPECT_GE(walked, 6) << "too few walks found open floor";
}

// Seen from above at a slant, a "?" on a box's lid stood over the "?" on its side in sight, and one box carried over
// the head, or stacked in the green area, read as two: the marks are on its sides alone, and nothing stands on its lid.
TEST_F(BoxRace, AMysteryBoxsMarksStandOnItsSidesAloneSoThatOneBoxReadsAsOne) {
    open(1, false);
    const MeshData& drawn = level().currentMap->boxes.at(0)->meshRenderer->mesh->data();
    ASSERT_FALSE(drawn.vertices.empty());
    int onSides = 0;
    for (const Vertex& vertex : drawn.vertices) {
        EXPECT_LE(vertex.position.y, kBoxSide + 0.001f) << "over the lid";
        const bool isMark = vertex.colour.r < 0.5f && vertex.colour.g < 0.5f;
        if (isMark) {
            EXPECT_LT(vertex.position.y, kBoxSide - 0.05f) << "a mark on the lid";
            ++onSides;
        }
    }
    EXPECT_GT(onSides, 0);
}

// Newcomers walked up to a box against a wall, along the wall or from the room, and went on without it; and one who
// came out of the box beside a box had to walk off it and back on to take it. A box stood against a wall is taken
// walked into from each of its open sides, and one left while the player hid is taken, where they stand, once they
// come out.
TEST_F(BoxRace, ABoxAgainstAWallIsTakenFromEachOpenSideAndOneLeftIsTakenOnceThePlayerMay) {
    // Before the friends have carried any off.
    open(1, false);
    leaveThePlayerAlone();
    Player& player = *game().player;
    const QueryFilter solid = QueryFilter(LayerMask{Layer(kGroundLayer), Layer()}).solidOnly();
    // By the middle room's west wall, clear of its doorway and its furniture.
    const Vec3 inRoom(-4, kBoxSide / 2, -9);
    const auto wall = physics::raycast({inRoom, axis::left}, 30, solid);
    ASSERT_TRUE(wall);
    const Vec3 against = wall->point + axis::right * (kBoxSide / 2 + 0.01f);
    const std::vector<Ref<MysteryBox>> boxes = level().currentMap->boxes;
    ASSERT_GE(boxes.size(), 4u);
    int next = 0;
    for (const Vec3& from : {axis::right, axis::forward, axis::back}) {
        const std::string side = fmt::format("from {}, {}", from.x, from.z);
        const Ref<MysteryBox> box = boxes[next++];
        box->object().setPosition(against);
        const Vec3 start = against + from * 3.5f;
        player.object().setPosition({start.x, player.walkHeight, start.z});
        play("wait 0.1");
        ASSERT_LT(maths::flatDistance(player.object().position(), start), 0.1f) << side;
        for (int frame = 0; frame < 100 && !box->isTaken; ++frame) {
            player.characterController->move(maths::normalised(maths::flat(against - player.object().position())) *
                                             0.05f);
            play("wait 0.02");
        }
        EXPECT_TRUE(box->isTaken) << side;
        standThePlayerAt(kGreenAreaPoint);
        ASSERT_EQ(game().carriedCount, 0) << side;
    }

    const Ref<MysteryBox> box = boxes[next];
    box->object().setPosition(against);
    game().inputHandle->toggleDisguise();
    ASSERT_TRUE(player.isHidden);
    // Within its reach, clear of its body.
    standThePlayerAt(against + axis::right * 1.4f);
    EXPECT_FALSE(box->isTaken) << "taken in the disguise";
    game().inputHandle->toggleDisguise();
    play("wait 0.1");
    EXPECT_TRUE(box->isTaken) << "left where the player stands, come out";
}

// A level won by friends while the player hid felt flat: the news of the win says who brought the last box, and how
// many the player brought.
TEST_F(BoxRace, TheWinSaysWhoBroughtTheLastBoxAndHowManyThePlayerBrought) {
    open();
    Player& player = *game().player;
    level().currentBoss->object().setActive(false);
    // The player brings one, and the rest but one are stacked.
    const Ref<MysteryBox> first = level().currentMap->boxes.at(0);
    player.object().setPosition({first->object().position().x + 0.9f, player.walkHeight, first->object().position().z});
    play("wait 0.2");
    ASSERT_TRUE(first->isTaken);
    player.object().setPosition({kGreenAreaPoint.x, player.walkHeight, kGreenAreaPoint.z});
    play("wait 0.2");
    GreenArea& green = *level().currentMap->greenArea;
    ASSERT_EQ(green.byPlayer, 1);
    const std::vector<Ref<MysteryBox>> lying = level().currentMap->boxes;
    for (std::size_t i = 0; i + 1 < lying.size(); ++i) {
        level().currentMap->remove(*lying[i]);
        green.stackBox(lying[i]);
    }
    // Friends fetch the rest, while the player hides out of the way.
    game().inputHandle->toggleDisguise();
    player.object().setPosition(Player::kStart);
    for (int second = 0; second < 90 && !game().isOver(); ++second) play("wait 1");
    ASSERT_TRUE(game().isOver() && game().isWon);
    int named = 0;
    for (const Ref<Bot>& bot : level().livingBots) {
        std::string loud = bot->botName;
        for (char& letter : loud) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        named += newsSaying(
            fmt::format("{} BROUGHT THE LAST BOX: THE TEAM WINS! YOU BROUGHT 1 OF {}", loud, hud().boxesAtStart));
    }
    EXPECT_EQ(named, 1);
}

class BoxRaceLevel : public BoxRace, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Levels, BoxRaceLevel, testing::Values(1, 2, 3));

// Under the box between a sofa and the wall behind it, the worn box stood in the sofa: the gap let the body through
// but not the box, which is wider. Between each piece of furniture and the wall beside it, the gap is either too
// narrow for the body or as wide as the worn box and a little.
TEST_P(BoxRaceLevel, NoPieceOfFurnitureLeavesAGapByAWallThatTheBodyPassesAndTheWornBoxCannot) {
    // The worn box's side, and the body's width.
    constexpr float kWornBox = 2.52f + 0.1f;
    constexpr float kBody = 2 * kPlayerRadius;
    open(GetParam(), false);
    const QueryFilter walls = QueryFilter(LayerMask{Layer(kGroundLayer)}).solidOnly();
    const Map& map = *level().currentMap;
    int pieces = 0;
    for (const Ref<MeshRenderer>& drawn : map.object().getAllInChildren<MeshRenderer>()) {
        const std::string& name = drawn->object().name;
        if (name != "Sofa" && name != "Table" && name != "Drum" && name != "Potted plant") continue;
        const Bounds at = drawn->bounds();
        // Within the map's walls, not the room's dressing round it.
        if (glm::any(glm::greaterThan(glm::abs(Vec2(at.centre().x, at.centre().z)), map.highest))) continue;
        ++pieces;
        const Vec3 middle = at.centre();
        for (const Vec3& way : {axis::right, axis::left, axis::forward, axis::back}) {
            const float edge = glm::dot(at.max - middle, glm::abs(way));
            const auto wall = physics::raycast({Vec3(middle.x, 0.7f, middle.z), way}, edge + kWornBox + 1, walls);
            if (!wall) continue;
            const float gap = wall->distance - edge;
            EXPECT_TRUE(gap < kBody || gap > kWornBox) << name << " at " << middle.x << ", " << middle.z
                                                       << ": a gap of " << gap << " towards " << way.x << ", " << way.z;
        }
    }
    EXPECT_GE(pieces, 2);
}

// Newcomers following a wall stuck against a wardrobe's back or side, or hid by brushing it: walked along either, a
// little into it, the player slides past its end rather than stall, and is not hidden, on every level.
// The wall's corner beside a doorway caught a newcomer who walked at the doorway a little aside: walking straight
// through it, with the figure's middle a little past the doorway's side, slides round the wall's end and on through.
// A doorway read on the minimap as a thin dash, and a newcomer found no route on it; drawn then as a broad bar in the
// door mats' blue, it read as a wall of another colour. Each is a gap in the wall as wide as a good part of a room's
// corridor, the rooms' floor running on through it, with a post in the walls' cream at each side.
TEST_P(BoxRaceLevel, EachDoorwayShowsOnTheMinimapAsAGapBetweenPosts) {
    open(GetParam());
    const Ref<Object> plan = level().currentMap->object().findBelow("Plan");
    ASSERT_TRUE(plan);
    const MeshData& mesh = plan->get<MeshRenderer>()->mesh->data();
    const std::vector<Vertex>& vertices = mesh.vertices;
    // How high, and in what colour, the plan is drawn uppermost over `at`, as the minimap's camera looks down on it:
    // of the faces facing up whose outline holds it, the highest.
    const auto uppermost = [&](Vec3 at) {
        std::pair<float, Colour> top{-1e9f, Colour()};
        const Vec2 point(at.x - plan->position().x, at.z - plan->position().z);
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vertex& a = vertices[mesh.indices[i]];
            const Vertex& b = vertices[mesh.indices[i + 1]];
            const Vertex& c = vertices[mesh.indices[i + 2]];
            if (a.normal.y < 0.9f) continue;
            const auto side = [&](const Vertex& from, const Vertex& to) {
                return (to.position.x - from.position.x) * (point.y - from.position.z) -
                       (to.position.z - from.position.z) * (point.x - from.position.x);
            };
            const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
            const bool isIn = (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
            if (isIn && a.position.y > top.first) top = {a.position.y, a.colour};
        }
        return top;
    };
    const auto apart = [](Colour a, Colour b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    };
    // The floor of a room, and a wall.
    Colour floor;
    float lowest = 1e9f;
    for (const Vertex& vertex : vertices) {
        if (vertex.position.y < lowest) std::tie(lowest, floor) = std::pair(vertex.position.y, vertex.colour);
    }
    int counted = 0;
    for (const Doorway& door : doorways()) {
        const std::string where = fmt::format("the doorway at {}, {}", door.middle.x, door.middle.z);
        EXPECT_LT(apart(uppermost(door.middle).second, floor), 0.05f) << "the floor through " << where;
        // Across the gap the floor, out to the posts, which stand over the wall's ends, cream.
        float open = 0;
        for (const float side : {-1.0f, 1.0f}) {
            float out = 0;
            while (out < 8 && apart(uppermost(door.middle + door.along * side * out).second, floor) < 0.05f)
                out += 0.1f;
            open += out;
            const Colour post = uppermost(door.middle + door.along * side * (out + 0.5f)).second;
            EXPECT_LT(apart(post, palette::cream), 0.05f)
                << "a post beside " << where << ", " << out << " out: " << post.r << " " << post.g << " " << post.b;
        }
        EXPECT_GE(open, 4.5f) << "the gap at " << where;
        ++counted;
    }
    EXPECT_GT(counted, 2);
}

float luminance(Colour c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

/// The current level's floor, as lit as its tops are on average.
float floorLight() {
    const Ref<Object> floor = LevelManager::instance->currentMap->object().findBelow("Floor");
    if (!floor) return 0;
    float light = 0;
    int tops = 0;
    for (const Vertex& vertex : floor->get<MeshRenderer>()->mesh->data().vertices) {
        if (vertex.normal.y < 0.9f) continue;
        light += luminance(vertex.colour);
        ++tops;
    }
    return tops > 0 ? light / static_cast<float>(tops) : 0;
}

/// The dark rim outside the boss's patch's dashes: from how far out to how far, and how light at its lightest.
struct PatchRim {
    float inner = 1e9f, outer = 0, light = 0;
};

PatchRim patchRim() {
    Boss& boss = *LevelManager::instance->currentBoss;
    const Ref<Object> patch = boss.object().findBelow("Patch");
    const float radius = boss.object().findBelow("View")->get<SphereCollider>()->radius();
    PatchRim rim;
    for (const Vertex& vertex : patch->get<MeshRenderer>()->mesh->data().vertices) {
        const float out = glm::length(Vec2(vertex.position.x, vertex.position.z));
        const float light = luminance(vertex.colour);
        // Ink, not the red of the dashes.
        if (out <= radius + 0.1f || light > 0.2f) continue;
        rim.inner = std::min(rim.inner, out);
        rim.outer = std::max(rim.outer, out);
        rim.light = std::max(rim.light, light);
    }
    return rim;
}

// The boss's patch read as a faint pale wash on the pink floor and through a faded wall: on every level's floor it has
// a broad dark rim outside its dashes, of strong contrast with the floor.
TEST_P(BoxRaceLevel, TheBossPatchHasABroadDarkRimThatStandsOutOnTheFloor) {
    open(GetParam());
    const float floor = floorLight();
    ASSERT_GT(floor, 0);
    ASSERT_TRUE(level().currentBoss->object().findBelow("Patch"));
    const PatchRim rim = patchRim();
    ASSERT_GT(rim.outer, rim.inner) << "a dark rim outside the dashes";
    EXPECT_GE(rim.outer - rim.inner, 0.3f) << "broad";
    EXPECT_GE((floor + 0.05f) / (rim.light + 0.05f), 3) << "against the floor";
}

// From across a room the boss's patch read as a faint glow on the pink floor, its coral dashes all but the floor's own
// light: on every level's floor its red dashes, near and from afar, are plainly darker than the floor, and from afar a
// broad dark band lies outside them. Near, with the boss just off the screen's bottom, the arc of a thin tape that
// showed there read as no edge at all: the tape is broad, near as from afar.
TEST_P(BoxRaceLevel, TheBossPatchsRedDashesAndItsFarBandStandOutOnTheFloor) {
    open(GetParam());
    const float floor = floorLight();
    ASSERT_GT(floor, 0);
    const Object& boss = level().currentBoss->object();
    const float radius = boss.findBelow("View")->get<SphereCollider>()->radius();
    for (const char* name : {"Patch", "FarEdge"}) {
        float lightestRed = 0;
        float innerDark = 1e9f, outerDark = 0;
        float innerRed = 1e9f, outerRed = 0;
        for (const Vertex& vertex : boss.findBelow(name)->get<MeshRenderer>()->mesh->data().vertices) {
            const Colour c = vertex.colour;
            const float out = glm::length(Vec2(vertex.position.x, vertex.position.z));
            if (c.r > 0.6f && c.g < 0.4f) {
                lightestRed = std::max(lightestRed, luminance(c));
                innerRed = std::min(innerRed, out);
                outerRed = std::max(outerRed, out);
            }
            if (luminance(c) < 0.2f && out > radius + 0.1f) {
                innerDark = std::min(innerDark, out);
                outerDark = std::max(outerDark, out);
            }
        }
        ASSERT_GT(lightestRed, 0) << name << ": red dashes";
        EXPECT_GE((floor + 0.05f) / (lightestRed + 0.05f), 1.8f) << name << ", floor " << floor;
        EXPECT_GE(outerDark - innerDark, std::string_view(name) == "FarEdge" ? 0.7f : 0.3f) << name << ": dark band";
        EXPECT_GE(outerRed - innerRed, 0.6f) << name << ": the tape's breadth";
    }
}

// On the pink floor the red wash within the patch's edge read as more of the pink, and the patch as a ring on the floor
// with the floor inside: the wash, laid over the floor as drawn, is plainly darker than every level's floor.
TEST_P(BoxRaceLevel, TheBossPatchsWashIsPlainlyDarkerThanTheFloor) {
    open(GetParam());
    const float floor = floorLight();
    ASSERT_GT(floor, 0);
    const Ref<MeshRenderer> wash = level().currentBoss->object().findBelow("Wash")->get<MeshRenderer>();
    float lightest = 0;
    for (const Vertex& vertex : wash->mesh->data().vertices) lightest = std::max(lightest, luminance(vertex.colour));
    const float drawn = glm::mix(floor, lightest, wash->tint.a);
    EXPECT_GE((floor + 0.05f) / (drawn + 0.05f), 1.4f) << "floor " << floor << ", wash " << drawn;
}

// Laid on the floor, the patch's red wash lay under the green area's pad and the mats, which stand a little off it:
// over the green area the patch showed its taped edge round plain green. The wash lies over them all.
TEST_P(BoxRaceLevel, TheBossPatchsWashLiesOverTheGreenAreaAndTheMats) {
    open(GetParam(), false);
    const float wash = level().currentBoss->object().findBelow("Wash")->position().y;
    float highest = std::numeric_limits<float>::lowest();
    int mats = 0;
    for (const Ref<MeshRenderer>& part :
         level().currentMap->object().getAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        const std::string& name = part->object().name;
        if (name != "DoorMat" && name != "Mat" && name != "Pad") continue;
        highest = std::max(highest, part->bounds().max.y);
        ++mats;
    }
    ASSERT_GT(mats, 2);
    EXPECT_GT(wash, highest) << "level " << GetParam();
}

// While the boss ran at the player, its view shut, its patch's edge was drawn faint, and on the pink and violet floors
// the patch read as a pale disc at the player's feet: its taped edge and dark rim stand out on every level's floor as
// strongly while it charges as while it hunts, near and from across a room.
TEST_P(BoxRaceLevel, TheBossPatchsEdgeStandsOutOnTheFloorWhileItHuntsAndWhileItCharges) {
    open(GetParam());
    Boss& boss = *level().currentBoss;
    const Ref<MeshRenderer> edge = boss.object().findBelow("Patch")->get<MeshRenderer>();
    const Ref<MeshRenderer> far = boss.object().findBelow("FarEdge")->get<MeshRenderer>();
    const float floor = floorLight();
    const PatchRim rim = patchRim();
    const auto contrast = [&] {
        const float drawn = glm::mix(floor, rim.light, edge->tint.a);
        return (floor + 0.05f) / (drawn + 0.05f);
    };
    sendBotsAway();
    boss.backToPatrol();
    Player& player = *game().player;
    const Vec3 at = boss.object().position();
    player.object().setPosition({at.x + 20, player.walkHeight, at.z});
    play("wait 0.1");
    ASSERT_TRUE(boss.sight->isEnabled());
    EXPECT_GE(contrast(), 3) << "hunting";
    const float farAlpha = far->tint.a;
    EXPECT_GT(farAlpha, 0.5f) << "hunting, from across a room";
    const Ref<Bot> bot = level().livingBots.front();
    bot->object().setPosition(at + boss.object().forward() * 20.0f);
    boss.detect(*bot->bodyCollider);
    play("wait 0.05");
    ASSERT_FALSE(boss.sight->isEnabled());
    EXPECT_GE(contrast(), 3) << "charging";
    EXPECT_GE(far->tint.a, farAlpha * 0.95f) << "charging, from across a room";
}

// The orange glow at the screen's edge on the boss's side lay over its red patch, which read as a faint pink-orange
// wash with no edge, found only when the warning said to step off it: where the patch shows under the glow the glow
// gives way, on every level's floor, and where it does not, as when the boss turns its patch away, the glow is strong.
TEST_P(BoxRaceLevel, TheGlowAtTheScreensEdgeGivesWayOverTheBossPatch) {
    open(GetParam());
    sendBotsAway();
    Boss& hunter = *level().currentBoss;
    Object& boss = hunter.object();
    hunter.setEnabled(false);
    boss.get<NavAgent>()->stop();
    const Camera& camera = roomCamera();
    const Vec3 down = -maths::normalised(maths::flat(game().cameraHandle->mainCamera->forward()));
    const Vec3 right = maths::normalised(maths::flat(game().cameraHandle->mainCamera->right()));
    const kit::EdgeMarkers& markers = bossArrows();
    // How strong the glow is, and how much of the patch's edge shows on the screen.
    const auto glowWith = [&](float gap, Vec3 way, bool isTurnedAway) {
        bossWithPatchGap(boss, gap, way);
        if (isTurnedAway) boss.setForward(way);
        play("wait 0.1");
        const Ref<ui::Group> glow = markers.glows().empty() ? Ref<ui::Group>() : markers.glows().front();
        const float alpha = glow && glow->object().isActiveInTree() ? glow->alpha : 0;
        const SphereCollider& view = *hunter.sight->object().get<SphereCollider>();
        const Rect screen{Vec2(0), Screen::size()};
        int shown = 0;
        for (int step = 0; step < 36; ++step) {
            const float turn = glm::radians(10.0f * static_cast<float>(step));
            const Vec3 at = camera.worldToScreen(view.object().position() +
                                                 Vec3(std::cos(turn), 0, std::sin(turn)) * view.radius());
            if (at.z > 0 && screen.contains(Vec2(at))) ++shown;
        }
        return std::pair{alpha, shown};
    };
    for (const auto& [way, name] : {std::pair{down, "just below the screen"}, std::pair{right, "beside the player"}}) {
        const auto [alpha, shown] = glowWith(1, way, false);
        ASSERT_GT(shown, 2) << name << ": its near edge shows, level " << GetParam();
        EXPECT_LT(alpha, 0.3f) << name << ", level " << GetParam();
    }
    const auto [alpha, shown] = glowWith(1, down, true);
    ASSERT_EQ(shown, 0) << "turned away, level " << GetParam();
    EXPECT_GT(alpha, 0.5f) << "turned away, level " << GetParam();
}

TEST_P(BoxRaceLevel, WalkingAtADoorwayALittleAsideSlidesRoundTheWallsEndAndThrough) {
    constexpr float kDoorHalf = 2;
    constexpr float kAside = 0.25f;
    open(GetParam());
    leaveThePlayerAlone();
    int walked = 0;
    for (const auto& [middle, along, through] : doorways()) {
        for (const float side : {1.0f, -1.0f}) {
            for (const float way : {1.0f, -1.0f}) {
                const Vec3 start = middle + along * side * (kDoorHalf + kAside) - through * way * 3.0f;
                const std::optional<Vec3> end = walkedFrom(start, through * way);
                if (!end) continue;
                ++walked;
                const float past = glm::dot(maths::flat(*end) - middle, through * way);
                EXPECT_GT(past, 1.5f) << fmt::format("level {}, doorway at {}, {}, side {}, way {}", GetParam(),
                                                     middle.x, middle.z, side, way);
            }
        }
    }
    EXPECT_GT(walked, 8);
}

// The posts at a doorway's sides caught a newcomer who walked through aslant: walked at every doorway from either
// side, straight or aslant towards its middle, with the figure's middle on the doorway's side or a little inside or
// past it, the player passes the posts and comes out beyond.
TEST_P(BoxRaceLevel, WalkingThroughADoorwayAslantAndALittleAsidePassesItsPosts) {
    constexpr float kDoorHalf = 2;
    open(GetParam());
    leaveThePlayerAlone();
    int walked = 0;
    std::string stuck;
    for (const auto& [middle, along, through] : doorways()) {
        for (const float side : {1.0f, -1.0f}) {
            for (const float way : {1.0f, -1.0f}) {
                for (const float aside : {-0.4f, 0.0f, 0.25f}) {
                    for (const float slant : {0.0f, 20.0f, 40.0f}) {
                        // Aslant towards the doorway's middle, crossing its line this far from the middle.
                        const Vec3 crossing = middle + along * side * (kDoorHalf + aside);
                        const float a = glm::radians(slant);
                        const Vec3 heading = through * way * std::cos(a) - along * side * std::sin(a);
                        const std::optional<Vec3> end = walkedFrom(crossing - heading * 3.0f, heading);
                        if (!end) continue;
                        ++walked;
                        const float past = glm::dot(maths::flat(*end) - middle, through * way);
                        if (past < 1.5f) {
                            stuck += fmt::format(" ({}, {}) side {} way {} aside {} slant {};", middle.x, middle.z,
                                                 side, way, aside, slant);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(walked, 40);
    EXPECT_TRUE(stuck.empty()) << "level " << GetParam() << " stuck at" << stuck;
}

// Newcomers walked into the wall just beside a door again and again: standing a stride past the post, or further off,
// they pushed the stick straight at the wall or a little towards the doorway, aiming at it as drawn. A walk aimed so
// is turned in and comes through; one straight at the wall well past the post, or along the wall past the doorway,
// is not pulled through.
TEST_P(BoxRaceLevel, AWalkAimedAtADoorwayComesThroughItAndOneAlongTheWallPassesItBy) {
    constexpr float kDoorHalf = 2;
    struct Walk {
        /// Past the gap's side, and off the wall's middle line, where the walk starts.
        float aside, off;
        /// The walk's turn off straight through, towards the doorway.
        float towards;
        bool isThrough;
    };
    constexpr std::array<Walk, 8> kWalks{{
        {.aside = 0.5f, .off = 3, .towards = 0, .isThrough = true},
        {.aside = 1.0f, .off = 3, .towards = 0, .isThrough = true},
        // Where the newcomers stood: beside the post, a body's breadth past it, and further off.
        {.aside = 1.5f, .off = 2.5f, .towards = 0, .isThrough = true},
        {.aside = 1.4f, .off = 5, .towards = 0, .isThrough = true},
        {.aside = 2.5f, .off = 5, .towards = 10, .isThrough = true},
        {.aside = 1.6f, .off = 4, .towards = -4, .isThrough = true},
        // Straight at the wall two strides past the post, and along it past the doorway.
        {.aside = 4.5f, .off = 3, .towards = 0, .isThrough = false},
        {.aside = 7, .off = 2, .towards = 88, .isThrough = false},
    }};
    // A long while in the rooms, with no offer to stop the stick.
    play(
        fmt::format("set timeShowAds int 100000; set is_show_rate int 1; level boxrace {}; boot; open boxrace; "
                    "wait 0.5; tap play; wait 10.5",
                    GetParam()));
    leaveThePlayerAlone();
    // Nor the end of the clock.
    hud().secondsLeft = 1000;
    Player& player = *game().player;
    CameraRig& view = *game().cameraHandle;
    int walked = 0;
    std::string wrong;
    for (const auto& [middle, along, through] : doorways()) {
        for (const float side : {1.0f, -1.0f}) {
            for (const float way : {1.0f, -1.0f}) {
                for (const Walk& walk : kWalks) {
                    const Vec3 start = middle + along * side * (kDoorHalf + walk.aside) - through * way * walk.off;
                    player.object().setPosition({start.x, player.walkHeight, start.z});
                    // Turned towards the doorway's middle, which lies at -side along the wall.
                    const float turn = glm::radians(walk.towards);
                    view.lookAngle = maths::yawOf(through * way * std::cos(turn) - along * side * std::sin(turn));
                    play("wait 0.05");
                    if (maths::flatDistance(player.object().position(), start) > 0.05f) continue;
                    ++walked;
                    play("press 0 330 340; wait 0.03; move 0 330 420; wait 0.03; move 0 330 480");
                    for (int frame = 0; frame < 40; ++frame) play("wait 0.03");
                    play("release 0; wait 0.3");
                    const float past = glm::dot(maths::flat(player.object().position()) - middle, through * way);
                    if ((past > 1.5f) != walk.isThrough) {
                        wrong += fmt::format(" ({}, {}) side {} way {} aside {} off {} towards {}: {};", middle.x,
                                             middle.z, side, way, walk.aside, walk.off, walk.towards,
                                             walk.isThrough ? "stuck" : "pulled through");
                    }
                }
            }
        }
    }
    EXPECT_GT(walked, 40);
    EXPECT_TRUE(wrong.empty()) << "level " << GetParam() << wrong;
}

TEST_P(BoxRaceLevel, WithAWallAtThePlayersBackTheCameraKeepsItsDistanceAndItsAngle) {
    const int number = GetParam();
    {
        // A long while in the rooms, with no offer nor the time running out to stop the view.
        play(
            fmt::format("set timeShowAds int 100000; set is_show_rate int 1; level boxrace {}; boot; open boxrace; "
                        "wait 0.5; tap play; wait 10.5",
                        number));
        leaveThePlayerAlone();
        hud().secondsLeft = 1000;
        Player& player = *game().player;
        CameraRig& view = *game().cameraHandle;
        const QueryFilter walls = QueryFilter(LayerMask{Layer(kGroundLayer)}).solidOnly();
        int tried = 0;
        for (float x = -24; x <= 24; x += 8) {
            for (float z = -24; z <= 24; z += 8) {
                for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
                    const Vec3 at(x, 1.5f, z);
                    const Vec3 back(-std::sin(glm::radians(yaw)), 0, -std::cos(glm::radians(yaw)));
                    // In the open, with a wall within a few steps behind.
                    if (!physics::raycast({at, back}, 3, walls) || !physics::overlapSphere(at, 0.7f, walls).empty())
                        continue;
                    player.object().setPosition({x, player.walkHeight, z});
                    view.lookAngle = yaw;
                    play("wait 2");
                    ++tried;
                    const std::string where = fmt::format("level {} at ({}, {}) looking {}", number, x, z, yaw);
                    EXPECT_GT(glm::distance(view.mainCamera->position(), view.pivot->position()), 13.0f) << where;
                    EXPECT_LT(view.mainCamera->euler().x, CameraRig::kPitchLimit + 5) << where;
                    EXPECT_TRUE(showsThePlayer(view, 0.1f)) << where;
                }
            }
        }
        EXPECT_GT(tried, 10) << number;
    }
}

TEST_P(BoxRaceLevel, WalkingAlongAWardrobesBackOrSidesSlidesPastIt) {
    const int number = GetParam();
    {
        open(number);
        leaveThePlayerAlone();
        Player& player = *game().player;
        const float radius = 0.55f;
        int walked = 0;
        for (const Ref<HidingPlace>& place : level().currentMap->object().getAllInChildren<HidingPlace>()) {
            const Object& wardrobe = place->object();
            const Vec3 middle = maths::flat(wardrobe.position()),
                       ahead = maths::normalised(maths::flat(wardrobe.forward()));
            const Vec3 across = glm::cross(axis::up, ahead);
            // Each walled face: its way out, its half length along, and its half depth out from the middle.
            const std::pair<Vec3, float> faces[] = {{-ahead, 1.1f}, {across, 1.6f}, {-across, 1.6f}};
            for (const auto& [out, depth] : faces) {
                const Vec3 along = glm::cross(axis::up, out);
                const float half = std::abs(glm::dot(along, across)) > 0.5f ? 1.6f : 1.1f;
                for (const float way : {1.0f, -1.0f}) {
                    // From before one end, just clear of the face, heading past the other end and a little into it.
                    const Vec3 start = middle + out * (depth + radius + 0.15f) - along * way * (half + 1.2f);
                    const Vec3 end = start + along * way * (2 * half + 2.4f);
                    // Where a wall or another thing stands at either end, as a wall that the wardrobe's back is
                    // against, this face is not one to walk along.
                    player.object().setPosition({end.x, player.walkHeight, end.z});
                    play("wait 0.05");
                    if (maths::flatDistance(player.object().position(), end) > 0.05f) continue;
                    player.object().setPosition({start.x, player.walkHeight, start.z});
                    play("wait 0.05");
                    if (maths::flatDistance(player.object().position(), start) > 0.05f) continue;
                    const Vec3 heading = maths::normalised(along * way - out * 0.35f);
                    bool isBlocked = false;
                    Vec3 last = player.object().position();
                    for (int frame = 0; frame < 90; ++frame) {
                        player.characterController->move(heading * 0.1f);
                        play("wait 0.02");
                        const Vec3 now = player.object().position();
                        // Stopped by something else than the wardrobe, such as the room's wall beyond it.
                        if (glm::dot(now - middle, along * way) > half + radius) break;
                        isBlocked |= frame > 5 && maths::flatDistance(now, last) < 0.01f;
                        last = now;
                    }
                    const float past = glm::dot(maths::flat(player.object().position()) - middle, along * way);
                    const std::string where = fmt::format("level {}, wardrobe at {}, {}, face {}, {}, way {}", number,
                                                          middle.x, middle.z, out.x, out.z, way);
                    EXPECT_FALSE(isBlocked) << "stalled beside it, " << where;
                    EXPECT_GT(past, half) << where;
                    // Brushing its back or its side does not hide the player: only stepping in does.
                    EXPECT_FALSE(player.isHidden) << where;
                    ++walked;
                }
            }
        }
        // Each wardrobe's back at least, both ways: none stands against a wall.
        EXPECT_GE(walked, 2 * static_cast<int>(level().currentMap->object().getAllInChildren<HidingPlace>().size()))
            << "level " << number;
    }
}

// A newcomer who walked into a wardrobe over its mat by chance could not walk out of it again for seconds, the stick
// pushed every way and the figure turning on the spot, until the boss had gone by. Walked in over the mat, straight at
// its middle and by each side and aslant over its corners, to each depth that a walk reaches, a push of the stick any
// of eight ways moves the body within a second, unless it stands against a wall that way, and one towards the open
// side takes it out of the hiding.
TEST_P(BoxRaceLevel, WalkedIntoAWardrobeOverItsMatAPushOfTheStickAnyWayMovesThePlayerAndOutOfItsOpenSide) {
    const int number = GetParam();
    open(number);
    leaveThePlayerAlone();
    Player& player = *game().player;
    const CameraRig& view = *game().cameraHandle;
    const auto stickAlong = [&](Vec3 way) {
        const Vec3 ahead = maths::normalised(maths::flat(view.object().forward()));
        const Vec3 right = maths::normalised(maths::flat(view.object().right()));
        return fmt::format("press 0 330 340; move 0 {} {}", 330 + 120 * glm::dot(way, right),
                           340 + 120 * glm::dot(way, ahead));
    };
    const QueryFilter walls = QueryFilter(LayerMask{Layer("Ground")}).solidOnly();
    const float radius = player.characterController->radius();
    const std::vector<Ref<HidingPlace>> places = level().currentMap->object().getAllInChildren<HidingPlace>();
    ASSERT_FALSE(places.empty()) << "level " << number;
    int tried = 0;
    for (const Ref<HidingPlace>& place : places) {
        const Object& wardrobe = place->object();
        const Vec3 middle = maths::flat(wardrobe.position());
        const Vec3 open = maths::normalised(maths::flat(wardrobe.forward()));
        const Vec3 across = glm::cross(axis::up, open);
        // Straight in at its middle and by each side, and aslant over each of the mat's corners.
        const std::pair<float, float> entries[] = {
            {0.0f, 0.0f}, {0.9f, 0.0f}, {-0.9f, 0.0f}, {3.2f, 0.7f}, {-3.2f, -0.7f}};
        for (const auto& [aside, slant] : entries) {
            for (const float inFor : {0.25f, 0.6f, 1.2f}) {
                hud().secondsLeft = 100;
                const Vec3 before = middle + across * aside + open * 4.5f;
                player.object().setPosition({before.x, player.walkHeight, before.z});
                play("release 0; wait 0.3");
                ASSERT_FALSE(player.isHidden);
                play(stickAlong(maths::normalised(-open - across * slant)));
                play(fmt::format("wait {}", inFor));
                play("release 0; wait 0.2");
                if (!player.isHidden) continue;
                const Vec3 spot = player.object().position();
                const Vec3 facing = maths::eulerAngles(player.object().rotation());
                for (int way = 0; way < 8; ++way) {
                    const float turn = glm::radians(45.0f * way);
                    const Vec3 push = open * std::cos(turn) + across * std::sin(turn);
                    player.object().setPosition(spot);
                    player.object().setEuler(facing);
                    play("wait 0.1");
                    ASSERT_TRUE(player.isHidden);
                    play(stickAlong(push));
                    play("wait 1");
                    const Vec3 now = player.object().position();
                    const std::string where =
                        fmt::format("level {}, wardrobe at {}, {}, {} aside, in for {} s, pushed {}", number, middle.x,
                                    middle.z, aside, inFor, 45 * way);
                    // Pushed into a wall that the body already stands against, it stays: nothing else holds it.
                    const Ray ahead{spot, push};
                    if (!physics::sphereCast(ahead, radius * 0.9f, radius * 0.1f + 0.3f, walls)) {
                        EXPECT_GT(maths::flatDistance(now, spot), 0.5f) << where << ": held still";
                    }
                    if (way == 0) {
                        EXPECT_FALSE(player.isHidden) << where << ": still in after a second's push out";
                    }
                    play("release 0; wait 0.1");
                    ++tried;
                }
            }
        }
    }
    EXPECT_GT(tried, 8 * 10) << "level " << number;
}

/// The opening view, over the countdown: no box lies where the stick rests, where a thumb would cover it.
TEST_P(BoxRaceLevel, NoBoxCanLieUnderTheStickInTheOpeningView) {
    open(GetParam(), false);
    const Camera& camera = roomCamera();
    const Joystick& stick = *game().inputHandle->joystick;
    const Rect ring = stick.background->screenRect();
    ASSERT_FALSE(ring.isEmpty());
    const Map& map = *level().currentMap;
    ASSERT_FALSE(map.boxes.empty());
    // Where each box lies, and each corner of the room that a box may settle in round each place left undrawn.
    const float settle = map.boxes.front()->maxX->localPosition().x;
    std::vector<Vec3> spots;
    for (const Ref<MysteryBox>& box : map.boxes) spots.push_back(box->object().position());
    for (const Ref<Object>& place : map.greenArea->boxPlaces) {
        for (const float x : {-settle, settle}) {
            for (const float z : {-settle, settle}) spots.push_back(place->position() + Vec3(x, 0, z));
        }
    }
    for (const Vec3& at : spots) {
        const Vec3 shown = camera.worldToScreen(at);
        if (shown.z <= 0) continue;
        EXPECT_FALSE(ring.contains(Vec2(shown))) << "a box at " << at.x << ", " << at.z << " under the stick";
    }
}

/// Along the pilot's way through the rooms, by walls, doorways and corners, the view moves smoothly: from one frame to
/// the next its pitch and its height over the player change by little, where a view that tipped down over a wall or
/// came in at once in front of one jumped.
TEST_P(BoxRaceLevel, TheViewNeverJumpsAlongTheWayThroughTheRooms) {
    constexpr float kMostPitchStep = 1.0f;
    constexpr float kMostHeightStep = 0.15f;
    open(GetParam(), false);
    struct Steps {
        std::optional<float> pitch, height;
        float mostPitch = 0, mostHeight = 0;
        int frames = 0;
    };
    const auto steps = std::make_shared<Steps>();
    simulation().onFrame.add(Callback<>::unowned([steps] {
        const GameManager* game = GameManager::instance.get();
        if (!game || game->isOver() || game->isPaused) {
            steps->pitch = steps->height = std::nullopt;
            return;
        }
        const Object& eye = *game->cameraHandle->mainCamera;
        const float pitch = glm::degrees(std::asin(std::clamp(-eye.forward().y, -1.0f, 1.0f)));
        const float height = eye.position().y - game->player->object().position().y;
        if (steps->pitch) {
            steps->mostPitch = std::max(steps->mostPitch, std::abs(pitch - *steps->pitch));
            steps->mostHeight = std::max(steps->mostHeight, std::abs(height - *steps->height));
            ++steps->frames;
        }
        steps->pitch = pitch;
        steps->height = height;
    }));
    play("pilot 60");
    simulation().onFrame.clear();
    EXPECT_GT(steps->frames, 600);
    EXPECT_LT(steps->mostPitch, kMostPitchStep);
    EXPECT_LT(steps->mostHeight, kMostHeightStep);
}

/// The view turns only when the player drags it: along the pilot's way, which never drags the view, past walls,
/// doorways, corners and the boss, its heading stays where it began, so that the same drag keeps walking the same way.
TEST_P(BoxRaceLevel, TheViewKeepsItsHeadingUnlessThePlayerTurnsIt) {
    constexpr float kMostTurn = 3.0f;
    open(GetParam(), false);
    struct Headings {
        std::optional<float> first;
        float most = 0;
        int frames = 0;
    };
    const auto headings = std::make_shared<Headings>();
    simulation().onFrame.add(Callback<>::unowned([headings] {
        const GameManager* game = GameManager::instance.get();
        if (!game || game->isOver() || game->isPaused || !game->isStartGame) return;
        const float yaw = maths::yawOf(game->cameraHandle->mainCamera->forward());
        if (!headings->first) headings->first = yaw;
        const float turn = std::abs(std::remainder(yaw - *headings->first, 360.0f));
        headings->most = std::max(headings->most, turn);
        ++headings->frames;
    }));
    play("pilot 60");
    simulation().onFrame.clear();
    EXPECT_GT(headings->frames, 600);
    EXPECT_LT(headings->most, kMostTurn);
}

/// Along the pilot's way, from the opening to the end, no tag of the world (the boss's, the green area's, the
/// wardrobe's, the booster's) lies over a piece of the HUD, a warning or another tag, and each stands by what it names:
/// over its place on the screen, or a few lines above or below it, where names drawn over each other read as one
/// garbled word.
// Along the pilot's way, with the view dragged up as far as it goes, where the camera hangs lowest among the walls, the
// camera keeps off every wall round it, in the corners as along the walls, where a wall beside it would fill the view;
// and the player stays in the view.
TEST_P(BoxRaceLevel, AlongTheWayTheCameraKeepsOffEveryWallAndThePlayerStaysInView) {
    constexpr float kLeastGap = 0.7f;
    open(GetParam(), false);
    game().cameraHandle->pivotAngle = CameraRig::kLeastPitch;
    struct Seen : CameraFaults {
        int nearAWall = 0, outOfView = 0;
    };
    const auto seen = std::make_shared<Seen>();
    watchTheCamera(simulation(), [seen](const CameraRig& view, Vec3 eye) {
        ++seen->frames;
        for (const Ref<Collider>& wall : physics::overlapSphere(eye, kLeastGap, view.clearance.gapWalls)) {
            if (!wall->object().getInParents<SeeThrough>()) {
                seen->note(seen->nearAWall, "near a wall", eye);
                break;
            }
        }
        if (!showsThePlayer(view, 0.05f)) seen->note(seen->outOfView, "the player out of view", eye);
    });
    play("pilot 90");
    simulation().onFrame.clear();
    EXPECT_GT(seen->frames, 300);
    EXPECT_EQ(seen->nearAWall, 0) << seen->first << " of " << seen->frames;
    EXPECT_EQ(seen->outOfView, 0) << seen->first;
}

/// Along the pilot's way, which never drags the view, the camera keeps its heading, its height over the player and its
/// distance, coming in only where the room round the map stands on its boom, and a wall that stands between it and the
/// player fades, where the view dived down in front of a wall close behind the player, the wall filling half the
/// screen.
TEST_P(BoxRaceLevel, AlongTheWayTheCameraKeepsItsDistanceAndAWallBetweenItAndThePlayerFades) {
    constexpr float kLeastShare = 0.9f;
    constexpr float kGoingOut = 2;
    open(GetParam(), false);
    // Dragged to look level, where more walls come between the camera and the player.
    game().cameraHandle->pivotAngle = 0;
    struct Seen : CameraFaults {
        int turned = 0, nearer = 0, hidden = 0, wallsBetween = 0, atTheEdge = 0;
        float sinceTheEdge = 10;
    };
    const auto seen = std::make_shared<Seen>();
    const float heading = game().cameraHandle->lookAngle;
    watchTheCamera(simulation(), [seen, heading](const CameraRig& view, Vec3 eye) {
        ++seen->frames;
        const auto note = [&](int& count, std::string_view what) { seen->note(count, what, eye); };
        if (view.lookAngle != heading ||
            std::abs(std::remainder(maths::yawOf(view.object().forward()) - heading, 360.0f)) > 0.01f) {
            note(seen->turned, "turned");
        }
        // Only the room's own walls round the map, beyond its edge, keep the camera in.
        const Vec3 pivot = view.pivot->position();
        const float length = std::abs(view.offset.z);
        const Vec3 boom = glm::normalize(eye - pivot);
        const bool isAtTheEdge = static_cast<bool>(physics::sphereCast({pivot, boom}, view.clearance.radius, length,
                                                                       QueryFilter(LayerMask{Layer(kFenceLayer)})));
        // And for the moments that it takes to go out again, at its own pace, after it.
        seen->sinceTheEdge = isAtTheEdge ? 0 : seen->sinceTheEdge + Time::delta();
        if (isAtTheEdge) ++seen->atTheEdge;
        if (seen->sinceTheEdge > kGoingOut && glm::distance(eye, pivot) < kLeastShare * length)
            note(seen->nearer, "nearer");
        const Vec3 middle = view.target->position() + view.middle;
        const Ray sight{eye, glm::normalize(middle - eye)};
        const QueryFilter walls = QueryFilter(LayerMask{Layer(kGroundLayer)}).solidOnly();
        for (const RayHit& hit : physics::raycastAll(sight, glm::distance(eye, middle), walls)) {
            const Ref<SeeThrough> fades = hit.collider->object().getInParents<SeeThrough>();
            if (!fades) continue;
            ++seen->wallsBetween;
            if (!fades->isFaded()) note(seen->hidden, "a wall hides the player");
        }
    });
    play("pilot 60");
    simulation().onFrame.clear();
    EXPECT_GT(seen->frames, 600);
    EXPECT_EQ(seen->turned, 0) << seen->first;
    EXPECT_EQ(seen->nearer, 0) << seen->first << " of " << seen->frames;
    EXPECT_LT(seen->atTheEdge * 2, seen->frames) << "kept in by the map's edge";
    EXPECT_EQ(seen->hidden, 0) << seen->first << " with " << seen->wallsBetween << " walls between";
}

// From the start the minimap shows most of the level: at least two boxes of three to be found lie on it.
TEST_P(BoxRaceLevel, FromTheStartMostOfTheBoxesToFindAreOnTheMinimap) {
    open(GetParam());
    leaveThePlayerAlone();
    play("wait 1");
    const Object& eye = game().miniMapCamera->object();
    const float reach = eye.get<Camera>()->orthographicSize;
    int boxes = 0, shown = 0;
    for (const Ref<MysteryBox>& box : level().currentMap->boxes) {
        if (!box) continue;
        ++boxes;
        const Vec3 off = box->object().position() - eye.position();
        if (std::abs(off.x) < reach && std::abs(off.z) < reach) ++shown;
    }
    ASSERT_GT(boxes, 0);
    EXPECT_GE(3 * shown, 2 * boxes) << shown << " of " << boxes;
}

TEST_P(BoxRaceLevel, NoTagOfTheWorldLiesOverTheHudOrAnotherTagAndEachStandsByWhatItNames) {
    // Its nearest edge off its place by a few lines at most: less than a tenth of the screen's height.
    constexpr float kMostAway = 170;
    constexpr float kBossMostAway = 90;
    open(GetParam(), false);
    struct Seen {
        int tagsShown = 0, overHud = 0, overTag = 0, away = 0;
        std::string first;
    };
    const auto seen = std::make_shared<Seen>();
    simulation().onFrame.add(Callback<>::unowned([seen] {
        const GameManager* game = GameManager::instance.get();
        if (!game || !game->hud || game->isPaused) return;
        const Hud& ui = *game->hud;
        std::vector<Rect> hud = fixtures();
        const std::vector<Ref<ui::Box>> more{ui.hideCaption->box(),         ui.carryingCaption->get<ui::Box>(),
                                             ui.lookSign->get<ui::Box>(),   ui.dangerMark->get<ui::Box>(),
                                             ui.hiddenMark->get<ui::Box>(), ui.secondSlot->get<ui::Box>()};
        for (const Rect& rect : kit::shownRects(more)) hud.push_back(rect);
        for (const Ref<Object>& line : ui.notificationColumn->children()) {
            if (const Ref<ui::Box> box = line->get<ui::Box>(); box && line->isActiveInTree())
                hud.push_back(box->screenRect());
        }
        std::vector<std::pair<Rect, std::string>> placed;
        for (const Ref<kit::ScreenTag>& tag : ui.object().getAllInChildren<kit::ScreenTag>()) {
            const std::optional<Rect> at = tag->placed();
            if (!at) continue;
            const std::string text = tag->tag->object().get<ui::Label>()->text;
            ++seen->tagsShown;
            const auto note = [&](int& count, std::string_view what) {
                if (count++ == 0 && seen->first.empty())
                    seen->first = fmt::format("{} {} at {}, {}", text, what, at->centre().x, at->centre().y);
            };
            if (coversAny(*at, hud)) note(seen->overHud, "over the HUD");
            for (const auto& [other, name] : placed) {
                if (kit::overlaps(*at, other)) note(seen->overTag, "over " + name);
            }
            const Vec3 point = tag->camera->worldToScreen(*tag->where());
            const Vec2 nearest = glm::clamp(Vec2(point), at->min, at->max);
            // The boss's tag stands on the boss, nearer still.
            const float most = text.find("BOSS") != std::string::npos ? kBossMostAway : kMostAway;
            if (glm::distance(nearest, Vec2(point)) > most) note(seen->away, "away from what it names");
            placed.emplace_back(*at, text);
        }
    }));
    play("pilot 90");
    simulation().onFrame.clear();
    EXPECT_GT(seen->tagsShown, 300);
    EXPECT_EQ(seen->overHud, 0) << seen->first;
    EXPECT_EQ(seen->overTag, 0) << seen->first;
    EXPECT_EQ(seen->away, 0) << seen->first;
}

/// On the hunt the boss comes upright, whichever look it has: its head leans out over its feet by a few degrees at
/// most, where a run's forward lean on its large head, seen from above, read as lying on the floor.
// A newcomer hid under the box on the boss's walk, and the boss stood beside them for half a minute, pushed back to one
// spot by the box at each step, while the warning said that it searched: they could not tell whether it would find
// them, or when it would go. Hidden where the boss walks to, at each waypoint, the boss comes by and goes on its way
// within a few seconds; while it stands by, the warning says that it cannot see them, as it walks off that it is
// leaving, and once it has gone the news says that it is safe to come out.
TEST_P(BoxRaceLevel, HiddenWhereTheBossWalksToItComesByAndGoesOnItsWaySayingItCannotSeeThemAndThenThatItLeaves) {
    open(GetParam());
    sendBotsAway();
    Player& player = *game().player;
    Boss& boss = *level().currentBoss;
    const float breadth = player.characterController->radius();
    game().inputHandle->toggleDisguise();
    ASSERT_TRUE(player.isDisguised());
    const std::vector<Ref<Object>> waypoints = level().currentMap->waypoints;
    for (const Ref<Object>& point : waypoints) {
        const Vec3 at = point->position();
        const std::string where = fmt::format("level {}, waypoint ({}, {})", GetParam(), at.x, at.z);
        hud().secondsLeft = 1000;
        player.object().setPosition({at.x, player.walkHeight, at.z});
        // From the waypoint nearest it, on its walk there.
        Vec3 from = at;
        for (const Ref<Object>& other : waypoints) {
            const Vec3 there = other->position();
            if (there != at && (from == at || maths::flatDistance(there, at) < maths::flatDistance(from, at)))
                from = there;
        }
        boss.agent->warp(from);
        boss.agent->resume();
        boss.state = BossState::AutoMove;
        boss.destination = at;
        play("wait 0.1");
        // The word of the last time that it went.
        const Ref<Object> saidBefore = hud().goneNews;
        float byFor = 0, longestBy = 0;
        bool cameBy = false, saidUnseen = false, saidLeaving = false, saidGone = false;
        for (float seconds = 0; seconds < 30 && !saidGone; seconds += 0.05f) {
            play("wait 0.05");
            const bool isBy =
                maths::flatDistance(boss.object().position(), player.object().position()) <= boss.sightReach(breadth);
            cameBy = cameBy || isBy;
            byFor = isBy ? byFor + 0.05f : 0;
            longestBy = std::max(longestBy, byFor);
            const std::string said = hud().dangerMark->isActive() ? hud().dangerText->text : "";
            saidUnseen = saidUnseen || (isBy && said == "⚠ IT CAN'T SEE YOU: STAY HIDDEN");
            saidLeaving = saidLeaving || said == "⚠ IT'S LEAVING: STAY HIDDEN";
            saidGone = cameBy && hud().goneNews && hud().goneNews != saidBefore &&
                       newsSaying("THE BOSS HAS GONE: SAFE TO COME OUT") > 0;
        }
        ASSERT_TRUE(cameBy) << where;
        EXPECT_LT(longestBy, Boss::kTurnBackSeconds + 4) << where << ": it stood by the box";
        EXPECT_TRUE(saidUnseen) << where << ": standing by";
        EXPECT_TRUE(saidLeaving) << where << ": walking off";
        EXPECT_TRUE(saidGone) << where;
        EXPECT_FALSE(game().isOver()) << where;
    }
}

TEST_F(BoxRace, TheBossHuntsUprightWhicheverLookItHas) {
    constexpr float kMostLeanDegrees = 8;
    open(1);
    sendBotsAway();
    Boss& boss = *level().currentBoss;
    boss.sight->object().setActive(false);
    int looks = 0;
    for (const Ref<Animator>& look : boss.boss) {
        if (!look->object().isActiveInTree()) continue;
        ++looks;
        const Object& head = look->object().get<kit::Figure>()->crown();
        const Object& body = boss.object();
        // How far the head stands ahead of the feet, and how high over them.
        const auto ahead = [&] { return glm::dot(maths::flat(head.position() - body.position()), body.forward()); };
        const auto height = [&] { return head.position().y - body.position().y; };
        play("wait 0.5");
        const float standingAhead = ahead();
        boss.object().setPosition(game().player->object().position() + Vec3(0, 0, 12));
        boss.prey = game().player->object();
        boss.state = BossState::StartAttack;
        float mostLean = 0;
        for (int frame = 0; frame < 20; ++frame) {
            play("wait 0.02");
            mostLean = std::max(mostLean, glm::degrees(std::atan2(ahead() - standingAhead, height())));
        }
        EXPECT_LT(mostLean, kMostLeanDegrees) << look->object().name;
    }
    EXPECT_EQ(looks, 1);
}

// Where a box counted as delivered was unclear: the volume that took it reached a step beyond the drawn square, and a
// player whose figure still stood on the floor beside it had delivered; stood in from the rim, it took a box only once
// the player's middle stood on the pad, and a newcomer whose body stood plainly over the rim had to step about to find
// where it counted. It counts once the player's body reaches over the drawn edge: with the body just short of it, a
// box in hand is not taken; with it just over, it is, over each side. From the camera's slant a figure looked to stand
// on the pad, or off it, where its feet did not: the pad lights up exactly while a delivery would count.
TEST_F(BoxRace, ABoxIsDeliveredOnceThePlayersBodyReachesOverTheDrawnGreenAreasEdgeAndNotBefore) {
    open(2);
    // The boss out of play too: where its walk took it, it caught the player on the way, and nothing was delivered.
    leaveThePlayerAlone();
    Player& player = *game().player;
    GreenArea& green = *level().currentMap->greenArea;
    const auto renderer = [](const Object& in, std::string_view name) {
        for (const Ref<MeshRenderer>& part : in.getAllInChildren<MeshRenderer>()) {
            if (part->object().name == name) return part;
        }
        return Ref<MeshRenderer>();
    };
    const Ref<MeshRenderer> pad = renderer(green.object(), "Pad");
    ASSERT_TRUE(pad);
    const Bounds drawn = pad->bounds();
    const auto stand = [&](Vec3 at) {
        player.object().setPosition({at.x, player.walkHeight, at.z});
        play("wait 0.2");
    };
    const Vec3 middle = drawn.centre();
    const Vec2 halfSize = Vec2(drawn.size().x, drawn.size().z) / 2.0f;
    for (const Vec2& side : {Vec2(0, -1), Vec2(0, 1), Vec2(-1, 0), Vec2(1, 0)}) {
        SCOPED_TRACE(fmt::format("side {}, {}", side.x, side.y));
        const Ref<MysteryBox> box = level().currentMap->boxes.at(0);
        const Vec3 lies = box->object().position();
        stand({lies.x + 0.9f, 0, lies.z});
        stand(Player::kStart);
        ASSERT_TRUE(box->isTaken);
        const int stacked = green.nextSlot;
        const auto at = [&](float beyond) {
            const Vec2 over = side * (halfSize + beyond);
            return middle + Vec3(over.x, 0, over.y);
        };
        const float body = player.characterController->radius();
        stand(at(body + 0.2f));
        EXPECT_EQ(green.nextSlot, stacked) << "taken with the body short of the edge";
        EXPECT_LT(pad->tint.r, 1.01f) << "lit with the body short of the edge";
        stand(at(body - 0.2f));
        EXPECT_EQ(green.nextSlot, stacked + 1) << "not taken with the body over the edge";
        EXPECT_GT(pad->tint.r, 1.2f) << "unlit with the body over the edge";
        // Handed in, it hops from over the head into its slot, where it lands a moment later.
        EXPECT_GT(glm::length(box->object().localPosition()), 0.1f) << "in its slot at once";
        play(fmt::format("wait {}", GreenArea::kHopSeconds));
        EXPECT_LT(glm::length(box->object().localPosition()), 0.01f) << "not landed in its slot";
        stand(Player::kStart);
        if (game().carriedCount > 0) stand(middle);
    }
}

TEST_F(BoxRace, ThePlayerWalksThroughTheDeliveredStackWhichStaysSolidToOthers) {
    open(1);
    leaveThePlayerAlone();
    GreenArea& green = *level().currentMap->greenArea;
    const std::vector<Ref<MysteryBox>> boxes = level().object().getAllInChildren<MysteryBox>();
    ASSERT_FALSE(boxes.empty());
    const Ref<MysteryBox> box = boxes.front();
    level().currentMap->remove(*box);
    green.stackBox(box);
    play("wait 0.1");
    ASSERT_TRUE(box->meshCollider->isEnabled());
    Player& player = *game().player;
    const Vec3 at = box->object().position();
    player.object().setPosition({at.x - 2, player.walkHeight, at.z});
    play("wait 0.1");
    for (int step = 0; step < 40; ++step) player.characterController->move(Vec3(0.1f, 0, 0));
    EXPECT_GT(player.object().position().x, at.x + 1.5f);
    // Its body is still there, and solid, for what walks on the boxes' layer's other side.
    EXPECT_TRUE(physics::raycast(Ray{{at.x - 3, at.y, at.z}, {1, 0, 0}}, 3, QueryFilter(Layer(kBoxLayer)).solidOnly()));
}

TEST_F(BoxRace, WithTheDoubleCarryTheSecondBoxTakesTheSecondSlotAndOneTouchDeliversBoth) {
    open();
    sendBotsAway();
    Player& player = *game().player;
    game().doubleCarry();
    const auto stand = [&](Vec3 at) {
        player.object().setPosition({at.x + 0.9f, player.walkHeight, at.z});
        play("wait 0.2");
    };
    // Clear of every box.
    const Vec3 away = Player::kStart;
    std::vector<Ref<MysteryBox>> taken;
    for (int i = 0; i < 2; ++i) {
        taken.push_back(level().currentMap->boxes.at(0));
        stand(taken.back()->object().position());
        stand(away);
    }
    EXPECT_TRUE(taken[0]->isTaken && taken[1]->isTaken);
    EXPECT_EQ(game().carriedCount, 2);
    EXPECT_TRUE(player.isFull);
    EXPECT_TRUE(hud().icon->object().isActive() && hud().secondIcon->object().isActive());
    // The boxes themselves are hidden, and shown held over the head, in their colours, one on the other.
    EXPECT_FALSE(taken[0]->object().isActive() || taken[1]->object().isActive());
    ASSERT_TRUE(player.heldBox->isActive() && player.secondHeldBox->isActive());
    EXPECT_EQ(player.heldBox->get<MeshRenderer>()->tint, taken[0]->meshRenderer->tint);
    EXPECT_EQ(player.secondHeldBox->get<MeshRenderer>()->tint, taken[1]->meshRenderer->tint);
    game().inputHandle->toggleDisguise();
    play("wait 0.1");
    EXPECT_FALSE(player.heldBox->isActive()) << "held over the disguise";
    game().inputHandle->toggleDisguise();
    play("wait 0.1");
    EXPECT_TRUE(player.heldBox->isActive());

    // A third is refused.
    const Ref<MysteryBox> third = level().currentMap->boxes.at(0);
    stand(third->object().position());
    EXPECT_FALSE(third->isTaken);

    const int stacked = level().currentMap->greenArea->nextSlot;
    stand(kGreenAreaPoint);
    EXPECT_EQ(level().currentMap->greenArea->nextSlot, stacked + 2);
    EXPECT_EQ(game().carriedCount, 0);
    EXPECT_FALSE(player.isFull);
    EXPECT_FALSE(player.heldBox->isActive());
}

class EveryMap : public BoxRace, public testing::WithParamInterface<int> {};

/// A frame may take a hundred draw calls, the interface's included. The pilot's run passes few of a map's views, and
/// a view across a room that it never turned to took more than that: from every waypoint, looking each way. The walls
/// are most of what is in sight; each is drawn on its own, so that it can fade when it stands between the camera and
/// the player, and those in sight take a quarter of the budget at most.
TEST_P(EveryMap, DrawsAtMostAHundredCallsFromEveryWaypointLookingEachWay) {
    // A budget is the plain build's to hold. Here the leak check's stop-the-world pass now and then faults at the exit
    // of a process that drew this many pictures through the software driver, whose threads are still about.
    if (kUnderAddressSanitizer) GTEST_SKIP() << "a draw-call budget, held in the plain build";
    constexpr int kBudget = 100;
    constexpr int kWallCalls = 25;
    open(GetParam());
    // The boss would end the level on its way; the bots go on about the map, their names and boxes drawn.
    level().currentBoss->object().setActive(false);
    Player& player = *game().player;
    CameraRig& view = *game().cameraHandle;
    const Map& map = *level().currentMap;
    const Ref<Object> walls = map.object().findBelow("Walls");
    ASSERT_TRUE(walls);
    ASSERT_GE(map.waypoints.size(), 8u);
    const auto calls = [] { return takeShot(Screen::width() / 4, Screen::height() / 4).stats.drawCalls; };
    for (const Ref<Object>& waypoint : map.waypoints) {
        const Vec3 at = waypoint->position();
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            view.lookAngle = yaw;
            player.object().setPosition({at.x, player.walkHeight, at.z});
            play("wait 0.5");
            const int all = calls();
            walls->setActive(false);
            const int withoutWalls = calls();
            walls->setActive(true);
            const std::string where = fmt::format("at {}, {} looking {}", at.x, at.z, yaw);
            EXPECT_LE(all, kBudget) << where;
            EXPECT_LE(all - withoutWalls, kWallCalls) << where;
        }
    }
}

/// One who hides in a wardrobe comes out onto open floor, with a way ahead and one along the wall on either side: a
/// wardrobe in a corner, or at the end of a passage, lets them out only the way they went in, where the boss may stand.
TEST_P(EveryMap, EveryWardrobeOpensOntoFloorThatLeadsOnAheadAndToBothSides) {
    constexpr float kWayOn = 4;
    constexpr float kBeforeTheCurtains = 1.5f;
    open(GetParam(), false);
    sendBotsAway();
    level().currentBoss->object().setActive(false);
    for (const Ref<MysteryBox>& box : level().object().getAllInChildren<MysteryBox>()) box->object().setActive(false);
    Player& player = *game().player;
    player.object().setPosition({0, 60, 0});
    play("wait 0.1");
    const std::vector<Ref<HidingPlace>> wardrobes = level().currentMap->object().getAllInChildren<HidingPlace>();
    ASSERT_GE(wardrobes.size(), 3u);
    for (const Ref<HidingPlace>& wardrobe : wardrobes) {
        const Object& place = wardrobe->object();
        const Vec3 ahead = maths::normalised(maths::flat(place.forward()));
        const Vec3 side(ahead.z, 0, -ahead.x);
        const Vec3 front = wardrobe->leftDoor->position() * 0.5f + wardrobe->rightDoor->position() * 0.5f +
                           ahead * kBeforeTheCurtains + Vec3(0, 1, 0);
        for (const Vec3& way : {ahead, side, -side}) {
            const auto hit = physics::raycast({front, way}, kWayOn, QueryFilter().solidOnly());
            EXPECT_FALSE(hit) << "the wardrobe at " << place.position().x << ", " << place.position().z
                              << " is closed in towards " << way.x << ", " << way.z << " by "
                              << (hit ? hit->collider->object().name : "");
        }
    }
}

/// Every waypoint can be reached from where the boss starts, and its first walk to any of them passes where the player
/// starts beyond its reach: a newcomer who stands still to read the room is not run over.
TEST_P(EveryMap, TheBossReachesEveryWaypointFromItsStartAndNoneOfItsWaysRunsOverThePlayersStart) {
    open(GetParam(), false);
    const Vec3 start = level().currentBoss->object().position();
    const Vec3 player = maths::flat(Player::kStart);
    for (const Ref<Object>& waypoint : level().currentMap->waypoints) {
        const Vec3 to = waypoint->position();
        const navigation::Path path = navigation::findPath(start, to);
        const std::string where = fmt::format("the way to {}, {}", to.x, to.z);
        ASSERT_FALSE(path.corners.empty()) << where;
        EXPECT_TRUE(path.complete) << where;
        float nearest = 100;
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            const Vec3 a = maths::flat(path.corners[i - 1]), b = maths::flat(path.corners[i]);
            const float along =
                std::clamp(glm::dot(player - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-6f), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::distance(player, a + (b - a) * along));
        }
        EXPECT_GT(nearest, Boss::kPlayerReach) << where;
    }
}

/// The boss idles and circles where the rules have it, at waypoints and where it starts: never over the green area, so
/// that a delivery is not a matter of luck. The run is long enough for it to walk between most of the waypoints.
TEST_P(EveryMap, TheBossPatrolsClearOfTheGreenArea) {
    constexpr float kMargin = 2;
    play(
        fmt::format("set timeShowAds int 100000; set is_show_rate int 1; level boxrace {}; boot; open boxrace; "
                    "wait 0.5; tap play",
                    GetParam()));
    sendBotsAway();
    game().inputHandle->toggleDisguise();
    const Object& boss = level().currentBoss->object();
    const GreenArea& green = *level().currentMap->greenArea;
    Bounds pad;
    for (const Ref<MeshRenderer>& part : green.object().getAllInChildren<MeshRenderer>()) {
        if (part->object().name == "Pad") pad = part->bounds();
    }
    ASSERT_GT(pad.size().x, 4);
    const auto fromPad = [&] {
        const Vec3 at = boss.position();
        const Vec2 inside = glm::clamp(Vec2(at.x, at.z), Vec2(pad.min.x, pad.min.z), Vec2(pad.max.x, pad.max.z));
        return glm::distance(inside, Vec2(at.x, at.z));
    };
    float nearest = 100, walked = 0;
    Vec3 last = boss.position();
    for (int step = 0; step < 1500; ++step) {
        hud().secondsLeft = 100;
        play("wait 0.1");
        nearest = std::min(nearest, fromPad());
        walked += maths::flatDistance(boss.position(), last);
        last = boss.position();
    }
    EXPECT_FALSE(game().isOver());
    EXPECT_GT(walked, 300) << "the boss hardly moved";
    EXPECT_GE(nearest, kMargin);
}

/// At the start the boss stands on its red patch and the player walks across the room to the green area, the patch
/// still safe: a drum that stood within the patch's reach, or on the straight walk to the green area, held a newcomer
/// between it and the boss's body as the hunt began. Nothing solid that dresses the rooms stands within a walker's
/// breadth of the patch's reach from where the boss starts, nor of the straight walk from the player's start.
TEST_P(EveryMap, TheDressingKeepsOffTheBossPatchAndTheWalkToTheGreenArea) {
    open(GetParam(), false);
    const Boss& boss = *level().currentBoss;
    const float breadth = 2 * game().player->characterController->radius();
    const Vec2 bossStart(boss.object().position().x, boss.object().position().z);
    const Vec2 from(Player::kStart.x, Player::kStart.z), to(kGreenAt.x, kGreenAt.z);
    const auto isDressing = [](const Collider& collider) {
        for (Ref<Object> at = collider.object(); at; at = at->parent()) {
            const std::string& name = at->name;
            if (name == "Drum" || name == "Table" || name == "Sofa" || name == "Potted plant" || name == "Gifts")
                return true;
        }
        return false;
    };
    int pieces = 0;
    for (const Ref<Collider>& piece : level().currentMap->object().getAllInChildren<Collider>()) {
        if (piece->isTrigger() || !isDressing(*piece)) continue;
        ++pieces;
        const Bounds bounds = piece->bounds();
        const auto gap = [&](Vec2 point) {
            const Vec2 inside = glm::clamp(point, Vec2(bounds.min.x, bounds.min.z), Vec2(bounds.max.x, bounds.max.z));
            return glm::distance(inside, point);
        };
        const std::string what = fmt::format("level {}: the {} at {}, {}", GetParam(), piece->object().name,
                                             bounds.centre().x, bounds.centre().z);
        EXPECT_GE(gap(bossStart), boss.sightReach(breadth)) << what;
        float nearest = physics::kUnlimited;
        for (float along = 0; along <= 1; along += 0.01f) nearest = std::min(nearest, gap(glm::mix(from, to, along)));
        EXPECT_GE(nearest, breadth) << what;
    }
    EXPECT_GT(pieces, 0);
}

/// Whether anything solid but a walker stands between `eye` and `point`: what would be drawn faded over it.
static bool isAnythingBetween(Vec3 eye, Vec3 point) {
    const LayerMask seen = ~LayerMask{Layer(kEdgeLayer), Layer(kFenceLayer), Layer(kMiniMapLayer)};
    const Vec3 apart = point - eye;
    const auto hits =
        physics::raycastAll({eye, glm::normalize(apart)}, glm::length(apart), QueryFilter(seen).solidOnly());
    return std::ranges::any_of(hits, [](const RayHit& hit) { return !Door::isWalker(*hit.collider); });
}

/// A newcomer caught beside a toy drum saw it drawn see-through over their fallen toy, between it and the camera: the
/// caught view of a player caught beside any drum, piece of furniture or wardrobe, on each side of it, the boss
/// beyond, has nothing between it and the toy or the boss.
TEST_P(EveryMap, TheViewOfBeingCaughtBesideTheDressingHasNothingBetweenItAndTheToyOrTheBoss) {
    open(GetParam(), false);
    sendBotsAway();
    const Player& player = *game().player;
    const CameraRig& rig = *game().cameraHandle;
    std::vector<Vec3> pieces;
    for (const Ref<Collider>& piece : level().currentMap->object().getAllInChildren<Collider>()) {
        if (piece->isTrigger()) continue;
        for (Ref<Object> at = piece->object(); at; at = at->parent()) {
            const std::string& name = at->name;
            if (name == "Drum" || name == "Table" || name == "Sofa" || name == "Potted plant" ||
                at->get<HidingPlace>()) {
                pieces.push_back(maths::flat(piece->bounds().centre()));
                break;
            }
        }
    }
    const auto isFloor = [](Vec3 at) {
        const std::optional<Vec3> floor = navigation::nearestPoint(at, 1);
        return floor && maths::flatDistance(*floor, at) < 0.1f;
    };
    int framed = 0;
    std::string blocked;
    for (const Vec3& piece : pieces) {
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            // The player a step off the piece, and the boss further off on the same line: the camera, behind the
            // player from the boss, would stand beyond the piece.
            const Vec3 way = maths::yawDirection(yaw);
            const Vec3 feet = piece + way * 2.8f, boss = piece + way * 6.5f;
            if (!isFloor(feet) || !isFloor(boss) || isAnythingBetween(feet + Vec3(0, 1, 0), boss + Vec3(0, 1, 0)))
                continue;
            ++framed;
            const Vec3 eye = rig.catchEye(feet + Vec3(0, player.walkHeight, 0), boss);
            for (const Vec3& point : {feet + Vec3(0, CameraRig::kCatchToyLow, 0),
                                      feet + Vec3(0, CameraRig::kCatchToyHigh, 0), boss + Vec3(0, kBossMiddle, 0)}) {
                if (isAnythingBetween(eye, point)) {
                    blocked += fmt::format(" ({:.1f}, {:.1f}) from {:.0f};", feet.x, feet.z, yaw);
                    break;
                }
            }
        }
    }
    EXPECT_GT(framed, 8) << "level " << GetParam();
    EXPECT_TRUE(blocked.empty()) << "level " << GetParam() << ": caught at" << blocked;
}

/// A newcomer followed the way to the green area in the countdown and was told to get off the red: the green area lay a
/// step off the patch where the boss starts, within its berth, and the way led round to it and ended at the edge. A
/// walker who keeps to the way, as laid from the opening, from the start or from any place a box may lie, is never on
/// the patch: a way to a goal within its berth stops short there, as one to a goal in it does.
TEST_P(EveryMap, TheWayToTheGreenAreaFromTheOpeningNeverLeadsOntoTheBossPatch) {
    open(GetParam(), false);
    sendBotsAway();
    const WayTrail& trail = *WayTrail::instance;
    const Vec3 centre = bossPatchCentre();
    const float radius = bossPatchRadius();
    const float breadth = game().player->characterController->radius();
    const GreenArea& area = *level().currentMap->greenArea;
    std::vector<Vec3> starts{Player::kStart};
    for (const std::vector<Ref<Object>>* places : {&area.boxPlaces, &area.drawnPlaces})
        for (const Ref<Object>& place : *places) starts.push_back(place->position());
    int ways = 0;
    for (const Vec3& start : starts) {
        // One that begins on the red is led on out of it.
        if (maths::flatDistance(start, centre) < radius + 3) continue;
        ++ways;
        const std::vector<Vec3> way = trail.wayOn(maths::flat(start), kGreenAreaPoint);
        ASSERT_FALSE(way.empty());
        float nearest = 1000;
        for (size_t leg = 0; leg + 1 < way.size(); ++leg)
            nearest = std::min(nearest, maths::flatDistanceToSegment(centre, way[leg], way[leg + 1]));
        EXPECT_GT(nearest - radius - breadth, 0)
            << "level " << GetParam() << " from " << start.x << ", " << start.z << ": " << nearest - radius - breadth;
    }
    EXPECT_GT(ways, 10);
}

/// No room is a dead end: every box and the green area can be reached from where the player starts, and still can with
/// any one doorway shut, so that every room has a second way out and one who walks into it is never trapped there by
/// the boss in its only doorway.
TEST_P(EveryMap, EveryBoxAndTheGreenAreaStayWithinReachWithAnyOneDoorwayShut) {
    open(GetParam(), false);
    Map& map = *level().currentMap;
    Object& root = map.object();
    std::vector<Vec3> goals{map.greenArea->object().position()};
    for (const Ref<MysteryBox>& box : map.boxes) goals.push_back(box->object().position());
    for (const Ref<Object>& place : map.greenArea->boxPlaces) goals.push_back(place->position());
    std::vector<Ref<Object>> doorways;
    for (const Ref<Door>& volume : root.getAllInChildren<Door>()) {
        if (std::ranges::find(doorways, volume->object().parent()) == doorways.end()) {
            doorways.push_back(volume->object().parent());
        }
    }
    ASSERT_GE(doorways.size(), 9u);
    const Ref<NavSurface> surface = root.get<NavSurface>();
    ASSERT_TRUE(surface);
    const Vec3 start = maths::flat(Player::kStart);
    const auto reachesAll = [&](const std::string& how) {
        surface->rebuild();
        for (const Vec3& goal : goals) {
            const navigation::Path path = navigation::findPath(start, maths::flat(goal));
            EXPECT_TRUE(!path.corners.empty() && path.complete) << how << ": no way to " << goal.x << ", " << goal.z;
        }
    };
    reachesAll("all doorways open");
    for (const Ref<Object>& doorway : doorways) {
        const Vec3 at = doorway->position();
        Object& shut = root.addChild("Shut");
        shut.setPosition(at);
        shut.setRotation(doorway->rotation());
        shut.add<BoxCollider>({.size = {5, 3, 1}, .centre = {0, 1.5f, 0}});
        reachesAll(fmt::format("the doorway at {}, {} shut", at.x, at.z));
        shut.destroy();
        play("wait 0.02");
    }
}

/// Every wall, papered, brick or hedge, stands on a dark line along its foot, under a top at least twice as light: from
/// the camera's height a low wall then reads as a wall and the floor beside it as floor, where a papered wall or a
/// hedge lit as the floor read as one more strip of it.
TEST_P(EveryMap, EveryWallStandsOnADarkLineAlongItsFootUnderALightTop) {
    open(GetParam(), false);
    const Ref<Object> walls = level().currentMap->object().findBelow("Walls");
    ASSERT_TRUE(walls);
    const auto light = [](Colour c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    // Its foot and its top are drawn apart from its faces, which fade alone, and apart from each other, as the top
    // fades where it lies over the player: one of each for each wall.
    std::vector<Ref<MeshRenderer>> drawn;
    std::vector<Ref<MeshRenderer>> tops;
    for (const Ref<MeshRenderer>& part : level().currentMap->object().getAllInChildren<MeshRenderer>()) {
        if (part->object().name == "WallTrim") drawn.push_back(part);
        if (part->object().name == "WallCap") tops.push_back(part);
    }
    ASSERT_EQ(drawn.size(), walls->getAllInChildren<SeeThrough>().size());
    ASSERT_EQ(tops.size(), drawn.size());
    ASSERT_GE(drawn.size(), 10u);
    for (const Ref<MeshRenderer>& wall : drawn) {
        const auto cap = std::ranges::find_if(tops, [&](const Ref<MeshRenderer>& t) {
            return maths::flatDistance(t->object().position(), wall->object().position()) < 0.01f;
        });
        ASSERT_NE(cap, tops.end());
        float foot = 1, top = 0;
        for (const Vertex& v : wall->mesh->data().vertices) {
            if (v.normal.y >= 0.9f && v.position.y < 0.05f) foot = std::min(foot, light(v.colour));
        }
        const MeshData& data = (*cap)->mesh->data();
        const float height = data.bounds().max.y;
        for (const Vertex& v : data.vertices) {
            if (v.normal.y >= 0.9f && v.position.y > height - 0.4f) top = std::max(top, light(v.colour));
        }
        EXPECT_LT(foot, top * 0.5f) << wall->object().name << " at " << wall->object().position().x << ", "
                                    << wall->object().position().z;
    }
}

/// Every map is lit bright and warm, the night-light's as the day's: a night's cold blue dimmed the room and the
/// runners to grey-violet.
TEST_P(EveryMap, EveryMapIsLitBrightAndWarm) {
    open(GetParam(), false);
    const Ref<Environment> light = level().currentMap->object().getInChildren<Environment>();
    ASSERT_TRUE(light);
    const auto brightness = [](Vec3 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    const Ambient& all = light->ambient;
    EXPECT_GT(brightness(all.sky + all.equator + all.ground) / 3, 0.38f);
    EXPECT_GT(brightness(light->sun.light), 0.35f);
    EXPECT_GT(light->sun.light.r, light->sun.light.b * 1.4f) << "warm";
    EXPECT_GE(all.equator.r, all.equator.b * 0.9f) << "no cold blue all round";
}

/// A wall or a wardrobe that fades in the camera's way shows only its nearest faces: drawn whole, a capped wall's dark
/// rim and foot line, or a wardrobe's dark inside, showed through its faces as a black slab.
TEST_P(EveryMap, AWallOrWardrobeFadedInTheWayShowsOnlyItsNearestFaces) {
    open(GetParam(), false);
    const Object& map = level().currentMap->object();
    int faded = 0;
    for (const Ref<Object>& kind : {map.findBelow("Walls"), map.findBelow("Things")}) {
        ASSERT_TRUE(kind);
        for (const Ref<SeeThrough>& fades : kind->getAllInChildren<SeeThrough>()) {
            fades->fade(1);
            for (const Ref<MeshRenderer>& drawn : fades->object().getAllInChildren<MeshRenderer>()) {
                ++faded;
                EXPECT_TRUE(drawn->fadesWhole) << fades->object().name << " at " << fades->object().position().x << ", "
                                               << fades->object().position().z;
            }
        }
    }
    EXPECT_GT(faded, 20);
}

/// A wall's cap and foot stay solid when it fades in the camera's way, and hid the player's feet behind it: the ring at
/// the player's feet, its point and the arrow over the head show through whatever stands in front of them.
TEST_F(BoxRace, ThePlayersRingAndArrowShowThroughTheWallsInFrontOfThem) {
    open(1);
    const Ref<Object> marker = game().player->object().findBelow("Marker");
    ASSERT_TRUE(marker);
    const std::vector<Ref<MeshRenderer>> parts = marker->getAllInChildren<MeshRenderer>();
    ASSERT_GE(parts.size(), 3u) << "ring, point and arrow";
    for (const Ref<MeshRenderer>& part : parts) EXPECT_TRUE(part->shownMaterial().onTop) << part->object().name;
}

/// A wall, or a hedge, that fades in the camera's way keeps a solid part along its whole length, from its foot line to
/// its cap: faded whole, it read as a ghost, and a player walked at it as at a way through.
TEST_P(EveryMap, AWallFadedInTheWayKeepsASolidFootAndCapAlongItsWholeLength) {
    // The foot line reaches a little way out from the faces, and no further: the floor lies under every wall.
    constexpr float kReach = 0.6f;
    constexpr float kSlack = 0.05f;
    open(GetParam(), false);
    const Object& map = level().currentMap->object();
    // A cap fades only where it lies over the player, and is solid elsewhere.
    std::vector<Bounds> solid;
    for (const Ref<MeshRenderer>& drawn : map.getAllInChildren<MeshRenderer>()) {
        const bool isCap = drawn->object().name == "WallCap";
        if (isCap || !drawn->object().getInParents<SeeThrough>()) solid.push_back(drawn->bounds());
    }
    const Ref<Object> walls = map.findBelow("Walls");
    ASSERT_TRUE(walls);
    int checked = 0;
    for (const Ref<SeeThrough>& fades : walls->getAllInChildren<SeeThrough>()) {
        const Bounds wall = fades->bounds();
        const auto along = [&](bool isFoot) {
            return std::ranges::any_of(solid, [&](const Bounds& part) {
                const bool alongItsLength = part.min.x <= wall.min.x + kSlack && part.max.x >= wall.max.x - kSlack &&
                                            part.min.z <= wall.min.z + kSlack && part.max.z >= wall.max.z - kSlack;
                const bool aboutIt = part.min.x >= wall.min.x - kReach && part.max.x <= wall.max.x + kReach &&
                                     part.min.z >= wall.min.z - kReach && part.max.z <= wall.max.z + kReach;
                return alongItsLength && aboutIt && (isFoot ? part.min.y <= kSlack : part.max.y >= wall.max.y - kSlack);
            });
        };
        const bool kept = along(true) && along(false);
        ++checked;
        EXPECT_TRUE(kept) << "a wall at " << fades->object().position().x << ", " << fades->object().position().z
                          << " fades whole";
    }
    EXPECT_GT(checked, 10);
}

/// A newcomer just behind a wall from the camera saw only their ears and ring under the wall's wide cap, which stayed
/// solid while the wall's faces faded: what lies between the camera and the player's middle fades, the cap as well,
/// while the caps of the walls off to the side of that line stay solid.
TEST_P(EveryMap, NoSolidCapOrWallLiesBetweenTheCameraAndThePlayersMiddle) {
    open(GetParam());
    leaveThePlayerAlone();
    std::vector<Ref<SeeThrough>> caps;
    for (const Ref<SeeThrough>& piece : level().currentMap->object().getAllInChildren<SeeThrough>()) {
        if (piece->object().name == "WallCap") caps.push_back(piece);
    }
    int capsBetween = 0;
    int capsAside = 0;
    // Backed up against the wall behind, the view turned each of four ways.
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        game().cameraHandle->lookAngle = turn;
        play("wait 0.3");
        // Back towards the camera, up to the wall behind.
        Player& player = *game().player;
        const Vec3 back = -maths::normalised(maths::flat(game().cameraHandle->mainCamera->forward()));
        for (int frame = 0; frame < 90; ++frame) {
            player.characterController->move(back * 0.15f);
            play("wait 0.02");
        }
        play("wait 0.6");
        const Vec3 eye = game().cameraHandle->mainCamera->position();
        const Vec3 middle = game().player->object().position() + Vec3(0, -1.5f, 0);
        const Vec3 from = eye + (middle - eye) * 0.02f;
        for (const Ref<SeeThrough>& piece : caps) {
            if (whereSegmentEnters(piece->bounds(), from, middle).has_value()) {
                ++capsBetween;
                EXPECT_TRUE(piece->isFaded()) << "a cap at " << piece->object().position().x << ", "
                                              << piece->object().position().z << " turned " << turn;
            } else if (!piece->isFaded()) {
                ++capsAside;
            }
        }
    }
    EXPECT_GT(capsBetween, 0) << "no wall between the camera and the player";
    EXPECT_GT(capsAside, 10) << "the caps off the line of sight stay solid";
}

/// Red is what hurts: on the map nothing is red but the boss's patch, which goes with the boss. A coral present or box,
/// a wardrobe's coral curtains or a red toy drum in a room read as the patch left lying, and the patch as one more rug.
TEST_P(EveryMap, NothingThatDressesTheMapIsRed) {
    open(GetParam(), false);
    play("wait 0.2");
    const auto isRed = [](Colour c) { return c.r > 0.6f && c.r - c.g > 0.45f && c.r - c.b > 0.45f; };
    const Map& map = *level().currentMap;
    int looked = 0;
    // What the map holds within its outer walls, the floor under it and the place round it aside.
    for (const Ref<MeshRenderer>& drawn : map.object().getAllInChildren<MeshRenderer>()) {
        const Bounds box = drawn->bounds();
        const Vec2 middle(box.centre().x, box.centre().z);
        if (!drawn->mesh || box.size().x > 30 || box.size().z > 30 || glm::any(glm::lessThan(middle, map.lowest)) ||
            glm::any(glm::greaterThan(middle, map.highest))) {
            continue;
        }
        ++looked;
        const Colour tint = drawn->tint;
        const auto red = std::ranges::find_if(drawn->mesh->data().vertices, [&](const Vertex& v) {
            const auto taken = [&](float own, float tinted) { return own * (1 - v.tint + v.tint * tinted); };
            return isRed(Colour(taken(v.colour.r, tint.r), taken(v.colour.g, tint.g), taken(v.colour.b, tint.b)));
        });
        EXPECT_EQ(red, drawn->mesh->data().vertices.end())
            << drawn->object().name << " under " << drawn->object().parent()->name << " at " << middle.x << ", "
            << middle.y;
    }
    EXPECT_GT(looked, 40);
    for (const Ref<MysteryBox>& box : map.boxes) {
        const Colour look = box->meshRenderer->tint;
        EXPECT_FALSE(isRed(look)) << "a box of " << look.r << ", " << look.g << ", " << look.b;
    }
}

// Newcomers walking by hid by mistake, a wardrobe hiding whoever touches it, and a hidden player in a wardrobe by a
// doorway held the boss up there. The ways that the boss and the bots walk, between the waypoints, from the boss's
// start and the player's, and from every place for a box to where the bots deliver, keep more than a body's width off
// every wardrobe.
TEST_P(EveryMap, EveryWayThatTheRunnersWalkKeepsABodysWidthOffEveryWardrobe) {
    constexpr float kBodyWidth = 1.2f;
    open(GetParam(), false);
    const Map& map = *level().currentMap;
    std::vector<std::pair<Vec3, Vec3>> ways;
    std::vector<Vec3> starts{level().currentBoss->object().position(), Player::kStart};
    for (const Ref<Object>& waypoint : map.waypoints) starts.push_back(waypoint->position());
    for (const Vec3& from : starts) {
        for (const Ref<Object>& waypoint : map.waypoints) ways.emplace_back(from, waypoint->position());
    }
    for (const Ref<Object>& place : map.greenArea->boxPlaces) ways.emplace_back(place->position(), kGreenAreaPoint);
    const std::vector<Ref<HidingPlace>> wardrobes = map.object().getAllInChildren<HidingPlace>();
    ASSERT_FALSE(wardrobes.empty());
    for (const auto& [from, to] : ways) {
        const navigation::Path path = navigation::findPath(from, to);
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            const Vec3 a = maths::flat(path.corners[i - 1]), b = maths::flat(path.corners[i]);
            const int samples = 1 + static_cast<int>(glm::distance(a, b) / 0.2f);
            for (const Ref<HidingPlace>& wardrobe : wardrobes) {
                const Object& body = wardrobe->object();
                const Vec3 middle = maths::flat(body.position()),
                           ahead = maths::normalised(maths::flat(body.forward()));
                const Vec3 across = glm::cross(axis::up, ahead);
                float nearest = 100;
                for (int k = 0; k <= samples; ++k) {
                    const Vec3 at = a + (b - a) * (static_cast<float>(k) / samples) - middle;
                    const Vec2 out(std::max(std::abs(glm::dot(at, across)) - 1.6f, 0.0f),
                                   std::max(std::abs(glm::dot(at, ahead)) - 1.1f, 0.0f));
                    nearest = std::min(nearest, glm::length(out));
                }
                EXPECT_GT(nearest, kBodyWidth)
                    << fmt::format("level {}, the way from ({}, {}) to ({}, {}) by the wardrobe at ({}, {})",
                                   GetParam(), from.x, from.z, to.x, to.z, middle.x, middle.z);
            }
        }
    }
}

// By a corner room half the screen showed the rooms' floor running on past the map, and read as more rooms: beyond the
// map's outer walls lies a lawn, on every map, a few steps out from the middle of each side.
TEST_P(EveryMap, BeyondTheOuterWallsLiesALawn) {
    open(GetParam(), false);
    const Map& map = *level().currentMap;
    const Ref<Object> lawn = map.object().findBelow("Lawn");
    ASSERT_TRUE(lawn);
    std::vector<Bounds> laid;
    for (const Ref<MeshRenderer>& drawn : lawn->getAllInChildren<MeshRenderer>()) laid.push_back(drawn->bounds());
    const Vec2 middle = (map.lowest + map.highest) / 2.0f;
    for (const Vec2& out :
         {Vec2(map.lowest.x - 3, middle.y), Vec2(map.highest.x + 3, middle.y), Vec2(middle.x, map.lowest.y - 3),
          Vec2(middle.x, map.highest.y + 3), Vec2(map.lowest.x - 10, map.lowest.y - 10)}) {
        EXPECT_TRUE(std::ranges::any_of(laid,
                                        [&](const Bounds& piece) {
                                            return out.x >= piece.min.x && out.x <= piece.max.x &&
                                                   out.y >= piece.min.z && out.y <= piece.max.z;
                                        }))
            << "no lawn at " << out.x << ", " << out.y;
    }
    // Not within the walls.
    EXPECT_TRUE(std::ranges::none_of(laid, [&](const Bounds& piece) {
        return middle.x >= piece.min.x && middle.x <= piece.max.x && middle.y >= piece.min.z && middle.y <= piece.max.z;
    }));
}

INSTANTIATE_TEST_SUITE_P(BoxRace, EveryMap, testing::Values(1, 2, 3));

// A newcomer felt the view turn as they walked: walking on the arrow keys, this way and that, leaves the view's yaw
// where it was, and the point on the ring at the player's feet shows the way that the player faces, which is the walk.
TEST_F(BoxRace, WalkingOnTheKeysLeavesTheViewStillAndThePointOnTheRingShowsTheWayThePlayerFaces) {
    CameraRig& view = openAlone(1);
    const Player& player = *game().player;
    const float heading = view.lookAngle;
    const float seen = maths::yawOf(view.mainCamera->forward());
    const Ref<Object> pointer = player.object().findBelow("Facing");
    ASSERT_TRUE(pointer);
    for (const auto& [key, way] : {std::pair{"right", axis::right}, std::pair{"up", axis::forward},
                                   std::pair{"left", -axis::right}, std::pair{"down", -axis::forward}}) {
        input_feed::key(key, true);
        for (int frame = 0; frame < 20; ++frame) play("wait 0.03");
        EXPECT_TRUE(player.isRunning) << key;
        const Vec3 walkedTo = view.object().rotation() * way;
        const Vec3 pointsTo = maths::normalised(maths::flat(pointer->position() - player.object().position()));
        EXPECT_GT(glm::dot(pointsTo, walkedTo), 0.9f) << key;
        input_feed::key(key, false);
        play("wait 0.1");
        EXPECT_FLOAT_EQ(view.lookAngle, heading) << key;
        EXPECT_NEAR(std::remainder(maths::yawOf(view.mainCamera->forward()) - seen, 360.0f), 0, 0.01f) << key;
    }
}

// Pressed aside, a key walked the figure that way with a flip of its body, which read as the view swinging round: the
// figure comes round to its walk over a few frames, and the view stays.
TEST_F(BoxRace, AKeyPressedAsideTurnsTheFigureRoundToItsWalkOverAFewFramesAndLeavesTheViewStill) {
    CameraRig& view = openAlone(1);
    const Player& player = *game().player;
    const float heading = view.lookAngle;
    for (const auto& [key, turn] : {std::pair{"left", -90.0f}, std::pair{"down", 180.0f}}) {
        input_feed::key("up", true);
        play("wait 0.3");
        input_feed::key("up", false);
        play("wait 0.05");
        const float before = maths::yawOf(player.object().forward());
        input_feed::key(key, true);
        play("wait 0.05");
        const float first = std::abs(std::remainder(maths::yawOf(player.object().forward()) - before, 360.0f));
        EXPECT_GT(first, 1.0f) << key;
        EXPECT_LT(first, std::abs(turn) / 2) << key << ": flipped at once";
        play("wait 0.5");
        EXPECT_NEAR(std::remainder(maths::yawOf(player.object().forward()) - (heading + turn), 360.0f), 0, 2) << key;
        input_feed::key(key, false);
        play("wait 0.1");
        EXPECT_FLOAT_EQ(view.lookAngle, heading) << key;
    }
}

// At the doorway by its start the boss stood between the camera and the player, who vanished behind it: while it
// stands there it fades, and it is whole again once out of the way.
TEST_F(BoxRace, TheBossFadesWhileItStandsBetweenTheCameraAndThePlayer) {
    const Ref<MeshRenderer> body = openToWatchTheBossFade();
    ASSERT_TRUE(body);
    const Vec3 towardsCamera = game().cameraHandle->mainCamera->position() - game().player->object().position();
    standTheBoss(towardsCamera, 2.0f);
    EXPECT_LT(body->tint.a, 0.5f) << "in the way";
    EXPECT_GT(body->tint.a, 0.2f) << "still seen";
    standTheBoss(-towardsCamera, 8.0f);
    EXPECT_FLOAT_EQ(body->tint.a, 1) << "out of the way";
}

// A newcomer read that a friend was killed and saw nothing of it: where it fell shows on the minimap as the news
// says so, a while, and then goes.
TEST_F(BoxRace, AFriendThatFallsIsMarkedOnTheMinimapWhereItFellAsTheNewsSaysSo) {
    open(1);
    const Ref<Bot> bot = level().livingBots.front();
    const Ref<Object> mark = bot->object().findBelow("FallMark");
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->isActiveInTree()) << "before";
    const auto told = [&] {
        return std::ranges::any_of(hud().notificationColumn->children(), [&](const Ref<Object>& line) {
            const Ref<ui::Label> label = line->getInChildren<ui::Label>();
            return line->isActive() && label && label->text == bot->botName + " was killed";
        });
    };
    bot->die();
    while (!told()) play("wait 0.05");
    EXPECT_TRUE(mark->isActiveInTree());
    EXPECT_EQ(mark->layer(), Layer(kMiniMapLayer)) << "drawn on the minimap alone";
    EXPECT_LT(maths::flatDistance(mark->position(), bot->object().position()), 0.5f);
    play("wait 5");
    EXPECT_FALSE(mark->isActiveInTree()) << "gone after a while";
}

/// How far apart two colours stand in light, as a reader sees them: 1 for the same, 21 for black on white.
float contrastRatio(Colour a, Colour b) {
    const auto light = [](Colour c) {
        const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float x = light(a), y = light(b);
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}

// A friend's fall, in red on the news's grey plate over the pink floor, could not be read at a glance: the fall is told
// in red, and every colour that the news speaks in reads on its plate, laid over the lightest floor there could be.
TEST_F(BoxRace, AFriendsFallIsToldInRedAndEveryLineOfNewsReadsOnItsPlate) {
    open(3);
    const Ref<Bot> bot = level().livingBots.front();
    const auto told = [&]() -> Ref<Object> {
        for (const Ref<Object>& line : hud().notificationColumn->children()) {
            const Ref<ui::Label> label = line->getInChildren<ui::Label>();
            if (line->isActive() && label && label->text == bot->botName + " was killed") return line;
        }
        return {};
    };
    bot->die();
    for (int i = 0; i < 40 && !told(); ++i) play("wait 0.05");
    const Ref<Object> line = told();
    ASSERT_TRUE(line);
    const Colour red(1, 0, 0, 1);
    const Colour said = line->getInChildren<ui::Label>()->colour;
    EXPECT_EQ(glm::vec4(said.r, said.g, said.b, said.a), glm::vec4(red.r, red.g, red.b, red.a));
    const Ref<ui::Image> plate = line->get<ui::Image>() ? line->get<ui::Image>() : line->getInChildren<ui::Image>();
    ASSERT_TRUE(plate);
    const Colour backing = plate->colour;
    const Colour drawn = backing.mixed(colours::white, 1 - backing.a);
    // The notification table's colours, and those of the news's own lines.
    for (const Colour colour : {colours::white, Colour(0, 1, 0, 1), red, Colour(1, 0.92156863f, 0.015686275f, 1),
                                Colour(1, 0.55f, 0.5f, 1), Colour(0.93f, 0.9f, 1, 1), Colour(1, 0.8f, 0.25f, 1)}) {
        EXPECT_GE(contrastRatio(colour, drawn), 4.5f) << colour.r << ", " << colour.g << ", " << colour.b;
    }
}

// A newcomer with a mouse saw the view swing as they walked round the boss's patch: neither a walk round it, by the
// camera's wall and floor avoidance, nor a drag that begins beside or below LOOK and passes over it, nor a long drag
// across the screen, turns the view or moves the camera round the player.
TEST_F(BoxRace, NoWalkOrDragButOneBegunOnLookTurnsTheViewOrSwingsTheCameraRoundThePlayer) {
    open(1, false);
    play("wait 3");
    const CameraRig& view = *game().cameraHandle;
    const Player& player = *game().player;
    const Rect pad = game().player->inputHandle->touchPad->box().screenRect();
    const Vec2 on = pad.centre();
    const auto bearing = [&] {
        return maths::yawOf(maths::flat(player.object().position() - view.mainCamera->position()));
    };
    const auto turnAfter = [&](const std::vector<std::string>& moves) {
        const float yaw = maths::yawOf(view.mainCamera->forward()), from = bearing();
        float most = 0;
        for (const std::string& move : moves) {
            play(move);
            for (int frame = 0; frame < 6; ++frame) {
                play("wait 0.033");
                most = std::max({most, std::abs(std::remainder(maths::yawOf(view.mainCamera->forward()) - yaw, 360.0f)),
                                 std::abs(std::remainder(bearing() - from, 360.0f))});
            }
        }
        play("release 0; wait 0.1");
        return most;
    };
    // The thumb circles on the stick: the walk goes round the patch, by the green area's fence and the walls.
    std::vector<std::string> round{"press 0 330 340"};
    for (int step = 0; step <= 24; ++step) {
        const float angle = glm::radians(-90.0f + step * 15.0f);
        round.push_back(fmt::format("move 0 {} {}", 330 + 120 * std::cos(angle), 340 + 120 * std::sin(angle)));
    }
    const Vec3 start = player.object().position();
    EXPECT_LT(turnAfter(round), 0.01f) << "round the patch";
    EXPECT_GT(glm::distance(player.object().position(), start), 1.0f) << "walked";
    const std::pair<std::string_view, std::vector<std::string>> drags[] = {
        {"from the walk's side over LOOK",
         {fmt::format("press 0 1100 {}", on.y), fmt::format("move 0 1300 {}", on.y),
          fmt::format("move 0 {} {}", on.x, on.y), fmt::format("move 0 1800 {}", on.y)}},
        {"from beside LOOK onto it",
         {fmt::format("press 0 {} {}", pad.min.x - 15, on.y), fmt::format("move 0 {} {}", on.x, on.y),
          fmt::format("move 0 {} {}", on.x + 80, on.y)}},
        {"from below LOOK onto it",
         {fmt::format("press 0 {} {}", on.x, pad.min.y - 15), fmt::format("move 0 {} {}", on.x, on.y),
          fmt::format("move 0 {} {}", on.x - 80, on.y)}},
        {"a long drag",
         {"press 0 330 340", "move 0 700 500", "move 0 1200 700", "move 0 1700 300", "move 0 1900 100", "move 0 100 50",
          "move 0 100 800"}},
        {"a jump onto LOOK in one frame", {"press 0 330 340", fmt::format("move 0 {} {}", on.x, on.y)}},
    };
    for (const auto& [what, moves] : drags) EXPECT_LT(turnAfter(moves), 0.01f) << what;
    EXPECT_GT(turnAfter({fmt::format("press 0 {} {}", on.x, on.y), fmt::format("move 0 {} {}", on.x - 100, on.y)}), 5)
        << "a drag begun on LOOK";
}

// Newcomers said that the view turned as they walked, and the stick's way with it: only a drag that came down on LOOK
// turns it. Seeded random presses, drags and lifts over the whole screen below its top row, with the walking keys
// held and let go among them, never turn the view in a frame in which no finger that came down on LOOK is held.
TEST_F(BoxRace, RandomTouchesAndKeysTurnTheViewOnlyWhileADragBegunOnLookIsHeld) {
    constexpr int kSteps = 1500;
    constexpr float kPadMargin = 20;
    constexpr float kTopRow = 880;
    open(2);
    leaveThePlayerAlone();
    const CameraRig& view = *game().cameraHandle;
    const Rect sign = hud().lookSign->get<ui::Box>()->screenRect();
    const Rect look{sign.min - Vec2(kPadMargin), sign.max + Vec2(kPadMargin)};
    std::mt19937 random(11);
    std::uniform_real_distribution<float> across(0, Screen::width()), up(0, kTopRow), chance(0, 1);
    constexpr std::array<std::string_view, 4> kKeys{"w", "a", "s", "d"};
    std::optional<Vec2> downAt, fingerAt;
    int turns = 0;
    for (int step = 0; step < kSteps && !game().isOver(); ++step) {
        const float heading = view.lookAngle;
        const bool wasLookHeld = downAt && look.contains(*downAt);
        const float roll = chance(random);
        if (!downAt && roll < 0.3f) {
            // A third of them on or by LOOK.
            const Vec2 at = chance(random) < 0.3f ? look.centre() + Vec2(across(random) - 960, up(random) - 440) * 0.25f
                                                  : Vec2(across(random), up(random));
            play(fmt::format("press 0 {} {}", at.x, at.y));
            downAt = fingerAt = at;
        } else if (downAt && roll < 0.1f) {
            play("release 0");
            downAt.reset();
        } else if (downAt) {
            // A drag, however wild, a frame's move at a time; a finger that jumps further is put down anew, and the
            // pad lets go of it.
            const Vec2 to = glm::clamp(*fingerAt + Vec2(across(random) - 960, up(random) - 440) * 0.4f, Vec2(0),
                                       Vec2(Screen::width(), kTopRow));
            play(fmt::format("move 0 {} {}", to.x, to.y));
            fingerAt = to;
        }
        if (chance(random) < 0.05f) input_feed::key(kKeys.at(random() % kKeys.size()), chance(random) < 0.6f);
        const bool isLookHeld = wasLookHeld || (downAt && look.contains(*downAt));
        play("wait 0.0334");
        if (std::abs(view.lookAngle - heading) < 0.01f) continue;
        ++turns;
        EXPECT_TRUE(isLookHeld) << "turned at step " << step;
        if (!isLookHeld) break;
    }
    for (const std::string_view key : kKeys) input_feed::key(key, false);
    EXPECT_FALSE(game().isOver());
    EXPECT_GT(turns, 10) << "no drag on LOOK turned the view";
}

// A newcomer lost the level the moment the boss caught them, where friends that fell let the race go on, and nothing
// had said so: the opening and the countdown say that being caught loses, and the news beside a friend's first fall
// says that the race goes on, once a level.
TEST_F(BoxRace, TheOpeningAndTheCountdownSayThatBeingCaughtLosesAndAFallSaysTheRaceGoesOn) {
    // The first level with two friends, for two falls.
    open(3, false);
    const auto isShown = [&](std::string_view words) {
        return std::ranges::any_of(texts(),
                                   [&](const std::string& text) { return text.find(words) != std::string::npos; });
    };
    EXPECT_NE(hud().goalText->text.find("AT 0 THE BOSS WAKES: IF IT CATCHES YOU, YOU LOSE"), std::string::npos)
        << "the opening";
    play("wait 4");
    EXPECT_TRUE(isShown("AT 0 THE BOSS WAKES: IF IT CATCHES YOU, YOU LOSE")) << "the countdown, in the same words";
    play("wait 6.5");
    ASSERT_GE(level().livingBots.size(), 2u);
    level().livingBots[0]->die();
    play("wait 0.6");
    EXPECT_EQ(newsSaying("was killed"), 1) << "the fall first";
    play(fmt::format("wait {}", Notification::kSeconds));
    EXPECT_EQ(newsSaying("THE RACE GOES ON"), 1) << "after the first fall";
    EXPECT_FALSE(game().isOver());
    level().livingBots[0]->die();
    play(fmt::format("wait {}", Notification::kSeconds + 0.6f));
    EXPECT_EQ(newsSaying("THE RACE GOES ON"), 0) << "once a level";
}

// A newcomer saw the team's count turn red with no news of it: the fall came while the word on the view stood, and the
// word on what a fall means took the fall's place. Each fall is told, after what stands, and stands its time over a
// friend's find that comes just after it.
TEST_F(BoxRace, AFriendsFallIsToldAfterTheWordThatStandsAndStandsItsTimeOverNewsThatComesAfter) {
    // The first level with two friends, for two falls.
    open(3, false);
    // None falls but those the test fells.
    level().currentBoss->object().setActive(false);
    play(fmt::format("wait {}", Hud::kCountdownSeconds + 0.5f));
    ASSERT_GE(level().livingBots.size(), 2u);
    const auto fallOf = [&](std::size_t which) {
        const Ref<Bot> bot = level().livingBots.at(which);
        const std::string line = bot->botName + " was killed";
        bot->die();
        return line;
    };
    hud().lookNews = hud().showNotification("DRAG ON LOOK TO TURN THE VIEW AND SEE AHEAD", 1, 1, 1, 1);
    const std::string first = fallOf(0);
    play("wait 0.6");
    EXPECT_EQ(newsSaying("DRAG ON LOOK"), 1) << "the word on the view stands its time";
    play(fmt::format("wait {}", Notification::kSeconds - 0.5f));
    EXPECT_EQ(newsSaying(first), 1) << "the fall once the word on the view went";
    hud().showNotification("Momo found a mystery box", 0, 1, 0, 1);
    play("wait 1.5");
    EXPECT_EQ(newsSaying(first), 1) << "a friend's find took the fall's place";
    play("wait 1.2");
    EXPECT_EQ(newsSaying("THE RACE GOES ON"), 1) << "after the first fall";

    // A second fall, while that word stands, and two more finds.
    const std::string second = fallOf(0);
    play("wait 0.6");
    hud().showNotification("Momo found a mystery box", 0, 1, 0, 1);
    play(fmt::format("wait {}", Notification::kSeconds));
    EXPECT_EQ(newsSaying(second), 1) << "the second fall after the word on what a fall means";
    hud().showNotification("Momo put the box in the green area (3/10)", 0, 1, 0, 1);
    play("wait 1");
    EXPECT_EQ(newsSaying(second), 1) << "the second fall stands its time";
    EXPECT_EQ(newsSaying("THE RACE GOES ON"), 0) << "once a level";
    play("wait 1.5");
    EXPECT_EQ(newsSaying("(3/10)"), 1) << "the news held meanwhile shows after";
}

// Friends walked over the boss's red patch unharmed while it charged another, and the player was caught in it: the
// patch shows whole while the boss's view is open, and its red goes while it charges or strikes, when it sees no one
// else; its edge stays strong, so that where it will see again stays plain.
TEST_F(BoxRace, TheRedPatchShowsWholeOnlyWhileTheBossCanSee) {
    open(2);
    Boss& boss = *level().currentBoss;
    const Ref<Object> wash = boss.object().findBelow("Wash");
    const Ref<Object> edge = boss.object().findBelow("Patch");
    ASSERT_TRUE(wash && edge);
    // On the minimap too, over the walls that it sees through.
    const Ref<Object> onTheMap = boss.object().findBelow("MapPatch");
    ASSERT_TRUE(onTheMap);
    EXPECT_EQ(onTheMap->layer(), Layer(kMiniMapLayer));
    const auto isWhole = [&] {
        return wash->isActiveInTree() && onTheMap->isActiveInTree() && edge->get<MeshRenderer>()->tint.a > 0.9f;
    };
    play("wait 0.1");
    EXPECT_TRUE(isWhole()) << "on patrol";
    const Ref<Bot> bot = level().livingBots.front();
    bot->object().setPosition(boss.object().position() + boss.object().forward() * 20.0f);
    boss.detect(*bot->bodyCollider);
    play("wait 0.05");
    ASSERT_FALSE(boss.sight->isEnabled());
    EXPECT_FALSE(wash->isActiveInTree()) << "charging a friend";
    EXPECT_GT(edge->get<MeshRenderer>()->tint.a, 0.9f) << "charging a friend, its edge strong";
    EXPECT_TRUE(edge->isActiveInTree()) << "where it will see again";
    boss.backToPatrol();
    play("wait 0.05");
    EXPECT_TRUE(isWhole()) << "back on patrol";
    // Going for the player, it sees no one else: being seen reads as more danger, not less, its red staying and its
    // bright rim flashing.
    sendBotsAway();
    Player& player = *game().player;
    const Vec3 far = boss.object().position() + boss.object().forward() * 20.0f;
    player.object().setPosition({far.x, player.walkHeight, far.z});
    play("wait 0.05");
    boss.detect(*player.characterController);
    play("wait 0.05");
    ASSERT_EQ(boss.target().get(), &player.object());
    ASSERT_FALSE(boss.sight->isEnabled());
    EXPECT_TRUE(isWhole()) << "going for the player";
    const Ref<Object> bright = boss.object().findBelow("WakingEdge");
    ASSERT_TRUE(bright);
    EXPECT_TRUE(bright->isActiveInTree()) << "going for the player";
}

// In the caught view the player stood inside the boss's body, and neither read: the boss fades while the player or the
// eye stands within it.
TEST_F(BoxRace, TheBossFadesWhileThePlayerStandsWithinItsBody) {
    const Ref<MeshRenderer> body = openToWatchTheBossFade();
    ASSERT_TRUE(body);
    const Vec3 aside = game().cameraHandle->mainCamera->right();
    standTheBoss(aside, 1.2f);
    EXPECT_LT(body->tint.a, 0.5f) << "the player within it";
    standTheBoss(aside, 8.0f);
    EXPECT_FLOAT_EQ(body->tint.a, 1) << "apart";
}

// In the close view of the player being caught, the marker over the player's head stood at the eye and filled the
// middle of the screen, where the player stood, who seemed to stand inside the boss: it is not drawn while that near.
TEST_F(BoxRace, InTheCaughtViewTheMarkerOverThePlayerIsNotDrawnAtTheEye) {
    open(4);
    sendBotsAway();
    Player& player = *game().player;
    Object& boss = level().currentBoss->object();
    const Vec3 at = player.object().position();
    const Vec3 ahead = maths::normalised(maths::flat(game().cameraHandle->mainCamera->forward()));
    boss.setPosition(Vec3(at.x, 0, at.z) + ahead * (Boss::kPlayerReach - 0.5f));
    const Ref<Object> marker = player.object().findBelow("Marker")->findBelow("Arrow");
    ASSERT_TRUE(marker);
    const auto isDrawn = [&] {
        return std::ranges::any_of(marker->getAllInChildren<MeshRenderer>(),
                                   [](const Ref<MeshRenderer>& part) { return part->isEnabled(); });
    };
    EXPECT_TRUE(isDrawn()) << "in play";
    player.caught();
    bool wasAtTheEye = false;
    for (int frame = 0; frame < 30; ++frame) {
        play("wait 0.05");
        if (glm::distance(marker->position(), game().cameraHandle->mainCamera->position()) >= 2) continue;
        wasAtTheEye = true;
        EXPECT_FALSE(isDrawn()) << frame;
    }
    // The caught view no longer comes in close behind the player, so that the marker may never stand at the eye.
    static_cast<void>(wasAtTheEye);
}

// BOSS NEAR: HIDE! stood while the minimap showed the boss a room or more away, its patch well clear: after it had come
// near, the warning stood until the news could say that the boss had gone, which waits for its walk back. The warning
// stands while the patch is at hand, or the boss could sweep it over the player with a turn, and the boss's walk round
// the walls is short; beyond, it goes.
TEST_F(BoxRace, TheWarningGoesOnceTheBossThatCameNearStandsOffItsPatchWellClear) {
    struct Case {
        const char* name;
        bool isHidden;
        float gapAfter;
        bool isWarned;
    };
    Object& boss = openAloneWithAStillBoss();
    // In the order given, one after the other: the hidden last.
    for (const Case& test :
         {Case{"at the edge through the wall, rooms off by its walk", false, Hud::kPatchNearGap + 1, false},
          Case{"a room off", false, 8, false}, Case{"rooms off", false, 14, false},
          Case{"a room off, hidden", true, 8, false}}) {
        SCOPED_TRACE(test.name);
        if (test.isHidden != game().player->isHidden) play("tap hide; wait 0.6");
        ASSERT_EQ(game().player->isHidden, test.isHidden);
        bossWithPatchGap(boss, Hud::kPatchNearGap - 1);
        play("wait 0.1");
        ASSERT_TRUE(hud().dangerMark->isActive()) << "near";
        bossWithPatchGap(boss, test.gapAfter);
        hud().lastPatchGap.reset();
        play(fmt::format("wait {}", Hud::kGoneHoldSeconds + 0.3f));
        ASSERT_LT(maths::flatDistance(boss.position(), game().player->object().position()), Hud::kPointedReach)
            << "still pointed at";
        EXPECT_EQ(hud().dangerMark->isActive(), test.isWarned) << hud().dangerText->text;
    }
}

// BOSS NEAR read as false with the boss a corridor away, behind a wall, where its patch sees through walls: the
// warning says that the boss is behind the wall.
TEST_F(BoxRace, TheWarningSaysWhenTheBossNearIsBehindAWall) {
    open(2);
    sendBotsAway();
    const Player& player = *game().player;
    Object& boss = level().currentBoss->object();
    const Vec3 way(1, 0, 0);
    bossWithPatchGap(boss, Hud::kPatchNearGap - 1, way);
    play("wait 0.05");
    ASSERT_TRUE(hud().dangerMark->isActive());
    EXPECT_EQ(hud().dangerText->text.find("BEHIND A WALL"), std::string::npos) << "in the open";
    const Vec3 between = (maths::flat(player.object().position()) + maths::flat(boss.position())) / 2.0f;
    Object& wall = level().object().addChild("Wall", {.at = between + Vec3(0, 2, 0)});
    wall.setLayer(Layer(kGroundLayer));
    wall.add<BoxCollider>({.size = {0.4f, 4, 8}});
    bossWithPatchGap(boss, Hud::kPatchNearGap - 1, way);
    play("wait 0.05");
    ASSERT_TRUE(hud().dangerMark->isActive());
    EXPECT_NE(hud().dangerText->text.find("BEHIND A WALL"), std::string::npos) << "a wall between";
    // Coming on from rooms away, with a wall between: it is not said to stand behind the wall beside the player.
    for (float gap = 20; gap > 9; gap -= 0.5f) {
        bossWithPatchGap(boss, gap, way);
        wall.setPosition((maths::flat(player.object().position()) + maths::flat(boss.position())) / 2.0f +
                         Vec3(0, 2, 0));
        play("wait 0.05");
    }
    // Its walk round the walls is long, and it warns of nothing; had it warned, it would not say that.
    EXPECT_EQ(hud().dangerMark->isActive() ? hud().dangerText->text.find("BEHIND A WALL") : std::string::npos,
              std::string::npos)
        << "coming from afar";
    // Whole on its plate, as the longest of its other words, and larger than the news and the counts, so that it is
    // read at a glance: at the size of the news it was not seen until the boss was upon the player.
    ui::Label& words = *hud().dangerText;
    for (const std::string_view said :
         {"⚠ BOSS BEHIND A WALL: HIDE!", "⚠ IT SEES YOU! HIDE NOW!", "⚠ BOSS OFF SCREEN: HIDE!"}) {
        words.text = said;
        EXPECT_LE(words.preferredSize().x, words.box().size().x) << said;
    }
    EXPECT_GE(words.style.size, 44);
}

// A newcomer was told BOSS NEAR: HIDE! with the boss across the map, rooms away by its walk, its patch closing on them
// through the walls between; and could not tell the one that truly came from it. Near is near by the boss's walk: a
// boss behind walls whose way round them is long never warns, however its patch comes on across them, while one a room
// off that walks its way to the player warns in time to hide.
TEST_F(BoxRace, TheBossNearIsNearByItsWalkRoundTheWalls) {
    Object& boss = openAloneWithAStillBoss();
    const Vec3 at = maths::flat(game().player->object().position());
    const float reach = level().currentBoss->sightReach(game().player->characterController->radius());
    const auto walk = [](Vec3 from, Vec3 to) { return navigation::findPath(maths::flat(from), maths::flat(to)); };
    const auto isFloor = [](Vec3 spot) {
        const std::optional<Vec3> floor = navigation::nearestPoint(spot, 0.5f);
        return floor && maths::flatDistance(*floor, spot) < 0.1f;
    };
    // Across walls: the patch's edge 12 off straight across, the walk round more than twice the near walk.
    std::optional<Vec3> behindWalls;
    // A room off: the walk a little beyond the near walk, round a wall or more.
    std::optional<Vec3> roomOff;
    const float nearWalk = Boss::kPatrolSpeed * Hud::kNearWalkSeconds;
    for (float x = -27; x <= 27; x += 1) {
        for (float z = -27; z <= 27; z += 1) {
            const Vec3 spot(x, 0, z);
            if (!isFloor(spot)) continue;
            const navigation::Path way = walk(spot, at);
            if (!way.complete) continue;
            const float straight = maths::flatDistance(spot, at) - reach;
            const float round = way.length() - reach;
            if (!behindWalls && std::abs(straight - 12) < 0.5f && round > 2 * nearWalk) behindWalls = spot;
            if (!roomOff && std::abs(round - (nearWalk + 6)) < 0.5f && round > straight + 4) roomOff = spot;
        }
    }
    ASSERT_TRUE(behindWalls && roomOff);
    constexpr float kStep = 1.0f / 60;
    // A few steps straight at the player, at its charge's pace, its patch leading: still behind the walls.
    constexpr float kDash = 0.2f;
    const Vec3 towards = maths::normalised(at - *behindWalls);
    hud().lastPatchGap.reset();
    for (float t = 0; t < 1.2f; t += kStep) {
        boss.setPosition(*behindWalls + towards * (Boss::kAttackSpeed * std::min(t, kDash)));
        boss.setForward(towards);
        play(fmt::format("wait {}", kStep));
        EXPECT_FALSE(hud().dangerMark->isActive()) << "across the walls, at " << t;
    }
    ASSERT_GT(hud().bossWalk() - reach, 2 * nearWalk) << "still rooms away by its walk";
    // A room off, along its way to the player at its patrol pace: warned with time to hide before the patch is on them.
    boss.setPosition(*roomOff);
    hud().lastPatchGap.reset();
    play(fmt::format("wait {}", Hud::kGoneHoldSeconds + 0.5f));
    ASSERT_FALSE(hud().dangerMark->isActive());
    const std::vector<Vec3> corners = walk(*roomOff, at).corners;
    std::optional<float> warnedAt;
    float walkedOff = 0;
    Vec3 was = *roomOff;
    for (std::size_t leg = 1; leg < corners.size() && !warnedAt; ++leg) {
        const Vec3 from = maths::flat(corners[leg - 1]);
        const Vec3 to = maths::flat(corners[leg]);
        for (float along = 0; along < glm::distance(from, to) && !warnedAt; along += Boss::kPatrolSpeed * kStep) {
            const Vec3 now = from + maths::normalised(to - from) * along;
            if (glm::distance(now, was) > 0.01f) boss.setForward(maths::normalised(now - was));
            boss.setPosition(now);
            was = now;
            play(fmt::format("wait {}", kStep));
            if (hud().dangerMark->isActive()) {
                warnedAt = hud().patchGap();
                walkedOff = hud().bossWalk() - reach;
            }
        }
    }
    ASSERT_TRUE(warnedAt) << "never warned";
    EXPECT_GT(*warnedAt, Boss::kPatrolSpeed * (Hud::kReactionSeconds + 0.6f));
    EXPECT_LE(walkedOff, nearWalk + 0.5f) << "warned from too far by its walk";
}

}  // namespace
}  // namespace funfair::boxrace

namespace funfair::boxrace {
namespace {

/// The maps' cells, two units a side, 29 to a row, and whether a wall stands in one.
class BoxRaceCells : public BoxRace, public testing::WithParamInterface<int> {
protected:
    static constexpr float kCellSize = 2;
    static constexpr int kCells = 29;
    static Vec3 cellMiddle(int column, int row) {
        return Vec3(-kCells + 1 + kCellSize * column, 1.2f, -kCells + 1 + kCellSize * row);
    }
    static bool isWall(Vec3 at) {
        return !physics::overlapSphere(at, 0.3f, QueryFilter(LayerMask{Layer(kGroundLayer)}).solidOnly()).empty();
    }
    /// Puts the player there; whether it stands there free.
    bool standAt(Vec3 at) {
        Player& player = *game().player;
        player.object().setPosition({at.x, player.walkHeight, at.z});
        play("wait 0.02");
        return maths::flatDistance(player.object().position(), at) < 0.05f;
    }
    /// Walks the player that way for a number of frames of 0.02 s at its speed.
    void walk(Vec3 heading, int frames) {
        Player& player = *game().player;
        for (int frame = 0; frame < frames; ++frame) {
            player.characterController->move(heading * player.speed * 0.02f);
            play("wait 0.02");
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Levels, BoxRaceCells, testing::Values(1, 2, 3));

// Newcomers walking along a wall into a corner or a T where walls meet stuck there for seconds. In every inner corner
// of every map, walked into at several angles, the player then leaves it, sliding along either wall or stepping back,
// within a short time of turning the stick.
TEST_P(BoxRaceCells, WalkedIntoAnyCornerWhereWallsMeetThePlayerLeavesItAtOnce) {
    open(GetParam());
    leaveThePlayerAlone();
    Player& player = *game().player;
    const float step = player.speed * 0.02f;
    int corners = 0;
    for (int column = 1; column < kCells - 1; ++column) {
        for (int row = 1; row < kCells - 1; ++row) {
            const Vec3 middle = cellMiddle(column, row);
            if (isWall(middle)) continue;
            for (const Vec3& a : {Vec3(1, 0, 0), Vec3(-1, 0, 0)}) {
                for (const Vec3& b : {Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
                    if (!isWall(middle + a * kCellSize) || !isWall(middle + b * kCellSize)) continue;
                    ++corners;
                    // Into the corner along either wall, a little into it, or straight at the corner.
                    for (const float into : {0.15f, 0.5f, 1.0f, 2.0f, 6.0f}) {
                        const Vec3 towards = maths::normalised(a + b * into);
                        standAt(middle - towards * 0.6f);
                        walk(towards, 25);
                        const Vec3 stuck = player.object().position();
                        // Then away along each wall, pressing a little into the other, and straight out.
                        for (const Vec3& away : {maths::normalised(-a + b * 0.3f), maths::normalised(-b + a * 0.3f),
                                                 maths::normalised(-a - b)}) {
                            standAt(stuck);
                            walk(away, 10);
                            EXPECT_GT(maths::flatDistance(player.object().position(), stuck), 5 * step)
                                << fmt::format("level {}, corner of cell ({}, {}) at ({}, {}), in by {}, out ({}, {})",
                                               GetParam(), column, row, a.x, b.z, into, away.x, away.z);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(corners, 20) << "level " << GetParam();
}

// A hidden player in a doorway held the boss up there, the box too wide for it to go round in the doorway, and then it
// squeezed through the box, and the one who hid saw the boss walk through them: under the box in the middle of any
// doorway, the boss that walks at the doorway never comes into the box, and turns back within a few seconds.
TEST_P(BoxRaceCells, TheBossTurnsBackAtADoorwayInWhichAHiddenPlayerStandsRatherThanWalkThroughThem) {
    // The walk of 6 up to the box, and the time held up against it.
    constexpr float kWithin = Boss::kTurnBackSeconds + 2;
    open(GetParam());
    sendBotsAway();
    Boss& boss = *level().currentBoss;
    game().inputHandle->toggleDisguise();
    ASSERT_TRUE(game().player->isDisguised());
    for (const auto& [middle, along, through] : doorways()) {
        game().player->object().setPosition({middle.x, game().player->walkHeight, middle.z});
        play("wait 0.1");
        boss.agent->warp(middle - through * 6.0f);
        boss.agent->resume();
        boss.state = BossState::AutoMove;
        boss.destination = middle + through * 6.0f;
        const int before = boss.turnedBack;
        // Where the box is drawn, off the doorway's posts.
        const Object& box = *game().player->disguise;
        float nearest = 1e6f;
        for (float seconds = 0; seconds < kWithin && boss.turnedBack == before; seconds += 0.03f) {
            play("wait 0.03");
            nearest = std::min(nearest, maths::flatDistance(boss.object().position(), box.position()));
        }
        // It walks on, whichever way it took.
        for (int frame = 0; frame < 30; ++frame) {
            play("wait 0.03");
            nearest = std::min(nearest, maths::flatDistance(boss.object().position(), box.position()));
        }
        const std::string where =
            fmt::format("level {}, doorway at ({}, {}), the boss at ({}, {})", GetParam(), middle.x, middle.z,
                        boss.object().position().x, boss.object().position().z);
        EXPECT_GT(boss.turnedBack, before) << where << ": held up at the box";
        EXPECT_GE(nearest, Boss::kPlayerBoxHalf + Boss::kHalfBreadth) << where << ": it walked into the box";
        EXPECT_FALSE(game().isOver());
    }
}

// A wall that stops short in a room, leaving a way past its end, had a square end that caught one who walked past it
// a little aside, as a doorway's side did: walked by across the wall's line with the figure's middle a little within
// the wall's end, the player slides round it and on.
TEST_P(BoxRaceCells, WalkingPastAWallsFreeEndALittleAsideSlidesRoundIt) {
    constexpr float kWithin = 0.25f;
    open(GetParam());
    leaveThePlayerAlone();
    Player& player = *game().player;
    int walked = 0;
    for (int column = 1; column < kCells - 1; ++column) {
        for (int row = 1; row < kCells - 1; ++row) {
            const Vec3 middle = cellMiddle(column, row);
            if (!isWall(middle)) continue;
            for (const Vec3& out : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
                const Vec3 side = glm::cross(axis::up, out);
                // The end of a straight wall: wall behind it, floor beyond it and to both sides.
                if (!isWall(middle - out * kCellSize) || isWall(middle + out * kCellSize) ||
                    isWall(middle + side * kCellSize) || isWall(middle - side * kCellSize))
                    continue;
                const Vec3 end = middle + out * (kCellSize / 2 - kWithin);
                // Nothing else, such as a drum, stands on the way past it.
                const bool isClear = std::ranges::all_of(std::initializer_list<float>{-4, -2, 2, 4}, [&](float along) {
                    return std::ranges::all_of(
                        physics::overlapSphere(end + side * along, 0.9f, QueryFilter().solidOnly()),
                        [&](const Ref<Collider>& other) { return other->object().isWithin(player.object()); });
                });
                for (const float way : {1.0f, -1.0f}) {
                    if (!isClear || !standAt(end - side * way * 4.0f) || !standAt(end + side * way * 4.0f)) continue;
                    standAt(end + side * way * 4.0f);
                    walk(-side * way, 45);
                    ++walked;
                    const float past = glm::dot(maths::flat(player.object().position()) - middle, -side * way);
                    EXPECT_GT(past, 2.0f)
                        << fmt::format("level {}, wall's end in cell ({}, {}) facing ({}, {}), way {}", GetParam(),
                                       column, row, out.x, out.z, way);
                }
            }
        }
    }
    EXPECT_GT(walked, 8) << "level " << GetParam();
}

// Along the pilot's way through the rooms and their doorways, which never drags the view, the camera's distance to the
// player and the player's place on the screen change only a little within any 0.3 s, and the player stays on the
// middle part of the screen: the lead ahead of the walk swept the view by several units within a step, towards the
// camera and back, and the rooms swung past as though the view had turned.
TEST_P(BoxRaceLevel, AlongTheWayTheViewMovesCalmlyAndKeepsThePlayerOnTheMiddleOfTheScreen) {
    constexpr float kWindow = 0.3f;
    constexpr float kMostDistanceShare = 0.06f;
    constexpr float kMostSpotStep = 0.07f;
    static constexpr Rect kBand{{0.3f, 0.2f}, {0.7f, 0.75f}};
    open(GetParam(), false);
    struct Moment {
        float at = 0, distance = 0;
        Vec2 spot{0};
    };
    struct Seen : CameraFaults {
        std::deque<Moment> past;
        float clock = 0, mostShare = 0, mostStep = 0;
        int outOfBand = 0;
    };
    const auto seen = std::make_shared<Seen>();
    watchTheCamera(simulation(), [seen](const CameraRig& view, Vec3 eye) {
        ++seen->frames;
        seen->clock += Time::delta();
        const Vec3 at = view.target->position();
        const Moment now{seen->clock, glm::distance(eye, at),
                         Vec2(view.mainCamera->get<Camera>()->worldToViewport(at + view.middle))};
        if (!kBand.contains(now.spot)) seen->note(seen->outOfBand, "out of the band", eye);
        while (!seen->past.empty() && seen->past.front().at < now.at - kWindow) seen->past.pop_front();
        for (const Moment& then : seen->past) {
            seen->mostShare = std::max(seen->mostShare, std::abs(now.distance - then.distance) / then.distance);
            seen->mostStep = std::max(seen->mostStep, glm::distance(now.spot, then.spot));
        }
        seen->past.push_back(now);
    });
    play("pilot 60");
    simulation().onFrame.clear();
    EXPECT_GT(seen->frames, 300);
    EXPECT_LT(seen->mostShare, kMostDistanceShare);
    EXPECT_LT(seen->mostStep, kMostSpotStep);
    EXPECT_EQ(seen->outOfBand, 0) << seen->first << " of " << seen->frames;
}

/// How fast the camera's slant, its distance from the pivot and its height over the player change while the player
/// only walks, on the frames watched.
struct ViewMoves : CameraFaults {
    static constexpr float kMostSlantPerSecond = 0.5f;
    static constexpr float kMostDistancePerSecond = 0.2f;
    bool isWatching = true;
    std::optional<float> slant, distance, height;
    float mostSlant = 0, mostDistance = 0, mostHeight = 0;
    int moves = 0;

    static std::shared_ptr<ViewMoves> watch(playtest::Simulation& simulation) {
        auto seen = std::make_shared<ViewMoves>();
        watchTheCamera(simulation, [seen](const CameraRig& view, Vec3 eye) { seen->see(view, eye); });
        return seen;
    }
    void see(const CameraRig& view, Vec3 eye) {
        const float delta = Time::delta();
        if (!isWatching) slant = std::nullopt;
        if (!isWatching || delta <= 0) return;
        const float slantNow = glm::degrees(std::asin(std::clamp(-view.mainCamera->forward().y, -1.0f, 1.0f)));
        const float distanceNow = glm::distance(eye, view.pivot->position());
        const float heightNow = eye.y - view.target->position().y;
        if (slant) {
            ++frames;
            const float slantRate = std::abs(slantNow - *slant) / delta;
            const float distanceRate = std::abs(distanceNow - *distance) / delta;
            if (slantRate > kMostSlantPerSecond || distanceRate > kMostDistancePerSecond) note(moves, "moved", eye);
            mostSlant = std::max(mostSlant, slantRate);
            mostDistance = std::max(mostDistance, distanceRate);
            mostHeight = std::max(mostHeight, std::abs(heightNow - *height) / delta);
        }
        slant = slantNow;
        distance = distanceNow;
        height = heightNow;
    }
    void expectSteady() const {
        const std::string figures =
            fmt::format("most {} degrees and {} units a second, {} units a second up or down, first at {}", mostSlant,
                        mostDistance, mostHeight, first);
        EXPECT_LT(mostSlant, kMostSlantPerSecond) << figures;
        EXPECT_LT(mostDistance, kMostDistancePerSecond) << figures;
    }
};

// Walking, the camera keeps one slant and one boom and only follows the player, even with the view dragged up as far
// as LOOK lets it, where the camera hangs lowest: along the pilot's way through the rooms, their doorways and along
// their walls, and along the map's outer walls and into them with the camera beyond each in turn. Dragged up further,
// the boom met the room round the map by its edge and came in along it at up to 9 units a second, which through the
// narrow lens read as the room swinging up under the view.
TEST_P(BoxRaceLevel, ThePilotsWalkKeepsTheViewsSlantAndDistanceWithTheViewDraggedUp) {
    open(GetParam(), false);
    game().cameraHandle->pivotAngle = CameraRig::kLeastPitch;
    const auto seen = ViewMoves::watch(simulation());
    play("pilot 60");
    simulation().onFrame.clear();
    EXPECT_GT(seen->frames, 600);
    seen->expectSteady();
}

TEST_P(BoxRaceLevel, AWalkAlongAndIntoTheMapsOuterWallsKeepsTheViewsSlantAndDistanceWithTheViewDraggedUp) {
    constexpr float kInside = 26;
    CameraRig& view = openAlone(GetParam());
    Player& player = *game().player;
    view.pivotAngle = CameraRig::kLeastPitch;
    const auto seen = ViewMoves::watch(simulation());
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec3 out = maths::euler({0, yaw, 0}) * Vec3(0, 0, -1);
        const Vec3 along = glm::cross(axis::up, out);
        for (const float aside : {-22.0f, 0.0f, 22.0f}) {
            const Vec3 at = out * kInside + along * aside;
            seen->isWatching = false;
            view.lookAngle = yaw;
            player.object().setPosition({at.x, player.walkHeight, at.z});
            play("wait 1");
            seen->isWatching = true;
            // Towards the camera into the wall, then along it both ways.
            play(
                "press 0 330 340; move 0 330 300; move 0 330 220; wait 0.8; move 0 460 340; wait 0.8; "
                "move 0 200 340; wait 0.8; release 0; wait 0.3");
        }
    }
    simulation().onFrame.clear();
    EXPECT_GT(seen->frames, 600);
    seen->expectSteady();
}

// Along the pilot's runs through the first levels the warning stood a little under half of the hunt, nine tenths of one
// level, and a quarter of it with the player in the open: held on after every swing of the patch and while the boss
// walked off, it stopped meaning anything. With the player in the open it stands a small share of the hunt, the pilot
// hiding under its box whenever the boss comes within 12 (and told to stay hidden while it stands by); never while the
// boss is far off by its walk round the walls and not after the player.
class BoxRaceWarningShare : public BoxRace, public testing::WithParamInterface<LevelAndSeed> {};
INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, BoxRaceWarningShare,
                         testing::ValuesIn(firstLevelsWith(std::array<std::uint64_t, 2>{1, 2})));

TEST_P(BoxRaceWarningShare, AlongThePilotsRunTheWarningStandsOnlyWhileTheBossIsAtHand) {
    struct Share {
        int frames = 0, shown = 0, open = 0, far = 0, shownFar = 0;
    };
    const auto share = std::make_shared<Share>();
    seed = GetParam().seed;
    play(fmt::format("set is_show_rate int 1; level boxrace {}; boot; open boxrace", GetParam().level));
    simulation().onFrame.add(Callback<>::unowned([share] {
        const GameManager* game = GameManager::instance.get();
        if (!game || game->isOver() || game->isPaused || !game->isStartGame) return;
        const Hud& ui = *game->hud;
        const Boss& boss = *game->levelManager->currentBoss;
        const Player& player = *game->player;
        const bool isShown = ui.dangerMark->isActive();
        ++share->frames;
        share->shown += isShown ? 1 : 0;
        share->open += isShown && !player.isHidden ? 1 : 0;
        // Further by its walk than the near walk and the margin that the warning goes at.
        const float walkLeft = ui.bossWalk() - boss.sightReach(player.characterController->radius());
        if (walkLeft > Boss::kPatrolSpeed * Hud::kNearWalkSeconds + 2 * Hud::kGoneMargin &&
            boss.target().get() != &player.object()) {
            ++share->far;
            share->shownFar += isShown ? 1 : 0;
        }
    }));
    EXPECT_EQ(play("pilot 400")["result"].asText(), "win");
    simulation().onFrame.clear();
    ASSERT_GT(share->frames, 1000);
    EXPECT_LT(static_cast<float>(share->shown) / share->frames, 0.8f) << share->shown << " of " << share->frames;
    EXPECT_LT(static_cast<float>(share->open) / share->frames, 0.15f)
        << share->open << " of " << share->frames << ", in the open";
    EXPECT_EQ(share->shownFar, 0) << "of " << share->far << " with the boss far off";
}

}  // namespace
}  // namespace funfair::boxrace
