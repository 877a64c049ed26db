/*
 * Loads the three default pictures in turn and gathers the reasons for failures, so one bad file
 * does not stop the rest.
 */
#include "game/ui/api/Config/UIConfig.h"

namespace Game::UI {

std::vector<std::string> UIConfig::LoadPictures(const std::filesystem::path& contentRoot) {
    std::vector<std::string> errors;
    for (UIPicture* picture : {&NoProfilePictureImage, &NoStoreItemPictureImage, &NoQuestionPictureImage}) {
        std::string error;
        if (!picture->Load(contentRoot, error)) errors.push_back(std::move(error));
    }
    return errors;
}

}  // namespace Game::UI
