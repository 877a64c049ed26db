/*
 * Pairs a recency-ordered list with a map of iterators into it; insertion and removal change both
 * and the byte total together, so finding or evicting a picture needs no scan.
 */
#include "base/files/ImageCache.h"

#include <utility>

namespace Base::Files {

ImageCache::ImageCache(std::size_t maxImages, std::uint64_t maxBytes) : _maxImages(maxImages), _maxBytes(maxBytes) {}

ImageCache::Texture ImageCache::Find(const std::string& url) {
    const auto found = _byUrl.find(url);
    if (found == _byUrl.end()) return nullptr;
    // Splicing relinks the node without copying it, so the iterator held in the map stays valid.
    _entries.splice(_entries.begin(), _entries, found->second);
    return found->second->Image;
}

void ImageCache::Store(const std::string& url, Texture texture) {
    // Taking the old entry out first keeps its bytes from being counted twice.
    Remove(url);
    if (!texture) return;
    const std::uint64_t bytes = texture->GetPixels().size();
    if (bytes > _maxBytes || _maxImages == 0) return;
    _entries.push_front(Entry{url, std::move(texture), bytes});
    _byUrl[url] = _entries.begin();
    _bytes += bytes;
    Trim();
}

void ImageCache::Remove(const std::string& url) {
    const auto found = _byUrl.find(url);
    if (found == _byUrl.end()) return;
    _bytes -= found->second->Bytes;
    _entries.erase(found->second);
    _byUrl.erase(found);
}

void ImageCache::Trim() {
    // With a byte limit of 100, storing 50 after 60 makes 110, so the 60 goes and 50 remains.
    while (!_entries.empty() && (_entries.size() > _maxImages || _bytes > _maxBytes)) {
        const Entry& oldest = _entries.back();
        _bytes -= oldest.Bytes;
        // The reference points into the last node, so its address is used before pop_back destroys
        // it.
        _byUrl.erase(oldest.Url);
        _entries.pop_back();
    }
}

}  // namespace Base::Files
