/*
 * Reads a whole asset file into a string and words the error messages; the templates in the header
 * do the parsing and conversion.
 */
#include "base/serialization/ConfigAssetLoader.h"

#include <fstream>
#include <sstream>

namespace Base::Serialization {

bool ConfigAssetLoader::ReadText(const std::filesystem::path& path, std::string& text, std::string& error) {
    // Binary mode keeps the bytes as stored, without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "Configuration asset " + path.string() + " could not be opened";
        return false;
    }
    std::ostringstream content;
    // An empty file sets the fail bit of content only, so it yields empty text and true.
    content << file.rdbuf();
    if (file.bad()) {
        error = "Configuration asset " + path.string() + " could not be read";
        return false;
    }
    text = content.str();
    return true;
}

std::string ConfigAssetLoader::MalformedMessage(const std::string& source, const std::string& reason) {
    return "Configuration asset " + source + " is malformed: " + reason;
}

}  // namespace Base::Serialization
