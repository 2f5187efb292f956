#pragma once

#include "engine/ui/canvas.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::Road {

/// On each course: its waypoints in running order, and where its billboards stand.
class MapController : public Component {
public:
    std::vector<Ref<Object>> posMoveList;
    std::vector<Ref<Object>> admixPos;

    /// Puts up the billboards, facing `target`.
    void init(Object& target);
};

/// Makes the course of the level.
class MapManager : public Component {
public:
    static inline SoleInstance<MapManager> instance;

    /// The game camera.
    Ref<Object> cam;
    /// By level, from 1.
    std::vector<Template> mapControllerList;
    /// Those of the course that was made.
    std::vector<Ref<Object>> posMoveList;
    Ref<ui::Canvas> canvas;
    Ref<ui::Box> recAdAudio;

    void GenMap(int id);
    void GenMapRandom();

private:
    void onCreate() override { instance.set(*this); }
    void onFirstFrame() override;
};

}  // namespace funfair::Road
