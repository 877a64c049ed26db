#pragma once

#include <cstdint>

#include "Platform/Json/Members.h"

namespace Base::Files {

// Limits of the shipped-file reader (content/config/FileReaderConfig.json).
struct FileReaderConfig {
    // A read that has not ended by then fails: a file on a mount that stopped answering,
    // or a pipe nobody writes to, must not hold start-up for ever. A local file of a few
    // kilobytes takes microseconds; five seconds is far beyond any healthy disk.
    double ReadTimeoutSeconds = 5;
    // The files read this way are small settings files; anything this large is not one.
    std::int64_t MaxFileBytes = 1024 * 1024;
};

KORVO_JSON_MEMBERS(FileReaderConfig,
                   Platform::Json::Member("ReadTimeoutSeconds", &FileReaderConfig::ReadTimeoutSeconds),
                   Platform::Json::Member("MaxFileBytes", &FileReaderConfig::MaxFileBytes))

}  // namespace Base::Files
