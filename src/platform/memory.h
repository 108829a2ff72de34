#pragma once

namespace velbrin {

// Hands freed memory back to the system. The allocator would keep what was freed in many small blocks.
void ReleaseFreeMemory();

}  // namespace velbrin
