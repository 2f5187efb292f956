/*
 * Exercises small parts of the shell one at a time in a bare world: shared instances, sounds,
 * notices, lists, surfaces and camera moves. A test builds its objects by hand, lets frames or
 * seconds run so that timed work goes forward, then compares the state with figures worked out
 * from the rates it set. What a part reports as an error or a warning is taken from the fixture
 * and checked too. The small components declared here play the part of a game's own code.
 */
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/build.h"
#include "shell/content/sounds.h"
#include "shell/util/camera_glide.h"
#include "shell/util/sole_instance.h"
#include "shell/visuals/solid_scenery.h"
#include "shell/visuals/surfaces.h"
#include "shell/widgets/age_start_game.h"
#include "shell/widgets/swipe.h"
#include "shell/widgets/text_notify.h"
#include "support/near.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

using testing::ElementsAre;

using ShellComponents = WorldTest;

// The two types differ in their base alone, so what the test finds different comes from the base.
struct Scores : Singleton<Scores> {};
struct Requests : RequestSingleton<Requests> {};

TEST_F(ShellComponents, OnlyTheRequestSingletonIsKeptWhileItIsInactive) {
    // Reading the instance makes one when there is none, as the name of its object shows.
    const Ref<Scores> scores = *Scores::instance;
    const Ref<Requests> requests = *Requests::instance;
    EXPECT_THAT(scores->object().name, testing::StartsWith("(singleton)"));
    EXPECT_EQ(&*Scores::instance, scores.get());

    scores->object().setActive(false);
    requests->object().setActive(false);
    const auto& placed = Object::create("Placed").add<Scores>();
    // The inactive one is passed over for the one just placed, while the request kind below is
    // still found though it is inactive.
    EXPECT_EQ(&*Scores::instance, &placed);
    EXPECT_EQ(&*Requests::instance, requests.get());
}

/// A game's manager, and a part of the same game that reads it.
struct Manager : Component {
    static inline SoleInstance<Manager> instance;
    // Registration happens only here, so the instance is empty until a manager has been created.
    void onCreate() override { instance.set(*this); }
};
struct Part : Component {
    // Has to be set before the part is created, since `onCreate` calls it unchecked and an empty
    // function throws.
    std::function<void()> onCreation;
    void onCreate() override { onCreation(); }
};

TEST_F(ShellComponents, AGamesInstanceIsGoneAsSoonAsTheGameIsLeftAndIsNeverMadeUp) {
    EXPECT_THROW(Manager::instance->object(), EmptyRefError) << "none is made";
    Object& game = Object::create("Game");
    Manager& first = game.addChild("Root").add<Manager>();
    EXPECT_EQ(Manager::instance.get(), &first);

    // As the shell leaves a game and loads the next in one frame.
    game.destroy();
    game.setActive(false);
    // No frame has run since the game was told to go. The instance must read as empty already, or
    // the manager made next would be taken for a second one.
    EXPECT_FALSE(Manager::instance) << "the game that is going is not found";
    Manager& next = Object::create("Next").add<Manager>();
    EXPECT_EQ(&*Manager::instance, &next);
    next.object().destroy();
    runFrames();
    EXPECT_THROW(*Manager::instance, EmptyRefError);
    // Nothing was reported so far, so the change from one game's manager to the next did not count
    // as a clash.
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    // Two that live at once do clash, and it is reported once, with the type's name.
    Object::create("Twin").add<Manager>();
    Object::create("Twin").add<Manager>();
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("a second funfair::(anonymous namespace)::Manager")));
}

TEST_F(ShellComponents, ACreationStepThatFindsAnotherInstanceOnlyByTheOrderOfTheTreeFails) {
    int reads = 0;
    // The count goes up only if the read above it returned, so 0 means that the creation step was
    // stopped there.
    const auto read = [&] {
        Manager::instance->object();
        ++reads;
    };
    instantiate([&](Object& root) {
        root.add<Manager>();
        // The manager stands above the part in the same tree, so this read could find it only by
        // the order of creation, and is refused even so.
        root.addChild("Part").add<Part>().onCreation = read;
    });
    EXPECT_EQ(reads, 0);
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("read it from onFirstFrame on")));

    // A part made later, as a spawned enemy is, may read it at once.
    Object& spawned = Object::create("Spawned");
    // Held inactive until its step is in place, because activation is what runs `onCreate`.
    spawned.setActive(false);
    spawned.add<Part>().onCreation = read;
    spawned.setActive(true);
    EXPECT_EQ(reads, 1);
}

