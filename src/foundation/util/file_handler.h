#pragma once

#include <string>
#include <string_view>

namespace funfair {

/// Whole files. A missing file or a refused write is thrown as a FileError.
class FileHandler {
public:
    static void writeBytes(const std::string& path, std::string_view data);
    static std::string readBytes(const std::string& path);
    static bool isExist(const std::string& path);
    static void remove(const std::string& path);
};

}  // namespace funfair
