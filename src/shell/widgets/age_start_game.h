#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "prelude/prelude.h"

namespace funfair {

/// A list of years to choose a year of birth from, the latest first.
class AgeStartGame : public Component {
public:
    static constexpr int kLatestYear = 2023;

    /// Puts a ui::Label on its root.
    Template yearText;
    int countYear = 0;
    Ref<Object> conten;
    std::vector<Ref<ui::Label>> born;

    /// Replaces the list.
    void genBorn();
};

}  // namespace funfair
