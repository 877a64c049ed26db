#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Game::Engagement {

// Published asynchronously once the feedback form was sent; the analytics read it. The
// e-mail is the current student's, none when no student was loaded.
class FeedbackSubmittedEventArgs {
public:
    FeedbackSubmittedEventArgs(std::string feedbackMessage, std::string comments, std::optional<std::string> userEmail)
        : _feedbackMessage(std::move(feedbackMessage)),
          _comments(std::move(comments)),
          _userEmail(std::move(userEmail)) {}

    const std::string& FeedbackMessage() const { return _feedbackMessage; }
    const std::string& Comments() const { return _comments; }
    const std::optional<std::string>& UserEmail() const { return _userEmail; }

private:
    std::string _feedbackMessage;
    std::string _comments;
    std::optional<std::string> _userEmail;
};

// Who started a share of the game: the student (a share button) or the game itself.
enum class ShareGameInitiator { User = 0, System = 1 };

// A share of the game started; the invitation dialog opens for it.
class GameShareInitiatedEventArgs {
public:
    explicit GameShareInitiatedEventArgs(ShareGameInitiator initiator) : _initiator(initiator) {}

    ShareGameInitiator Initiator() const { return _initiator; }

private:
    ShareGameInitiator _initiator;
};

}  // namespace Game::Engagement
