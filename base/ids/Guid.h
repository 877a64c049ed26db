#pragma once

#include "Platform/Ids/Guid.h"

namespace Base::Ids {

// The program's one GUID type, game-agnostic so that the stand-in makes its ids with it too.
using Guid = Platform::Ids::Guid;

}  // namespace Base::Ids
