// Renders scores and effect recipes to Ogg Vorbis files. The build runs it; docs/kit/sound.md describes the sources.

#include <filesystem>
#include <fstream>
#include <span>

#include <fmt/core.h>

#include "bake/master.h"

namespace bake {

namespace {

namespace fs = std::filesystem;

/// The fingerprint of each sound that has been baked, by name.
using Ledger = std::map<std::string, std::size_t>;

/// Changes with the words of the sound and with the baker itself, but not with comments, spacing or other sounds.
std::size_t fingerprintOf(const Source& source) {
    std::string text = std::to_string(fs::last_write_time("/proc/self/exe").time_since_epoch().count());
    const auto append = [&text](const Line& line) {
        for (const std::string& word : line.words) text += word + ' ';
        text += '\n';
    };
    append(source.heading);
    for (const Line& line : source.lines) append(line);
    return std::hash<std::string>()(text);
}

Ledger readLedger(const fs::path& path) {
    Ledger ledger;
    std::ifstream file(path);
    for (std::string name; file >> name;) file >> ledger[name];
    return ledger;
}

void writeLedger(const Ledger& ledger, const fs::path& path) {
    std::ofstream file(path);
    for (const auto& [name, fingerprint] : ledger) file << name << ' ' << fingerprint << '\n';
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

std::map<std::string, Source> readAll(std::span<char*> paths) {
    std::map<std::string, Source> sources;
    for (const char* path : paths) {
        for (const Source& source : readSources(path)) {
            const auto [first, isNew] = sources.emplace(source.name, source);
            if (!isNew) source.heading.fail("this name is taken at " + first->second.heading.place);
        }
    }
    return sources;
}

void bakeAll(const std::string& font, const fs::path& folder, const fs::path& ledgerPath, std::span<char*> paths) {
    const auto sources = readAll(paths);
    const auto fileOf = [&folder](const std::string& name) { return folder / (name + ".ogg"); };
    fs::create_directories(folder);

    Ledger ledger = readLedger(ledgerPath);
    std::erase_if(ledger, [&](const auto& entry) {
        if (!sources.contains(entry.first)) fs::remove(fileOf(entry.first));
        return !fs::exists(fileOf(entry.first));
    });
    for (const auto& [name, source] : sources) {
        const std::size_t fingerprint = fingerprintOf(source);
        if (ledger.contains(name) && ledger[name] == fingerprint) continue;
        writeOgg(master(source, font), fileOf(name));
        ledger[name] = fingerprint;
        // At once, so that a mistake in a later sound does not waste this one.
        writeLedger(ledger, ledgerPath);
    }
    writeLedger(ledger, ledgerPath);
}

}  // namespace

}  // namespace bake

int main(int argc, char** argv) {
    constexpr int kFirstSource = 4;
    if (argc < kFirstSource) {
        fmt::print(stderr, "usage: bake SOUND_FONT OUTPUT_FOLDER LEDGER SOURCE...\n");
        return 2;
    }
    try {
        bake::bakeAll(argv[1], argv[2], argv[3], {argv + kFirstSource, argv + argc});
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
