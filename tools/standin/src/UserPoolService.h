#pragma once

#include <mutex>
#include <string>

namespace httplib {
class Server;
}

namespace Tools::Standin {

class RequestJournal;
class SignInDirectory;
class TokenIssuer;

// The user pool's JSON 1.1 API at "/": one POST per operation, named by
// "X-Amz-Target: AWSCognitoIdentityProviderService.<Operation>", errors as a 400 with
// {"__type","message"} (and the x-amzn-ErrorType header), as the service publishes it.
// "GetUser" and "ChangePassword" take an access token (never an ID token) whose scopes
// hold the user API's ("aws.cognito.signin.user.admin"), else NotAuthorizedException.
class UserPoolService {
public:
    UserPoolService(SignInDirectory& directory, TokenIssuer& issuer, RequestJournal& journal)
        : _directory(directory), _issuer(issuer), _journal(journal) {}

    void Register(httplib::Server& server);

    // Failed password attempts a user may make before the pool refuses them for a while.
    static constexpr int MaxFailedAttempts = 5;

private:
    SignInDirectory& _directory;
    TokenIssuer& _issuer;
    RequestJournal& _journal;
    // Holds a password check and the count it changes together.
    std::mutex _mutex;
};

}  // namespace Tools::Standin
