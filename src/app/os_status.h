#pragma once

namespace velbrin {

// One of the values below, or an errno value.
using OSStatus = int;

inline constexpr OSStatus noErr = 0;
inline constexpr OSStatus fnfErr = -43;  // no such file
inline constexpr OSStatus eventNotHandledErr = -9874;

inline OSStatus StatusOf(bool bFound)
{
    return bFound ? noErr : fnfErr;
}

}  // namespace velbrin
