#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::escape {

class Guard;
class PlayerController;
class UIController;

/// One level: its map and the seconds it allows.
struct Map {
    Template map;
    float time = 60;
    /// The first map with traps, which says so as play starts.
    bool introducesTraps = false;
    /// The first map, which says what the line to a guard means before play starts.
    bool teachesBite = false;
};

/// On the root of every map: its guards, its lift and the spots of its billboards.
class MapContents : public Component {
public:
    std::vector<Ref<Object>> billboardSpots;
    std::vector<Ref<Guard>> guards;
    Ref<Object> lift;
    /// One for each trap of a kind that no earlier map has: its name and what it does.
    std::vector<Ref<Object>> trapTags;
};

/// The course of a level: the stored level, the map it loads, the light, the music, the billboards and the clock.
class MapController : public Component {
public:
    static inline SoleInstance<MapController> instance;

    std::vector<Map> maps;
    /// Seconds left on the running map.
    float time = 0;
    /// Plays map `testLevel` whatever is stored.
    int testLevel = 1;
    bool isTesting = false;
    Ref<UIController> ui;
    Ref<PlayerController> player;
    Ref<Object> currentMap;
    /// Whether the current map is the first with traps, and whether it is the first of all.
    bool introducesTraps = false;
    bool teachesBite = false;
    /// The guards of the current map, in the order the bite looks at them.
    std::vector<Ref<Guard>> guards;
    /// The current map's tags on traps, shown one at a time for the trap nearest the player.
    std::vector<Ref<Object>> trapTags;
    /// From the loading of a map until its start.
    bool isWaitingToStart = false;
    Ref<Camera> mainCamera;

    void loadLevel(int level);
    void setMood(int level);
    void onStart();
    void placeBillboards(const std::vector<Ref<Object>>& spots);

    /// The map index that a stored level plays: its own up to the last map, beyond that one at random.
    int mapIndexOf(int level) const;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    Routine countDown();
    void showTime(float seconds);

    Task countdown_;
};

}  // namespace funfair::escape
