#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/RawImage.h"
#include "Platform/Ui/RectTransform.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/ui/api/Images/DownloadableImage.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"

namespace Game::UI {

// A student's profile picture inside a mask, refreshed when that student's picture
// changes. The picture covers the mask less `offset` on every side with its aspect ratio
// kept: the short side fits, the long side grows past the mask (which clips it).
class UserProfileImage : public DownloadableImage {
public:
    Platform::Engine::ObjectHandle<Platform::Ui::RawImage> image;
    // When not set, the image's parent rectangle, remembered here on first need.
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> maskRectTransform;
    float offset = 12.0f;

    void Repaint(std::shared_ptr<const Game::PlatformData::LumenspireStudent> student);
    using DownloadableImage::Repaint;

    void SetImage(std::shared_ptr<const Platform::Ui::Texture2D> texture) override;
    std::shared_ptr<const Platform::Ui::Texture2D> GetDefaultImage() override;

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnUserProfileChanged(const Game::UI::UserProfileChangeEventArgs& args);

    std::shared_ptr<Platform::Bus::ISubscriber<Game::UI::UserProfileChangeEventArgs>> _userProfileChangeSubscriber;
    std::shared_ptr<const Game::PlatformData::LumenspireStudent> _user;
};

}  // namespace Game::UI
