#pragma once

#include "foundation/obj_list.h"

namespace velbrin {

// Hands out timer ids from 0x10000000 to 0x1000FFFF in rising order; a freed one comes again only after
// the range has wrapped. It has no lock: only the USB device thread uses it.
class CTimerIDHelper {
public:
    CTimerIDHelper();

    unsigned CreateTimerID();
    void FreeTimerID(unsigned nID);

private:
    using List = chObjList<unsigned, 16>;

    // Reserves the first free id from nID on, where position is the first reserved one not below it.
    // The end when the range has none left.
    List::iterator ReserveFrom(unsigned nID, List::iterator position);

    List m_listReserved;  // sorted: every id handed out, and the next one
    List::iterator m_Next;
};

extern CTimerIDHelper _TimerIDHelper;

}  // namespace velbrin
