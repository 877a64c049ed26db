/*
 * Turns the installation's JSON environment file into one checked name. ReadEnvironmentName goes
 * through existence, reading, parsing and content in that order, and each check relies on the one
 * before it. A failed check ends in Fail, so the caller gets a non-blank name or an exception.
 */
#include "base/files/StreamingAssetsEnvironment.h"

#include <exception>
#include <stdexcept>

#include "Platform/Json/ParseResult.h"
#include "Platform/Log/Debug.h"
#include "base/utils/StringUtils.h"

namespace Base::Files {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& cause) {
    throw std::runtime_error("The environment file " + path.string() + " " + cause);
}

}  // namespace

std::filesystem::path StreamingAssetsEnvironment::FilePath(const std::filesystem::path& streamingAssetsPath) {
    return streamingAssetsPath / RelativePath;
}

std::string StreamingAssetsEnvironment::ReadEnvironmentName(IFileReaderService& reader,
                                                            const std::filesystem::path& streamingAssetsPath) {
    const std::filesystem::path path = FilePath(streamingAssetsPath);
    if (!reader.FileExists(path.string())) {
        Platform::Log::Debug::LogError("Configuration asset not found and cannot create in runtime!");
        Fail(path, "does not exist.");
    }
    std::string text;
    try {
        // The reader's exception is wrapped, so that the message also tells that it was the
        // environment file that could not be read.
        text = reader.ReadAllText(path.string());
    } catch (const std::exception& error) {
        Fail(path, std::string("cannot be read: ") + error.what());
    }
    const auto document = Platform::Json::ParseDocument(text);
    if (!document) Fail(path, "is not valid JSON: " + document.Error());
    if (!document.Value().is_object()) Fail(path, "is not a JSON object.");
    const auto environment = document.Value().find("Environment");
    // The order matters: get_ref throws on a value that is not a string, so is_string() has to
    // come before it, and the end() test before either dereference.
    if (environment == document.Value().end() || !environment->is_string() ||
        Base::Utils::StringUtils::IsNullOrWhiteSpace(environment->get_ref<const std::string&>())) {
        Fail(path, "names no environment: its \"Environment\" must be a non-blank text.");
    }
    return environment->get<std::string>();
}

}  // namespace Base::Files
