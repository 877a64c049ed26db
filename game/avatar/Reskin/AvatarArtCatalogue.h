#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Json/Members.h"

namespace Game::Avatar {

// The avatar art the game ships until modelled art does (content/avatar/AvatarArt.json):
// base avatars as figures of the shared skeleton in their proportions, attachments as
// simple shapes named as the art names them, colour styles as palettes and the hand items
// of the equipment shop. Positions and scales are [x, y, z]; colours [red, green, blue] from 0 to 1.
struct AvatarArtCatalogue {
    struct BaseAvatarEntry {
        std::string Name;
        float BodySizeFactor = 1.0f;
        float HeadRoundnessFactor = 1.0f;
        float FemininityFactor = 0.4f;
        // The colour style its body wears, by name.
        std::string ColorStyle;
        // The figure's height and head against the shared skeleton's.
        float HeightScale = 1.0f;
        float HeadSize = 0.28f;
        std::string Face = "SM_Chr_Kid_Face_01";
        // Attachments it wears itself, by name (none when empty).
        std::string Hair;
        std::string Glasses;
        std::string Backpack;
        std::int32_t Price = 0;
    };
    struct AttachmentEntry {
        std::string Name;
        // "Hair", "Glasses", "HatOrHelmet", "Mask" or "Backpack".
        std::string Category;
        // "Cube", "Sphere", "Capsule" or "Cylinder".
        std::string Shape = "Cube";
        std::vector<float> Position{0.0f, 0.0f, 0.0f};
        std::vector<float> Scale{1.0f, 1.0f, 1.0f};
        // Drawn in the palette's dark colour, else in its accent colour.
        bool Dark = true;
        std::int32_t Price = 0;
    };
    struct ColorStyleEntry {
        std::string Name;
        std::vector<float> Clothes{0.2f, 0.45f, 0.85f};
        std::vector<float> Skin{0.93f, 0.76f, 0.6f};
        std::vector<float> Dark{0.2f, 0.14f, 0.1f};
        std::vector<float> Accent{0.95f, 0.8f, 0.2f};
    };
    struct HandItemEntry {
        std::string Id;
        std::string Name;
        // The configured hand's category ("Weapon", "Shield").
        std::string Category;
        // The character item it gives, by its id in the item catalogue.
        std::string Item;
        std::int32_t Price = 0;
    };

    std::vector<BaseAvatarEntry> BaseAvatars;
    std::vector<AttachmentEntry> Attachments;
    std::vector<ColorStyleEntry> ColorStyles;
    std::vector<HandItemEntry> HandItems;
    std::vector<std::string> IdleAnimations;
};

KORVO_JSON_MEMBERS(AvatarArtCatalogue::BaseAvatarEntry,
                   Platform::Json::Member("Name", &AvatarArtCatalogue::BaseAvatarEntry::Name),
                   Platform::Json::Member("BodySizeFactor", &AvatarArtCatalogue::BaseAvatarEntry::BodySizeFactor),
                   Platform::Json::Member("HeadRoundnessFactor",
                                          &AvatarArtCatalogue::BaseAvatarEntry::HeadRoundnessFactor),
                   Platform::Json::Member("FemininityFactor", &AvatarArtCatalogue::BaseAvatarEntry::FemininityFactor),
                   Platform::Json::Member("ColorStyle", &AvatarArtCatalogue::BaseAvatarEntry::ColorStyle),
                   Platform::Json::Member("HeightScale", &AvatarArtCatalogue::BaseAvatarEntry::HeightScale),
                   Platform::Json::Member("HeadSize", &AvatarArtCatalogue::BaseAvatarEntry::HeadSize),
                   Platform::Json::Member("Face", &AvatarArtCatalogue::BaseAvatarEntry::Face),
                   Platform::Json::Member("Hair", &AvatarArtCatalogue::BaseAvatarEntry::Hair),
                   Platform::Json::Member("Glasses", &AvatarArtCatalogue::BaseAvatarEntry::Glasses),
                   Platform::Json::Member("Backpack", &AvatarArtCatalogue::BaseAvatarEntry::Backpack),
                   Platform::Json::Member("Price", &AvatarArtCatalogue::BaseAvatarEntry::Price))

KORVO_JSON_MEMBERS(AvatarArtCatalogue::AttachmentEntry,
                   Platform::Json::Member("Name", &AvatarArtCatalogue::AttachmentEntry::Name),
                   Platform::Json::Member("Category", &AvatarArtCatalogue::AttachmentEntry::Category),
                   Platform::Json::Member("Shape", &AvatarArtCatalogue::AttachmentEntry::Shape),
                   Platform::Json::Member("Position", &AvatarArtCatalogue::AttachmentEntry::Position),
                   Platform::Json::Member("Scale", &AvatarArtCatalogue::AttachmentEntry::Scale),
                   Platform::Json::Member("Dark", &AvatarArtCatalogue::AttachmentEntry::Dark),
                   Platform::Json::Member("Price", &AvatarArtCatalogue::AttachmentEntry::Price))

KORVO_JSON_MEMBERS(AvatarArtCatalogue::ColorStyleEntry,
                   Platform::Json::Member("Name", &AvatarArtCatalogue::ColorStyleEntry::Name),
                   Platform::Json::Member("Clothes", &AvatarArtCatalogue::ColorStyleEntry::Clothes),
                   Platform::Json::Member("Skin", &AvatarArtCatalogue::ColorStyleEntry::Skin),
                   Platform::Json::Member("Dark", &AvatarArtCatalogue::ColorStyleEntry::Dark),
                   Platform::Json::Member("Accent", &AvatarArtCatalogue::ColorStyleEntry::Accent))

KORVO_JSON_MEMBERS(AvatarArtCatalogue::HandItemEntry,
                   Platform::Json::Member("Id", &AvatarArtCatalogue::HandItemEntry::Id),
                   Platform::Json::Member("Name", &AvatarArtCatalogue::HandItemEntry::Name),
                   Platform::Json::Member("Category", &AvatarArtCatalogue::HandItemEntry::Category),
                   Platform::Json::Member("Item", &AvatarArtCatalogue::HandItemEntry::Item),
                   Platform::Json::Member("Price", &AvatarArtCatalogue::HandItemEntry::Price))

KORVO_JSON_MEMBERS(AvatarArtCatalogue, Platform::Json::Member("BaseAvatars", &AvatarArtCatalogue::BaseAvatars),
                   Platform::Json::Member("Attachments", &AvatarArtCatalogue::Attachments),
                   Platform::Json::Member("ColorStyles", &AvatarArtCatalogue::ColorStyles),
                   Platform::Json::Member("HandItems", &AvatarArtCatalogue::HandItems),
                   Platform::Json::Member("IdleAnimations", &AvatarArtCatalogue::IdleAnimations))

}  // namespace Game::Avatar
