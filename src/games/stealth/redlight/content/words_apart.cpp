#include <algorithm>

#include "engine/ui/label.h"
#include "games/stealth/redlight/content/parts.h"
#include "games/stealth/redlight/rival.h"
#include "kit/widgets/keep_clear.h"

namespace funfair::redlight {
namespace {

/// Keeps the words said over the field apart on the screen, last in each frame once each has taken the place its own
/// rule gives it: STILL: SAFE, a neighbour's MOVED! and GAP: RUN THROUGH stood at one height and ran together into one
/// line, or over each other. The word said first keeps its place; one said after it rises clear of it, a little, or
/// waits until it is clear. A runner's name under a word gives way to it for the moment.
class WordsApart : public Component {
    /// Of the screen's height, the room kept round each word: two side by side still read as two.
    static constexpr float kRoom = 0.005f;
    /// Of the screen's height, the steps by which a word rises, and how many it may take: further up it no longer
    /// stands over what it speaks of.
    static constexpr float kStep = 0.004f;
    static constexpr int kMostSteps = 14;

    struct Said {
        Ref<Object> word;
        /// When it was first shown, in the order the words came.
        int since = 0;
        /// Where its own rule put it, and where it was risen to, when it was.
        bool isRisen = false;
        Vec3 own{};
        Vec3 risen{};
    };
    std::vector<Said> said_;
    int count_ = 0;

    void onLateFrame() override {
        // A word whose rule keeps it where it was put goes back there first, where the words before it may be gone.
        for (Said& said : said_) {
            if (said.word && said.isRisen && said.word->localPosition() == said.risen)
                said.word->setLocalPosition(said.own);
        }
        const Ref<Camera> camera = Camera::main();
        if (!camera || !GameManager::instance || !LevelManager::instance) return;

        std::vector<Said> now;
        std::vector<Ref<Object>> words = GameManager::instance->fieldWords;
        for (const Ref<Rival>& rival : LevelManager::instance->rivals) words.push_back(rival->caughtWord);
        for (const Ref<Object>& word : words) {
            if (!word || !word->isActiveInTree()) continue;
            const auto before = std::ranges::find(said_, word, &Said::word);
            now.push_back({word, before != said_.end() ? before->since : ++count_});
        }
        // Those shown in the same frame keep the order of the list: the player's own words first.
        std::ranges::stable_sort(now, std::less{}, &Said::since);

        const float height = camera->pixelRect().size().y;
        const float room = kRoom * height;
        // The hint to steer places itself just over the runner's bump, and the other words wait for it to go.
        std::vector<Rect> kept;
        for (Said& said : now) {
            Object& word = *said.word;
            const std::optional<Rect> at = fieldWordShownAt(*camera, word);
            if (!at) continue;
            const Rect wanted = at->grown(room);
            const Rect clear = kit::clearOf(wanted, kept, {0, kStep * height}, kMostSteps);
            if (std::ranges::any_of(kept, [&](const Rect& other) { return other.overlaps(clear); }) ||
                clear.max.y > camera->pixelRect().max.y) {
                word.setActive(false);
                continue;
            }
            if (clear != wanted) {
                said.isRisen = true;
                said.own = word.localPosition();
                const Vec3 middle = camera->worldToScreen(word.position());
                word.setPosition(camera->screenToWorld(middle + Vec3(clear.min - wanted.min, 0)));
                said.risen = word.localPosition();
            }
            kept.push_back(clear);
        }
        said_ = std::move(now);

        // A name under a word gives way to it; its own rule shows it again, once clear.
        for (const Ref<Rival>& rival : LevelManager::instance->rivals) {
            Object& tag = *rival->nameText->object().parent();
            if (!tag.isActiveInTree()) continue;
            const Rect name = rival->nameText->box().screenRect();
            const Rect flag = rival->flag->box().screenRect();
            const Rect shown{glm::min(flag.min, name.min), glm::max(flag.max, name.max)};
            if (std::ranges::any_of(kept, [&](const Rect& word) { return word.overlaps(shown); })) tag.setActive(false);
        }
    }
};

}  // namespace

void keepWordsApart(Object& root) {
    root.addChild("Words apart").add<WordsApart>();
}

}  // namespace funfair::redlight
