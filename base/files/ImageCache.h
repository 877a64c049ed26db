#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "Platform/Ui/Texture2D.h"

namespace Base::Files {

// Downloaded pictures by address, least recently used first out. A picture counts its
// decoded pixel bytes; beyond either limit the oldest go. A picture larger than the
// whole byte limit is not kept at all (nor an older one under its address).
class ImageCache {
public:
    using Texture = std::shared_ptr<const Platform::Ui::Texture2D>;

    ImageCache(std::size_t maxImages, std::uint64_t maxBytes);

    // Null when absent; a hit becomes the most recently used.
    Texture Find(const std::string& url);
    // Stores or replaces; a null texture removes the address.
    void Store(const std::string& url, Texture texture);
    void Remove(const std::string& url);

    std::size_t Count() const { return _entries.size(); }
    std::uint64_t Bytes() const { return _bytes; }

private:
    struct Entry {
        std::string Url;
        Texture Image;
        std::uint64_t Bytes;
    };

    void Trim();

    std::size_t _maxImages;
    std::uint64_t _maxBytes;
    std::uint64_t _bytes = 0;
    std::list<Entry> _entries;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> _byUrl;
};

}  // namespace Base::Files
