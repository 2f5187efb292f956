// Renders contact sheets of the art kit, with no display.

#include <filesystem>

#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "gallery/sheet.h"

namespace funfair::gallery {
namespace {

void printUsage() {
    fmt::print(stderr,
               "usage: gallery FOLDER [NAME...]\nWrites every sheet, or those whose names begin with a NAME:\n");
    for (const auto& [name, make] : Sheet::all()) fmt::print(stderr, "  {}\n", name);
}

/// Gives how many it wrote.
int writeSheets(const std::filesystem::path& folder, const std::vector<std::string>& wanted) {
    int written = 0;
    // The map is ordered by name, so sheets are written alphabetically, whatever order they were
    // registered in.
    for (const auto& sheet : Sheet::all()) {
        const auto names = [&](const std::string& start) { return sheet.first.starts_with(start); };
        // With no names every sheet is made. Otherwise one matching start is enough, so "props"
        // picks both props_indoors and props_outdoors.
        if (!wanted.empty() && std::ranges::none_of(wanted, names)) continue;
        const World world;
        const std::string path = folder / (sheet.first + ".png");
        files::write(path, sheet.second().encodePng());
        fmt::print("{}\n", path);
        ++written;
    }
    return written;
}

}  // namespace
}  // namespace funfair::gallery

int main(int count, char** arguments) {
    try {
        // The count is tested before arguments[1] is read, and a folder that starts with '-' is
        // not accepted. When no sheet matches, control falls through to the usage text and exit
        // status 1, the same status as after an exception.
        if (count > 1 && arguments[1][0] != '-' &&
            funfair::gallery::writeSheets(arguments[1], {arguments + 2, arguments + count}) > 0)
            return 0;
        funfair::gallery::printUsage();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "gallery: {}\n", failure.what());
    }
    return 1;
}
