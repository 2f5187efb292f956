/*
 * Reads a written score into timed notes. Reader first takes in all lines, keeping voices and
 * sections by name, and only then follows the order and plays each section into the tracks, so a
 * wrong note or chord is reported only when it is played. Time is counted in steps from the start
 * of the score, and secondsAt() turns it into seconds. Bars and the order point at lines of the
 * Source, which must outlive the Reader. A tempo line belongs before the bars, which are checked
 * against the beats and steps known when they are read.
 */
#include "bake/score.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "bake/names.h"

namespace bake {

namespace {

constexpr int kOnBeatVelocity = 96;
constexpr int kOffBeatVelocity = 86;
constexpr int kAccent = 20;
constexpr int kSoftening = 24;

struct Bar {
    // Where to report a mistake that shows only when the bar is played.
    const Line* line;
    std::vector<std::string> steps;
};

/// The bars of each voice, and of "chords".
using Section = std::map<std::string, std::vector<Bar>>;

struct Voice {
    Track track;
    /// The bottom of the octave in which it plays chords and their roots.
    int lowest;
    // Semitones added to each key after chord tones have been placed from `lowest`.
    int shift;
    /// The share of its written length for which a note is held.
    double legato;
    /// How many of the last notes a "-" lengthens.
    std::size_t ringing = 0;
};

class Reader {
public:
    explicit Reader(const Source& source) {
        for (const Line& line : source.lines) read(line);
        if (!order_) source.heading.fail("a score ends with its order");
        for (std::size_t i = 1; i < order_->words.size(); ++i) play(sectionNamed(*order_, i));
    }

    Score finish() {
        Score score{.seconds = secondsAt(barsPlayed_ * stepsPerBar())};
        for (auto& [name, voice] : voices_) {
            // Done last, so that it scales the whole length of a note, including what each "-"
            // added. The tracks are moved out, so finish() is good for one call.
            for (Note& note : voice.track.notes) note.seconds *= voice.legato;
            score.tracks.push_back(std::move(voice.track));
        }
        return score;
    }

private:
    std::size_t stepsPerBar() const { return beats_ * stepsPerBeat_; }

    /// Swing makes every even step longer and every odd one shorter.
    double secondsAt(double step) const {
        // The delay is 0 on even steps, `swing_` on odd ones and in proportion between them. At
        // tempo 120 with 2 steps to a beat a step lasts 0.25 s; a swing of 0.2 moves step 1 to 0.3
        // s and leaves step 2 at 0.5 s.
        const double delay = swing_ * (1 - std::abs(std::fmod(step, 2) - 1));
        return (step + delay) * 60 / (tempo_ * stepsPerBeat_);
    }

    const Section& sectionNamed(const Line& line, std::size_t word) const {
        const auto found = sections_.find(line.word(word));
        if (found == sections_.end()) line.fail(fmt::format("there is no section \"{}\"", line.word(word)));
        return found->second;
    }

    void read(const Line& line) {
        const std::string& first = line.word(0);
        if (first == "tempo") {
            tempo_ = line.number(line.word(1), 20, 400);
            Options options(line, 2);
            beats_ = options.take("beats", 4, 1, 16);
            stepsPerBeat_ = options.take("steps", 2, 1, 8);
            swing_ = options.take("swing", 0, 0, 0.5);
            options.finish();
        } else if (first == "voice") {
            readVoice(line);
        } else if (first == "section") {
            readSection(line);
        } else if (first == "order") {
            order_ = &line;
        } else {
            for (const std::string& name : split(first, '+')) readBars(line, name);
        }
    }

