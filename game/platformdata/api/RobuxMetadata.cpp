#include "game/platformdata/api/RobuxMetadata.h"

namespace Runtime::Store {

Platform::Json::Document RobuxMetadata::ToJson() const { return *this; }

}  // namespace Runtime::Store
