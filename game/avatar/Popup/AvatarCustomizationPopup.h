#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/UIEvent.h"
#include "game/avatar/api/AvatarCustomizationConfig.h"
#include "game/avatar/api/AvatarCustomizationEnums.h"
#include "game/avatar/api/AvatarCustomizationEventArgs.h"
#include "game/avatar/api/IAvatarCustomizationService.h"
#include "game/avatar/api/IAvatarReskinService.h"
#include "game/shop/api/IPlayerInventory.h"
#include "game/shop/api/InGameShopsConfig.h"
#include "game/ui/api/Fwd.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Avatar {

class AvatarSelectControl;

// The customisation window: while a customisation runs, its controls edit the copy of
// the record on the avatar being customised, and every change puts the look on the
// character at once and is announced as an update.
//   inputs: the customisation's start and end, the player's use of the controls;
//   state:  the avatar being edited (none while closed), the lists offered since the
//           last opening, and whether the controls are being filled from the record;
//   output: the record edited, the look applied after each change, one update
//           announcement per change, the customisation saved (OK) or cancelled.
//
// The lists are rebuilt at each opening: base avatars and attachments that are free or
// owned (attachments with a "none" entry first), the hand items of the configured
// categories that have a pickup and are free or owned (no "none" entry), every colour
// style and idle animation, and the normal or the toothless faces as the record's
// missing tooth says. Filling the controls never writes the record and never announces.
class AvatarCustomizationPopup : public Game::World::CompositeSubscriberComponent {
public:
    // Content.
    Game::UI::UIPopup* popup = nullptr;
    Platform::Ui::Button* cancelButton = nullptr;
    AvatarSelectControl* avatarSelectControl = nullptr;
    AvatarSelectControl* colorStyleSelectControl = nullptr;
    AvatarSelectControl* hairSelectControl = nullptr;
    AvatarSelectControl* leftHandSelectControl = nullptr;
    AvatarSelectControl* rightHandSelectControl = nullptr;
    AvatarSelectControl* glassesSelectControl = nullptr;
    AvatarSelectControl* hatsAndHelmetsSelectControl = nullptr;
    AvatarSelectControl* masksSelectControl = nullptr;
    AvatarSelectControl* backpackSelectControl = nullptr;
    AvatarSelectControl* animationSelectControl = nullptr;
    AvatarSelectControl* faceSelectControl = nullptr;
    Platform::Ui::Slider* bodyScaleControl = nullptr;
    Platform::Ui::Button* bodyScaleControlReset = nullptr;
    Platform::Ui::Slider* jawScaleControl = nullptr;
    Platform::Ui::Button* jawScaleControlReset = nullptr;
    // Shows 1 − femininity.
    Platform::Ui::Slider* femininityControl = nullptr;
    Platform::Ui::Toggle* kidifyControl = nullptr;
    Platform::Ui::Toggle* missingToothControl = nullptr;
    Platform::Ui::Toggle* shortArmsControl = nullptr;

    // Saves the customisation; nothing without an avatar being edited.
    void OnButtonOK();

    const std::shared_ptr<WorldAvatar>& EditedAvatar() const { return _avatar; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    using Data = Game::Profile::AvatarCustomizationData;
    using Name = Data::Name;

    void Open(std::shared_ptr<WorldAvatar> avatar);
    void Close();
    void InitializeControls();
    void RebuildLists();
    void BindValueControls();
    void FillFromRecord();
    void Announce(AvatarCustomizationUpdateSection section, const char* component);
    // The record being edited; none while closed.
    Data* Record() const;
    const std::vector<Name>& Faces() const;

    // The base avatar picked (or none at −1) and the record refilled from its template.
    void OnAvatarPicked(int index);
    void OnAvatarCleared();
    // An attachment, colour, animation or face picker: the entry's name, none outside.
    void OnNamePicked(Name Data::*field, const std::vector<Name>& list, int index,
                      AvatarCustomizationUpdateSection section, const char* component);
    void OnHandPicked(Name Data::*field, const std::vector<std::shared_ptr<Game::Shop::EquipmentShopItem>>& list,
                      int index, const char* component);
    void OnMissingToothChanged(bool missing);

    std::shared_ptr<AvatarCustomizationConfig> _config;
    std::shared_ptr<Game::Shop::InGameShopsConfig> _shops;
    std::shared_ptr<Game::Shop::IPlayerInventory> _inventory;
    std::shared_ptr<IAvatarCustomizationService> _service;
    std::shared_ptr<IAvatarReskinService> _reskin;
    std::shared_ptr<Platform::Bus::IPublisher<AvatarCustomizationStateChangeEventArgs>> _publisher;

    std::shared_ptr<WorldAvatar> _avatar;
    bool _filling = false;

    std::vector<std::shared_ptr<Game::Shop::PlayerCharacterAvatar>> _avatars;
    std::vector<std::shared_ptr<Game::Shop::EquipmentShopItem>> _rightHands;
    std::vector<std::shared_ptr<Game::Shop::EquipmentShopItem>> _leftHands;
    std::vector<Name> _hairs;
    std::vector<Name> _glasses;
    std::vector<Name> _hats;
    std::vector<Name> _masks;
    std::vector<Name> _backpacks;
    std::vector<Name> _colorStyles;
    std::vector<Name> _idleAnimations;
    std::vector<Name> _normalFaces;
    std::vector<Name> _toothlessFaces;

    // The popup's own listeners on the value controls and buttons, replaced at each
    // opening so that no press is handled twice.
    struct Listeners {
        Platform::Ui::UIEvent<float>::ListenerId Body = 0;
        Platform::Ui::UIEvent<>::ListenerId BodyReset = 0;
        Platform::Ui::UIEvent<float>::ListenerId Jaw = 0;
        Platform::Ui::UIEvent<>::ListenerId JawReset = 0;
        Platform::Ui::UIEvent<float>::ListenerId Femininity = 0;
        Platform::Ui::UIEvent<bool>::ListenerId Kidify = 0;
        Platform::Ui::UIEvent<bool>::ListenerId MissingTooth = 0;
        Platform::Ui::UIEvent<bool>::ListenerId ShortArms = 0;
    };
    Listeners _listeners;
    Platform::Ui::UIEvent<>::ListenerId _cancelListener = 0;
};

}  // namespace Game::Avatar
