#pragma once

#include "Platform/Json/Document.h"

namespace Game::PlatformData {

// The optional extra data of a purchase. It travels as JSON text inside the purchase's
// input, so each kind writes its own named members.
class StoreItemMetadata {
public:
    virtual ~StoreItemMetadata() = default;

    virtual Platform::Json::Document ToJson() const = 0;
};

}  // namespace Game::PlatformData
