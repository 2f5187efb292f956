#include <chrono>
#include <cstdlib>
#include <future>

#include <dlfcn.h>

#include "engine/audio/audio.h"
#include "engine/audio/openal_output.h"
#include "engine/core/log.h"

namespace engine::audio {

namespace {

void ignoreComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*code*/, const char*, ...) {}

/// ALSA prints a screenful when OpenAL tries it on a machine with no sound card.
void hushAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(ignoreComplaint);
}

std::unique_ptr<Output> openCard() {
    hushAlsa();
    try {
        return std::make_unique<OpenAlOutput>(alcOpenDevice(nullptr));
    } catch (const std::runtime_error& failure) {
        Log::info("playing without sound: {}", failure.what());
        return nullptr;
    }
}

/// The sound card, from whenever it has finished opening. Sounds that began earlier join in where they are by then.
class Card : public Output {
public:
    void follow(std::span<const Voice> voices) override {
        if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            opened_ = opening_.get();
        }
        if (opened_) opened_->follow(voices);
    }

private:
    std::future<std::unique_ptr<Output>> opening_ = std::async(std::launch::async, openCard);
    std::unique_ptr<Output> opened_;
};

}  // namespace

void openDevice() {
    auto& output = service<Mixer>().output;
    if (output) return;
    // OpenAL's own complaints are for those who ask for them.
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    output = std::make_unique<Card>();
}

}  // namespace engine::audio
