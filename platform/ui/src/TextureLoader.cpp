/*
 * Turns picture bytes or files into textures and shrinks textures that are too large. File loads
 * check the path, read the whole file and hand the bytes to LoadFromMemory, which picks a decoder
 * from the leading bytes, checks the declared size and flips the decoded rows. The asynchronous
 * load does the reading and decoding on a pool thread and returns to the main thread before it
 * finishes. Refused or damaged pictures come back as a result with a null texture and a message,
 * while cancellation is thrown.
 */
#include "Platform/Ui/TextureLoader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#include <stb_image.h>
#include <webp/decode.h>

#include "Platform/Async/FrameWaits.h"

namespace Platform::Ui {

namespace {

enum class Format { Unknown, Png, Jpeg, WebP, Bmp, Gif, Tiff, Heic };

// The length comes from strlen, so this suits only signatures without a zero byte; the TIFF ones
// hold a zero and are compared as arrays instead. Input too short for the text simply does not
// match.
bool StartsWith(std::span<const std::uint8_t> bytes, std::size_t at, const char* text) {
    const std::size_t length = std::strlen(text);
    return bytes.size() >= at + length && std::memcmp(bytes.data() + at, text, length) == 0;
}

// HEIF files are ISO media files: a "ftyp" box whose major brand names a HEIF brand.
bool IsHeif(std::span<const std::uint8_t> bytes) {
    // The first four bytes hold the box size, so the type stands at 4 and the major brand at 8.
    // Twelve bytes are needed to hold all three.
    if (!StartsWith(bytes, 4, "ftyp") || bytes.size() < 12) return false;
    static constexpr const char* brands[] = {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"};
    for (const char* brand : brands) {
        if (StartsWith(bytes, 8, brand)) return true;
    }
    return false;
}

// Goes by content alone, so a wrong file extension does no harm. A match says only what the data
// claims to be; damage shows up later, in the decoder.
Format Detect(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() >= sizeof png && std::memcmp(bytes.data(), png, sizeof png) == 0) return Format::Png;
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return Format::Jpeg;
    // RIFF is a container shared with other media such as WAV, so the form type at byte 8 must
    // match as well.
    if (StartsWith(bytes, 0, "RIFF") && StartsWith(bytes, 8, "WEBP")) return Format::WebP;
    // Two letters are a weak signature, so a minimum length is asked for too.
    if (StartsWith(bytes, 0, "BM") && bytes.size() >= 26) return Format::Bmp;
    if (StartsWith(bytes, 0, "GIF87a") || StartsWith(bytes, 0, "GIF89a")) return Format::Gif;
    static constexpr std::uint8_t tiffIntel[] = {'I', 'I', 42, 0};
    static constexpr std::uint8_t tiffMotorola[] = {'M', 'M', 0, 42};
    if (bytes.size() >= 4 &&
        (std::memcmp(bytes.data(), tiffIntel, 4) == 0 || std::memcmp(bytes.data(), tiffMotorola, 4) == 0))
        return Format::Tiff;
    if (IsHeif(bytes)) return Format::Heic;
    return Format::Unknown;
}

TextureLoadResult Failure(const std::string& name, const std::string& reason) {
    return {nullptr, "Cannot load the picture '" + name + "': " + reason};
}

// Returns an empty string when the size is acceptable. LoadFromMemory calls it with the header's
// numbers before decoding, so that a small file declaring a huge picture is refused before its
// pixels are allocated.
std::string CheckSize(int width, int height, const ImageLoadLimits& limits) {
    if (width <= 0 || height <= 0) return "it declares no pixels";
    // The product is taken in 64 bits: 50000 x 50000 is 2500000000, more than a 32-bit int can
    // hold. A picture can pass both side limits and still have too many pixels.
    if (width > limits.MaxWidth || height > limits.MaxHeight ||
        static_cast<std::int64_t>(width) * height > limits.MaxPixels) {
        return "its size " + std::to_string(width) + "x" + std::to_string(height) + " is above the limit of " +
               std::to_string(limits.MaxWidth) + "x" + std::to_string(limits.MaxHeight) + " and " +
               std::to_string(limits.MaxPixels) + " pixels";
    }
    return {};
}

// Decoders write rows top-down; the engine reads row 0 as the bottom.
std::vector<std::uint8_t> BottomUp(const std::uint8_t* topDown, int width, int height) {
    const std::size_t row = static_cast<std::size_t>(width) * 4u;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::memcpy(pixels.data() + static_cast<std::size_t>(height - 1 - y) * row,
                    topDown + static_cast<std::size_t>(y) * row, row);
    }
    return pixels;
}

}  // namespace

