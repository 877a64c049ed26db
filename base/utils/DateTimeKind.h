#pragma once

namespace Base::Utils {

// Whether a date-time's clock reading is UTC, the device's local time, or not said.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

}  // namespace Base::Utils
