#pragma once

#include <string>

#include "Platform/Di/IObjectResolver.h"
#include "base/files/FileReaderConfig.h"
#include "base/files/IFileReaderService.h"

namespace Base::Files {

// Reads shipped files from the file system, as the desktop and the server find them.
// Each read runs on a thread of its own and is waited for at most ReadTimeoutSeconds, so
// a read that never ends (a stalled mount, a pipe without a writer) fails instead of
// holding the caller; such a thread is left to end by itself.
class StandardFileReaderService final : public IFileReaderService {
public:
    explicit StandardFileReaderService(FileReaderConfig config = {});
    // The FileReaderConfig of the scope when there is one, else the defaults.
    explicit StandardFileReaderService(Platform::Di::IObjectResolver& resolver);

    bool FileExists(const std::string& path) override;
    // Throws FileReadException: the file is missing or a folder, cannot be opened or read,
    // is larger than MaxFileBytes, or was not read within ReadTimeoutSeconds.
    std::string ReadAllText(const std::string& path) override;

private:
    FileReaderConfig _config;
};

}  // namespace Base::Files
