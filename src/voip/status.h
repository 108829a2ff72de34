// The client's status words, as numbers.
#pragma once

namespace velbrin {

enum CALL_STA {
    CALL_STA_UNKNOWN,
    CALL_STA_ROUTING,
    CALL_STA_REMOTE_RINGING,
    CALL_STA_MISSED,
    CALL_STA_INPROGRESS,
    CALL_STA_REMOTEHOLD,
    CALL_STA_LOCALHOLD,
    CALL_STA_FINISHED,
    CALL_STA_FAILED,
    CALL_STA_RINGING,
    CALL_STA_CANCELLED,
    CALL_STA_REFUSED,
    CALL_STA_BUSY,
};

enum USER_STA {
    USER_STA_UNKNOWN,
    USER_STA_INVISIBLE,
    USER_STA_OFFLINE,
    USER_STA_ONLINE,
    USER_STA_SKYPEME,
    USER_STA_SKYPEOUT,
    USER_STA_AWAY,
    USER_STA_NA,
    USER_STA_DND,
    USER_STA_LOGGEDOUT,
};

enum CALL_TYPE {
    CALL_TYPE_UNKNOWN,
    CALL_TYPE_INCOMING_PSTN,
    CALL_TYPE_OUTGOING_PSTN,
    CALL_TYPE_INCOMING_P2P,
    CALL_TYPE_OUTGOING_P2P,
};

// The client's own connection to its network.
enum SKYPE_STA {
    SKYPE_STA_UNKNOWN,
    SKYPE_STA_OFFLINE,
    SKYPE_STA_CONNECTING,
    SKYPE_STA_PAUSING,
    SKYPE_STA_ONLINE,
    SKYPE_STA_LOGGEDOUT,
};

// Every other status, the unknown one included, means that the call has ended.
constexpr bool IsLive(CALL_STA nStatus)
{
    switch (nStatus) {
    case CALL_STA_ROUTING:
    case CALL_STA_REMOTE_RINGING:
    case CALL_STA_RINGING:
    case CALL_STA_INPROGRESS:
    case CALL_STA_REMOTEHOLD:
    case CALL_STA_LOCALHOLD: return true;
    default: return false;
    }
}

constexpr bool IsOnline(USER_STA nStatus)
{
    return nStatus != USER_STA_UNKNOWN && nStatus != USER_STA_OFFLINE;
}

// A word that is not known is traced and gives the _UNKNOWN value.
CALL_STA STR_2_CALL_STA(const char* szWord);
USER_STA STR_2_USER_STA(const char* szWord);
CALL_TYPE STR_2_CALL_TYPE(const char* szWord);
SKYPE_STA STR_2_SKYPE_STA(const char* szWord);

}  // namespace velbrin
