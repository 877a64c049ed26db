#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/ObjectHandle.h"
#include "base/math/Random.h"
#include "game/avatar/Reskin/AvatarReskinInfo.h"
#include "game/avatar/api/AvatarCustomizationConfig.h"
#include "game/avatar/api/IAvatarHandItemOwnership.h"
#include "game/avatar/api/IAvatarReskinService.h"
#include "game/character/api/IEquipmentController.h"
#include "game/shop/api/InGameShopsConfig.h"

namespace Game::Avatar {

// Dresses a character's model in a record: copies the chosen base avatar's face, eyes and
// attachments onto the model, hangs the chosen hair, glasses, hat, mask and backpack
// (the previous ones removed first, so a re-applied look wears one of each), reshapes the
// body, equips the hand items, sets the face, the kid proportions and the short arms, and
// recolours the model. The model is the active model of the character's model manager,
// or the nearest object above it that carries a variant (the shared skeleton); a
// character without a model manager is its own model when it carries a variant.
//
// Base avatars are kept as switched-off copies of their templates, built once under one
// holder object the first time a record names them. Where a peer decides what a
// character carries (IAvatarHandItemOwnership), a hand item is taken only when it is
// free, the configured default or owned by that character's student; any other falls
// back as an unknown id does, logged.
class AvatarAttachmentsReskinService final : public IAvatarReskinService {
public:
    explicit AvatarAttachmentsReskinService(Platform::Di::IObjectResolver& resolver);

    void SetupConfigurationFromAvatarObject(
        Platform::Engine::GameObject* avatarTemplate,
        std::shared_ptr<Game::Profile::AvatarCustomizationData> customizationData) override;
    void ReskinGameAvatar(std::shared_ptr<WorldAvatar> avatar,
                          std::shared_ptr<Game::Profile::AvatarCustomizationData> customizationData) override;
    void SetupAvatarAttachments(Platform::Engine::GameObject* characterModel,
                                std::shared_ptr<Game::Profile::AvatarCustomizationData> customizationData,
                                bool destroyImmediate) override;

    // The switched-off copy of the base avatar of that name, built on first need in the
    // scene of `near`; null when no base avatar has the name.
    Platform::Engine::GameObject* GetBaseAvatarObject(const std::string& name, Platform::Engine::GameObject& near);

private:
    std::optional<AvatarReskinInfo> CreateAvatarInfo(Platform::Engine::GameObject* targetAvatar,
                                                     Game::Profile::AvatarCustomizationData& data);
    void SetupAvatarAttachments(Platform::Engine::GameObject* targetAvatar,
                                const Game::Profile::AvatarCustomizationData& data, const AvatarReskinInfo& info,
                                bool immediateDestroy);
    void CloneAvatarAttachments(Platform::Engine::Transform& targetBone, Platform::Engine::Transform& sourceBone,
                                ICustomizableAvatarVariant& targetVariant, ICustomizableAvatarVariant& sourceVariant,
                                bool immediateDestroy);
    void SetupHandItems(Platform::Engine::GameObject& character, const Game::Profile::AvatarCustomizationData& data);
    void SetupEmotionAndFace(const AvatarReskinInfo& info, const Game::Profile::AvatarCustomizationData& data);
    void SetupKidify(const AvatarReskinInfo& info, const Game::Profile::AvatarCustomizationData& data);
    void SetupShortArms(const AvatarReskinInfo& info, const Game::Profile::AvatarCustomizationData& data);
    void SetupColorStyle(const AvatarReskinInfo& info, const Game::Profile::AvatarCustomizationData& data);
    // Builds the template under the parent through the container, named exactly as the
    // template; placed at the parent's origin unless it keeps its own placement.
    Platform::Engine::GameObject* AddAttachment(const AvatarPartTemplate* part, Platform::Engine::Transform& parent,
                                                bool keepPlacement);
    std::shared_ptr<const Game::Shop::EquipmentShopItem> FindHandItem(const std::optional<std::string>& id) const;
    bool MayCarry(const Platform::Engine::GameObject& character, const Game::Shop::EquipmentShopItem& item) const;

    Platform::Di::IObjectResolver& _resolver;
    std::shared_ptr<const AvatarCustomizationConfig> _config;
    std::shared_ptr<const Game::Shop::InGameShopsConfig> _shops;
    std::shared_ptr<Game::Character::IEquipmentController> _equipment;
    std::shared_ptr<const IAvatarHandItemOwnership> _ownership;
    std::shared_ptr<Base::Math::Random> _random;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _templates;
    std::map<std::string, Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> _baseAvatars;
};

}  // namespace Game::Avatar
