#pragma once

#include "game/Prelude.h"

namespace game {

class Task;

/// Buying one's way past a task. Where it can, the skip gives what the task asks for, so that the story that follows
/// finds it there.
namespace TaskSkip {

/// Takes the price in guineas and finishes the task. False, with the offers window opened, when they are short.
bool skip(Task& task, int price);

} // namespace TaskSkip
} // namespace game
