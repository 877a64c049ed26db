#pragma once

namespace Platform::Di {

enum class Lifetime { Transient, Scoped, Singleton };

}  // namespace Platform::Di
