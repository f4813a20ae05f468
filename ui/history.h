// The machine states that preceded the current one, most recent first.
//
// A persistent list: pushing shares the whole older list, and each state
// shares its frames with the state before it, so every `SimulatorState`
// value keeps its own history at the cost of one cell and a few frames per
// step. Releasing a list a million entries long runs in a loop, not by
// recursion.
#pragma once

#include "terms/machine.h"
#include "terms/persistent_list.h"

namespace korvi {

using History = PersistentList<Machine>;

}  // namespace korvi
