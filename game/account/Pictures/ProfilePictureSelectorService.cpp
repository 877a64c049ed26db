/*
 * Changes the current student's profile picture in awaited steps: pick, encode, upload, record,
 * then update local state and publish the change. The helpers return none when the change should
 * end, after reporting failures themselves, so SelectProfilePictureAsync only tests for a value.
 * The student is read once at the start and compared with the current one after the upload and
 * after the record, because another may have signed in during an await. Local state is touched
 * last, when both remote steps have succeeded.
 */
#include "game/account/Pictures/ProfilePictureSelectorService.h"

#include <stdexcept>
#include <utility>

#include "Platform/Log/Debug.h"
#include "Platform/Ui/PngEncoder.h"
#include "base/ids/Guid.h"
#include "base/utils/CompositeFormat.h"

namespace Game::Account {

namespace {

using Game::PlatformData::DatabaseResponse;
using Game::PlatformData::UpdateProfilePictureQueryData;
using Game::UI::NotificationFlags;

constexpr const char* PickTitle = "Choose new profile picture";
// The prefixes end in a colon and a space because the response's error text is appended to them.
constexpr const char* SelectFailed = "Failed to select image: ";
constexpr const char* UploadFailed = "Failed to upload profile image: ";
constexpr const char* UpdateFailed = "Failed to update profile image: ";
constexpr const char* PngContentType = "image/png";

}  // namespace

ProfilePictureSelectorService::ProfilePictureSelectorService(Platform::Di::IObjectResolver& resolver)
    : _imagePicker(resolver.Resolve<IImagePicker>()),
      _notificationService(resolver.Resolve<Game::UI::INotificationService>()),
      _storageService(resolver.Resolve<Game::GameServices::IStorageService>()),
      _databaseService(resolver.Resolve<Game::PlatformData::IDatabaseService>()),
      _stateContainer(resolver.Resolve<Game::Startup::IStateContainer>()),
      _imageDownloadService(resolver.Resolve<Base::Files::IImageDownloadService>()),
      _cloudConfig(resolver.Resolve<Game::PlatformData::CloudConfig>()),
      _userProfileChangePublisher(resolver.Resolve<Platform::Bus::IPublisher<Game::UI::UserProfileChangeEventArgs>>()),
      _extensions{{"Image Files", {"png", "jpg", "jpeg", "bmp", "gif", "tiff", "webp", "heic"}}} {}

// Steps in order; a step that yields nothing has told the student and ends the change.
Platform::Async::Task<void> ProfilePictureSelectorService::SelectProfilePictureAsync(
    Platform::Async::CancellationToken cancellation) {
    // Taken before the first await: this pointer is what StillCurrent compares with and what
    // UpdateFor records the picture for.
    const std::shared_ptr<Game::PlatformData::LumenspireStudent> student = _stateContainer->CurrentStudent();
    Platform::Async::Task<std::optional<ImagePickResponse>> picking = PickImageAsync(cancellation);
    std::optional<ImagePickResponse> picked = co_await picking;
    if (!picked) co_return;
    // Shared ownership keeps the pixels alive through the encoding, which is given a reference,
    // and on to the image cache at the end.
    std::shared_ptr<const Platform::Ui::Texture2D> texture = picked->Data();
    if (!texture) co_return;

    Platform::Async::Task<Platform::Ui::PngEncodeResult> encoding =
        Platform::Ui::PngEncoder::EncodeAsync(*texture, Platform::Ui::PngChannels::Rgba, cancellation);
    Platform::Ui::PngEncodeResult png = co_await encoding;
    if (!png.Ok()) throw std::runtime_error(png.Error);

    // A new guid for each change gives each picture its own URL, so an image cached under an
    // earlier URL is not mistaken for it.
    const std::string fileName = Base::Utils::CompositeFormat::Format("{0}.png", Base::Ids::Guid::NewGuid().ToString());
    Platform::Async::Task<std::optional<Base::Results::APIResponse<>>> uploading =
        UploadImageAsync(fileName, std::move(png.Bytes), cancellation);
    std::optional<Base::Results::APIResponse<>> uploaded = co_await uploading;
    if (!uploaded) co_return;
    // The sign-in may have changed during the upload; ending here keeps the new picture from being
    // recorded.
    if (!StillCurrent(student)) co_return;

    const std::string url = PictureUrl(fileName);
    // UpdateFor gets the student taken at the start, whereas UpdateProfilePictureAsync would look
    // up the current one again.
    Platform::Async::Task<std::optional<DatabaseResponse<UpdateProfilePictureQueryData>>> recording =
        UpdateFor(student, url, cancellation);
    std::optional<DatabaseResponse<UpdateProfilePictureQueryData>> recorded = co_await recording;
    if (!recorded) co_return;
    // Checked again because recording was another await, and UpdateStateContainer writes to
    // whichever student is current.
    if (!StillCurrent(student)) co_return;

    // Must come before the publish, so that handlers reading the student or the image cache find
    // the new picture.
    UpdateStateContainer(url, std::move(texture));
    _userProfileChangePublisher->Publish(
        Game::UI::UserProfilePictureChangeEventArgs(_stateContainer->CurrentStudent()));
}

Platform::Async::Task<std::optional<ImagePickResponse>> ProfilePictureSelectorService::PickImageAsync(
    Platform::Async::CancellationToken token) {
    Platform::Async::Task<std::optional<ImagePickResponse>> picking =
        _imagePicker->PickImageAsync(PickTitle, "", _extensions, false, token);
    std::optional<ImagePickResponse> response = co_await picking;
    // No response at all has no error text to show, so the warning is the bare prefix.
    if (!response) {
        _notificationService->Warning(SelectFailed, NotificationFlags::All, std::nullopt);
        co_return std::nullopt;
    }
    // Tested before Success, so that a cancelled pick gives a warning instead of an error.
    if (response->Cancelled()) {
        _notificationService->Warning(SelectFailed + response->Error().value_or(""), NotificationFlags::All,
                                      std::nullopt);
        co_return std::nullopt;
    }
    if (!response->Success()) {
        _notificationService->Error(SelectFailed + response->Error().value_or(""), NotificationFlags::All,
                                    std::nullopt);
        co_return std::nullopt;
    }
    co_return response;
}

Platform::Async::Task<std::optional<Base::Results::APIResponse<>>> ProfilePictureSelectorService::UploadImageAsync(
    std::string fileName, std::vector<std::uint8_t> bytes, Platform::Async::CancellationToken token) {
    // The storage call takes its body as a string, so the bytes are copied into one unchanged;
    // zero bytes are kept because the range sets the length.
    std::string body(bytes.begin(), bytes.end());
    Platform::Async::Task<Base::Results::APIResponse<>> uploading =
        _storageService->UploadFileAsync(PictureUrl(fileName), PngContentType, std::move(body), token);
    Base::Results::APIResponse<> response = co_await uploading;
    // The token is tested even when the response is a success: an upload that finishes after a
    // cancellation still gives none, and without a notification.
    if (token.IsCancellationRequested() || response.Cancelled()) co_return std::nullopt;
    if (!response.Success()) {
        _notificationService->Error(UploadFailed + response.Error().value_or(""), NotificationFlags::All, std::nullopt);
        co_return std::nullopt;
    }
    co_return response;
}

Platform::Async::Task<std::optional<DatabaseResponse<UpdateProfilePictureQueryData>>>
ProfilePictureSelectorService::UpdateProfilePictureAsync(std::string imageFullUrl,
                                                         Platform::Async::CancellationToken token) {
    // Uses whoever is current at the moment of the call. The change started by
    // SelectProfilePictureAsync goes to UpdateFor directly to stay with its own student.
    return UpdateFor(_stateContainer->CurrentStudent(), std::move(imageFullUrl), std::move(token));
}

Platform::Async::Task<std::optional<DatabaseResponse<UpdateProfilePictureQueryData>>>
ProfilePictureSelectorService::UpdateFor(std::shared_ptr<Game::PlatformData::LumenspireStudent> student,
                                         std::string imageFullUrl, Platform::Async::CancellationToken token) {
    // Guards the dereference of UserId below. This case is only logged; the student sees no
    // notification.
    if (!student || !student->UserId) {
        Platform::Log::Debug::LogError("The profile picture cannot be recorded: no student is signed in.");
        co_return std::nullopt;
    }
    Platform::Async::Task<DatabaseResponse<UpdateProfilePictureQueryData>> updating =
        _databaseService->UpdateProfilePictureAsync(*student->UserId, std::move(imageFullUrl), token);
    DatabaseResponse<UpdateProfilePictureQueryData> response = co_await updating;
    // A cancellation ends quietly, and it is tested first so that it is not reported as a failed
    // update.
    if (token.IsCancellationRequested() || response.Cancelled()) co_return std::nullopt;
    if (!response.Success()) {
        _notificationService->Error(UpdateFailed + response.Error().value_or(""), NotificationFlags::All, std::nullopt);
        co_return std::nullopt;
    }
    co_return response;
}

void ProfilePictureSelectorService::UpdateStateContainer(const std::string& imageFullUrl,
                                                         std::shared_ptr<const Platform::Ui::Texture2D> texture) {
    // Without a current student only the image cache is updated.
    if (const std::shared_ptr<Game::PlatformData::LumenspireStudent> student = _stateContainer->CurrentStudent())
        student->ProfileImage = imageFullUrl;
    // The cache key is the same URL that was just set on the student, so a lookup by ProfileImage
    // can find this texture without a download.
    _imageDownloadService->UpdateCacheImage(imageFullUrl, std::move(texture));
}

// Compares the pointers, not the user ids: a new object for the same user counts as another
// student. Two null pointers are equal, so with nobody signed in this check passes and UpdateFor
// is what stops the change.
bool ProfilePictureSelectorService::StillCurrent(
    const std::shared_ptr<Game::PlatformData::LumenspireStudent>& student) const {
    if (_stateContainer->CurrentStudent() == student) return true;
    Platform::Log::Debug::Log("The profile picture change ends: another student is signed in now.");
    return false;
}

// Serves both as the upload target and as the recorded address, so the two agree for one file
// name. A bucket "b" and the file "x.png" give "b/x.png"; the slash is added here, so the
// configured value is expected without one.
std::string ProfilePictureSelectorService::PictureUrl(const std::string& fileName) const {
    return _cloudConfig->ProfilePicturesBucketUri + "/" + fileName;
}

}  // namespace Game::Account
