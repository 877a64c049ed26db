#include "game/world/LocalPlayer/RoamingCharacterAvatarUser.h"

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "game/shop/api/ShopItems.h"
#include "game/world/api/LocalPlayer/AbsentLocalPlayer.h"

namespace Game::World {

using Game::Shop::InGameShopItemPurchasedEventArgs;

void RoamingCharacterAvatarUser::OnConstruct() {
    _purchases = Resolver().Resolve<Platform::Bus::ISubscriber<InGameShopItemPurchasedEventArgs>>();
    // The world registers the local character; until then there is none to follow.
    _roamingPlayer = AbsentRoamingPlayer::ResolveFrom(Resolver());
    if (characterRoot) _applier.emplace(*characterRoot);
}

std::vector<Platform::Bus::Subscription> RoamingCharacterAvatarUser::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        _purchases->Subscribe([this](const InGameShopItemPurchasedEventArgs& message) { OnItemPurchased(message); }));
    return subscriptions;
}

void RoamingCharacterAvatarUser::OnItemPurchased(const InGameShopItemPurchasedEventArgs& message) {
    if (message.ShopType() != Game::Shop::InGameShopType::Avatars) return;
    const auto* avatar = dynamic_cast<const Game::Shop::PlayerCharacterAvatar*>(message.Item().get());
    if (!avatar) return;
    CharacterAvatarApplier* applier = CurrentApplier();
    if (!applier) {
        Platform::Log::Debug::LogWarning(fmt::format(
            "RoamingCharacterAvatarUser: there is no local character; avatar {} is not applied", avatar->Id));
        return;
    }
    applier->ApplyAvatar(avatar);
}

CharacterAvatarApplier* RoamingCharacterAvatarUser::CurrentApplier() {
    // A configured character keeps the applier made for it, which says so if it is gone.
    if (characterRoot) {
        if (!_applier) _applier.emplace(*characterRoot);
        return &*_applier;
    }
    Platform::Engine::GameObject* character = _roamingPlayer->PlayerObject();
    if (!character) return nullptr;
    Platform::Engine::Transform& root = character->GetTransform();
    // A character that spawned since the last purchase has variants of its own.
    if (!_applier || _applier->CharacterRoot() != &root) _applier.emplace(root);
    return &*_applier;
}

}  // namespace Game::World
