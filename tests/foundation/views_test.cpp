/*
 * Exercises the popup and screen managers with small views built from templates and named by
 * single letters, so that the visible children read as a string. Showing and hiding play
 * half-second clips, and the tests move time past them before they look. What is checked is the
 * order of the views, the place of the backdrop, the moment of the callbacks and which screen has
 * control.
 */
#include "engine/animation/clip_player.h"
#include "engine/scene/resources.h"
#include "foundation/views/popup_manager.h"
#include "foundation/views/screen_manager.h"
#include "foundation_fixture.h"

namespace funfair::views {

// Kept out of the unnamed namespace because the lookup test finds its template by the type's
// qualified name.
struct Stray : BasePopup {};

namespace {

using testing::ElementsAre, testing::HasSubstr;

template <char Name>
struct Popup : BasePopup {};
using A = Popup<'A'>;
using B = Popup<'B'>;
using C = Popup<'C'>;

template <char Name>
struct Page : SingletonScreen<Page<Name>> {
    bool hasControl = false;
    void onEnableControl() override { hasControl = true; }
    void onDisableControl() override { hasControl = false; }
};
using Home = Page<'H'>;
using Shop = Page<'S'>;

constexpr float kClipSeconds = 0.5f;

/// The view is cached and has clips.
template <class T>
ViewTemplate templateOf(const char* name) {
    // The pointer is copied into the lambda, not the text, so name must outlive the template; the
    // callers pass literals.
    return ViewTemplate::of<T>([name](Object& root) {
        root.name = name;
        root.add<ClipPlayer>();
        View& view = root.add<T>();
        view.isCache = true;
        view.showAnimationClip = Clip("In", kClipSeconds);
        view.hideAnimationClip = Clip("Out", kClipSeconds);
    });
}

class ViewsTest : public FoundationTest {
protected:
    ViewsTest() {
        popups.templates = {templateOf<A>("A"), templateOf<B>("B"), templateOf<C>("C")};
        // The backdrop gets a name of its own to show up in the string: AB|C has it between B and
        // C.
        popups.transparent->name = "|";
        screens.templates = {templateOf<Home>("H"), templateOf<Shop>("S")};
    }

    /// The active children from the back to the front.
    static std::string shown(const ViewManager& manager) {
        std::string names;
        for (const Ref<Object>& child : manager.parent->children()) names += child->isActive() ? child->name : "";
        return names;
    }
    void awaitClips() { runSeconds(kClipSeconds + 0.2); }

    PopupManager& popups = PopupManager::instance();
    ScreenManager& screens = ScreenManager::instance();
    int calls = 0;
    Callback<> count = callback<>([this] { ++calls; });
};

TEST_F(ViewsTest, TheBackdropStaysJustUnderTheTopPopup) {
    popups.showPopup<A>();
    popups.showPopup<B>();
    popups.showPopup<C>();
    EXPECT_EQ(shown(popups), "AB|C");
    popups.showPopup<A>();
    EXPECT_EQ(shown(popups), "BC|A");

    // Hiding takes the top popup: A, then C, then B. The backdrop moves down behind the next one
    // and goes away with the last.
    for (const char* expected : {"B|C", "|B", ""}) {
        popups.sequenceHidePopup();
        awaitClips();
        EXPECT_EQ(shown(popups), expected);
    }
    EXPECT_FALSE(popups.sequenceHidePopup());

    popups.showPopup<A>();
    popups.showPopup<C>();
    popups.showPopup<B>();
    EXPECT_EQ(shown(popups), "AC|B");
    EXPECT_EQ(popups.parent->childCount(), 4) << "the cached popups are used again";
}

TEST_F(ViewsTest, WithoutOverlayTheOthersLeaveFirst) {
    popups.showPopup<A>();
    popups.showPopup<B>();
    popups.showPopup<C>(count, {}, false);
    // The out clips of the two open popups and the in clip of the third play in turn: 3 × 0.5 =
    // 1.5 s, so the callback is still due at this point.
    runSeconds(3 * kClipSeconds);
    EXPECT_EQ(calls, 0);
    runSeconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown(popups), "|C");
}

TEST_F(ViewsTest, APopupLeavesAtOnceWhileTimeStandsStillAndCanBeCalledBackOnItsWayOut) {
    const Ref<A> popup = popups.showPopup<A>();
    popup->hide();
    popups.showPopup<A>();
    awaitClips();
    EXPECT_EQ(shown(popups), "|A");

    Time::setScale(0);
    // A clip would not advance at scale 0, so hiding must finish within the call, callback
    // included.
    popup->hide(count);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown(popups), "");
}

TEST_F(ViewsTest, APopupWithoutATemplateIsLookedForByItsTypesName) {
    EXPECT_FALSE(popups.showPopup<Stray>());
    resources::addTemplate(R"(Popup\funfair\views\Stray)", [](Object& root) { root.add<Stray>(); });
    const Ref<Stray> stray = popups.showPopup<Stray>();
    EXPECT_TRUE(popups.checkStack(typeid(Stray)));
    stray->onCloseClick();
    runFrames();
    EXPECT_FALSE(stray);
}

TEST_F(ViewsTest, ScreensReturnInTurnAndLoseControlToPopups) {
    const Ref<Home> home = Home::instance();
    runFrames();
    EXPECT_TRUE(home->hasControl) << "a screen shows itself";

    Shop::instance()->show(true, count);
    // Showing the same screen twice gives one callback in all.
    Shop::instance()->show(true, count);
    awaitClips();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown(screens), "S");

    Shop::instance()->finish();
    // The leaving screen stays visible while its out clip plays, and only then does the one before
    // it return.
    EXPECT_EQ(shown(screens), "S");
    awaitClips();
    EXPECT_EQ(shown(screens), "H");

    popups.showPopup<A>();
    EXPECT_FALSE(home->hasControl);
    popups.forceHideAll();
    awaitClips();
    EXPECT_TRUE(home->hasControl);

    home->finish();
    home->show();
    EXPECT_EQ(shown(screens), "H") << "the last screen can be shown again";
}

TEST_F(ViewsTest, AScreenThatSkipsTheBasesStepsIsAnError) {
    struct Careless : BaseScreen {
        // Leaves out the call to the base's onCreate, which is what the error reports.
        void onCreate() override {}
    };
    screens.parent->addChild("Careless").add<Careless>();
    runFrames();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("screen flow is incorrect")));
}

}  // namespace
}  // namespace funfair::views
