#pragma once

#include <string>

namespace Base::Files {

// Reads a text file that ships with the program (the streaming-assets files).
class IFileReaderService {
public:
    virtual ~IFileReaderService() = default;
    virtual bool FileExists(const std::string& path) = 0;
    // The whole file as text. Throws FileReadException when it cannot be read.
    virtual std::string ReadAllText(const std::string& path) = 0;
};

}  // namespace Base::Files
