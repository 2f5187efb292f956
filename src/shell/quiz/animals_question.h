#pragma once

#include "shell/quiz/animal_button.h"

namespace funfair {

/// The animal quiz: name the picture before the time is up. It goes on where it was left.
class AnimalsQuestion : public Component {
public:
    /// With this much time left, the device starts to vibrate.
    static constexpr int kHurrySeconds = 3;

    /// One of the second list is asked after every five of the first.
    AnimalQuestions animalsContainer, animalsContainerReal;
    float timeMax = 10;
    Ref<ui::Image> picture, fillTime;
    std::vector<Ref<AnimalButton>> animalButtons;
    Ref<ui::Label> levelText;
    Ref<Object> popupWin, popupLose, popupTimesUp;
    /// The picture in the win popup.
    Ref<ui::Image> iconAnimals;
    Ref<ui::Button> nextLevelButton, playAgainButton, playAgainTimeButton, closeButton;

    QuestionInfo questionInfo;
    /// Whether the countdown is running.
    bool isStart = false;
    float currentTime = 0;

    void init();
    void show();
    void trueQuestion();
    void falseQuestion() { fail(*popupLose); }

private:
    void onFrame() override;

    void loadQuestion();
    void startCountdown();
    Routine vibrate();
    void fail(Object& popup);
    void nextLevel();
    void playAgain();
    void close();

    /// Regular questions answered since the last real one, in this run.
    int regularsSinceReal_ = 0;
    bool isRealNext_ = false;
    /// The vibration is still to come.
    bool isVibrationDue_ = false;
};

}  // namespace funfair
