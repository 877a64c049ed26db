/*
 * Fills a buffer with random bytes, by default from the kernel's getrandom, asking the source for
 * the rest after each short answer until the buffer is full or the source fails.
 */
#include "Platform/SecureStore/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

namespace Platform::SecureStore {

namespace {

std::ptrdiff_t FromKernel(std::span<unsigned char> bytes) { return getrandom(bytes.data(), bytes.size(), 0); }

}  // namespace

bool SecureRandom::Fill(std::span<unsigned char> bytes, std::string& error) { return Fill(bytes, FromKernel, error); }

bool SecureRandom::Fill(std::span<unsigned char> bytes, const Source& source, std::string& error) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // Cleared so that an EINTR left by an earlier call is not taken for this request's.
        errno = 0;
        const std::ptrdiff_t count = source(bytes.subspan(filled));
        if (count < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            return false;
        }
        // A source that gives nothing without an error would be asked for ever.
        if (count == 0) {
            error = "the random source gave no bytes";
            return false;
        }
        // Answers of 5, 5 and 6 bytes bring a 16-byte buffer to 5, 10 and 16.
        filled += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace Platform::SecureStore
