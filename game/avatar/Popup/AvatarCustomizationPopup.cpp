/*
 * Runs the customisation window from the Start event to the End event. Start stores the avatar,
 * rebuilds the lists on offer, binds the controls and shows the popup; from then on a control's
 * handler writes one or more fields of the avatar's record and calls Announce. Announce applies
 * the look, publishes the change and refills the controls from the record, so the record is the
 * single source of what the window shows. OK and Cancel just ask the service to stop, and the
 * window closes when End arrives. The stored avatar is the shared state that decides whether there
 * is anything to edit.
 */
#include "game/avatar/Popup/AvatarCustomizationPopup.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Texture.h"
#include "Platform/Log/Debug.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Slider.h"
#include "Platform/Ui/Toggle.h"
#include "game/avatar/Popup/AvatarSelectControl.h"
#include "game/ui/api/UIPopup.h"

namespace Game::Avatar {

using Game::Shop::AvatarCustomizationCategory;
using Game::Shop::EquipmentShopItem;
using Section = AvatarCustomizationUpdateSection;

namespace {

// An unset name and an empty one count as the same thing, so a record holding either selects the
// "none" entry.
bool IsBlank(const std::optional<std::string>& name) { return !name || name->empty(); }

// The entry whose name equals the value; a blank value is the "none" entry where the
// list has one. −1 when nothing matches.
int IndexOf(const std::vector<std::optional<std::string>>& list, const std::optional<std::string>& value) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A blank value looks for an unset entry, not for an empty string. In {none, "A", "B"} the
        // value "B" gives 2 and a blank one 0; in {"A", "B"} a blank one gives −1.
        const bool match = IsBlank(value) ? !list[i].has_value() : list[i] == value;
        if (match) return static_cast<int>(i);
    }
    return -1;
}

// The entry at an index, or null outside the list, which covers the −1 of an empty selection. The
// pointer leads into the list itself and is valid until that list is rebuilt.
template <class T>
const T* At(const std::vector<T>& list, int index) {
    // The sign is tested before the cast: −1 turned into std::size_t would be a huge number.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

// Wraps the names for the pickers without adding a "none" entry, so a blank value finds nothing in
// such a list.
std::vector<std::optional<std::string>> AllOf(const std::vector<std::string>& names) {
    return {names.begin(), names.end()};
}

// Null materials are skipped, so a position in the result can differ from the position in the
// configuration: {A, null, B} gives "A" at 0 and "B" at 1.
std::vector<std::optional<std::string>> AllOf(
    const std::vector<std::shared_ptr<const Platform::Engine::Material>>& materials) {
    std::vector<std::optional<std::string>> names;
    for (const auto& material : materials)
        if (material) names.emplace_back(material->name);
    return names;
}

// Skips null textures as the material version does; picker indexes refer to this shortened list.
std::vector<std::optional<std::string>> AllOf(
    const std::vector<std::shared_ptr<const Platform::Engine::Texture>>& textures) {
    std::vector<std::optional<std::string>> names;
    for (const auto& texture : textures)
        if (texture) names.emplace_back(texture->GetName());
    return names;
}

// Takes the result of At directly and keeps two cases apart: "-" when no entry is selected, "None"
// when the selected entry is the "none" entry.
std::string Shown(const std::optional<std::string>* name) {
    if (!name) return "-";
    return name->has_value() ? **name : "None";
}

}  // namespace

// cancelButton has to be assigned before this runs, or Cancel gets no listener. That listener is
// added once for the component's lifetime, while those of the value controls are replaced at each
// opening.
void AvatarCustomizationPopup::OnConstruct() {
    _config = Resolver().Resolve<AvatarCustomizationConfig>();
    _shops = Resolver().Resolve<Game::Shop::InGameShopsConfig>();
    _inventory = Resolver().Resolve<Game::Shop::IPlayerInventory>();
    _service = Resolver().Resolve<IAvatarCustomizationService>();
    _reskin = Resolver().Resolve<IAvatarReskinService>();
    _publisher = Resolver().Resolve<Platform::Bus::IPublisher<AvatarCustomizationStateChangeEventArgs>>();
    if (cancelButton) {
        _cancelListener = cancelButton->GetOnClick().AddListener([this] {
            // False ends the customisation without saving. The popup is not closed here: Close
            // runs when the End event comes back. Without an avatar the press does nothing.
            if (_avatar) _service->StopCustomization(false);
        });
    }
}

