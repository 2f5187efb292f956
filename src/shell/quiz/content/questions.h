#pragma once

#include "shell/quiz/question_info.h"

namespace funfair::shell {

/// Each of these also puts its pictures in the resource store.
AnimalQuestions regularQuestions();
AnimalQuestions realQuestions();

/// The animal as it is shown once it has been named.
std::string_view emojiOf(AnimalState animal);

}  // namespace funfair::shell
