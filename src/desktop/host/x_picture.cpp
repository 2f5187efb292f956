#include "desktop/host/x_picture.h"

#include <bit>
#include <cstdlib>

#include <SDL.h>
#include <SDL_syswm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
// After everything of ours, whose names its macros would clash with.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace funfair::desktop {
namespace {

/// Catches the X errors of the calls made while it lives, which the X library's own handler would end the program
/// for. The calls are waited for, so that their errors, and only theirs, arrive while it is in place.
class ErrorCatch {
public:
    explicit ErrorCatch(::Display* display) : display_(display) {
        XSync(display, False);
        failed = false;
        theirs_ = XSetErrorHandler([](::Display*, XErrorEvent*) { return static_cast<int>(failed = true); });
    }
    ErrorCatch(const ErrorCatch&) = delete;
    ~ErrorCatch() { XSetErrorHandler(theirs_); }

    /// Whether any of the calls failed, once they are done.
    bool failedYet() {
        XSync(display_, False);
        return failed;
    }

private:
    static inline bool failed = false;
    ::Display* display_;
    XErrorHandler theirs_;
};

::Display* xOf(void* display) {
    return static_cast<::Display*>(display);
}

XImage* imageOf(void* image) {
    return static_cast<XImage*>(image);
}

/// The image holds a band of rows of about this many pixels, a quarter of a megabyte rather than a whole window; a
/// whole frame is put in a few bands, and the server is waited for each time that the image is full.
constexpr int kBandPixels = 64 * 1024;

}  // namespace

struct XPicture::Shared {
    XShmSegmentInfo segment{};
};

std::unique_ptr<XPicture> XPicture::of(SDL_Window* shown) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(shown, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    ::Display* const display = info.info.x11.display;
    const ::Window window = info.info.x11.window;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return nullptr;
    const Visual* visual = attributes.visual;
    constexpr unsigned long kRed = 0xff0000, kGreen = 0xff00, kBlue = 0xff;
    // SDL fills the colour map of a window of direct colour with even ramps, so that it shows colours as they are.
    const bool showsAsWritten = visual->c_class == TrueColor || visual->c_class == DirectColor;
    // Pixels are written as 32-bit words in this machine's order.
    const int order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    if (ImageByteOrder(display) != order || attributes.depth < 24 || !showsAsWritten || visual->red_mask != kRed ||
        visual->green_mask != kGreen || visual->blue_mask != kBlue) {
        return nullptr;
    }
    return std::unique_ptr<XPicture>(new XPicture(display, window, attributes.visual, attributes.depth));
}

XPicture::XPicture(void* display, unsigned long window, void* visual, int depth)
    : display_(display), window_(window), visual_(visual), depth_(depth) {
    gc_ = XCreateGC(xOf(display), window, 0, nullptr);
}

XPicture::~XPicture() {
    freeImage();
    XFreeGC(xOf(display_), static_cast<GC>(gc_));
}

void XPicture::makeImage(int pictureWidth) {
    freeImage();
    ::Display* const display = xOf(display_);
    auto* const visual = static_cast<Visual*>(visual_);
    const glm::ivec2 size(pictureWidth, std::max(1, kBandPixels / pictureWidth));
    const auto width = static_cast<unsigned>(size.x), height = static_cast<unsigned>(size.y);
    if (XShmQueryExtension(display)) {
        auto shared = std::make_unique<Shared>();
        XImage* image = XShmCreateImage(display, visual, depth_, ZPixmap, nullptr, &shared->segment, width, height);
        const int id =
            image ? shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600)
                  : -1;
        void* const memory = id >= 0 ? shmat(id, nullptr, 0) : reinterpret_cast<void*>(-1);
        if (id >= 0) {
            // It goes once both sides have let go of it, even if this program ends abruptly.
            shmctl(id, IPC_RMID, nullptr);
        }
        bool attached = false;
        if (memory != reinterpret_cast<void*>(-1)) {
            shared->segment.shmid = id;
            shared->segment.shmaddr = image->data = static_cast<char*>(memory);
            shared->segment.readOnly = False;
            // A server on another machine cannot share memory with this one, and says so.
            ErrorCatch errors(display);
            attached = XShmAttach(display, &shared->segment) && !errors.failedYet();
        }
        if (attached) {
            image_ = image;
            shared_ = std::move(shared);
            size_ = size;
            return;
        }
        if (memory != reinterpret_cast<void*>(-1)) shmdt(memory);
        if (image) {
            image->data = nullptr;
            XDestroyImage(image);
        }
    }
    XImage* image = XCreateImage(display, visual, depth_, ZPixmap, 0, nullptr, width, height, 32, 0);
    if (!image) return;
    image->data = static_cast<char*>(std::malloc(static_cast<std::size_t>(image->bytes_per_line) * height));
    if (!image->data) {
        XDestroyImage(image);
        return;
    }
    image_ = image;
    size_ = size;
}

