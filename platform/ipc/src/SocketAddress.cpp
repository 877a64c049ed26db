/*
 * Turns a filesystem path into a Unix socket address, refusing one that is empty or leaves no room
 * for the terminator.
 */
#include "SocketAddress.h"

#include <cstddef>
#include <cstring>

namespace Platform::Ipc::Detail {

bool MakeSocketAddress(const std::filesystem::path& path, sockaddr_un& address, socklen_t& length, std::string& error) {
    const std::string& text = path.native();
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (text.empty() || text.size() >= sizeof(address.sun_path)) {
        error = "the socket path must be 1 to " + std::to_string(sizeof(address.sun_path) - 1) + " bytes long: " + text;
        return false;
    }
    std::memcpy(address.sun_path, text.data(), text.size());
    // Counts the terminator, already zero from the clearing above: an 11-byte path gives the
    // offset of sun_path plus 12.
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + text.size() + 1);
    return true;
}

}  // namespace Platform::Ipc::Detail
