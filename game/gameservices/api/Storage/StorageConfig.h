#pragma once

#include <cstdint>

#include "Platform/Json/Members.h"

namespace Game::GameServices {

// Limits of the object-storage transfers (content/config/StorageConfig.json).
struct StorageConfig {
    // A JSON object read from storage above this is refused: the update file is a few
    // hundred bytes, and a configuration document that outgrows a megabyte is not one.
    std::int64_t MaxDownloadBytes = 1024 * 1024;
    // An upload above this is refused before it leaves: a profile picture is a PNG of a
    // few hundred kilobytes.
    std::int64_t MaxUploadBytes = 16 * 1024 * 1024;
    // The whole upload; a picture on a slow mobile link takes seconds, not minutes.
    double UploadTimeoutSeconds = 120;
    double ConnectTimeoutSeconds = 10;
    // No byte moved either way for this long: the connection went silent.
    double StalledTransferSeconds = 30;
};

KORVO_JSON_MEMBERS(StorageConfig, Platform::Json::Member("MaxDownloadBytes", &StorageConfig::MaxDownloadBytes),
                   Platform::Json::Member("MaxUploadBytes", &StorageConfig::MaxUploadBytes),
                   Platform::Json::Member("UploadTimeoutSeconds", &StorageConfig::UploadTimeoutSeconds),
                   Platform::Json::Member("ConnectTimeoutSeconds", &StorageConfig::ConnectTimeoutSeconds),
                   Platform::Json::Member("StalledTransferSeconds", &StorageConfig::StalledTransferSeconds))

}  // namespace Game::GameServices
