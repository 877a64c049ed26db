#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Character/Fwd.h"
#include "Platform/Engine/Fwd.h"
#include "game/avatar/Reskin/AvatarArtCatalogue.h"
#include "game/avatar/api/AvatarCustomizationConfig.h"
#include "game/shop/api/InGameShopsConfig.h"

namespace Game::Avatar {

class PolygonKidsAvatarVariant;

// The avatar art made by code: models of the shared skeleton (the character figure with
// the kids' art's part names), attachments, eye meshes, palettes and face pictures.
class AvatarArtContent final {
public:
    static constexpr const char* BodyName = "SM_Chr_Kid_Body_01";
    static constexpr const char* EyesName = "SM_Chr_Eyes_Kid";
    static constexpr const char* KidFaceName = "SM_Chr_Kid_Face_01";

    // Makes a figure of the shared skeleton (platform/character's figure, built first
    // when missing) a model a look can dress: its body named as the art names bodies, the
    // variant, skinned eyes, and under the head the face, eyebrows and eye bones. A second
    // call returns the first variant.
    static PolygonKidsAvatarVariant& MakeCustomizable(Platform::Engine::GameObject& character,
                                                      const std::string& face = KidFaceName);

    // Fills the configuration's art lists (base avatars, attachments by category, eyes,
    // colour styles, faces, idle animations) and the shop catalogue's avatars,
    // customisations and hand items; a hand item gives its character item from `items`.
    static void Fill(const AvatarArtCatalogue& catalogue, AvatarCustomizationConfig& config,
                     Game::Shop::InGameShopsConfig& shops,
                     std::shared_ptr<const Platform::Character::ItemCatalogue> items);

    // The face pictures, named by the emotions' name parts ("Face_Smile_01", ...).
    static std::vector<std::shared_ptr<const Platform::Engine::Texture>> DrawFaces(bool toothMissing);
};

}  // namespace Game::Avatar
