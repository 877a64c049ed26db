#pragma once

#include <filesystem>
#include <string>

#include "base/files/IFileReaderService.h"

namespace Base::Files {

// The environment this installation runs against, named by the streaming-assets file
// "UntrackedConfigurations/MultiplayerUntrackedConfiguration.json": {"Environment": "..."}.
class StreamingAssetsEnvironment {
public:
    static constexpr const char* RelativePath = "UntrackedConfigurations/MultiplayerUntrackedConfiguration.json";

    // The file under the streaming-assets folder.
    static std::filesystem::path FilePath(const std::filesystem::path& streamingAssetsPath);
    // Reads the environment name through the reader (whose read is bounded in time). Every
    // way it can fail is a start-up error, std::runtime_error naming the file and the
    // cause, never a run against an empty configuration: the file is missing (after the
    // error line "Configuration asset not found and cannot create in runtime!") or cannot
    // be read (too large, or not read within the reader's wait), is not JSON, or names no
    // environment (absent, not a text, or blank).
    static std::string ReadEnvironmentName(IFileReaderService& reader,
                                           const std::filesystem::path& streamingAssetsPath);
};

}  // namespace Base::Files
