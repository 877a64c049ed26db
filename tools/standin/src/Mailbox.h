#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tools::Standin {

// Where the stand-in's mail goes instead of out: every message is kept for the control
// surface (GET /_standin/mailbox) and, with a data folder, appended to its mailbox file,
// readable by its owner alone (a message may carry a reset code). Nothing of a message is
// written to the stand-in's own output. Safe to call from the server's threads.
class Mailbox {
public:
    // `file` empty: the messages are only kept in memory.
    explicit Mailbox(std::filesystem::path file);

    // Throws std::runtime_error when the mailbox file cannot be written.
    void Deliver(const std::string& to, const std::string& subject, const std::string& body);
    // Every message since the start or the last Clear: [{"to","subject","body"}].
    nlohmann::json Messages() const;
    void Clear();

private:
    std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::vector<nlohmann::json> _messages;
};

}  // namespace Tools::Standin
