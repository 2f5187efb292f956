#include "engine/physics/collider.h"
#include "games/party/memory_cards/content/parts.h"
#include "kit/mesh/model.h"
#include "kit/mesh/outlines.h"
#include "kit/places/parts.h"
#include "kit/sound/sound.h"

namespace funfair::memory_cards {
namespace {

using kit::Model;
using kit::Shape;

/// Well under the grid's spacing of 1: an open lid stands up at the card's edge, leaning a little over the next
/// card and further still by the perspective, and the gap takes it, clear of the next card's picture.
constexpr float kCardSize = 0.7f;
/// The pictures' size, for a card of this size.
constexpr float kPicture = kCardSize / 0.84f;
constexpr float kFaceThickness = 0.05f;
constexpr float kLidThickness = 0.04f;
constexpr float kPictureDepth = 0.03f;

/// Lies flat, facing up, on the card's face; an outline's top points away from the player.
Shape& flat(Shape& shape) {
    return shape.turned(90, 0, 0).at(0, kFaceThickness + kPictureDepth / 2, 0);
}

struct Face {
    const char* name;
    void (*picture)(Model& m);
};

/// Four pictures that differ in both shape and colour.
const Face kFaces[GameManager::kFaceCount] = {
    {"memory cards star",
     [](Model& m) { flat(m.extrusion(kit::outlines::star(0.3f * kPicture), kPictureDepth, palette::sun)); }},
    {"memory cards heart",
     [](Model& m) { flat(m.extrusion(kit::outlines::heart(0.28f * kPicture), kPictureDepth, palette::coral)); }},
    {"memory cards ball",
     [](Model& m) {
         m.cylinder(0.27f * kPicture, kPictureDepth, palette::blue, 0.01f).at(0, kFaceThickness, 0);
         m.torus(0.17f * kPicture, 0.02f, palette::white).at(0, kFaceThickness + kPictureDepth - 0.01f, 0);
     }},
    {"memory cards diamond",
     [](Model& m) {
         flat(m.extrusion(kit::outlines::star(0.31f * kPicture, 4, 0.55f), kPictureDepth, palette::leaf));
     }},
};

void describeFace(Model& m, const Face& face) {
    m.block({kCardSize, kFaceThickness, kCardSize}, palette::cream, 0.02f);
    face.picture(m);
}

/// The back of every card: violet with a border and a sun-coloured mark, so that all look alike.
void describeLid(Model& m) {
    m.block({kCardSize + 0.02f, kLidThickness, kCardSize + 0.02f}, palette::violet, 0.02f).at(-kCardSize / 2, 0, 0);
    m.block({kCardSize - 0.14f, 0.01f, kCardSize - 0.14f}, palette::violet.lighter(0.2f), 0.01f)
        .at(-kCardSize / 2, kLidThickness, 0);
    flat(m.extrusion(kit::outlines::star(0.14f * kPicture, 4, 0.45f), 0.015f, palette::sun))
        .at(-kCardSize / 2, kLidThickness, 0);
}

MeshPtr faceMesh(int id) {
    const Face& face = kFaces[id];
    return kit::model(face.name, [&face](Model& m) { describeFace(m, face); });
}

MeshPtr lidMesh() {
    return kit::model("memory cards lid", describeLid);
}

/// The lid's hinge runs along z at the card's +x edge, so that turning it about z lifts it off the face.
Object& addLid(Object& card) {
    // Just over the pictures, which would otherwise show through it.
    Object& lid = card.addChild("Lid", {.at = {kCardSize / 2, kFaceThickness + kPictureDepth + 0.005f, 0}});
    kit::place(lid, "Back", lidMesh());
    return lid;
}

void buildCard(Object& root, int id) {
    auto& card = root.add<Card>();
    card.cardId = id;
    kit::place(root, "Face", faceMesh(id));
    card.lid = addLid(root);
    card.move = kit::audioClip("flip");
    root.add<BoxCollider>({.size = {kCardSize, 0.2f, kCardSize}, .centre = {0, 0.1f, 0}});
}

}  // namespace

void addCardFaces(GameManager& game) {
    for (int id = 0; id < GameManager::kFaceCount; ++id) {
        game.cards.push_back({id, [id](Object& card) {
                                  card.name = "Card";
                                  buildCard(card, id);
                              }});
    }
}

void addCardForShow(Object& parent, int id, Vec3 at, bool isOpen) {
    Object& card = parent.addChild("Card", {.at = at});
    kit::place(card, "Face", faceMesh(id));
    Object& lid = addLid(card);
    lid.setLocalEuler({0, 0, isOpen ? -100.0f : 0.0f});
}

}  // namespace funfair::memory_cards
