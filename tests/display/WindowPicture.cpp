/*
 * Makes top-down RGB pictures from a texture or from a live window on an X server, and writes them
 * as PNG. Grab opens its own connection, searches the window tree by title, and reads the pixels
 * only of a window that is viewable. What went wrong is kept in Error, which WritePng hands on
 * instead of writing a file. Xlib's error handler is process-wide, so Grab swaps in its own and
 * puts the former one back on leaving.
 */
#include "tests/display/WindowPicture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stb_image_write.h>

#include <bit>
#include <memory>

#include "Platform/Ui/Texture2D.h"

namespace App::Testing {

namespace {

// Xlib's default handler ends the process on a protocol error (a window that went away
// between the lookup and the read); the grab reports it instead.
int g_lastXError = 0;
// Xlib ignores the returned value. Once this returns, the failed request gives its caller a zero
// or null result, which leads Grab to its error branches.
int RecordXError(Display*, XErrorEvent* event) {
    g_lastXError = event->error_code;
    return 0;
}

// The first window below `from` (depth first) whose name is `title`.
Window FindWindow(Display* display, Window from, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(display, from, &name) && name) {
        const bool match = title == name;
        XFree(name);
        if (match) return from;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // A window that is gone by now yields 0, and the caller's loop goes on with its siblings.
    if (!XQueryTree(display, from, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) found = FindWindow(display, children[i], title);
    // Xlib allocated the list, so it is freed here, after the recursion has finished with it.
    if (children) XFree(children);
    return found;
}

// A channel of a pixel by its mask, scaled to 0..255.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    // Without a set bit the shift would be the type's full width, which is undefined.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long maximum = mask >> shift;
    // With the mask 0xF800 the shift is 11 and the maximum 31, so a channel value of 16 becomes 16
    // * 255 / 31 = 131.
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255u / maximum);
}

}  // namespace

WindowPicture WindowPicture::FromTexture(const Platform::Ui::Texture2D& texture) {
    WindowPicture picture;
    picture.Width = texture.GetWidth();
    picture.Height = texture.GetHeight();
    const auto& rgba = texture.GetPixels();
    picture.Rgb.reserve(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height) * 3);
    // The texture's last row is the picture's top one, so the rows are taken in reverse.
    for (int y = picture.Height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width; ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.Width) + static_cast<std::size_t>(x)) *
                4;
            // The fourth byte, alpha, is left out.
            picture.Rgb.insert(picture.Rgb.end(), {rgba[at], rgba[at + 1], rgba[at + 2]});
        }
    }
    return picture;
}

WindowPicture WindowPicture::Grab(const std::string& displayName, const std::string& title) {
    WindowPicture picture;
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(displayName.c_str()), XCloseDisplay);
    if (!display) {
        picture.Error = "the X server " + displayName + " cannot be reached";
        return picture;
    }
    const auto previous = XSetErrorHandler(RecordXError);
    g_lastXError = 0;
    const Window window = FindWindow(display.get(), DefaultRootWindow(display.get()), title);
    XWindowAttributes attributes{};
    if (!window) {
        picture.Error = "no window \"" + title + "\" on " + displayName;
    } else if (!XGetWindowAttributes(display.get(), window, &attributes) || attributes.map_state != IsViewable) {
        picture.Error = "the window \"" + title + "\" is not shown";
    } else if (XImage* image = XGetImage(display.get(), window, 0, 0, static_cast<unsigned int>(attributes.width),
                                         static_cast<unsigned int>(attributes.height), AllPlanes, ZPixmap)) {
        picture.Width = attributes.width;
        picture.Height = attributes.height;
        picture.Rgb.reserve(static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height) * 3);
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                picture.Rgb.insert(picture.Rgb.end(),
                                   {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                                    Channel(pixel, image->blue_mask)});
            }
        }
        XDestroyImage(image);
    } else {
        picture.Error = "the window's picture could not be read (X error " + std::to_string(g_lastXError) + ")";
    }
    // Waits until the server has answered everything, so that a late error still reaches
    // RecordXError and not the handler put back next.
    XSync(display.get(), False);
    XSetErrorHandler(previous);
    return picture;
}

std::string WindowPicture::WritePng(const std::filesystem::path& file) const {
    if (!Ok()) return Error;
    // The last argument is the length of a row in bytes; the rows are packed without padding.
    if (!stbi_write_png(file.string().c_str(), Width, Height, 3, Rgb.data(), Width * 3)) {
        return "the picture could not be written to " + file.string();
    }
    return {};
}

}  // namespace App::Testing
