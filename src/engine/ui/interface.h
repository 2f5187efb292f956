#pragma once

#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/router.h"

namespace engine::ui {

/// Joins the interface to the frame: pointers, layout and drawing.
class Interface : public Service {
public:
    Interface();

    /// Keeps an enabled box anchored through changes of parent.
    void watch(Box& box);

private:
    void layOut();

    Router router_;
    std::vector<Ref<Box>> boxes_;
};

}  // namespace engine::ui
