/*
 * Shows one answer, capitalised, and reports a tap to the quiz as right or wrong while its
 * countdown runs.
 */
#include "shell/quiz/animal_button.h"

#include "shell/quiz/animals_question.h"

namespace funfair {

void AnimalButton::init(AnimalsQuestion& quiz) {
    animalsQuestion_ = quiz;
    button_ = object().get<ui::Button>();
    button_->onClick.add(this, &AnimalButton::clickButton);
}

// Needs init first, since reload works through button_. The cast on the first letter matters:
// toupper is undefined for a negative char.
void AnimalButton::loadAnswer(std::string_view info, Answer kind) {
    infoText->text = info;
    if (!info.empty()) infoText->text[0] = std::toupper(static_cast<unsigned char>(info[0]));
    answer = kind;
    reload();
}

void AnimalButton::clickButton() {
    // A second finger may lift in the frame of the first.
    if (!animalsQuestion_->isStart) return;
    button_->image->colour = trueImage;
    if (answer == Answer::True) {
        animalsQuestion_->trueQuestion();
    } else {
        animalsQuestion_->falseQuestion();
    }
}

}  // namespace funfair
