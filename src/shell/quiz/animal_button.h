#pragma once

#include "engine/ui/button.h"
#include "shell/quiz/question_info.h"

namespace funfair {

class AnimalsQuestion;

/// One of the quiz's four answers.
class AnimalButton : public Component {
public:
    Ref<ui::Label> infoText;
    Answer answer = Answer::False;
    /// The button's colour once it is chosen, and before.
    Colour trueImage, falseImage;

    void init(AnimalsQuestion& quiz);
    void loadAnswer(std::string_view info, Answer kind);
    void reload() { button_->image->colour = falseImage; }

private:
    void clickButton();

    Ref<AnimalsQuestion> animalsQuestion_;
    Ref<ui::Button> button_;
};

}  // namespace funfair
