/*
 * Makes each new identifier by formatting a freshly generated Guid as text.
 */
#include "backend/Realtime/GuidText.h"

#include "contracts/Ids/Guid.h"

namespace Runtime::Backend {

std::string GuidText::New() { return Runtime::Ids::Guid::NewGuid().ToString(); }

}  // namespace Runtime::Backend
