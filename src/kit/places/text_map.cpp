/*
 * Turns rows of text into a level. The text is first trimmed to an even rectangle and checked
 * against the legend, and then each legend entry scans its own copy of the rows and calls its
 * symbol for every cell or merged block that it finds. The symbols add their objects under one
 * root, which TextMap later searches by name to find the marks.
 */
#include "kit/places/text_map.h"

namespace funfair::kit {

std::vector<std::string> mapRows(std::string_view text) {
    std::vector<std::string> rows(1);
    for (char c : text) c == '\n' ? void(rows.emplace_back()) : rows.back().push_back(c);
    // For a blank row the search returns npos, and adding 1 wraps that to 0, so the whole row is
    // erased. The loops below rely on this to recognise blank rows.
    for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    while (!rows.empty() && rows.front().empty()) rows.erase(rows.begin());
    if (rows.empty()) throw std::invalid_argument("a text map has no rows");

    std::size_t indent = std::string::npos, width = 0;
    for (const std::string& row : rows) {
        // A blank row between others gives npos here, which the minimum ignores.
        indent = std::min(indent, row.find_first_not_of(' '));
        width = std::max(width, row.size());
    }
    for (std::string& row : rows) {
        // Padding comes before the cut so that all rows end up equally long. With an indent of 2
        // and a width of 5, each row keeps 3 characters.
        row.resize(width, ' ');
        row.erase(0, indent);
    }
    return rows;
}

namespace {

using Rows = std::vector<std::string>;

/// The columns and rows of the block of like cells that starts here: as wide as it can be, and then as deep.
glm::ivec2 blockAt(const Rows& rows, std::size_t column, std::size_t row) {
    const std::string& first = rows[row];
    // When the run reaches the end of the row the search gives npos, and the minimum turns that
    // into the row's size.
    const std::size_t width = std::min(first.find_first_not_of(first[column], column), first.size()) - column;
    std::size_t depth = 1;
    while (row + depth < rows.size() && rows[row + depth].compare(column, width, first, column, width) == 0) ++depth;
    return {width, depth};
}

/// Takes the rows by value, to rub out the cells that it has built.
void build(Object& root, Rows rows, char character, const MapSymbol& symbol, float cell) {
    const Vec2 half = Vec2(rows[0].size(), rows.size()) / 2.0f;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] != character) continue;
            const glm::ivec2 block = symbol.merges ? blockAt(rows, column, row) : glm::ivec2(1);
            // Blanks the block out so that the rest of the scan does not build its cells again.
            for (int i = 0; i < block.y; ++i) rows[row + i].replace(column, block.x, block.x, '\0');
            // With 4 columns and 3 rows of 2 unit cells, the first cell's middle comes to (-3,
            // -2). Negating the second number below puts the top row at +z.
            const Vec2 middle = (Vec2(column, row) + Vec2(block) / 2.0f - half) * cell;
            symbol.build(root, {middle.x, 0, -middle.y}, Vec2(block) * cell);
        }
    }
}

}  // namespace

namespace symbols {

MapSymbol wall(WallOptions options) {
    return {[options](Object& parent, Vec3 at, Vec2 size) {
                // Works on a copy, so that each block starts from the legend's original options.
                WallOptions run = options;
                run.at += at;
                run.size = {size.x, options.size.y, size.y};
                kit::wall(parent, run);
            },
            true};
}

MapSymbol floor(FloorOptions options) {
    return {[options](Object& parent, Vec3 at, Vec2 size) {
                FloorOptions patch = options;
                patch.at += at;
                patch.size = size;
                kit::floor(parent, patch);
            },
            true};
}

MapSymbol prop(const Prop& kind, PropOptions options) {
    return {[kind, options](Object& parent, Vec3 at, Vec2) {
        kit::prop(parent, kind, options).setLocalPosition(options.at + at);
    }};
}

MapSymbol mark(std::string name, float yaw) {
    return {[name, yaw](Object& parent, Vec3 at, Vec2) { parent.addChild(name, {.at = at, .turn = {0, yaw, 0}}); }};
}

}  // namespace symbols

std::vector<Ref<Object>> TextMap::marks(std::string_view name) const {
    std::vector<Ref<Object>> found = root.children();
    // Matches by name alone, so a mark needs a name that no other child of the root has, such as
    // "Wall".
    std::erase_if(found, [&](const Ref<Object>& child) { return child->name != name; });
    // Several characters may share a name, and each was built in its own turn.
    std::ranges::stable_sort(found, {}, [](const Ref<Object>& child) {
        return std::pair(-child->localPosition().z, child->localPosition().x);
    });
    return found;
}

Object& TextMap::mark(std::string_view name) const {
    const auto found = marks(name);
    if (found.empty()) throw std::out_of_range(fmt::format("a text map has no mark \"{}\"", name));
    return *found[0];
}

TextMap layOut(Object& parent, std::string_view text, const MapOptions& options) {
    const Rows rows = mapRows(text);
    for (const std::string& row : rows) {
        for (char c : row) {
            // The whole text is checked before anything is built, so a bad character leaves no
            // half-made map behind.
            if (c != ' ' && c != '.' && !options.legend.contains(c)) {
                throw std::invalid_argument(fmt::format("a text map's legend lacks '{}'", c));
            }
        }
    }
    Object& root = scenery(parent, "Map", {.at = options.at});
    for (const auto& [character, symbol] : options.legend) build(root, rows, character, symbol, options.cell);
    return {root, Vec2(rows[0].size(), rows.size()) * options.cell};
}

}  // namespace funfair::kit
