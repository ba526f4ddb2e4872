#pragma once

#include <functional>

namespace Hosted {

/// As an SDK answers: on the next frame, from a thread of its own, while the game's thread waits until the answer has
/// returned. The one thread serves every stand-in's answers for as long as the runtime lives: a thread made for each
/// answer came about 0.1 ms after it was asked for on an idle machine and 2 ms on a busy one, where it waited for a
/// processor, and a start asks for half a dozen.
void AnswerFromSdkThread(std::function<void()> answer);

} // namespace Hosted
