/*
 * Proves that the data folder can be used by really writing to it, since permission bits alone do
 * not show a full or read-only disk. Problem returns the reason as text, and Require turns that
 * text into an exception.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace App {

namespace {

std::string Line(const std::filesystem::path& folder, const char* what, const std::error_code& error) {
    return "The data folder " + folder.string() + " cannot be " + what + " (" + error.message() + ")";
}

// Reads errno, so call it directly after the failed system call.
std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

std::optional<std::string> DataFolder::Problem(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Line(folder, "created", error);
    if (!std::filesystem::is_directory(folder, error)) {
        return Line(folder, "created", error ? error : std::make_error_code(std::errc::not_a_directory));
    }
    // A file of this process's own name, so that two starts never probe the same file.
    const std::filesystem::path probe = folder / (".korvo-write-check-" + std::to_string(::getpid()));
    // O_NOFOLLOW refuses a symbolic link under the probe's name, so the truncation cannot reach a
    // file elsewhere.
    const int descriptor = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) return Line(folder, "written", LastError());
    const bool written = ::write(descriptor, "k", 1) == 1;
    // Kept now because close and remove may overwrite errno before the line is built.
    const std::error_code writeError = written ? std::error_code() : LastError();
    ::close(descriptor);
    // A failed removal is not reported.
    std::filesystem::remove(probe, error);
    if (!written) return Line(folder, "written", writeError);
    return std::nullopt;
}

void DataFolder::Require(const std::filesystem::path& folder) {
    if (auto problem = Problem(folder)) throw std::runtime_error(*problem);
}

}  // namespace App
