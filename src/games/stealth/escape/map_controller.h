#pragma once

#include "engine/render/camera.h"
#include "prelude/prelude.h"
#include "shell/util/sole_instance.h"

namespace funfair::Escape {

class Enemy;
class PlayerController;
class UIController;

/// One level: its map and the seconds it allows.
struct Map {
    Template map;
    float time = 60;
};

/// On the root of every map: its guards and the spots of its billboards.
class ObjectMap : public Component {
public:
    std::vector<Ref<Object>> admixPositions;
    std::vector<Ref<Enemy>> enemies;
};

/// The course of a level: the stored level, the map it loads, the light, the music, the billboards and the clock.
class MapController : public Component {
public:
    static inline SoleInstance<MapController> instance;

    std::vector<Map> maps;
    /// Seconds left on the running map.
    float time = 0;
    /// Plays map `levelTest` whatever is stored.
    int levelTest = 1;
    bool isTest = false;
    Ref<UIController> uiControl;
    Ref<PlayerController> player;
    Ref<Object> currentMap;
    /// The guards of the current map, in the order the bite looks at them.
    std::vector<Ref<Enemy>> enemies;
    /// From the loading of a map until its start.
    bool isTimeLevel = false;
    Ref<Camera> mainCam;

    void LoadLevel(int level);
    void HandleEnviroment(int level);
    void onStart();
    void GenAdmix(const std::vector<Ref<Object>>& posAdmix);

    /// The map index that a stored level plays: its own up to the last map, beyond that one at random.
    int mapIndexOf(int level) const;

private:
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    Routine DescreaseTime();
    void showTime(float seconds);

    Task countdown;
};

}  // namespace funfair::Escape