TextureLoadResult TextureLoader::LoadFromMemory(std::span<const std::uint8_t> bytes, std::string name,
                                                const ImageLoadLimits& limits) {
    // The second test protects the cast to int further down, because stb_image takes its length as
    // an int.
    if (bytes.size() > limits.MaxFileBytes || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return Failure(
            name, std::to_string(bytes.size()) + " bytes is above the limit of " + std::to_string(limits.MaxFileBytes));
    }
    const Format format = Detect(bytes);
    int width = 0;
    int height = 0;
    switch (format) {
        case Format::Unknown:
            return Failure(name, "it is neither PNG, JPEG, WebP, BMP nor GIF");
        // Recognised so that the student learns why a photo of theirs is refused: no
        // decoder of ours reads these.
        case Format::Tiff:
            return Failure(name, "TIFF pictures cannot be loaded");
        case Format::Heic:
            return Failure(name, "HEIC pictures cannot be loaded");
        case Format::WebP: {
            // Reads only the header, which gives CheckSize its numbers before WebPDecodeRGBA
            // allocates the full picture.
            if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height))
                return Failure(name, "its WebP header is damaged");
            if (std::string error = CheckSize(width, height, limits); !error.empty()) return Failure(name, error);
            // The buffer belongs to the WebP library and must go back through WebPFree. The
            // unique_ptr does that after BottomUp has copied the rows, and also if making the
            // texture throws.
            std::unique_ptr<std::uint8_t, void (*)(void*)> decoded(
                WebPDecodeRGBA(bytes.data(), bytes.size(), &width, &height), WebPFree);
            if (!decoded) return Failure(name, "its WebP data is damaged");
            return {std::make_shared<Texture2D>(name, width, height, BottomUp(decoded.get(), width, height)), {}};
        }
        // stb_image reads the first frame of a GIF.
        case Format::Png:
        case Format::Jpeg:
        case Format::Bmp:
        case Format::Gif:
            break;
    }
    const int length = static_cast<int>(bytes.size());
    int channels = 0;
    // The same order as for WebP: header, size check, then decoding.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        return Failure(name, std::string("its header is damaged (") + stbi_failure_reason() + ")");
    }
    if (std::string error = CheckSize(width, height, limits); !error.empty()) return Failure(name, error);
    // The final 4 makes stb_image expand every picture to RGBA, whatever channels it was stored
    // with; the channels variable receives the stored count and is not used afterwards. The buffer
    // is released with stbi_image_free.
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4), stbi_image_free);
    if (!decoded) return Failure(name, std::string("its data is damaged (") + stbi_failure_reason() + ")");
    return {std::make_shared<Texture2D>(name, width, height, BottomUp(decoded.get(), width, height)), {}};
}

namespace {

std::string Errno() { return std::strerror(errno); }

// Why the path cannot be read as a picture file, or nothing. Only the path is looked at:
// a device, a pipe or a socket is refused before anything opens it, since reading one may
// never end.
std::string FileProblem(const std::filesystem::path& path, const ImageLoadLimits& limits) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return "the file " + path.string() + " cannot be read (" + Errno() + ")";
    if (!S_ISREG(info.st_mode)) return "the path " + path.string() + " is not a regular file";
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > limits.MaxFileBytes)
        return std::to_string(size) + " bytes is above the limit of " + std::to_string(limits.MaxFileBytes);
    return {};
}

// Opened without waiting and checked again once open: the path may have been replaced by a
// pipe since it was looked at.
TextureLoadResult ReadAndDecode(const std::filesystem::path& path, const ImageLoadLimits& limits) {
    // The texture is named after the file without folder or last extension: "photos/cat.png"
    // becomes "cat".
    const std::string name = path.stem().string();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Failure(name, "the file " + path.string() + " cannot be read (" + Errno() + ")");
    // Closes the descriptor on each way out, including the early returns and an exception from the
    // allocation or the decoder.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Asks the open descriptor rather than the path, so type and size belong to the very file that
    // is read below.
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return Failure(name, "the file " + path.string() + " cannot be read (" + Errno() + ")");
    if (!S_ISREG(info.st_mode)) return Failure(name, "the path " + path.string() + " is not a regular file");
    const auto size = static_cast<std::uint64_t>(info.st_size);
    if (size > limits.MaxFileBytes) {
        return Failure(name,
                       std::to_string(size) + " bytes is above the limit of " + std::to_string(limits.MaxFileBytes));
    }
    // The buffer is sized once from fstat, so bytes appended to the file later are not read and
    // the limit still holds.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A read may deliver less than asked, so each round continues after the bytes already
        // there. One interrupted by a signal is tried again.
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        // Zero means the file ended before its reported size, for example because it was shortened
        // meanwhile. That fails rather than decoding a buffer with an unread tail.
        if (got <= 0) return Failure(name, "the file " + path.string() + " cannot be read");
        done += static_cast<std::size_t>(got);
    }
    return TextureLoader::LoadFromMemory(bytes, name, limits);
}