    void readVoice(const Line& line) {
        const auto instrument = instrumentNamed(line.word(2));
        if (!instrument) line.fail(fmt::format("there is no instrument \"{}\"", line.word(2)));
        // Each voice becomes a track, and each track takes a MIDI channel of its own.
        if (voices_.size() == Band::kMostTracks) line.fail("too many voices");
        if (voices_.contains(line.word(1))) line.fail("this voice is there already");
        Options options(line, 3);
        const auto lowest = keyNamed(options.take("from").value_or("g3"));
        if (!lowest) line.fail("\"from\" takes a note");
        voices_[line.word(1)] = {
            .track = {*instrument, options.take("level", 0, -40, 10), options.take("pan", 0, -1, 1)},
            .lowest = *lowest,
            .shift = static_cast<int>(options.take("shift", 0, -36, 36)),
            .legato = options.take("legato", 0.9, 0.1, 4)};
        options.finish();
    }

    void readSection(const Line& line) {
        if (sections_.contains(line.word(1))) line.fail("this section is there already");
        Options options(line, 2);
        // "like" is the only option, so its value is word 3. The model is copied, and bars written
        // for the new section leave it unchanged.
        const Section model = options.take("like") ? sectionNamed(line, 3) : Section();
        options.finish();
        // The pointer stays valid as sections are added, because std::map does not move its
        // elements.
        section_ = &(sections_[line.word(1)] = model);
        written_.clear();
    }

    void readBars(const Line& line, const std::string& name) {
        if (name != "chords" && !voices_.contains(name)) line.fail(fmt::format("there is no voice \"{}\"", name));
        if (!section_) line.fail("notes belong in a section");
        // The first line for a voice starts from an empty list and so replaces the bars copied
        // from the model; further lines add to it.
        std::vector<Bar>& bars = written_[name];
        bars.push_back({&line});
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            if (line.words[i] == "|") {
                bars.push_back({&line});
            } else {
                bars.back().steps.push_back(line.words[i]);
            }
        }
        for (int number = 1; const Bar& bar : bars) {
            const std::size_t count = bar.steps.size();
            // A voice must fill every step, but chords need only divide the bar evenly: 1, 2, 4 or
            // 8 of them in 8 steps. A "|" at the end of a line opens an empty bar, which is
            // refused.
            if (count == 0 || (name == "chords" ? stepsPerBar() % count != 0 : count != stepsPerBar())) {
                line.fail(
                    fmt::format("bar {} of \"{}\" has {} steps, and a bar is {}", number, name, count, stepsPerBar()));
            }
            ++number;
        }
        (*section_)[name] = bars;
    }

    void play(const Section& section) {
        std::size_t length = 0;
        for (const auto& [name, bars] : section) length = std::max(length, bars.size());
        for (const auto& [name, bars] : section) {
            // Shorter parts repeat: 2 bars fit a section of 4, and 3 do not.
            if (length % bars.size() == 0) continue;
            bars.back().line->fail(fmt::format("{} bars do not fill a section of {}", bars.size(), length));
        }
        for (auto& [name, voice] : voices_) {
            const auto bars = section.find(name);
            if (bars == section.end()) {
                // Keeps a later "-" from lengthening a note across the section where the voice was
                // silent. A voice that plays in both of two neighbouring sections can hold a note
                // over the border.
                voice.ringing = 0;
                continue;
            }
            for (std::size_t step = 0; step < length * stepsPerBar(); ++step)
                playStep(voice, section, bars->second, step);
        }
        // Moved on only after the last voice, since they all count from the same section start.
        barsPlayed_ += length;
    }

    const Bar& barAt(const std::vector<Bar>& bars, std::size_t step) const {
        return bars[step / stepsPerBar() % bars.size()];
    }

    std::optional<Chord> chordAt(const Section& section, std::size_t step) const {
        const auto bars = section.find("chords");
        if (bars == section.end()) return std::nullopt;
        const Bar& bar = barAt(bars->second, step);
        // Multiplies before dividing, as these are integers: with 2 chords in 8 steps, step 5
        // gives 5 * 2 / 8 = 1, the second chord.
        const std::string& name = bar.steps[step % stepsPerBar() * bar.steps.size() / stepsPerBar()];
        const auto chord = chordNamed(name);
        if (!chord) bar.line->fail(fmt::format("there is no chord \"{}\"", name));
        return chord;
    }

