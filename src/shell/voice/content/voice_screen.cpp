/*
 * Puts together the guessing screen and hands its pieces to GuessVoice: the questions, the stage
 * with the mimic and the video, the answer buttons, the prompts and the two verdicts. Once it
 * runs, Mimic and VoiceShow read the game's state each frame and turn it into looks, without
 * reporting anything back. The references they follow are filled in step by step while the screen
 * is built, so the screen is switched off before the building starts.
 */
#include "shell/voice/content/voice_screen.h"

#include "engine/text/emoji.h"
#include "kit/effects/celebration.h"
#include "kit/figures/figure.h"
#include "kit/mesh/model.h"
#include "kit/sound/sound.h"
#include "kit/widgets/widgets.h"
#include "shell/content/little_stage.h"
#include "shell/root/canvas_order.h"
#include "shell/voice/content/acts.h"

namespace funfair::shell {
namespace {

const Vec2 kStageSize(940, 660);
constexpr Colour kCurtain = palette::violet;
/// The line under the stage that says what to do, and the middle of the answers.
const Vec2 kPromptAt(0, -1035);
const Vec2 kAnswersAt(0, -1430);

// One question as plain data. The text fields are views of string literals, which last as long as
// the program, and `act` builds the scene that the video shows.
struct Voice {
    std::string_view sound;
    void (*act)(Object& stage);
    std::string_view right;
    std::array<std::string_view, 3> wrong;
};

// A row's wrong pictures must differ from its right one, or two buttons would look the same and
// only one of them would count.
constexpr Voice kVoices[]{
    {"voice_bird", acts::bird, "🐦", {"🐸", "🐄", "🐝"}},
    {"voice_drum", acts::drum, "🥁", {"🎻", "🎹", "🎺"}},
    {"voice_telephone", acts::telephone, "☎️", {"📷", "🚂", "🥁"}},
    {"voice_trumpet", acts::trumpet, "🎺", {"🎸", "🔔", "🎹"}},
    {"voice_helicopter", acts::helicopter, "🚁", {"🚲", "🚑", "⛵"}},
    {"voice_piano", acts::piano, "🎹", {"🎷", "🥁", "🎻"}},
    {"voice_cat", acts::cat, "🐈", {"🐕", "🐖", "🦆"}},
    {"voice_bell", acts::bell, "🔔", {"🎺", "🔨", "🎸"}},
    {"voice_sea", acts::sea, "🌊", {"🐎", "⏰", "🚂"}},
    {"voice_guitar", acts::guitar, "🎸", {"🎷", "🔔", "🥁"}},
};

VoiceQuestions questions() {
    VoiceQuestions list;
    for (const auto& [sound, act, right, wrong] : kVoices) {
        const AudioClipPtr clip = kit::audioClip(sound);
        // The clip goes in twice, once as the sound to guess and once beside the scene for the
        // video, so that both play the same recording.
        list.voiceInfo.push_back({clip,
                                  {act, clip},
                                  text::emoji(right),
                                  {text::emoji(wrong[0]), text::emoji(wrong[1]), text::emoji(wrong[2])}});
    }
    return list;
}

/// The mimic's stagecraft: notes while it makes the sound, and its delight or dismay at the answer.
class Mimic : public Component {
public:
    Ref<GuessVoice> game;
    Ref<ParticleSystem> notes;

private:
    void onFrame() override {
        // Asking the audio source each frame keeps the notes in step with the sound, whether it
        // was started, replayed or has run out.
        if (game->audioSource->isPlaying()) {
            notes->play();
        } else {
            notes->stop();
        }
        // "Cheer" and "Sad" must match the state names that `buildMimic` gives the figure.
        if (game->correctAnswer->isActive()) game->voiceAnimation->crossFade("Cheer", 0.15f);
        if (game->wrongAnswer->isActive()) game->voiceAnimation->crossFade("Sad", 0.15f);
    }
};

/// Pales the answers while they do not count, says to listen first until the player does, and saves drawing the mimic
/// while the video covers it.
class VoiceShow : public Component {
public:
    Ref<GuessVoice> game;
    Ref<ui::Group> answers;
    Ref<Object> mimic;
    Ref<Object> listenFirst;

private:
    static constexpr float kPale = 0.5f;
    static constexpr float kFadePerSecond = 3;

