#include "shell/content/shell_setup.h"

#include "engine/scene/resources.h"
#include "kit/sound/sound.h"
#include "shell/content/parts.h"
#include "shell/data/check_date_log_event.h"
#include "shell/data/data_manager.h"
#include "shell/game_host.h"
#include "shell/minigame.h"
#include "shell/sound/audio_controller.h"
#include "shell/widgets/start_quest.h"

namespace funfair::shell {
namespace {

/// The games of sequence mode. Each must report its levels to the shell, or the sequence could not go on.
constexpr int kSequence[] = {1, 14, 20, 6};

void addServices(Object& scene) {
    auto& audio = scene.addChild("AudioController").add<AudioController>();
    audio.commonSound.clips = kit::audioClips({{"CorrectAnswer", "correct"}, {"WrongAnswer", "wrong"}});
    audio.musics.clips = {kit::audioClip("music_menu")};
    kit::setSoundSwitch(&AudioController::isSoundOn);

    scene.addChild("DataManager").add<DataManager>();
    scene.addChild("CheckDateLogEvent").add<CheckDateLogEvent>();
}

}  // namespace

void buildShell(Object& scene) {
    addServices(scene);

    auto& master = scene.addChild("GameMaster").add<GameHost>();
    std::ranges::copy_if(kSequence, std::back_inserter(master.gameIdPool), [](int id) { return !!findMinigame(id); });

    auto& root = scene.addChild("MyUI").add<ShellUi>();
    addHud(root);
    addMenu(root);
    addAttractions(root);
    addMedalPopup(root);
    addWinPanels(root);
    addLosePanels(root);
    addFireworks(root);
    addCounters(root);
    addTransition(root);
    // The birth-year popup, which is made by its name whenever it is asked for.
    resources::addTemplate(std::string(StartQuest::kTemplate), buildBirthYearPopup);

    master.shellUi = root;
    master.noAds = addNotices(root);
    master.gameHolder = scene.addChild("gameHolder");
}

}  // namespace funfair::shell
