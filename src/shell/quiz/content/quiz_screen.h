#pragma once

#include "shell/quiz/animals_question.h"

namespace funfair::shell {

/// Adds the quiz's screen, hidden.
AnimalsQuestion& addQuiz(Object& parent);

}  // namespace funfair::shell