    void onLateFrame() override {
        const bool isOver = game->correctAnswer->isActive() || game->wrongAnswer->isActive();
        answers->object().setActive(!isOver);
        // Touches switch at once while the paleness eases: going from 0.5 to 1 at 3 a second takes
        // about 0.17 s. It is `endTime` being true that opens the answers.
        answers->takesTouches = game->endTime;
        answers->alpha = maths::moveTowards(answers->alpha, game->endTime ? 1 : kPale, kFadePerSecond * Time::delta());
        mimic->setActive(!game->videoPlayer->object().isActive());
        listenFirst->setActive(game->startButton->object().isActive());
    }
};

Object& facingAudience(Object& stage) {
    // Acts are built facing +z, and the half turn makes them face the audience at -z.
    return stage.addChild("Act", {.turn = {0, 180, 0}});
}

void buildMimic(Object& stage, GuessVoice& game) {
    Object& act = facingAudience(stage);
    const kit::Look look{
        .head = kit::Head::Bear, .colour = palette::sun, .outfit = kit::Outfit::Tuxedo, .hat = kit::Hat::TopHat};
    auto& figure = kit::figure(act, look, {.turn = {0, 12, 0}, .scale = Vec3(1.1f)});
    figure.addStates({{"Voice", kit::clips::sing()}, {"Cheer", kit::clips::cheer()}, {"Sad", kit::clips::sad()}});
    game.voiceAnimation = figure.animator();

    const MeshPtr microphone = kit::model("microphone", [](kit::Model& m) {
        m.dome({0.26f, 0.1f, 0.26f}, palette::ink.lighter(0.2f));
        m.cylinder(0.03f, 0.85f, palette::white, 0);
        m.capsule({0.06f, 0.78f, 0}, {-0.12f, 0.98f, -0.05f}, 0.05f, palette::ink.lighter(0.2f));
        m.ball(0.12f, palette::coral).at(-0.17f, 1.04f, -0.06f);
    });
    kit::place(act, "Microphone", microphone, {.at = {0.62f, 0, 0.7f}});
    // `onFrame` uses both references unchecked, so they must be set before the first frame. The
    // notes come from `acts::notes`, which does not set them to play on enabling, so Mimic decides
    // when they run.
    auto& mimic = act.add<Mimic>();
    mimic.game = game;
    mimic.notes = acts::notes(act, {0, 1.5f, 0.3f});
}

void addTheatre(GuessVoice& game, VoiceShow& show, ui::Parent screen) {
    auto& frame = kit::panel(screen, ui::top({0, -550}, kStageSize + Vec2(56, 70)), palette::sun);
    const auto view = [&](Template cast) -> Object& {
        // The frame is 70 taller and 56 wider than the picture. Raising the picture by 7 leaves a
        // border of 28 at the sides and the top and 42 at the bottom.
        auto& picture = littleStage(frame, ui::centre({0, 7}, kStageSize), kCurtain, std::move(cast));
        picture.shape = {.radius = 42, .outline = 6, .outlineColour = palette::ink};
        return picture.object();
    };
    show.mimic = view([&game](Object& stage) { buildMimic(stage, game); });
    auto& caption = ui::box(frame, "ListenFirst", ui::bottom({0, 0}));
    kit::popIn(caption);
    kit::plate(caption, "LISTEN, THEN PICK WHO IT WAS", ui::sized({700, 90}), palette::violet);
    show.listenFirst = caption.object();

    // The template looks up the scene when it runs, not now, so one view can serve any question.
    // `videoPlayer` and its clip must be set by then. It captures the game by reference, so the
    // game must outlive it.
    Object& video = view([&game](Object& stage) { game.videoPlayer->clip.scene(facingAudience(stage)); });
    video.setActive(false);
    game.videoPlayer = video.add<VideoPlayer>();
    game.videoPlayer->soundtrack = video.add<AudioSource>();
}

void addAnswers(GuessVoice& game, VoiceShow& show, ui::Parent screen) {
    auto& grid = ui::grid(screen, ui::top(kAnswersAt, {1000, 620}), {.spacing = 32});
    // One group over the whole grid lets VoiceShow fade the answers and block touches on them
    // together.
    show.answers = grid.object().add<ui::Group>();
    // `buttonVoices` sets the number of buttons. Two of them with the gap take 470 * 2 + 32 = 972
    // of the grid's 1000 in width, and 284 * 2 + 32 = 600 of its 620 in height, so four fit as two
    // by two.
    for (int i = 0; i < std::ssize(game.buttonVoices); ++i) {
        auto& answer = kit::blankButton(grid, fmt::format("answer_{}", i), ui::sized({470, 284}));
        auto& tile = kit::panel(kit::face(answer), ui::fill());
        game.buttonVoices[i] = answer.object().add<VoiceButton>();
        game.buttonVoices[i]->button = answer;
        game.buttonVoices[i]->icon = ui::picture(tile, Sprite(), ui::centre({0, 8}, {196, 196}));
        kit::popIn(tile, i * 0.06f);
    }
}

// Both prompts and the start button stand at `kPromptAt`, so they would overlap if shown together.
// The object is returned for the game to switch on and off.
Object& addPrompt(ui::Parent screen, std::string words) {
    auto& prompt = ui::box(screen, "Prompt", ui::top(kPromptAt, {1080, 140}));
    kit::pulse(kit::text(prompt, std::move(words), ui::sized({720, 100}), 62), 0.03f);
    kit::popIn(prompt);
    return prompt.object();
}

kit::Popup addVerdict(ui::Parent screen, std::string title, Colour colour) {
    return kit::popup(screen, "Verdict",
                      {.title = title, .size = {860, 440}, .at = {0, -350}, .ribbon = colour, .dims = false});
}

}  // namespace

GuessVoice& addGuessVoice(Object& parent) {
    auto& screen = ui::canvas(parent, "GuessVoice", {.order = canvas_order::kSideScreens});
    // Switched off before anything is added, because the frame methods of Mimic and VoiceShow use
    // references such as `correctAnswer` and `startButton` that are set further down.
    screen.object().setActive(false);
    auto& game = screen.object().add<GuessVoice>();
    game.voiceContainer = questions();
    game.audioSource = screen.object().add<AudioSource>();
    auto& show = screen.object().add<VoiceShow>();
    show.game = game;

    kit::wallpaper(screen, palette::orange, palette::pink);
    addTheatre(game, show, screen);
    kit::ribbon(screen, "GUESS THE VOICE", ui::top({70, -104}, {620, 130}));
    game.backHomeButton = kit::iconButton(screen, "home", "🏠", ui::topLeft({100, -100}));
    addAnswers(game, show, screen);

    game.startButton = kit::button(screen, "start", "🔊 LISTEN", ui::top(kPromptAt, {560, 150}));
    kit::pulse(game.startButton, 0.04f);
    game.listenTheSound = addPrompt(screen, "👂 LISTEN CLOSELY");
    game.chooseYourAnswer = addPrompt(screen, "WHAT WAS THAT?");
    // As a child of the prompt, the replay button comes and goes with the question and needs no
    // switching of its own.
    game.replayButton =
        kit::roundButton(game.chooseYourAnswer, "replay", "🔊", ui::right({-110, 0}), kit::Role::Neutral);

    const kit::Popup right = addVerdict(screen, "CORRECT!", palette::grass);
    kit::sunburst(right.panel, ui::centre({0, -20}, {460, 460}));
    // Left blank like the icons on the answers, as the picture depends on the question.
    game.iconCorrect = ui::picture(right.panel, Sprite(), ui::centre({0, -20}, {230, 230}));
    kit::bob(game.iconCorrect);
    game.nextQuestionButton = kit::button(right.panel, "next", "NEXT", ui::bottom({0, -105}));
    kit::popIn(game.nextQuestionButton);
    kit::screenStars(right.panel);
    // Mimic and VoiceShow take this object being active as the sign of a right answer, so the
    // popup has to be shown and hidden through its root. The same goes for `wrongAnswer` below.
    game.correctAnswer = right.root;

    const kit::Popup wrong = addVerdict(screen, "OOPS!", palette::coral);
    kit::bob(kit::icon(wrong.panel, "🙉", ui::centre({-240, -20}, {220, 220})));
    kit::paragraph(wrong.panel, "Not that one. Listen again!", ui::centre({130, -20}, {460, 200}), 60);
    game.playAgainButton = kit::button(wrong.panel, "retry", "TRY AGAIN", ui::bottom({0, -105}));
    game.wrongAnswer = wrong.root;
    return game;
}

}  // namespace funfair::shell
