/*
 * Stands in for the customisation service by noting calls and answering lookups from one shared
 * list. GetOrCreateCharacterAvatar adds to that list and the two lookups read it; a test may also
 * fill it directly, with non-null entries. Updating, starting and stopping leave a note and change
 * no avatar.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "game/avatar/api/IAvatarCustomizationService.h"

namespace Game::Avatar::Testing {

// The registry of looks as a plain list, with the customisation calls noted: starts
// count, stops keep their save flag, applied avatars are kept in order. The local avatar
// is the entry whose IsLocalPlayer is set.
class FakeAvatarCustomizationService final : public IAvatarCustomizationService {
public:
    void UpdateAvatarModel(std::shared_ptr<WorldAvatar> avatar) override { Updated.push_back(std::move(avatar)); }
    void StartCustomization() override { ++Starts; }
    void StopCustomization(bool save) override { Stops.push_back(save); }
    std::shared_ptr<WorldAvatar> GetLocalPlayer() override {
        const auto found = std::find_if(Avatars.begin(), Avatars.end(), [](const auto& avatar) {
            // An entry whose character is destroyed is passed over even though its flag stays set.
            return avatar->IsLocalPlayer && avatar->AvatarObject;
        });
        return found != Avatars.end() ? *found : nullptr;
    }
    bool TryGetCharacterAvatar(const Platform::Engine::GameObject* player,
                               std::shared_ptr<WorldAvatar>& avatar) override {
        avatar = Find(player);
        return avatar != nullptr;
    }
    std::shared_ptr<WorldAvatar> GetOrCreateCharacterAvatar(
        Platform::Engine::GameObject* player, std::shared_ptr<Game::Profile::AvatarCustomizationData> customizationData,
        bool isLocal) override {
        if (!player) return nullptr;
        auto avatar = Find(player);
        if (!avatar) Avatars.push_back(avatar = std::make_shared<WorldAvatar>());
        // An entry that was already there is overwritten, so a null record clears the old one.
        // Other entries keep their flags: after two characters are added as local, GetLocalPlayer
        // still returns the first while its character lives.
        avatar->AvatarObject = player;
        avatar->AvatarCustomizationData = std::move(customizationData);
        avatar->IsLocalPlayer = isLocal;
        return avatar;
    }

    std::vector<std::shared_ptr<WorldAvatar>> Avatars;
    std::vector<std::shared_ptr<WorldAvatar>> Updated;
    int Starts = 0;
    std::vector<bool> Stops;

private:
    std::shared_ptr<WorldAvatar> Find(const Platform::Engine::GameObject* player) const {
        if (!player) return nullptr;
        const auto found = std::find_if(Avatars.begin(), Avatars.end(), [player](const auto& avatar) {
            // A destroyed character's entry never matches, so it is not handed out again.
            return avatar->AvatarObject.Refers(player) && avatar->AvatarObject;
        });
        return found != Avatars.end() ? *found : nullptr;
    }
};

}  // namespace Game::Avatar::Testing
