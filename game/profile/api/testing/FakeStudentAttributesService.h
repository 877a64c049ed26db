/*
 * Answers username links from memory for tests. A request records its name and is then either
 * answered at once or queued as a completion source that Release settles, oldest first. Both paths
 * go through Answer, so the student's update and the published event happen when the answer is
 * made, not when the request arrives.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/profile/api/IStudentAttributesService.h"
#include "game/profile/api/LinkRobloxUsernameEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"

namespace Game::Profile::Testing {

// The platform's record of the student's attributes: each name stored is recorded and
// answered when the test says (at once unless held); a stored name goes onto the current
// student and is announced, as the real service does.
class FakeStudentAttributesService final : public IStudentAttributesService {
public:
    using Response = Base::Results::APIResponse<std::vector<Game::PlatformData::StudentExtendedAttribute>>;

    explicit FakeStudentAttributesService(Platform::Di::IObjectResolver& resolver)
        : _state(resolver.Resolve<Game::Startup::IStateContainer>()),
          _links(resolver.Resolve<Platform::Bus::IPublisher<BaseLinkRobloxUsernameEventArgs>>()) {}

    // The token is ignored, so a held request ends only when the test releases it.
    Platform::Async::Task<Response> UpdateRobloxUsernameAsync(std::string name,
                                                              Platform::Async::CancellationToken) override {
        Names.push_back(name);
        if (!Hold) return Platform::Async::FromResult(Answer(name));
        Held.emplace_back();
        return Held.back().GetTask();
    }
    // Answers the oldest held request.
    void Release(const std::string& name) {
        // Held must not be empty here, since front() on an empty deque is undefined. The source
        // leaves the queue before it is settled, so code that resumes and submits again finds only
        // the requests still waiting.
        auto pending = std::move(Held.front());
        Held.pop_front();
        // The answer carries the name given to Release. The queue keeps no names, so the test
        // passes the one it wants stored.
        pending.TrySetResult(Answer(name));
    }

    bool Hold = false;
    // Read when the answer is made: setting it while a request is held makes that request fail on
    // release. An error leaves the student unchanged and publishes nothing.
    std::optional<std::string> Error;
    std::vector<std::string> Names;
    std::deque<Platform::Async::TaskCompletionSource<Response>> Held;

private:
    Response Answer(const std::string& name) {
        if (Error) return Response::FromError(*Error);
        std::vector<Game::PlatformData::StudentExtendedAttribute> attributes(1);
        attributes[0].AttributeKey = RobloxUsernameKey;
        attributes[0].AttributeValue = name;
        // The student is updated before the event goes out, so a subscriber reading the current
        // student finds the attributes already applied. With no current student the update is
        // skipped, but the event and the success still follow.
        if (auto student = _state->CurrentStudent()) student->UpdateAttributes(attributes);
        _links->Publish(LinkRobloxUsernameSucceededEventArgs(name));
        return Response::FromResult(std::move(attributes));
    }

    std::shared_ptr<Game::Startup::IStateContainer> _state;
    std::shared_ptr<Platform::Bus::IPublisher<BaseLinkRobloxUsernameEventArgs>> _links;
};

}  // namespace Game::Profile::Testing