// Parameters by value: they live in the coroutine's frame across both switches.
Async::Task<TextureLoadResult> LoadOnPool(std::filesystem::path path, ImageLoadLimits limits,
                                          Async::CancellationToken token) {
    // A load already cancelled ends before it touches the file system.
    token.ThrowIfCancellationRequested();
    // Runs before the switch, so a missing or oversized file is reported without using a pool
    // thread.
    if (std::string problem = FileProblem(path, limits); !problem.empty())
        co_return Failure(path.stem().string(), problem);
    co_await Async::SwitchToThreadPool();
    TextureLoadResult result;
    // C++ does not allow co_await inside a catch block, so the exception is carried across the
    // switch and thrown again on the main thread.
    std::exception_ptr failure;
    try {
        // Cancelling while the work waits for a pool thread skips the read. The result then stays
        // empty, and the check after the switch back throws instead of returning it.
        if (!token.IsCancellationRequested()) result = ReadAndDecode(path, limits);
    } catch (...) {
        failure = std::current_exception();
    }
    co_await Async::SwitchToMainThread();
    // Comes before the cancellation check, so a failure during reading is reported even if the
    // token was cancelled as well.
    if (failure) std::rethrow_exception(failure);
    token.ThrowIfCancellationRequested();
    co_return result;
}

}  // namespace

// Blocks the caller until the file is read and decoded; LoadFromFileAsync keeps that work off the
// main thread.
TextureLoadResult TextureLoader::LoadFromFile(const std::filesystem::path& path, const ImageLoadLimits& limits) {
    if (std::string problem = FileProblem(path, limits); !problem.empty())
        return Failure(path.stem().string(), problem);
    return ReadAndDecode(path, limits);
}

Async::Task<TextureLoadResult> TextureLoader::LoadFromFileAsync(std::filesystem::path path, ImageLoadLimits limits,
                                                                Async::CancellationToken token) {
    return LoadOnPool(std::move(path), std::move(limits), std::move(token));
}

// Never enlarges: a null texture, a limit of zero or less, or a picture that already fits returns
// the same pointer without a copy. With a limit of 1000, 4000x3000 becomes 1000x750.
std::shared_ptr<const Texture2D> TextureLoader::ScaleToFit(std::shared_ptr<const Texture2D> texture, int maxSide) {
    if (!texture || maxSide <= 0) return texture;
    const int width = texture->GetWidth();
    const int height = texture->GetHeight();
    const int longer = std::max(width, height);
    if (longer <= maxSide) return texture;
    // The shorter side keeps the proportion, rounded half to even, and at least one pixel.
    const auto scaled = [&](int side) {
        // For 1000x2 and a limit of 100, the short side comes to 0.2, rounds to 0 and is raised to
        // 1.
        const double exact = static_cast<double>(side) * maxSide / longer;
        return std::max(1, static_cast<int>(std::nearbyint(exact)));
    };
    // The longer side takes the limit directly, which keeps rounding out of it. A square picture
    // takes it on both sides.
    const int newWidth = width == longer ? maxSide : scaled(width);
    const int newHeight = height == longer ? maxSide : scaled(height);
    const std::vector<std::uint8_t>& from = texture->GetPixels();
    std::vector<std::uint8_t> to(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight) * 4u);
    // Each new pixel is the average of the old pixels its area covers.
    for (int y = 0; y < newHeight; ++y) {
        // Each row's end is the next row's start, so the source is covered without gaps or
        // overlaps. Shrinking 5 rows to 2 averages rows 0 to 1 and then 2 to 4. The 64-bit
        // products keep large sizes from overflowing.
        const int y0 = static_cast<int>(static_cast<std::int64_t>(y) * height / newHeight);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<std::int64_t>(y + 1) * height / newHeight));
        for (int x = 0; x < newWidth; ++x) {
            const int x0 = static_cast<int>(static_cast<std::int64_t>(x) * width / newWidth);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<std::int64_t>(x + 1) * width / newWidth));
            std::uint64_t sums[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint8_t* row =
                    from.data() + (static_cast<std::size_t>(sy) * static_cast<std::size_t>(width)) * 4u;
                for (int sx = x0; sx < x1; ++sx) {
                    for (int c = 0; c < 4; ++c)
                        sums[c] += row[static_cast<std::size_t>(sx) * 4u + static_cast<std::size_t>(c)];
                }
            }
            const auto count = static_cast<std::uint64_t>(y1 - y0) * static_cast<std::uint64_t>(x1 - x0);
            std::uint8_t* out =
                to.data() +
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(newWidth) + static_cast<std::size_t>(x)) * 4u;
            // Adding half the count rounds to the nearest value instead of down: a sum of 7 over 4
            // pixels gives (7 + 2) / 4 = 2, where plain division gives 1.
            for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>((sums[c] + count / 2) / count);
        }
    }
    return std::make_shared<Texture2D>(texture->GetName(), newWidth, newHeight, std::move(to));
}

}  // namespace Platform::Ui
