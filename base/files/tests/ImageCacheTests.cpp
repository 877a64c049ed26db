#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/ImageCache.h"

namespace Base::Files {
namespace {

// A texture of width x 1 pixels: 4 bytes per pixel.
ImageCache::Texture Picture(int width) {
    return std::make_shared<const Platform::Ui::Texture2D>(
        "p", width, 1, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 4));
}

TEST(ImageCacheTest, DropsTheLeastRecentlyUsedBeyondEitherLimit) {
    ImageCache cache(3, 100);
    cache.Store("a", Picture(5));  // 20 bytes
    cache.Store("b", Picture(5));
    cache.Store("c", Picture(5));
    ASSERT_NE(cache.Find("a"), nullptr);  // a is now the most recent
    cache.Store("d", Picture(5));         // four images: b, the oldest, goes
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_EQ(cache.Bytes(), 60u);

    cache.Store("e", Picture(20));  // 80 bytes: 140 in all, so the two oldest (c, d) go
    EXPECT_EQ(cache.Find("c"), nullptr);
    EXPECT_EQ(cache.Find("d"), nullptr);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.Bytes(), 100u);
}

TEST(ImageCacheTest, ReplacesByAddressAndKeepsNothingLargerThanTheWholeLimit) {
    ImageCache cache(10, 100);
    const auto first = Picture(5);
    const auto second = Picture(10);
    cache.Store("a", first);
    cache.Store("a", second);
    EXPECT_EQ(cache.Find("a"), second);
    EXPECT_EQ(cache.Count(), 1u);
    EXPECT_EQ(cache.Bytes(), 40u);

    cache.Store("a", Picture(26));  // 104 bytes: not kept, and the older picture is gone too
    EXPECT_EQ(cache.Find("a"), nullptr);
    EXPECT_EQ(cache.Bytes(), 0u);

    cache.Store("b", first);
    cache.Store("b", nullptr);
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_EQ(cache.Count(), 0u);
}

}  // namespace
}  // namespace Base::Files