// The cancel listener captures this, so it must leave the button before the popup is gone. An id
// of 0 means that none was added.
void AvatarCustomizationPopup::OnDestroy() {
    if (cancelButton && _cancelListener != 0) cancelButton->GetOnClick().RemoveListener(_cancelListener);
    _cancelListener = 0;
    CompositeSubscriberComponent::OnDestroy();
}

// Opening and closing are driven by the event alone, whoever starts or stops the customisation.
// Announce publishes through the same event type; a state other than Start or End changes nothing
// here.
std::vector<Platform::Bus::Subscription> AvatarCustomizationPopup::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<AvatarCustomizationStateChangeEventArgs>>()->Subscribe(
            [this](const AvatarCustomizationStateChangeEventArgs& args) {
                if (args.State() == AvatarCustomizationState::Start) Open(args.Avatar());
                if (args.State() == AvatarCustomizationState::End) Close();
            }));
    return subscriptions;
}

void AvatarCustomizationPopup::OnButtonOK() {
    // True asks the service to save; as with Cancel, the window stays until End arrives.
    if (_avatar) _service->StopCustomization(true);
}

// The pointer is borrowed from the avatar and can become null after an announcement, since a
// listener may end the customisation. Handlers therefore fetch it anew each time instead of
// keeping it.
AvatarCustomizationPopup::Data* AvatarCustomizationPopup::Record() const {
    return _avatar ? _avatar->AvatarCustomizationData.get() : nullptr;
}

// Chosen afresh at each call from the record's missing tooth, with the normal faces as the
// fallback when there is no record. Call it after changing ToothMissing, not before, to get the
// matching list.
const std::vector<AvatarCustomizationPopup::Name>& AvatarCustomizationPopup::Faces() const {
    const Data* record = Record();
    return record && record->ToothMissing ? _toothlessFaces : _normalFaces;
}

void AvatarCustomizationPopup::Open(std::shared_ptr<WorldAvatar> avatar) {
    // InitializeControls dereferences the record without a check, so an avatar without one is
    // turned away here, before any state changes.
    if (!avatar || !avatar->AvatarCustomizationData) {
        Platform::Log::Debug::LogWarning("AvatarCustomizationPopup: a customisation started without a record to edit");
        return;
    }
    // Stored before the controls are set up, because Record() reads it.
    _avatar = std::move(avatar);
    InitializeControls();
    if (popup) popup->Toggle(true);
    // A student who never saved a look can only confirm one.
    if (cancelButton) {
        // Set on each opening in both directions, so a button hidden for one customisation comes
        // back for the next.
        cancelButton->GetGameObject().SetActive(!(_avatar->IsLocalPlayer && Record()->IsFirstTimeUser()));
    }
    // Nothing has been edited yet, but this applies the record's look and, through FillFromRecord,
    // gives the controls their first values and texts.
    Announce(Section::FullBody, "baseAvatarName");
}

// Dropping the avatar makes Record() null, which turns Announce, OK and Cancel into no-ops until
// the next opening. The lists stay filled until they are rebuilt.
void AvatarCustomizationPopup::Close() {
    if (popup) popup->Toggle(false);
    _avatar.reset();
}

