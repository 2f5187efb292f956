#include "games/stealth/boxrace/items.h"

#include "engine/tween/motion.h"
#include "games/stealth/boxrace/game_manager.h"
#include "games/stealth/boxrace/item_ui.h"
#include "games/stealth/boxrace/player.h"
#include "shell/sound/audio_controller.h"

namespace funfair::D {
namespace {

const Vec3 kGhostDrop(0, -0.7f, 0);

}  // namespace

void D_ItemController::onFirstFrame() {
    if (!textures.empty()) {
        idCube = Random::below(0, std::ssize(textures));
        meshRenderer->tint = textures[idCube];
    }
    collider = object().get<Collider>();
    took = false;
    const Vec3 at = object().position();
    const float x = Random::range(MinX->position().x, MaxX->position().x);
    const float z = Random::range(MinZ->position().z, MaxZ->position().z);
    object().setPosition({x, at.y, z});
}

void D_ItemController::pickUp(bool endsMarker) {
    took = true;
    if (collider) collider->setEnabled(false);
    if (meshCollider) meshCollider->setEnabled(false);
    if (!endsMarker) return;
    if (tutorialFolow) tutorialFolow->destroy();
    tutorialFolow = {};
}

void D_ItemController::dropOnMap(Object& parent) {
    Object& box = object();
    box.setParent(parent);
    const Vec3 at = box.position();
    box.setPosition({at.x, 0, at.z});
    box.setLocalScale(Vec3(1));
    box.setActive(true);
    if (collider) collider->setEnabled(true);
    if (meshCollider) meshCollider->setEnabled(true);
    took = false;
}

void D_PosCube::StartGame(int countBox) {
    idcubeNext = 0;
    posPyramid.clear();
    const int slots = std::min(countBox, object().childCount());
    for (int i = 0; i < slots; ++i) posPyramid.emplace_back(object().child(i));
    posCurrentCube.clear();
    for (int i = 0; i < countBox && !posCube.empty(); ++i) {
        const int drawn = Random::below(0, std::ssize(posCube));
        posCurrentCube.push_back(posCube[drawn]);
        posCube.erase(posCube.begin() + drawn);
    }
    tutorialCubeClone.clear();
    for (const Ref<Object>& slot : posPyramid) {
        Object& ghost = instantiate(tutorialCube, slot, {.position = slot->position() + kGhostDrop});
        ghost.setActive(false);
        tutorialCubeClone.emplace_back(ghost);
    }
}

void D_PosCube::parentCube(Ref<D_ItemController> cube) {
    if (!cube || idcubeNext >= slotCount()) return;
    Object& box = cube->object();
    box.setActive(true);
    box.setParent(posPyramid[idcubeNext]);
    box.setLocalPosition(Vec3(0));
    box.setLocalRotation(Quat());
    box.setLocalScale(Vec3(1));
    if (cube->meshCollider) cube->meshCollider->setEnabled(true);
    tween::punchScale(box, Vec3(0.3f), 0.3f);
    D_ItemUI::instance->addBox();
    if (tutorialCubeClone[idcubeNext]) tutorialCubeClone[idcubeNext]->setActive(false);
    idcubeNext += 1;
    if (idcubeNext < slotCount()) return;
    if (gameManager->isOver()) return;
    AudioController::instance->playOneShot("Win");
    gameManager->finish(true);
}

void D_PosCube::TutorialBox(bool isShow) {
    for (int i = idcubeNext; i < std::ssize(tutorialCubeClone); ++i) tutorialCubeClone[i]->setActive(isShow);
}

void D_ItemMap::initialize(D_Player& owner) {
    player = owner;
    posDir.assign(lights.size(), 0);
}

void D_ItemMap::onFrame() {
    if (player && !lights.empty()) updateLogic();
}

void D_ItemMap::updateLogic() {
    const Vec3 at = player->object().position();
    for (int i = 0; i < std::ssize(lights); ++i) {
        posDir[i] = glm::distance(lights[i]->position(), at);
        lights[i]->setActive(posDir[i] < dirLight);
    }
}

void D_ItemMap::remove(const D_ItemController& box) {
    std::erase_if(itemControllers, [&](const Ref<D_ItemController>& lying) { return lying.get() == &box; });
    if (itemControllers.empty()) D_ItemUI::instance->instructionBnt->object().setActive(false);
}

Vec3 D_ItemMap::randomWaypoint() const {
    if (posMoves.empty()) return Vec3(0);
    return Random::pick(posMoves)->position();
}

bool D_OpenThedoor::isWalker(const Collider& other) {
    return other.hasTag("Player") || other.hasTag("Enemy") || other.hasTag("Bot");
}

void D_OpenThedoor::onTriggerEnter(Collider& other) {
    if (isExit || !isWalker(other)) return;
    for (const Ref<Collider>& blocking : colliders) blocking->setEnabled(false);
    tween::rotateLocal(*door, {0, Angles, 0}, kSwingSeconds).ease(Ease::Linear);
    isOpen = true;
    isClose = false;
}

void D_OpenThedoor::onTriggerExit(Collider& other) {
    if (!isExit || !isWalker(other)) return;
    tween::rotateLocal(*door, {0, 0, 0}, kSwingSeconds)
        .ease(Ease::Linear)
        .onComplete({this, [this] {
                         for (const Ref<Collider>& blocking : colliders) blocking->setEnabled(true);
                         isClose = false;
                     }});
    isOpen = false;
    isClose = true;
}

void D_CreativeBox::onFirstFrame() {
    if (giftBox.empty()) return;
    const int kind = Random::below(0, std::ssize(giftBox));
    Object& gift = instantiate(giftBox[kind], object());
    const std::vector<Colour>& looks = kind == 0 ? txtBox1 : kind == 1 ? txtBox2 : txtBox3;
    if (!looks.empty()) gift.get<D_BoxHide>()->initialize(Random::pick(looks));
}

}  // namespace funfair::D
