/*
 * Passes the address of a student's picture to the inherited download and remembers the student,
 * so that a picture event with the same id starts another repaint. Default and downloaded pictures
 * alike arrive in SetImage, which sizes them to cover the mask.
 */
#include "game/ui/api/Images/UserProfileImage.h"

#include <stdexcept>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Game::UI {

void UserProfileImage::OnConstruct() {
    DownloadableImage::OnConstruct();
    _userProfileChangeSubscriber =
        Resolver().Resolve<Platform::Bus::ISubscriber<Game::UI::UserProfileChangeEventArgs>>();
}

std::vector<Platform::Bus::Subscription> UserProfileImage::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // The handler captures this widget, so the subscription must not outlive it; the returned list
    // hands it to the base class.
    subscriptions.push_back(_userProfileChangeSubscriber->Subscribe(
        [this](const Game::UI::UserProfileChangeEventArgs& args) { OnUserProfileChanged(args); }));
    return subscriptions;
}

void UserProfileImage::Repaint(std::shared_ptr<const Game::PlatformData::LumenspireStudent> student) {
    if (!student) throw std::invalid_argument("UserProfileImage::Repaint needs a student");
    _user = std::move(student);
    Repaint(Game::PlatformData::DownloadableImageContext::FromUrl(_user->ProfileImage.value_or("")));
}

// Only a new picture of the student shown; an event without a user (or whose user has no
// id) matches nobody, not even a widget that shows no student.
void UserProfileImage::OnUserProfileChanged(const Game::UI::UserProfileChangeEventArgs& args) {
    if (!dynamic_cast<const Game::UI::UserProfilePictureChangeEventArgs*>(&args)) return;
    const auto& changed = args.User();
    if (!changed || !changed->UserId || !_user || changed->UserId != _user->UserId) return;
    // The remembered student is not replaced; later events need only its id.
    Repaint(Game::PlatformData::DownloadableImageContext::FromUrl(changed->ProfileImage.value_or("")));
}

std::shared_ptr<const Platform::Ui::Texture2D> UserProfileImage::GetDefaultImage() {
    // There is no configuration before OnConstruct, and so no default picture either.
    return Config() ? Config()->NoProfilePictureImage.Texture : nullptr;
}

void UserProfileImage::SetImage(std::shared_ptr<const Platform::Ui::Texture2D> texture) {
    Platform::Ui::RawImage* raw = image.Get();
    if (!raw) return;
    raw->SetTexture(texture);
    // The raw image has taken the texture by now, even a null one; without a real size there is no
    // ratio to work out, and a zero height would divide by zero.
    if (!texture || texture->GetHeight() <= 0 || texture->GetWidth() <= 0) return;
    Platform::Ui::RectTransform* rect = raw->GetRectTransform();
    if (!rect) return;
    // Size deltas here are relative to the mask: an offset of 12 gives -24, which leaves 12 free
    // on each side when the picture is centred.
    const float inset = -2.0f * offset;
    rect->SetSizeDelta({inset, inset});
    const float ratio = static_cast<float>(texture->GetWidth()) / static_cast<float>(texture->GetHeight());
    if (ratio == 1.0f) return;
    if (!maskRectTransform.Get()) {
        if (Platform::Engine::Transform* parent = rect->GetGameObject().GetTransform().GetParent()) {
            maskRectTransform = parent->GetGameObject().GetComponent<Platform::Ui::RectTransform>();
        }
    }
    Platform::Ui::RectTransform* mask = maskRectTransform.Get();
    if (!mask) return;
    const Platform::Engine::Vector2 maskSize = mask->GetSize();
    // The short side fills the mask less the inset; the long side keeps the ratio.
    if (ratio > 1.0f) {
        // With a 100 by 100 mask, an offset of 12 and a 200 by 100 texture, the ratio is 2 and the
        // width delta (100 - 24) * 2 - 100 = 52. The picture becomes 152 wide and 76 high, still 2
        // to 1.
        rect->SetSizeDelta({(maskSize.y + inset) * ratio - maskSize.x, inset});
    } else {
        // The upright case divides instead: a 100 by 200 texture has ratio 0.5, so the height
        // delta is 76 / 0.5 - 100 = 52 and the picture is 76 by 152.
        rect->SetSizeDelta({inset, (maskSize.x + inset) / ratio - maskSize.y});
    }
}

}  // namespace Game::UI