void XPicture::freeImage() {
    if (!image_) return;
    if (shared_) {
        XShmDetach(xOf(display_), &shared_->segment);
        XSync(xOf(display_), False);
        shmdt(shared_->segment.shmaddr);
        imageOf(image_)->data = nullptr;
        shared_.reset();
    }
    // Frees the pixels too, unless they were shared.
    XDestroyImage(imageOf(image_));
    image_ = nullptr;
    size_ = {0, 0};
    rowsPut_ = 0;
}

bool XPicture::putBands(glm::ivec2 corner, glm::ivec2 extent, int top, const Reader& read) {
    ::Display* const display = xOf(display_);
    XImage* const image = imageOf(image_);
    const auto gc = static_cast<GC>(gc_);
    const int bandRows = size_.y;
    for (int first = 0; first < extent.y; first += bandRows) {
        const int rows = std::min(bandRows, extent.y - first);
        read(Rect{Vec2(corner.x, corner.y + first), Vec2(corner.x + extent.x, corner.y + first + rows)}, part_);
        if (part_.size() != static_cast<std::size_t>(extent.x) * rows) return false;
        // The server reads a shared image when it gets to the request, so rows that it may not have read yet are
        // written again only once it has done all that it was asked.
        if (rowsPut_ + rows > size_.y) {
            XSync(display, False);
            rowsPut_ = 0;
        }
        for (int row = 0; row < rows; ++row) {
            const Pixel* from = part_.data() + static_cast<std::size_t>(row) * extent.x;
            const auto line = static_cast<std::size_t>(rowsPut_ + rows - 1 - row);
            auto* to = reinterpret_cast<std::uint32_t*>(image->data + line * image->bytes_per_line);
            for (int x = 0; x < extent.x; ++x) {
                to[x] = 0xff000000u | static_cast<std::uint32_t>(from[x].r) << 16 |
                        static_cast<std::uint32_t>(from[x].g) << 8 | from[x].b;
            }
        }
        const int windowRow = top + extent.y - first - rows;
        const auto width = static_cast<unsigned>(extent.x), height = static_cast<unsigned>(rows);
        if (shared_) {
            XShmPutImage(display, window_, gc, image, 0, rowsPut_, corner.x, windowRow, width, height, False);
        } else {
            XPutImage(display, window_, gc, image, 0, rowsPut_, corner.x, windowRow, width, height);
        }
        rowsPut_ += rows;
    }
    return true;
}

bool XPicture::show(glm::ivec2 size, std::span<const Rect> parts, const Reader& read) {
    if (size.x != size_.x || !image_) makeImage(size.x);
    XImage* const image = imageOf(image_);
    if (!image || image->bits_per_pixel != 32) return false;
    const Rect whole{{0, 0}, Vec2(size)};
    ErrorCatch errors(xOf(display_));
    for (const Rect& part : parts.empty() ? std::span(&whole, 1) : parts) {
        const Rect within = part.intersection(whole);
        if (within.isEmpty()) continue;
        const glm::ivec2 corner(within.min);
        const glm::ivec2 extent = glm::ivec2(within.max) - corner;
        // The picture's rows run up from the bottom, the window's down from the top.
        putBands(corner, extent, size.y - corner.y - extent.y, read);
    }
    // Waited for, so that the shared image is not written again while the server still reads it.
    const bool failed = errors.failedYet();
    rowsPut_ = 0;
    return !failed;
}

}  // namespace funfair::desktop
