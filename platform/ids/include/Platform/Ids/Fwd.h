#pragma once

namespace Platform::Ids {

class Guid;

}  // namespace Platform::Ids
