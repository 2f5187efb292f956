/*
 * Passes whole-file operations on to the files layer and logs the path of each read and write.
 */
#include "foundation/util/file_handler.h"

#include "engine/storage/files.h"
#include "prelude/prelude.h"

namespace funfair {

void FileHandler::writeBytes(const std::string& path, std::string_view data) {
    Log::debug("mysdk: writeBytes path={}", path);
    files::write(path, data);
}

std::string FileHandler::readBytes(const std::string& path) {
    Log::debug("mysdk: readBytes path={}", path);
    std::optional<std::string> bytes = files::read(path);
    // A read that yields no value becomes an exception naming the path, so callers need not test
    // the result.
    if (!bytes) throw FileError(fmt::format("there is no file {}", path));
    return std::move(*bytes);
}

bool FileHandler::isExist(const std::string& path) {
    return files::exists(path);
}

void FileHandler::remove(const std::string& path) {
    files::remove(path);
}

}  // namespace funfair
