#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "base/files/IImageDownloadService.h"
#include "game/account/api/IImagePicker.h"
#include "game/account/api/IProfilePictureSelectorService.h"
#include "game/gameservices/api/IStorageService.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"

namespace Game::Account {

// The whole change of the signed-in student's picture: the platform's picker gets an
// image, it is encoded as PNG (off the main thread), put in the picture storage under a
// new "<guid>.png", recorded on the learning platform, set on the student and in the image
// cache, and announced as a UserProfilePictureChangeEventArgs so that every picture of the
// student repaints. Each failure is told to the student in a notification (a cancellation
// quietly); nothing local changes unless the upload and the record both succeeded and the
// change was not given up. The change belongs to the student it started with: once another
// student is current it ends quietly, so a picture never lands on someone else's record.
class ProfilePictureSelectorService final : public IProfilePictureSelectorService {
public:
    explicit ProfilePictureSelectorService(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<void> SelectProfilePictureAsync(Platform::Async::CancellationToken cancellation) override;

    // The picker's successful response, or none (its failure already told).
    Platform::Async::Task<std::optional<ImagePickResponse>> PickImageAsync(Platform::Async::CancellationToken token);
    // The storage's successful response, or none.
    Platform::Async::Task<std::optional<Base::Results::APIResponse<>>> UploadImageAsync(
        std::string fileName, std::vector<std::uint8_t> bytes, Platform::Async::CancellationToken token);
    // The platform's successful response, or none.
    Platform::Async::Task<
        std::optional<Game::PlatformData::DatabaseResponse<Game::PlatformData::UpdateProfilePictureQueryData>>>
    UpdateProfilePictureAsync(std::string imageFullUrl, Platform::Async::CancellationToken token);
    void UpdateStateContainer(const std::string& imageFullUrl, std::shared_ptr<const Platform::Ui::Texture2D> texture);

    // The one filter the desktop browser offers: "Image Files".
    const std::vector<ExtensionFilter>& Extensions() const { return _extensions; }

private:
    Platform::Async::Task<
        std::optional<Game::PlatformData::DatabaseResponse<Game::PlatformData::UpdateProfilePictureQueryData>>>
    UpdateFor(std::shared_ptr<Game::PlatformData::LumenspireStudent> student, std::string imageFullUrl,
              Platform::Async::CancellationToken token);
    bool StillCurrent(const std::shared_ptr<Game::PlatformData::LumenspireStudent>& student) const;
    std::string PictureUrl(const std::string& fileName) const;

    std::shared_ptr<IImagePicker> _imagePicker;
    std::shared_ptr<Game::UI::INotificationService> _notificationService;
    std::shared_ptr<Game::GameServices::IStorageService> _storageService;
    std::shared_ptr<Game::PlatformData::IDatabaseService> _databaseService;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Base::Files::IImageDownloadService> _imageDownloadService;
    std::shared_ptr<Game::PlatformData::CloudConfig> _cloudConfig;
    std::shared_ptr<Platform::Bus::IPublisher<Game::UI::UserProfileChangeEventArgs>> _userProfileChangePublisher;
    std::vector<ExtensionFilter> _extensions;
};

}  // namespace Game::Account
