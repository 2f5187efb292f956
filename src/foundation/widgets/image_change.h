#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "prelude/prelude.h"

namespace funfair {

/// Switches the picture of the sprite renderer or the interface image on its object.
class ImageChange : public Component {
public:
    std::vector<Sprite> listSprite;
    /// Told the index of each picture that is shown.
    Callback<int> changeCallBack;

    /// For a sprite renderer. An index out of range shows the nearest picture.
    void changeImage(int index);
    /// For an interface image. An empty entry, or an index out of range, hides it.
    void changeImageUi(int ind, bool nativeSize = false);
    /// One of the two, here and on the children that have an ImageChange.
    void changeAll(int index, bool isUi);

    /// These colour its own sprite renderer and those of its children.
    void setDefaultColor() { setColorAll(colours::white); }
    void setColorAll(Colour color);

    /// Blinks between the first two pictures until `stopFade`.
    void fade() { fadeIn(); }
    void fadeIn();
    void fadeOut();
    void stopFade() { cancelCalls(); }

private:
    std::vector<Ref<Object>> selfAndChildren() const;
};

}  // namespace funfair
