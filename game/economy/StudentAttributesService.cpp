/*
 * Saves a Roblox username as an extended attribute of the current student. The backend is written
 * first; the student in memory and the success event follow only when that write succeeded.
 */
#include "game/economy/StudentAttributesService.h"

#include <stdexcept>

namespace Runtime::Profile {

using Attributes = std::vector<Runtime::Records::StudentExtendedAttribute>;
using Runtime::Backend::APIResponse;

StudentAttributesService::StudentAttributesService(Platform::Di::IObjectResolver& resolver)
    : _database(resolver.Resolve<Runtime::Backend::IDatabaseService>()),
      _state(resolver.Resolve<Runtime::GameLoad::IStateContainer>()),
      _links(resolver.Resolve<Platform::Bus::IPublisher<BaseLinkRobloxUsernameEventArgs>>()) {}

Platform::Async::Task<APIResponse<Attributes>> StudentAttributesService::UpdateRobloxUsernameAsync(
    std::string robloxUsername, Platform::Async::CancellationToken cancellationToken) {
    // The shared pointer is held across the await, so the answer is applied to the student the
    // request was made for.
    const std::shared_ptr<Runtime::Records::LumenspireStudent> student = _state->CurrentStudent();
    if (!student || !student->StudentId) co_return APIResponse<Attributes>::FromError("No student is loaded");
    Runtime::Records::StudentExtendedAttribute attribute;
    attribute.AttributeKey = RobloxUsernameKey;
    // Copied rather than moved, because the event below needs the name again.
    attribute.AttributeValue = robloxUsername;
    Attributes upsert;
    upsert.push_back(std::move(attribute));
    const auto response = co_await _database->UpsertLumenspireStudentAttributesAsync(
        *student->StudentId, std::move(upsert), cancellationToken);
    // On failure the local attributes stay as they were and no event goes out.
    if (!response.Success()) co_return APIResponse<Attributes>::FromException(response.Exception());
    std::optional<Attributes> stored;
    if (response.Data() && response.Data()->StudentAttributes) stored = response.Data()->StudentAttributes->Attributes;
    student->UpdateAttributes(stored);
    // Cancellation at this point only suppresses the event; the stored attributes are still
    // applied and returned.
    if (!cancellationToken.IsCancellationRequested())
        _links->Publish(LinkRobloxUsernameSucceededEventArgs(robloxUsername));
    co_return APIResponse<Attributes>::FromResult(stored.value_or(Attributes{}));
}

}  // namespace Runtime::Profile
