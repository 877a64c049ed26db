#pragma once

#include <cstddef>
#include <mutex>
#include <string>

namespace httplib {
class Server;
}

namespace Tools::Standin {

class Mailbox;
class RequestJournal;
class SignInDirectory;
class TokenIssuer;

// The user pool's JSON 1.1 API at "/": one POST per operation, named by
// "X-Amz-Target: AWSCognitoIdentityProviderService.<Operation>", errors as a 400 with
// {"__type","message"} (and the x-amzn-ErrorType header), as the service publishes it.
// "GetUser" and "ChangePassword" take an access token (never an ID token) whose scopes
// hold the user API's ("aws.cognito.signin.user.admin"), else NotAuthorizedException.
// "ForgotPassword" mails a six-digit code (one per user, single use, an hour on the
// pool's clock, replaced by a new request) and answers alike whether the pool knows the
// user or not; "ConfirmForgotPassword" takes it with the new password. A disabled
// account signs in no more ("User is disabled.").
class UserPoolService {
public:
    UserPoolService(SignInDirectory& directory, TokenIssuer& issuer, RequestJournal& journal, Mailbox& mailbox)
        : _directory(directory), _issuer(issuer), _journal(journal), _mailbox(mailbox) {}

    void Register(httplib::Server& server);

    // Failed password attempts a user may make before the pool refuses them for a while.
    static constexpr int MaxFailedAttempts = 5;
    // Wrong reset codes tried before the code serves no more (a new request replaces it).
    static constexpr int MaxWrongResetCodes = 5;
    static constexpr int ResetCodeLifetimeSeconds = 3600;
    // The pool's password policy: its least length.
    static constexpr std::size_t MinPasswordLength = 8;

private:
    SignInDirectory& _directory;
    TokenIssuer& _issuer;
    RequestJournal& _journal;
    Mailbox& _mailbox;
    // Holds a password check and the count it changes together.
    std::mutex _mutex;
};

}  // namespace Tools::Standin
