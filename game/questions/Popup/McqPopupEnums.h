#pragma once

namespace Game::Questions {

// Which of the question popup's three views is visible; exactly one is.
enum class McqPopupViewType { Content = 0, Loading = 1, Error = 2 };

// What an answer button shows: not answered yet, the right answer, or a wrong one.
enum class McqChoiceResult { None = 0, Correct = 1, Wrong = 2 };

}  // namespace Game::Questions
