/*
 * Puts an answer on its button and passes a tap on to the quiz as right or wrong, provided that
 * the quiz is running.
 */
#include "shell/quiz/animal_bnt.h"

#include "shell/quiz/animals_question.h"

namespace funfair {

void AnimalBnt::Init(AnimalsQuestion& quiz) {
    animalsQuestion = quiz;
    bnt = object().get<ui::Button>();
    bnt->onClick.add(this, &AnimalBnt::clickBnt);
}

// Init must have run, because reload colours the button through bnt.
void AnimalBnt::loadAnswer(std::string_view info, Answer kind) {
    infoTxt->text = info;
    if (!info.empty()) infoTxt->text[0] = std::toupper(static_cast<unsigned char>(info[0]));
    answer = kind;
    reload();
}

void AnimalBnt::clickBnt() {
    // A second finger may lift in the frame of the first.
    if (!animalsQuestion->isStart) return;
    bnt->image->colour = trueImg;
    if (answer == Answer::True) {
        animalsQuestion->TrueQuestion();
    } else {
        animalsQuestion->FalseQuestion();
    }
}

}  // namespace funfair
