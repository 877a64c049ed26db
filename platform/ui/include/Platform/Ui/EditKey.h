#pragma once

namespace Platform::Ui {

// The editing keys a text field acts on.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

}  // namespace Platform::Ui
