/*
 * Finds the pet a script line names and starts a taming or a feeding of it without waiting for the
 * outcome. NearestPet picks the object by scanning the loaded scenes; Ask takes such an object,
 * starts the request on its pet component and leaves a detached coroutine to log the answer under
 * the script's line number.
 */
#include "app/Testing/ScriptedPetActions.h"

#include <fmt/format.h>

#include <limits>
#include <optional>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "game/pets/FeedablePet.h"
#include "game/pets/api/PetShopItem.h"

namespace App::Testing {

namespace {

using Platform::Engine::GameObject;

// The task is taken by value so that the coroutine's own frame holds it: Ask has returned long
// before a late answer comes.
Platform::Async::Task<void> LogAnswerAsync(Platform::Async::Task<Base::Results::APIResponse<>> taming, int line) {
    const Base::Results::APIResponse<> answer = co_await taming;
    Platform::Log::Debug::Log(fmt::format("ScriptedPlayer: line {} tame answered: {}", line,
                                          answer.Success() ? std::string("ok") : answer.Error().value_or("refused")));
}

Platform::Async::Task<void> LogAnswerAsync(Platform::Async::Task<Game::Pets::PetFeedError> feeding, int line) {
    const Game::Pets::PetFeedError answer = co_await feeding;
    Platform::Log::Debug::Log(fmt::format("ScriptedPlayer: line {} feed answered: {}", line, static_cast<int>(answer)));
}

}  // namespace

GameObject* ScriptedPetActions::NearestPet(const GameObject& character, const std::string& kind) {
    const Platform::Engine::Vector3 at = character.GetTransform().GetPosition();
    GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Game::Pets::FeedablePet* pet :
         Platform::Engine::Engine::Current().Scenes().FindObjectsOfType<Game::Pets::FeedablePet>(false)) {
        const auto item = pet->DataContext();
        // Either name is enough, so a pet without a shop item can still be found by its object's
        // name.
        const bool named = (item && item->Name == kind) || pet->GetGameObject().GetName() == kind;
        if (!named) continue;
        const float distance = (pet->GetTransform().GetPosition() - at).SqrMagnitude();
        // Squared distances sort as real ones do, without the root: 3 and 4 apart on two axes
        // compares as 25. Being strict, the test keeps the first pet found on a tie.
        if (distance < best) {
            best = distance;
            nearest = &pet->GetGameObject();
        }
    }
    return nearest;
}

std::string ScriptedPetActions::Ask(GameObject* pet, bool tame, int line) {
    auto* feedable = pet ? pet->GetComponent<Game::Pets::IFeedablePet>() : nullptr;
    if (!feedable) return "no pet was walked to first";
    if (tame) {
        Platform::Async::Forget(LogAnswerAsync(feedable->TryCollectPetAsync(true, std::nullopt), line));
    } else {
        Platform::Async::Forget(LogAnswerAsync(feedable->TryFeedPet(true), line));
    }
    // Empty means only that the request was started; a refusal by the game shows up in the log.
    return {};
}

}  // namespace App::Testing