    void playStep(Voice& voice, const Section& section, const std::vector<Bar>& bars, std::size_t step) const {
        const Bar& bar = barAt(bars, step);
        const auto chord = chordAt(section, step);
        const auto pieces = split(bar.steps[step % stepsPerBar()], ',');
        std::vector<Note>& notes = voice.track.notes;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const double at = barsPlayed_ * stepsPerBar() + step + double(i) / pieces.size();
            const double start = secondsAt(at);
            // The pieces share the step equally, and both ends pass through secondsAt(), so swing
            // changes lengths as well as starts.
            const double seconds = secondsAt(at + 1.0 / pieces.size()) - start;
            if (pieces[i] == "-") {
                // The last `ringing` notes are those struck together, so a whole chord is held.
                // After a rest the count is 0, and "-" only prolongs the silence.
                for (Note& note : std::span(notes).last(voice.ringing)) note.seconds += seconds;
                continue;
            }
            voice.ringing = 0;
            if (pieces[i] == ".") continue;
            for (std::string name : split(pieces[i], '+')) {
                int velocity = i == 0 && step % stepsPerBeat_ == 0 ? kOnBeatVelocity : kOffBeatVelocity;
                // Erasing the marks also leaves a bare name for keysOf(). "c4!" on the beat has
                // velocity 116, and "c4?" has 72.
                if (std::erase(name, '!')) velocity += kAccent;
                if (std::erase(name, '?')) velocity -= kSoftening;
                const auto keys = keysOf(name, voice, chord);
                if (keys.empty()) bar.line->fail(fmt::format("\"{}\" is nothing that this voice can play here", name));
                for (const int key : keys) notes.push_back({start, seconds, key + voice.shift, velocity});
                voice.ringing += keys.size();
            }
        }
    }

    static std::vector<int> keysOf(std::string name, const Voice& voice, const std::optional<Chord>& chord) {
        const bool drums = voice.track.instrument == kDrumKit;
        if (const auto key = drums ? drumNamed(name) : keyNamed(name)) return {*key};
        if (drums || !chord) return {};

        const auto inRange = [&](int semitone) {
            // The second modulo is there because % keeps the sign of a negative number: with
            // `lowest` 55, C gives -55 % 12 = -7, then 5, and so key 60.
            return voice.lowest + ((semitone - voice.lowest) % kOctave + kOctave) % kOctave;
        };
        if (name == "x") {
            std::vector<int> keys;
            for (const int tone : chord->tones) keys.push_back(inRange(chord->root + tone));
            return keys;
        }
        // Only the root is folded into the octave, and the degree is counted up from it. Each ' or
        // _ moves it by an octave: with C at 60, "5_" is 60 - 12 + 7 = 55.
        int root = inRange(chord->root);
        root += kOctave * static_cast<int>(std::erase(name, '\''));
        root -= kOctave * static_cast<int>(std::erase(name, '_'));
        constexpr std::string_view kDegrees = "1357";
        const std::size_t degree = name.size() == 1 ? kDegrees.find(name[0]) : kDegrees.npos;
        if (degree == kDegrees.npos) return {};
        // The degree picks a chord tone by its place, so "7" is the fourth one: 70 for a C7 with
        // its root at 60. A triad has no fourth tone and gives the octave, 72.
        return {root + (degree < chord->tones.size() ? chord->tones[degree] : kOctave)};
    }

    double tempo_ = 120;
    std::size_t beats_ = 4;
    std::size_t stepsPerBeat_ = 2;
    double swing_ = 0;
    std::map<std::string, Voice> voices_;
    std::map<std::string, Section> sections_;
    Section* section_ = nullptr;
    /// The lines of the current section itself, which replace those of the section it is like.
    Section written_;
    const Line* order_ = nullptr;
    std::size_t barsPlayed_ = 0;
};

}  // namespace

Score readScore(const Source& source) {
    return Reader(source).finish();
}

}  // namespace bake
