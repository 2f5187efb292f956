/*
 * Rebuilds a column of year labels, counting down from the latest: a countYear of 3 gives 2023,
 * 2022 and 2021.
 */
#include "shell/widgets/age_start_game.h"

namespace funfair {

void AgeStartGame::genBorn() {
    for (const auto& year : born) {
        if (year) year->object().destroy();
    }
    born.clear();
    for (int i = 0; i < countYear; ++i) {
        born.push_back(instantiate(yearText, conten).get<ui::Label>());
        born.back()->text = std::to_string(kLatestYear - i);
    }
}

}  // namespace funfair
