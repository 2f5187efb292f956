/*
 * Makes the quiz's questions from two tables, painting the pictures at run time. Regular rows turn
 * an emoji into a shadow or a board of beads, and real rows take a portrait of a toy figure.
 * question stores the picture under a path and returns the record that names it, so the picture is
 * later found by that path. A row's position in its table is its question number, which the stored
 * progress counts through, so moving rows changes what comes next.
 */
#include "shell/quiz/content/questions.h"

#include "engine/text/emoji.h"
#include "kit/figures/figure.h"

namespace funfair::shell {
namespace {

using enum AnimalState;

constexpr int kPicturePixels = 480;

/// How a picture hides its animal.
enum Puzzle {
    /// Laid in beads on a peg board.
    Beads,
    /// A shadow puppet.
    Shadow,
    /// A part of it in beads, from close by.
    CloseUp,
};

struct Regular {
    Puzzle puzzle;
    AnimalState animal;
    // The first becomes answerTarget and the other two answerFalse.
    std::array<AnimalState, 3> wrong;
};

// Each animal comes twice, and the wrong answers grow more like the right one.
constexpr Regular kRegular[]{
    {Beads, Panda, {Shark, Camel, Eagle}},
    {Shadow, Giraffe, {Pig, Shark, Chicken}},
    {Beads, Lion, {Crocodile, Pig, Elephant}},
    {Shadow, Elephant, {Cat, Eagle, Horse}},
    {Beads, Chicken, {Dog, Buffalo, Shark}},
    {Shadow, Shark, {Lion, Camel, Dog}},
    {Beads, Pig, {Giraffe, Eagle, Crocodile}},
    {Shadow, Camel, {Cat, Panda, Dinosaur}},
    {Beads, Crocodile, {Horse, Shark, Chicken}},
    {Shadow, Dinosaur, {Buffalo, Pig, Eagle}},
    {Beads, Horse, {Elephant, Panda, Cat}},
    {Shadow, Cat, {Chicken, Giraffe, Pig}},
    {Beads, Eagle, {Dinosaur, Lion, Camel}},
    {Beads, Dog, {Crocodile, Buffalo, Elephant}},
    {Beads, Buffalo, {Giraffe, Cat, Panda}},
    {Shadow, Chicken, {Eagle, Dinosaur, Cat}},
    {Beads, Dinosaur, {Crocodile, Giraffe, Shark}},
    {Shadow, Horse, {Camel, Dog, Buffalo}},
    {CloseUp, Giraffe, {Camel, Horse, Lion}},
    {Shadow, Eagle, {Chicken, Shark, Dinosaur}},
    {Beads, Cat, {Dog, Lion, Pig}},
    {Beads, Elephant, {Buffalo, Shark, Pig}},
    {Shadow, Crocodile, {Camel, Eagle, Dog}},
    {CloseUp, Lion, {Cat, Dog, Camel}},
    {Shadow, Pig, {Buffalo, Elephant, Panda}},
    {Beads, Camel, {Horse, Giraffe, Lion}},
    {CloseUp, Panda, {Dog, Cat, Buffalo}},
    {Shadow, Dog, {Cat, Horse, Lion}},
    {CloseUp, Shark, {Elephant, Crocodile, Eagle}},
    {Shadow, Buffalo, {Pig, Horse, Elephant}},
};

/// The real questions show the fair's own toys, in colours that give nothing away.
struct Real {
    kit::Head head;
    AnimalState animal;
    std::array<AnimalState, 3> wrong;
};

constexpr Real kReal[]{
    {kit::Head::Elephant, Elephant, {Pig, Buffalo, Dog}}, {kit::Head::Cat, Cat, {Lion, Dog, Panda}},
    {kit::Head::Pig, Pig, {Buffalo, Dog, Elephant}},      {kit::Head::Dog, Dog, {Camel, Cat, Horse}},
    {kit::Head::Chick, Chicken, {Dinosaur, Shark, Cat}},  {kit::Head::Panda, Panda, {Cat, Lion, Pig}},
};

/// The picture's alpha between its pixels, which keeps an outline smooth however much it is enlarged.
float coverAt(const Image& image, Vec2 uv) {
    // Turns uv, whose y runs upwards, into pixels counted from the top, with pixel centres on
    // whole numbers. In an image 100 wide, uv.x 0.5 gives 49.5, halfway between pixels 49 and 50.
    const Vec2 point = Vec2(uv.x * image.width(), (1 - uv.y) * image.height()) - 0.5f;
    const Vec2 corner = glm::floor(point);
    const auto alpha = [&](int right, int down) {
        const int x = corner.x + right, y = corner.y + down;
        // Outside the image counts as clear, so the edge fades out instead of reading past the
        // pixels.
        return x < 0 || y < 0 || x >= image.width() || y >= image.height() ? 0 : image.at(x, y).colour().a;
    };
    const Vec2 share = point - corner;
    return glm::mix(glm::mix(alpha(0, 0), alpha(1, 0), share.x), glm::mix(alpha(0, 1), alpha(1, 1), share.x), share.y);
}

Sprite shadowOf(Sprite animal) {
    return Texture::generated(kPicturePixels, kPicturePixels, [animal](Vec2 uv) {
        // An alpha below 0.35 vanishes and one above 0.65 is solid ink; the narrow ramp between
        // them keeps the edge soft yet clear.
        return palette::ink.withAlpha(glm::smoothstep(0.35f, 0.65f, coverAt(animal->image(), uv)));
    });
}

/// Livelier and a shade deeper, so that pale beads do not fade into one another.
Colour vivid(Colour colour) {
    constexpr float kLift = 1.6f;
    const float grey = (colour.r + colour.g + colour.b) / 3;
    // Pushes a channel away from the grey mean: with a mean of 0.5, 0.8 becomes 0.98 and 0.2
    // becomes 0.02. A pure grey has nothing to push.
    const auto push = [&](float channel) { return std::clamp(grey + (channel - grey) * kLift, 0.0f, 1.0f); };
    return Colour{push(colour.r), push(colour.g), push(colour.b), 1}.darker(0.12f);
}

Sprite beadsOf(Sprite animal, int across) {
    // A dark peg board, and a pale rim round each bead, so that pale beads and dark ones both stand out.
    const Colour kBoard = palette::blue.mixed(palette::ink, 0.55f);
    return Texture::painted(kPicturePixels, kPicturePixels, [animal, across, kBoard](Image& board) {
        // One pixel per bead, so 20 across gives a pitch of 480 / 20 = 24 pixels, and 30 gives 16.
        const Image beads = animal->image().resized(across, across);
        const float pitch = static_cast<float>(kPicturePixels) / across;
        board.fillRect({{0, 0}, Vec2(kPicturePixels)}, kBoard, pitch);
        for (int y = 0; y < across; ++y) {
            for (int x = 0; x < across; ++x) {
                const Vec2 centre = (Vec2(x, y) + 0.5f) * pitch;
                const Colour seen = beads.at(x, y).colour();
                if (seen.a < 0.5f) {
                    board.fillCircle(centre, pitch * 0.14f, kBoard.darker(0.45f));
                    continue;
                }
                const Colour bead = vivid(seen);
                // Painted from the back to the front. The rim's radius is over half the pitch, so
                // neighbouring rims meet; the lighter disc sits slightly high and leaves a dark
                // edge below.
                board.fillCircle(centre, pitch * 0.52f, palette::cream);
                board.fillCircle(centre, pitch * 0.44f, bead.darker(0.25f));
                board.fillCircle(centre - Vec2(0, pitch * 0.05f), pitch * 0.38f, bead);
                board.fillCircle(centre - pitch * 0.14f, pitch * 0.09f, palette::white.withAlpha(0.6f));
            }
        }
    });
}

QuestionInfo question(std::string path, Sprite picture, AnimalState animal, std::array<AnimalState, 3> wrong) {
    sprites::add(path, std::move(picture));
    return {.picturePath = path, .answerTrue = animal, .answerTarget = wrong[0], .answerFalse = {wrong[1], wrong[2]}};
}

}  // namespace

std::string_view emojiOf(AnimalState animal) {
    // Must keep the order of AnimalState, whose value is the index. A missing entry still compiles
    // and leaves an empty string at the end.
    constexpr std::array<std::string_view, kAnimalNames.size()> kEmoji{
        "🐃", "🐫", "🐊", "🦖", "🐕", "🦅", "🐘", "🦒", "🦁", "🐼", "🐖", "🐓", "🐎", "🦈", "🐈"};
    return kEmoji.at(static_cast<int>(animal));
}

AnimalQuestions regularQuestions() {
    constexpr int kBeads = 20;
    constexpr int kCloseUpBeads = 30;
    AnimalQuestions list;
    for (const auto& [puzzle, animal, wrong] : kRegular) {
        const Sprite plain = text::emoji(emojiOf(animal));
        const Sprite picture =
            puzzle == Shadow ? shadowOf(plain) : beadsOf(plain, puzzle == Beads ? kBeads : kCloseUpBeads);
        QuestionInfo info = question(fmt::format("Quiz/Regular/{}", list.questionInfos.size()), picture, animal, wrong);
        if (puzzle == CloseUp) {
            // The animals face left, so their heads are towards the top left.
            info.scaleImage = {2.2f, 2.2f, 1};
            // With y upwards, this brings the point 240 / 2.2 = 109 to the left of the picture's
            // centre and 200 / 2.2 = 91 above it to the middle of the frame.
            info.positionImage = {240, -200, 0};
        }
        list.questionInfos.push_back(info);
    }
    return list;
}

AnimalQuestions realQuestions() {
    AnimalQuestions list;
    for (const auto& [head, animal, wrong] : kReal) {
        const int number = std::ssize(list.questionInfos);
        // Row 0 takes colour 1 and row 5 colour 6, so kFurColours must have an entry beyond the
        // last row's number.
        const kit::Look look{.head = head, .colour = kit::kFurColours[number + 1]};
        const auto toy = [look](Object& root) { kit::figure(root, look).blinks = false; };
        const Sprite picture = Texture::portrait(kPicturePixels, kPicturePixels, toy);
        list.questionInfos.push_back(question(fmt::format("Quiz/Real/{}", number), picture, animal, wrong));
    }
    return list;
}

}  // namespace funfair::shell
