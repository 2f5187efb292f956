#pragma once

#include <string>
#include <vector>

namespace funfair {

/// Which of a promoted game's two large pictures a native slot uses.
enum class NativeOrientation { Vertical = 0, Horizontal = 1 };

/// One of the maker's other games, as it is promoted.
struct PromoGameObject {
    /// The size at which its small pictures are asked for.
    static constexpr int kIconPixels = 100;

    std::string name;
    /// Its package identifier, which tells games apart.
    std::string pkg;
    /// What the attribution service knows it by.
    std::string appid;
    /// The addresses of its small pictures: joined by ",", and as a list.
    std::string icons;
    std::vector<std::string> listImgs;
    /// Its landscape and portrait pictures for native slots, if any.
    std::string imageH, imageV;
    /// Opened instead of the store page, if longer than 10 characters.
    std::string link;
    std::string des;

    void setImage(std::string dli);
    /// Empty beyond the list.
    std::string getImage(std::size_t idx) const { return idx < listImgs.size() ? listImgs[idx] : ""; }
    const std::string& getImgs() const { return icons; }
};

}  // namespace funfair
