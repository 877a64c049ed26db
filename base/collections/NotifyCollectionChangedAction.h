#pragma once

namespace Base::Collections {

// What a collection-changed notification reports, with the common model's values.
enum class NotifyCollectionChangedAction { Add = 0, Remove = 1, Replace = 2, Move = 3, Reset = 4 };

}  // namespace Base::Collections
