/*
 * Lets a test play the part of a pet through plain fields that it sets before acting and reads
 * afterwards. CanCollectPet and CanFeed report the configured error and change nothing, while
 * TryCollectPetAsync and TryFeedPet record the call first and then apply its effect. A held taming
 * takes another path: its task stays open until the test completes the matching entry in
 * pendingTamings.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "base/results/APIResponse.h"
#include "game/pets/api/IFeedablePet.h"
#include "game/pets/api/PetShopItem.h"

namespace Game::Pets::Testing {

// A pet on a test's object: it answers the checks it is told to, notes each taming and
// feeding asked of it, and tames or feeds by setting its owner and level at once (or holds
// a taming open until the test completes it, with holdTaming).
class FakeFeedablePet final : public Platform::Engine::Component, public IFeedablePet {
public:
    // Gives an empty id when a test has cleared dataContext, instead of dereferencing null.
    std::string PetId() const override { return dataContext ? dataContext->Id : std::string(); }
    Platform::Engine::Transform* Transform() const override { return &GetGameObject().GetTransform(); }
    Platform::Engine::GameObject* SceneObject() const override { return &GetGameObject(); }
    Platform::Engine::Bounds GetBodyBounds() const override {
        return Platform::Engine::Bounds{GetGameObject().GetTransform().GetPosition(), {}};
    }

    Platform::Engine::GameObject* Owner() const override { return owner; }
    std::shared_ptr<PetShopItem> DataContext() const override { return dataContext; }
    // The optional argument plays no part; collectError alone decides. The text is overwritten on
    // success too, so a caller's earlier message does not linger.
    CollectPetError CanCollectPet(std::string& errorText, std::optional<std::int32_t>) const override {
        errorText = collectError == CollectPetError::None ? std::string() : "cannot tame";
        return collectError;
    }
    Platform::Async::Task<Base::Results::APIResponse<>> TryCollectPetAsync(bool showErrorMessage,
                                                                           std::optional<std::int32_t>) override {
        // Recorded before the hold is looked at, so held and refused tamings count as well.
        tamings.push_back(showErrorMessage);
        if (holdTaming) {
            // A held taming returns before owner is touched. The test therefore sets owner itself
            // before it completes the source.
            pendingTamings.emplace_back();
            return pendingTamings.back().GetTask();
        }
        if (collectError == CollectPetError::None) owner = tamer;
        return Answer();
    }

    PetFeedError CanFeed(std::string& errorText) const override {
        errorText = feedError == PetFeedError::None ? std::string() : "cannot feed";
        return feedError;
    }
    Platform::Async::Task<PetFeedError> TryFeedPet(bool showErrorOnFail) override {
        feedings.push_back(showErrorOnFail);
        // A refused feeding leaves the level, and so the next price, as it was.
        if (feedError == PetFeedError::None) ++level;
        return FeedAnswer(feedError);
    }
    void OnAnimatorFeedStart() override {}
    void OnAnimatorFeedEnd() override {}
    // With feedCost 10, a pet at level 2 asks for 20, and for 30 after one successful feeding.
    std::int32_t CalculateRequiredFood() const override { return level * feedCost; }
    std::int32_t CurrentLevel() const override { return level; }

    // Null means the pet is wild.
    Platform::Engine::GameObject* owner = nullptr;
    // Who becomes the owner at a successful taming.
    Platform::Engine::GameObject* tamer = nullptr;
    std::shared_ptr<PetShopItem> dataContext = std::make_shared<PetShopItem>();
    CollectPetError collectError = CollectPetError::None;
    PetFeedError feedError = PetFeedError::None;
    std::int32_t level = 0;
    std::int32_t feedCost = 10;
    bool holdTaming = false;
    std::vector<bool> tamings;
    std::vector<bool> feedings;
    std::vector<Platform::Async::TaskCompletionSource<Base::Results::APIResponse<>>> pendingTamings;

private:
    static Platform::Async::Task<Base::Results::APIResponse<>> Answer() {
        co_return Base::Results::APIResponse<>::FromSuccess();
    }
    static Platform::Async::Task<PetFeedError> FeedAnswer(PetFeedError error) { co_return error; }
};

}  // namespace Game::Pets::Testing
