#pragma once

#include "platform/task.h"

/// Runs the task to its end, whatever the player does meanwhile, on a scene object of its own.
void startTaskWithoutOwner(platform::Task task);