// Runs at each opening, so items bought since the last one appear. The handlers keep references to
// these member lists, which is why they are refilled in place.
void AvatarCustomizationPopup::RebuildLists() {
    const auto offered = [this](const Game::Shop::BaseInGameShopItem& item) {
        // Without an inventory just the free items are offered: a price of 0 passes, a price of 50
        // needs the item to be owned.
        return item.Price == 0 || (_inventory && _inventory->HasItem(item.Id));
    };
    _avatars.clear();
    _rightHands.clear();
    _leftHands.clear();
    // Empties each list and puts the "none" entry at index 0 in one step, so the first attachment
    // on offer stands at index 1.
    for (auto* list : {&_hairs, &_glasses, &_hats, &_masks, &_backpacks}) list->assign(1, std::nullopt);
    // Without shops there are no avatars or hand items, and each attachment list keeps its "none"
    // entry alone.
    if (_shops) {
        for (const auto& avatar : _shops->Avatars) {
            if (avatar && offered(*avatar)) _avatars.push_back(avatar);
        }
        for (const auto& item : _shops->EquipmentShopItems) {
            if (!item || !item->Pickup || !offered(*item)) continue;
            // Two separate tests: if both hands are configured with the same category, an item
            // goes into both lists.
            if (item->Category == _config->RightHandCategory) _rightHands.push_back(item);
            if (item->Category == _config->LeftHandCategory) _leftHands.push_back(item);
        }
        for (const auto& item : _shops->AvatarCustomizations) {
            if (!item || !offered(*item)) continue;
            switch (item->Category) {
                case AvatarCustomizationCategory::Hair:
                    _hairs.emplace_back(item->Name);
                    break;
                case AvatarCustomizationCategory::Glasses:
                    _glasses.emplace_back(item->Name);
                    break;
                case AvatarCustomizationCategory::HatOrHelmet:
                    _hats.emplace_back(item->Name);
                    break;
                case AvatarCustomizationCategory::Mask:
                    _masks.emplace_back(item->Name);
                    break;
                case AvatarCustomizationCategory::Backpack:
                    _backpacks.emplace_back(item->Name);
                    break;
                case AvatarCustomizationCategory::None:
                    break;
            }
        }
    }
    // The configured styles, animations and faces are taken over without a price or ownership
    // test.
    _colorStyles = AllOf(_config->ColorStyles);
    _idleAnimations = AllOf(_config->IdleAnimationControllers);
    // Both face lists are prepared, since the missing-tooth switch can change sides while the
    // window is open.
    _normalFaces = AllOf(_config->AvatarNormalFaces);
    _toothlessFaces = AllOf(_config->AvatarToothlessFaces);
}