TEST_F(ShellComponents, SoundsObeyTheSwitchesAndLeaveWithTheirGame) {
    Object& game = Object::create("Game");
    std::vector<std::string> heard;
    audio::onPlay().add(&game, [&](const AudioClip& clip) { heard.push_back(clip.name()); });
    shell::addSounds(game, {{"Ping", "pop"}, {"Late", "pop"}}, {{"Run", "running"}});
    AudioManager& older = shell::addAudioManager(game, {{"Old", "pop"}});
    AudioController& sounds = *AudioController::instance;

    // The last argument holds it back half a second. Asked for first, it is heard last, and the
    // switch turned off meanwhile does not stop it.
    sounds.playOneShot("Late", 1, 0.5f);
    sounds.playOneShot("Ping");
    sounds.playAmbience("Run");
    // With the switches at 0 and 2, neither the second Ping nor the music reaches the list, but
    // the older manager's sound does.
    sounds.enableSound(0);
    sounds.enableMusic(2);
    sounds.playOneShot("Ping");
    sounds.playMusic("Run");
    older.playOneShot("Old");
    runSeconds(0.6);
    EXPECT_THAT(heard, ElementsAre("Ping", "Run", "Old", "Late"));

    sounds.enableSound(1);
    game.setActive(false);
    // Sound is on again, so only the game's leaving can explain that the clip is not found.
    sounds.playOneShot("Ping");
    EXPECT_THAT(takeWarnings(), ElementsAre(testing::StartsWith("Audio not found")));
}

TEST_F(ShellComponents, ANoticeShownAgainDoesNotCreepDownTheScreen) {
    auto& notice = ui::box(ui::canvas(World::current().root(), "Hud"), "Notice").object().add<TextNotify>();
    notice.text = ui::label(notice, "");
    notice.display("first");
    runSeconds(2.5);
    notice.display("second");
    runSeconds(1.9);
    // A notice is gone 3.1 seconds after it is shown, as the end of this test proves, and the
    // first was shown 4.4 seconds ago. Full alpha here means that the second call started the time
    // afresh.
    EXPECT_EQ(notice.object().get<ui::Group>()->alpha, 1);
    runSeconds(1.2);
    EXPECT_FALSE(notice.object().isActive());
    EXPECT_EQ(notice.object().localPosition().y, 0);
}

TEST_F(ShellComponents, AListOfYearsReplacesItself) {
    auto& list = ui::canvas(World::current().root(), "Years").object().add<AgeStartGame>();
    list.conten = list.object();
    list.yearText = [](Object& root) { root.add<ui::Label>(); };
    list.countYear = 3;
    list.genBorn();
    list.genBorn();
    // Two calls for three years each must leave three entries, not six, and the frame lets the
    // replaced ones go before they are counted.
    runFrames();
    std::vector<std::string> years;
    for (const auto& year : list.object().getAllInChildren<ui::Label>()) years.push_back(year->text);
    EXPECT_THAT(years, ElementsAre("2023", "2022", "2021"));
}

TEST_F(ShellComponents, ASwipeListGlidesToAPageAndEnlargesIt) {
    auto& view = ui::scrollView(ui::canvas(World::current().root(), "Hud"), "pages", ui::fill(), ui::Flow::Row);
    std::vector<Ref<ui::Button>> pages;
    for (int i = 0; i < 3; ++i) pages.push_back(ui::button(view.content, "page", ui::sized({1080, 900})));
    auto& list = view.content->object().add<Swipe>();
    list.scrollbar = view;
    runFrames();
    list.whichButtonClicked(*pages[1]);
    runSeconds(2);
    // The position runs from 0 at the first page to 1 at the third, so the middle page is at 0.5.
    EXPECT_NEAR(view.position(), 0.5f, 0.01f);
    EXPECT_NEAR(pages[1]->object().localScale().x, 1, 0.01f);
    EXPECT_NEAR(pages[0]->object().localScale().x, 0.8f, 0.01f);
}

TEST_F(ShellComponents, SurfacesAreChangedOnOneObjectAlone) {
    const MaterialPtr shared = makeMaterial();
    Object& wall = Object::create("Wall", {.at = {0, 0, -12.7f}, .scale = {10, 8, 20}});
    const auto& renderer = wall.add<MeshRenderer>({.mesh = Mesh::quad(), .material = shared});
    wall.add<TiledWall>();
    wall.add<ScrollingTexture>().speedX = 6;
    runFrames();

    const Material& shown = renderer.shownMaterial();
    EXPECT_EQ(shown.textureScale, Vec2(2, 4));
    // One frame at 60 a second, at a speed of 6, moves the texture by 6 / 60 = 0.1.
    EXPECT_NEAR(shown.textureOffset.x, 0.1f, 1e-4f);
    // The shared material still equals a fresh one: the scale and the offset went to this renderer
    // alone, so other objects with the same material keep their look.
    EXPECT_EQ(*shared, Material{});

    auto& solidifier = wall.add<SolidScenery>();
    solidifier.makeSolid();
    // A second call must not add another collider.
    solidifier.makeSolid();
    EXPECT_EQ(wall.getAllInChildren<MeshCollider>().size(), 1u);
}

