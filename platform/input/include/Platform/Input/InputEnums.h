#pragma once

namespace Platform::Input {

// Value: follows the most actuated of its controls, started and performed when it leaves
// rest, performed on each change, cancelled back at rest. Button: started when actuated,
// performed at the press point, cancelled when released. PassThrough: performed on every
// change of any of its controls, with that control's value, and never started.
enum class InputActionType {
    Value,
    Button,
    PassThrough,
};

}  // namespace Platform::Input
