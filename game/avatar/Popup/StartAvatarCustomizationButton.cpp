/*
 * Looks up the customisation service once, at construction, and on a left click asks it to start a
 * customisation.
 */
#include "game/avatar/Popup/StartAvatarCustomizationButton.h"

#include "Platform/Log/Debug.h"
#include "Platform/Ui/EventData.h"

namespace Game::Avatar {

void StartAvatarCustomizationButton::OnConstruct() { _service = Resolver().TryResolve<IAvatarCustomizationService>(); }

void StartAvatarCustomizationButton::OnPointerClick(Platform::Ui::PointerEventData& eventData) {
    if (eventData.button != Platform::Ui::PointerEventData::InputButton::Left) return;
    // TryResolve may have found nothing, so each click checks before using the service.
    if (!_service) {
        Platform::Log::Debug::LogError("StartAvatarCustomizationButton: no avatar customisation in this program");
        return;
    }
    _service->StartCustomization();
}

}  // namespace Game::Avatar
