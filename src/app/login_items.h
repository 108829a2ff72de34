// The program starts when the user logs in. All of this is for the main thread.
#pragma once

#include "app/os_status.h"
#include "foundation/tstring.h"

#include <memory>
#include <vector>

namespace velbrin {

struct LoginItem {
    _chTString<char> strURL;  // of the program that it starts
    bool bHidden = false;
};

using LoginItemList = std::vector<LoginItem>;

// The path of the program's bundle.
extern _chTString<char> strCurrentpath;

// The path up to and with its first ".app/"; one without stays whole.
_chTString<char> BundlePathOf(const char* szProgram);

// Adds the item for strCurrentpath, unless one points at this program or into any "Korvesh.app/". Stops the
// program when the items cannot be read.
OSStatus SetAutoStartUp();

// *itemsPtr is null on entry, and stays so on failure.
OSStatus LoginItemsCopy(std::unique_ptr<LoginItemList>* itemsPtr);

// Both append the item for strCurrentpath, whichever file they are given. The URL's file must exist.
OSStatus LoginItemsAddRefAtEnd(const char* item, bool bHidden);
OSStatus LoginItemsAddURLAtEnd(const char* item, bool bHidden);

// The index counts from 0.
OSStatus LoginItemsRemove(long itemIndex);

}  // namespace velbrin