// Needs a stored avatar with a record, which Open has checked. The indexes given to Init come from
// the record; the shown texts follow when Open announces.
void AvatarCustomizationPopup::InitializeControls() {
    RebuildLists();
    const Data& record = *Record();
    const auto name = [](const Name& value, const std::vector<Name>& list) { return IndexOf(list, value); };
    // Hand items are stored by id, unlike the attachments, which are stored by name. An unset id
    // matches no item and gives −1.
    const auto byId = [](const Name& id, const std::vector<std::shared_ptr<EquipmentShopItem>>& list) {
        const auto found =
            std::find_if(list.begin(), list.end(), [&id](const auto& item) { return id && item->Id == *id; });
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    };
    const auto avatarIndex = [this](const Name& value) {
        const auto found = std::find_if(_avatars.begin(), _avatars.end(),
                                        [&value](const auto& avatar) { return value && avatar->Name == *value; });
        return found == _avatars.end() ? -1 : static_cast<int>(found - _avatars.begin());
    };
    // Binds one picker to one record field. The field is a pointer to member and the list the
    // address of a member, so the stored handler reaches the current record and the current list
    // when a pick comes, long after this lambda is gone.
    const auto names = [this](AvatarSelectControl* control, Name Data::*field, const std::vector<Name>* list,
                              Section section, const char* component) {
        if (!control) return;
        control->Init(IndexOf(*list, Record()->*field), static_cast<int>(list->size()),
                      [this, field, list, section, component](int index) {
                          OnNamePicked(field, *list, index, section, component);
                      });
    };
    // The one picker given a clear callback of its own, which takes the attachments off.
    if (avatarSelectControl) {
        avatarSelectControl->Init(
            avatarIndex(record.BaseAvatarName), static_cast<int>(_avatars.size()),
            [this](int index) { OnAvatarPicked(index); }, [this] { OnAvatarCleared(); });
    }
    names(colorStyleSelectControl, &Data::ColorStyle, &_colorStyles, Section::FullBody, "colorStyle");
    names(hairSelectControl, &Data::Hair, &_hairs, Section::Head, "hair");
    names(glassesSelectControl, &Data::AvatarGlasses, &_glasses, Section::Head, "avatarGlasses");
    names(backpackSelectControl, &Data::Backpack, &_backpacks, Section::Back, "backpack");
    names(animationSelectControl, &Data::IdleAnimation, &_idleAnimations, Section::FullBody, "idleAnimation");
    // Bound by hand, because one pick can change two fields. With a mask on, picking a hat at
    // index 2 unsets the mask, then writes the hat and announces once. Picking the "none" entry
    // leaves the mask alone.
    if (hatsAndHelmetsSelectControl) {
        hatsAndHelmetsSelectControl->Init(
            name(record.HatOrHelmet, _hats), static_cast<int>(_hats.size()), [this](int index) {
                const Name* picked = At(_hats, index);
                // A hat and a mask are never worn together.
                if (picked && picked->has_value()) {
                    // Comes before OnNamePicked, which applies the look at once: done later, hat
                    // and mask would be on the character together until the next change.
                    Record()->MaskName = std::nullopt;
                    if (masksSelectControl) masksSelectControl->SetIndex(-1);
                }
                OnNamePicked(&Data::HatOrHelmet, _hats, index, Section::Head, "hatOrHelmet");
            });
    }
    if (masksSelectControl) {
        // The mirror of the hat picker: a real mask unsets the hat first.
        masksSelectControl->Init(name(record.MaskName, _masks), static_cast<int>(_masks.size()), [this](int index) {
            const Name* picked = At(_masks, index);
            if (picked && picked->has_value()) {
                Record()->HatOrHelmet = std::nullopt;
                if (hatsAndHelmetsSelectControl) hatsAndHelmetsSelectControl->SetIndex(-1);
            }
            OnNamePicked(&Data::MaskName, _masks, index, Section::Head, "maskName");
        });
    }
    if (faceSelectControl) {
        // The list follows the missing-tooth switch, so the handler reads it at each pick.
        faceSelectControl->Init(name(record.FaceTexture, Faces()), static_cast<int>(Faces().size()), [this](int index) {
            OnNamePicked(&Data::FaceTexture, Faces(), index, Section::Head, "faceTexture");
        });
    }
    if (leftHandSelectControl) {
        // There is no "none" entry for hands, so −1 is what stands for an empty hand.
        leftHandSelectControl->Init(
            byId(record.SelectedShield, _leftHands), static_cast<int>(_leftHands.size()),
            [this](int index) { OnHandPicked(&Data::SelectedShield, _leftHands, index, "selectedShield"); });
    }
    if (rightHandSelectControl) {
        rightHandSelectControl->Init(
            byId(record.SelectedWeapon, _rightHands), static_cast<int>(_rightHands.size()),
            [this](int index) { OnHandPicked(&Data::SelectedWeapon, _rightHands, index, "selectedWeapon"); });
    }
    const auto range = [](Platform::Ui::Slider* slider, const Base::Math::FloatRange& r) {
        if (!slider) return;
        slider->SetMinValue(r.min);
        slider->SetMaxValue(r.max);
    };
    range(bodyScaleControl, _config->BodyScale);
    range(jawScaleControl, _config->JawScale);
    // The limits apply to the slider's own value, 1 − femininity: a range of 0.2 to 0.6 stores
    // femininity from 0.8 down to 0.4.
    range(femininityControl, _config->FemininityRange);
    BindValueControls();
}

void AvatarCustomizationPopup::BindValueControls() {
    // Each opening replaces the listeners of the one before: a slider moved after the
    // popup opened several times still applies the look once and announces once.
    const auto rebind = [](auto* control, auto& id, auto listener) {
        if (!control) return;
        auto& event = control->GetOnValueChanged();
        // An id of 0 means that nothing is bound yet, as at the first opening.
        if (id != 0) event.RemoveListener(id);
        id = event.AddListener(std::move(listener));
    };
    const auto rebindClick = [](Platform::Ui::Button* button, Platform::Ui::UIEvent<>::ListenerId& id,
                                std::function<void()> listener) {
        if (!button) return;
        if (id != 0) button->GetOnClick().RemoveListener(id);
        id = button->GetOnClick().AddListener(std::move(listener));
    };
    rebind(bodyScaleControl, _listeners.Body, [this](float value) {
        if (!Record()) return;
        Record()->BodySizeFactor = value;
        Announce(Section::FullBody, "bodySizeFactor");
    });
    rebindClick(bodyScaleControlReset, _listeners.BodyReset, [this] {
        if (!Record()) return;
        // Writes just the record; the slider follows when Announce refills the controls.
        Record()->BodySizeFactor = 1.0f;
        Announce(Section::FullBody, "bodySizeFactor");
    });
    rebind(jawScaleControl, _listeners.Jaw, [this](float value) {
        if (!Record()) return;
        Record()->HeadRoundnessFactor = value;
        Announce(Section::Head, "headRoundnessFactor");
    });
    rebindClick(jawScaleControlReset, _listeners.JawReset, [this] {
        if (!Record()) return;
        Record()->HeadRoundnessFactor = 1.0f;
        Announce(Section::Head, "headRoundnessFactor");
    });
    rebind(femininityControl, _listeners.Femininity, [this](float value) {
        if (!Record()) return;
        // Stored the other way round than shown: a slider at 0.3 stores 0.7, and FillFromRecord
        // turns it back into 0.3.
        Record()->Femininity = 1.0f - value;
        Announce(Section::FullBody, "femininity");
    });
    rebind(kidifyControl, _listeners.Kidify, [this](bool on) {
        if (!Record()) return;
        Record()->Kidify = on;
        Announce(Section::FullBody, "kidify");
    });
    // Has its own method, since the switch changes the face as well as the flag.
    rebind(missingToothControl, _listeners.MissingTooth, [this](bool on) { OnMissingToothChanged(on); });
    rebind(shortArmsControl, _listeners.ShortArms, [this](bool on) {
        if (!Record()) return;
        Record()->ShortHands = on;
        Announce(Section::FullBody, "shortHands");
    });
}

