/*
 * Turns a baked name into a clip, made from its file at the first request and handed out again
 * after that. Renamed clips, sources and one-shot plays all go through that lookup.
 */
#include "kit/sound/sound.h"

#include <filesystem>
#include <map>

#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/scene/world.h"

namespace funfair::kit {

namespace {

struct Sounds : Service {
    // `std::less<>` lets a string_view be looked up without building a string.
    std::map<std::string, AudioClipPtr, std::less<>> clips;
    std::function<bool()> isOn = [] { return true; };
};

}  // namespace

AudioClipPtr audioClip(std::string_view baked) {
    auto& clips = service<Sounds>().clips;
    if (const auto found = clips.find(baked); found != clips.end()) return found->second;
    const std::string path = assetPath(fmt::format("sounds/{}.ogg", baked));
    // A failure is not kept, so each further request logs it again.
    if (!std::filesystem::exists(path)) {
        Log::error("there is no baked sound \"{}\"", baked);
        return nullptr;
    }
    return clips[std::string(baked)] = std::make_shared<AudioClip>(std::string(baked), path);
}

AudioClipPtr audioClip(std::string_view name, std::string_view baked) {
    // Each call makes a new clip that shares only the file's path.
    const AudioClipPtr original = audioClip(baked);
    return original ? std::make_shared<AudioClip>(std::string(name), original->path()) : nullptr;
}

std::vector<AudioClipPtr> audioClips(std::initializer_list<std::pair<std::string_view, std::string_view>> table) {
    std::vector<AudioClipPtr> clips;
    for (const auto& [name, baked] : table) {
        // Unknown sounds are left out, so the result may be shorter than the table.
        if (AudioClipPtr clip = audioClip(name, baked)) clips.push_back(std::move(clip));
    }
    return clips;
}

AudioSource& sound(Object& object, std::string_view baked, AudioSettings settings) {
    settings.clip = audioClip(baked);
    return object.add<AudioSource>(std::move(settings));
}

void playSound(std::string_view baked, float volume, float pitch) {
    // Looked up before the switch is asked, so that a wrong name is logged even with sound off.
    const AudioClipPtr clip = audioClip(baked);
    if (service<Sounds>().isOn()) audio::play(clip, volume, pitch);
}

void setSoundSwitch(std::function<bool()> isOn) {
    service<Sounds>().isOn = std::move(isOn);
}

}  // namespace funfair::kit