/// Runs a camera's glide as a game's camera rig would.
struct Rig : Component {
    void glide(Vec3 to, Ref<Object> lookAt, float rate) { run(glideCamera(object(), to, lookAt, rate)); }
};

TEST_F(ShellComponents, AGlidingCameraCoversItsRateOfTheWayEachSecondAndEndsLookingAtItsTarget) {
    Object& camera = Object::create("Camera");
    Object& target = Object::create("Target", {.at = {4, 0, 10}});
    camera.add<Rig>().glide({2, 0, 0}, target, 0.5f);
    // The rate is a share of the way and not a speed: half of 2 units each second, so x is 1 after
    // 60 frames. The whole way takes 120 frames, and the 130 run in all outlast it.
    runFrames(60);
    EXPECT_NEAR(camera.position().x, 1, 0.05f) << "half the way in a second at 0.5";
    runFrames(70);
    EXPECT_NEAR(camera.position().x, 2, 1e-4f);
    const Vec3 looking = camera.forward();
    const Vec3 wanted = glm::normalize(target.position() - camera.position());
    EXPECT_NEAR(glm::dot(looking, wanted), 1, 1e-3f);
}

TEST_F(ShellComponents, ACameraGlidesToAStationEvenlyInTheSpaceItIsGiven) {
    Object& rig = Object::create("Rig", {.at = {0, 10, 0}, .turn = {0, 90, 0}});
    Object& camera = rig.addChild("Camera");
    // No duration is given, and the checks show that it then takes one second: half the way after
    // 30 frames. The rig's height and turn do not matter to a place given in the parent's space.
    glideToStation(camera, {0, 0, 4}, {30, 0, 0}, StationSpace::Parent);
    runFrames(30);
    EXPECT_THAT(camera.localPosition(), IsAt(0, 0, 2)) << "half the way at half the time";
    runFrames(40);
    EXPECT_THAT(camera.localPosition(), IsAt(0, 0, 4));
    EXPECT_THAT(camera.localEuler(), IsAt(30, 0, 0));

    // The rig's quarter turn puts the camera at (4, 10, 0) in the world, and the glide starts from
    // there though the camera is still the rig's child.
    glideToStation(camera, {6, 10, 0}, {0, 0, 0}, StationSpace::World, 2);
    runFrames(60);
    EXPECT_THAT(camera.position(), IsAt(5, 10, 0)) << "from (4, 10, 0) in the world, half way in a second";
    runFrames(70);
    EXPECT_THAT(camera.position(), IsAt(6, 10, 0));
    // The identity, with w first: a turn of zero in the world has to cancel the rig's 90 degrees.
    EXPECT_NEAR(glm::dot(camera.rotation(), Quat(1, 0, 0, 0)), 1, 1e-5f);
}

TEST_F(ShellComponents, AReturnedCameraStandsAsItWasAndItsLensStopsTurning) {
    Object& camera = Object::create("Camera", {.at = {1, 2, 3}});
    Camera& lens = camera.add<Camera>({.fieldOfView = 60});
    const Quat rotation = camera.rotation();
    // Taken before the first zoom, so it holds the view of 60 to go back to.
    const CameraStart start = CameraStart::of(camera, lens);
    zoomCamera(lens, 90, 1);
    runFrames(30);
    EXPECT_GT(lens.fieldOfView, 61) << "half way through the zoom";
    zoomCamera(lens, 40, 1);
    runFrames(70);
    EXPECT_NEAR(lens.fieldOfView, 40, 1e-3f) << "the second zoom replaced the first";

    zoomCamera(lens, 90, 1);
    camera.setPosition({5, 5, 5});
    camera.setRotation(maths::euler({0, 90, 0}));
    runFrames(10);
    start.restore(camera, lens);
    // Longer than the zoom of one second had left to run. Had it gone on, the view would have
    // ended at 90.
    runFrames(70);
    EXPECT_EQ(camera.position(), Vec3(1, 2, 3));
    EXPECT_NEAR(glm::dot(camera.rotation(), rotation), 1, 1e-5f);
    EXPECT_EQ(lens.fieldOfView, 60) << "the zoom under way was ended";
}

}  // namespace
}  // namespace funfair
