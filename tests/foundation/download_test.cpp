/*
 * Checks how pictures and files are fetched from a loopback server, kept in the cache and handed
 * to callbacks. A test scripts the server's answers, asks for downloads, then runs frames with
 * settle until the replies are in. Results gather in order of arrival, widths for pictures and
 * states for plain downloads, and the server's request count tells a fetch from a cache hit.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "foundation/download/downloader.h"
#include "foundation/download/image_loader.h"
#include "foundation_fixture.h"
#include "support/loopback_server.h"

namespace funfair {
namespace {

using namespace testing;

class DownloadTest : public FoundationTest {
protected:
    // A picture is known by its width, so a list such as 1, 2 tells which pictures arrived and in
    // what order.
    void loadPicture(std::string_view path) {
        ImageLoader::loadImageTexture(server.url(path), 0, 0,
                                      callback<Sprite>([this](Sprite picture) { widths.push_back(picture->width()); }));
    }
    DownloadCallback record() {
        return callback<int>([this](int state) { states.push_back(state); });
    }
    static std::string png(int width) { return Image(width, 1, colours::red).encodePng(); }

    LoopbackServer server;
    std::vector<int> widths;
    std::vector<int> states;
};

TEST_F(DownloadTest, ACacheNameIsOnePlainFileName) {
    // An ending of two to four characters after the last dot is kept and the rest is Base64
    // encoded, so abc.jpeg gives YWJj.jpeg. With one character or five the whole text is encoded
    // and the type supplies the ending: 0 txt, 1 jpg, 2 dat. Slashes become underscores in both
    // parts.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"abc", 0, "YWJj.txt"},       {"abc", 1, "YWJj.jpg"},
        {"abc", 2, "YWJj.dat"},       {"abc.png", 0, "YWJj.png"},
        {"abc.jpeg", 0, "YWJj.jpeg"}, {"abc.js", 1, "YWJj.js"},
        {"abc.x", 1, "YWJjLng=.jpg"}, {"a.vwxyz", 0, "YS52d3h5eg==.txt"},
        {"???", 2, "Pz8_.dat"},       {"abc./a/b", 1, "YWJj._a_b"},
        {"../x", 1, "Lg==._x"},
    };
    for (const auto& [url, type, name] : cases) EXPECT_EQ(ImageLoader::url2nameData(url, type), name);
}

TEST_F(DownloadTest, PicturesLoadOneAtATimeAndBadOnesAreSkipped) {
    server.answer("/slow.png", {.body = png(1), .isHeld = true});
    server.answer("/broken.png", {.body = png(9).substr(0, 40)});
    server.answer("/huge.png", {.body = png(Image::kLongestSide + 1)});
    server.answer("/last.png", {.body = png(2)});
    for (const char* path : {"/slow.png", "/missing.png", "/broken.png", "/huge.png", "/last.png"}) loadPicture(path);
    ASSERT_TRUE(server.waitForRequests(1));
    // The held request cannot be answered yet, so a short patience keeps each frame from waiting
    // the default ten seconds.
    settle(5, 0.02f);
    EXPECT_THAT(server.requests(), SizeIs(1));

    server.release();
    settle();
    EXPECT_THAT(widths, ElementsAre(1, 2));
    EXPECT_FALSE(Downloader::isCached(server.url("/broken.png"), Downloader::kImage));
}

TEST_F(DownloadTest, ACachedPictureNeedsNoRequestAndADamagedOneStopsNothing) {
    server.answer("*", {.body = png(3)});
    files::write(Downloader::cacheFile(server.url("/damaged.png"), Downloader::kImage), "rubbish");
    for (const char* path : {"/a.png", "/damaged.png", "/a.png", "/a.png"}) loadPicture(path);
    settle();
    // The three widths all belong to /a.png, fetched once; the damaged cache file yields no
    // picture and no new request.
    EXPECT_THAT(widths, ElementsAre(3, 3, 3));
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(DownloadTest, NamesFromOutsideStayInTheirFolders) {
    ImageLoader::saveTexture(Texture::fromImage(Image(4, 4)), "../kept");
    EXPECT_TRUE(files::exists(DataFolder::path() + "/.._kept.png"));
    ImageLoader::loadSprite("../kept", 0, 0,
                            callback<Sprite>([&](Sprite sprite) { widths.push_back(sprite->width()); }));
    EXPECT_THAT(widths, ElementsAre(4));

    Downloader::checkDirecCache();
    bool isRefused = false;
    // Seen from a folder directly below the data folder, this name would reach the picture saved
    // above.
    ImageLoader::instance->loadTextureFromCache("../.._kept.png", 0, 0,
                                                callback<Sprite>([&](Sprite sprite) { isRefused = !sprite; }));
    Downloader::downloadData("file://" + DataFolder::path() + "/.._kept.png", "", record());
    settle();
    EXPECT_TRUE(isRefused);
    EXPECT_THAT(states, ElementsAre(-1));
}

TEST_F(DownloadTest, AFileIsFetchedOnceUnlessItIsGivenAPath) {
    const std::string url = server.url("/page");
    const std::string path = DataFolder::path() + "/page.html";
    server.answer("/page", {.body = "hello"});
    Downloader::downloadText(server.url("/missing"), "", record());
    Downloader::downloadText(url, "", record());
    settle();
    Downloader::downloadText(url, "", record());
    EXPECT_THAT(states, ElementsAre(-1, 1, 1));

    Downloader::downloadText(url, path, record());
    // The page is fetched again for each given path, but a file cannot serve as a folder, so this
    // one reports -1.
    Downloader::downloadText(url, path + "/below_a_file", record());
    settle();
    EXPECT_THAT(states, ElementsAre(-1, 1, 1, 1, -1));
    EXPECT_EQ(files::read(path), "hello");
    EXPECT_THAT(server.requests(), SizeIs(4));
}

}  // namespace
}  // namespace funfair