// Copies the record into the controls. It runs at the end of each announcement, so a field changed
// by another handler, such as a mask unset by a hat, shows up too.
void AvatarCustomizationPopup::FillFromRecord() {
    const Data* record = Record();
    if (!record) return;
    // While this is set Announce returns at once, so a control that reports back during the
    // filling cannot start another announcement and another filling.
    _filling = true;
    const auto set = [](AvatarSelectControl* control, const std::vector<Name>& list, const Name& value) {
        if (!control) return;
        const int index = IndexOf(list, value);
        control->SetIndex(index);
        control->SetValueText(Shown(At(list, index)));
    };
    if (avatarSelectControl) {
        const auto found = std::find_if(_avatars.begin(), _avatars.end(), [record](const auto& avatar) {
            return record->BaseAvatarName && avatar->Name == *record->BaseAvatarName;
        });
        const int index = found == _avatars.end() ? -1 : static_cast<int>(found - _avatars.begin());
        avatarSelectControl->SetIndex(index);
        // The iterator is dereferenced only for a found avatar; an unknown or unset name shows
        // "-".
        avatarSelectControl->SetValueText(index < 0 ? "-" : (*found)->Name);
    }
    set(colorStyleSelectControl, _colorStyles, record->ColorStyle);
    set(hairSelectControl, _hairs, record->Hair);
    set(glassesSelectControl, _glasses, record->AvatarGlasses);
    set(hatsAndHelmetsSelectControl, _hats, record->HatOrHelmet);
    set(masksSelectControl, _masks, record->MaskName);
    set(backpackSelectControl, _backpacks, record->Backpack);
    set(animationSelectControl, _idleAnimations, record->IdleAnimation);
    if (faceSelectControl) {
        set(faceSelectControl, Faces(), record->FaceTexture);
        // The face list follows the missing-tooth switch.
        faceSelectControl->Init(faceSelectControl->Index(), static_cast<int>(Faces().size()), [this](int index) {
            OnNamePicked(&Data::FaceTexture, Faces(), index, Section::Head, "faceTexture");
        });
    }
    // The hand pickers keep the index the player chose: their items are found by id.
    const auto hand = [](AvatarSelectControl* control, const std::vector<std::shared_ptr<EquipmentShopItem>>& list) {
        if (!control) return;
        const auto* item = At(list, control->Index());
        control->SetValueText(item ? (*item)->Name : "-");
    };
    hand(leftHandSelectControl, _leftHands);
    hand(rightHandSelectControl, _rightHands);
    if (bodyScaleControl) bodyScaleControl->SetValueWithoutNotify(record->BodySizeFactor);
    if (jawScaleControl) jawScaleControl->SetValueWithoutNotify(record->HeadRoundnessFactor);
    // The same reversal as in the slider's listener, so showing a value and storing it again
    // leaves the record unchanged.
    if (femininityControl) femininityControl->SetValueWithoutNotify(1.0f - record->Femininity);
    if (missingToothControl) missingToothControl->SetIsOnWithoutNotify(record->ToothMissing);
    if (kidifyControl) kidifyControl->SetIsOnWithoutNotify(record->Kidify);
    if (shortArmsControl) shortArmsControl->SetIsOnWithoutNotify(record->ShortHands);
    _filling = false;
}

