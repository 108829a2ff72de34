/*
 * Returns free heap memory to the system through glibc's malloc_trim.
 */
#include "platform/memory.h"

#include <malloc.h>

namespace velbrin {

void ReleaseFreeMemory()
{
    malloc_trim(0);
}

}  // namespace velbrin
