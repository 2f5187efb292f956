#pragma once

#include <array>
#include <string>
#include <vector>

#include "prelude/prelude.h"

namespace funfair {

// clang-format off
enum class AnimalState {
    Buffalo, Camel, Crocodile, Dinosaur, Dog, Eagle, Elephant, Giraffe, Lion, Panda, Pig, Chicken, Horse, Shark, Cat
};

inline constexpr std::array<std::string_view, 15> kAnimalNames{
    "buffalo", "camel", "crocodile", "dinosaur", "dog", "eagle", "elephant", "giraffe", "lion", "panda", "pig",
    "chicken", "horse", "shark", "cat"};
// clang-format on

inline std::string_view nameOf(AnimalState animal) {
    return kAnimalNames.at(static_cast<int>(animal));
}

enum class Answer { True, False };

struct QuestionInfo {
    /// The picture's path in the resource store, and where it lies in its frame.
    std::string picturePath;
    Vec3 positionImage{0};
    Vec3 scaleImage{1};
    AnimalState answerTrue{};
    /// The three wrong answers.
    AnimalState answerTarget{};
    std::array<AnimalState, 2> answerFalse{};
};

struct AnimalQuestions {
    std::vector<QuestionInfo> questionInfos;

    /// Any number will do: the list wraps round.
    const QuestionInfo& at(int number) const {
        return questionInfos.at(static_cast<unsigned>(number) % questionInfos.size());
    }
};

}  // namespace funfair
