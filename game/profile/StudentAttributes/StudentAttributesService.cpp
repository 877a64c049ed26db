/*
 * Runs a single coroutine that sends the name as a one-element upsert and acts on the reply in a
 * fixed order: a failure returns early, otherwise the student object is updated before the event
 * is published.
 */
#include "game/profile/StudentAttributes/StudentAttributesService.h"

#include <stdexcept>
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/StudentExtendedAttribute.h"
#include "game/platformdata/api/UpsertLumenspireStudentAttributes.h"

namespace Game::Profile {

using Attributes = std::vector<Game::PlatformData::StudentExtendedAttribute>;
using Base::Results::APIResponse;

StudentAttributesService::StudentAttributesService(Platform::Di::IObjectResolver& resolver)
    : _database(resolver.Resolve<Game::PlatformData::IDatabaseService>()),
      _state(resolver.Resolve<Game::Startup::IStateContainer>()),
      _links(resolver.Resolve<Platform::Bus::IPublisher<BaseLinkRobloxUsernameEventArgs>>()) {}

Platform::Async::Task<APIResponse<Attributes>> StudentAttributesService::UpdateRobloxUsernameAsync(
    std::string robloxUsername, Platform::Async::CancellationToken cancellationToken) {
    // This shared pointer keeps the student alive across the await, so the reply goes to the
    // student the request was made for, even if the current one changes meanwhile.
    const std::shared_ptr<Game::PlatformData::LumenspireStudent> student = _state->CurrentStudent();
    if (!student || !student->StudentId) co_return APIResponse<Attributes>::FromError("No student is loaded");
    Game::PlatformData::StudentExtendedAttribute attribute;
    attribute.AttributeKey = RobloxUsernameKey;
    attribute.AttributeValue = robloxUsername;
    Attributes upsert;
    upsert.push_back(std::move(attribute));
    const auto response = co_await _database->UpsertLumenspireStudentAttributesAsync(
        *student->StudentId, std::move(upsert), cancellationToken);
    if (!response.Success()) co_return APIResponse<Attributes>::FromException(response.Exception());
    // Stays without a value when a successful reply carries no data or no attribute set; the
    // caller then gets an empty list, still as a success.
    std::optional<Attributes> stored;
    if (response.Data() && response.Data()->StudentAttributes) stored = response.Data()->StudentAttributes->Attributes;
    student->UpdateAttributes(stored);
    // Cancellation at this point only suppresses the event; the update above stands and the result
    // is still a success.
    if (!cancellationToken.IsCancellationRequested())
        _links->Publish(LinkRobloxUsernameSucceededEventArgs(robloxUsername));
    co_return APIResponse<Attributes>::FromResult(stored.value_or(Attributes{}));
}

}  // namespace Game::Profile