// The common end of the edits: the handlers write the record first and then call this, which
// applies, publishes and refills in that order.
void AvatarCustomizationPopup::Announce(AvatarCustomizationUpdateSection section, const char* component) {
    if (_filling || !_avatar) return;
    // Held for the announcement: a listener may end the customisation.
    const std::shared_ptr<WorldAvatar> avatar = _avatar;
    // Ahead of the publication, so listeners are told of a look that has already been handed to
    // the service.
    _service->UpdateAvatarModel(avatar);
    _publisher->Publish(AvatarCustomizationUpdateEventArgs(avatar, section, component));
    // If a listener ended the customisation, Close has dropped the avatar and this returns without
    // touching the controls.
    FillFromRecord();
}

void AvatarCustomizationPopup::OnAvatarPicked(int index) {
    Data* record = Record();
    if (!record) return;
    const auto* picked = At(_avatars, index);
    // The index −1, or one outside the list, unsets the name and skips the template below.
    record->BaseAvatarName = picked ? Name((*picked)->Name) : std::nullopt;
    if (picked && (*picked)->Source && _reskin) {
        // The template is built where nothing sees it, read, and removed again.
        Platform::Engine::GameObject& holder = GetGameObject().GetScene()->CreateGameObject("AvatarTemplate");
        // Deactivated before the template is built, so that the template does not show up in the
        // scene.
        holder.SetActive(false);
        Platform::Engine::GameObject& built = (*picked)->Source(holder.GetTransform());
        // Has to come before the holder is destroyed, as it reads the built object. It receives
        // the record being edited, so the announcement below carries the template's look.
        _reskin->SetupConfigurationFromAvatarObject(&built, _avatar->AvatarCustomizationData);
        Platform::Engine::GameObject::DestroyImmediate(holder);
    }
    Announce(Section::FullBody, "baseAvatarName");
}

// Unsets the five attachments and leaves the base avatar, colours, face and hands as they are. One
// announcement covers them together.
void AvatarCustomizationPopup::OnAvatarCleared() {
    Data* record = Record();
    if (!record) return;
    record->Hair = record->AvatarGlasses = record->HatOrHelmet = record->MaskName = record->Backpack = std::nullopt;
    for (AvatarSelectControl* control : {hairSelectControl, glassesSelectControl, hatsAndHelmetsSelectControl,
                                         masksSelectControl, backpackSelectControl}) {
        // Passing state: the refill in Announce moves these pickers to their "none" entry at index
        // 0.
        if (control) control->SetIndex(-1);
    }
    Announce(Section::FullBody, "baseAvatarName");
}

void AvatarCustomizationPopup::OnNamePicked(Name Data::*field, const std::vector<Name>& list, int index,
                                            AvatarCustomizationUpdateSection section, const char* component) {
    Data* record = Record();
    if (!record) return;
    const Name* picked = At(list, index);
    // The "none" entry and an index outside the list both unset the field. With {none, "A"}, 1
    // stores "A", while 0 and −1 store nothing.
    record->*field = picked ? *picked : std::nullopt;
    Announce(section, component);
}

void AvatarCustomizationPopup::OnHandPicked(Name Data::*field,
                                            const std::vector<std::shared_ptr<EquipmentShopItem>>& list, int index,
                                            const char* component) {
    Data* record = Record();
    if (!record) return;
    const auto* picked = At(list, index);
    // The id is stored, not the name shown in the picker, and InitializeControls looks the item up
    // by it.
    record->*field = picked ? Name((*picked)->Id) : std::nullopt;
    Announce(Section::FullBody, component);
}

void AvatarCustomizationPopup::OnMissingToothChanged(bool missing) {
    Data* record = Record();
    if (!record) return;
    // Written first, because Faces() below chooses its list by this flag.
    record->ToothMissing = missing;
    // The same place in the other face list.
    const Name* face = faceSelectControl ? At(Faces(), faceSelectControl->Index()) : nullptr;
    // With the picker at 2, the third face of the other list is taken. A shorter list, no
    // selection or a missing picker leaves the face unset.
    record->FaceTexture = face ? *face : std::nullopt;
    Announce(Section::Head, "toothMissing");
}

}  // namespace Game::Avatar
