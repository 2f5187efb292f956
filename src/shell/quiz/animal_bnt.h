#pragma once

#include "engine/ui/button.h"
#include "shell/quiz/question_info.h"

namespace funfair {

class AnimalsQuestion;

/// One of the quiz's four answers.
class AnimalBnt : public Component {
public:
    Ref<ui::Label> infoTxt;
    Answer answer = Answer::False;
    /// The button's colour once it is chosen, and before.
    Colour trueImg, falseImg;

    void Init(AnimalsQuestion& quiz);
    void loadAnswer(std::string_view info, Answer kind);
    void reload() { bnt->image->colour = falseImg; }

private:
    void clickBnt();

    Ref<AnimalsQuestion> animalsQuestion;
    Ref<ui::Button> bnt;
};

}  // namespace funfair
