// Reads the client's texts. They come from outside: any may be empty, cut short or very long.
//
//     CALL 42 STATUS RINGING            USER alice DISPLAYNAME Alice Liddell
//     CALLS 42, 41, 17                  USERS alice, bob
//     ERROR 36 Not online               USERSTATUS ONLINE
#pragma once

#include "foundation/obj_list.h"
#include "foundation/tstring.h"

#include <optional>

namespace velbrin {

// A longer field is cut.
inline constexpr int MAX_FIELD_LENGTH = 1023;

using CallIDList = chObjList<unsigned, 16>;
using HandleList = chObjList<_chTString<char>, 16>;

struct CallText {
    unsigned nCallID = 0;
    _chTString<char> strProperty;
    _chTString<char> strValue;  // one word

    bool IsStatus() const { return etlEquals(strProperty, "STATUS"); }
};

struct UserText {
    _chTString<char> strHandle;
    _chTString<char> strProperty;
    _chTString<char> strValue;  // the rest of the text; may be empty

    // Whether it reports a buddy status that begins with one of the digits.
    bool IsBuddyStatus(const char* szDigits) const
    {
        return etlEquals(strProperty, "BUDDYSTATUS") && strValue.FindOneOf(szDigits, 0) == 0;
    }
};

// Each gives nothing for a text of another form.
std::optional<CallText> ReadCallText(const char* szText);
std::optional<UserText> ReadUserText(const char* szText);
std::optional<int> ReadErrorNumber(const char* szText);

inline bool IsHistoryChange(const char* szText)
{
    return etlBeginsWith(szText, "CALLHISTORYCHANGED");
}

// The word after a keyword that the text begins with; empty when there is none.
_chTString<char> ReadWordAfter(const char* szText, const char* szKeyword);

// These append, up to the first entry that cannot be read.
void ReadCallIDs(const char* szText, CallIDList& listIDs);
void ReadHandles(const char* szText, HandleList& listHandles);

}  // namespace velbrin
