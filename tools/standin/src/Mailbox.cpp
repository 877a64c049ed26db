/*
 * Keeps delivered messages in memory and, when a file path is set, appends each one to that file
 * as plain text. One mutex guards the list and the file writes, so messages from parallel
 * deliveries do not interleave.
 */
#include "tools/standin/src/Mailbox.h"

#include <fstream>
#include <stdexcept>

#include "Platform/SecureStore/PrivateFile.h"

namespace Tools::Standin {

Mailbox::Mailbox(std::filesystem::path file) : _file(std::move(file)) {}

void Mailbox::Deliver(const std::string& to, const std::string& subject, const std::string& body) {
    std::lock_guard lock(_mutex);
    // Stored before the file is touched, so a message whose file write throws still shows up in
    // Messages().
    _messages.push_back({{"to", to}, {"subject", subject}, {"body", body}});
    if (_file.empty()) return;
    // Owner-only before the first byte is written, as the file may be new.
    std::string error;
    // A bare file name has no parent path, and there is then no folder to create.
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path());
    if (!Platform::SecureStore::PrivateFile::MakeOwnerOnly(_file, error))
        throw std::runtime_error("Cannot open the mailbox " + _file.string());
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << "To: " << to << "\nSubject: " << subject << "\n\n" << body << "\n\n";
    if (!out) throw std::runtime_error("Cannot write the mailbox " + _file.string());
}

nlohmann::json Mailbox::Messages() const {
    std::lock_guard lock(_mutex);
    return nlohmann::json(_messages);
}

// Empties the in-memory list only; text already appended to the file stays.
void Mailbox::Clear() {
    std::lock_guard lock(_mutex);
    _messages.clear();
}

}  // namespace Tools::Standin
