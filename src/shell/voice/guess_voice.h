#pragma once

#include <array>
#include <vector>

#include "shell/voice/video_player.h"
#include "shell/voice/voice_button.h"

namespace engine {
class Animator;
}

namespace funfair {

struct VoiceInfo {
    AudioClipPtr voice;
    /// Shown after the right answer.
    VideoClip video;
    Sprite iconRight;
    std::array<Sprite, 3> iconWrongs;
};

struct VoiceQuestions {
    std::vector<VoiceInfo> voiceInfo;
};

/// Guess the voice: hear a sound, then pick what made it. The questions go round from a random one; nothing is stored.
class GuessVoice : public Component {
public:
    VoiceQuestions voiceContainer;
    std::array<Ref<VoiceButton>, 4> buttonVoices;
    /// Of the character that makes the sounds, while it is on show. It has the state "Voice".
    Ref<Animator> voiceAnimation;
    Ref<Object> listenTheSound, chooseYourAnswer, correctAnswer, wrongAnswer;
    Ref<ui::Image> iconCorrect;
    Ref<ui::Button> startButton, nextQuestionButton, playAgainButton, backHomeButton, replayButton;
    Ref<VideoPlayer> videoPlayer;
    Ref<AudioSource> audioSource;

    /// Whether answers count: from the end of the sound to the first of them.
    bool endTime = false;

    void chooseRight();
    void chooseWrong();

private:
    void onCreate() override;
    void onEnable() override;

    void startNewLevel();
    Routine startQuestion();
    Routine replay();
    Routine speak();
    Routine showVideo();
    void giveVerdict(std::string_view sound, Object& panel);
    /// Silences the character, and drops whatever was waiting for it.
    void hush();
    void nextQuestion();
    void backHome();

    int currentQuestion_ = 0;
};

}  // namespace funfair
