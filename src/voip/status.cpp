#include "voip/status.h"

#include "foundation/text.h"
#include "foundation/trace.h"

namespace velbrin {
namespace {

template <class Value>
struct Word {
    const char* szWord;
    Value nValue;
};

constexpr Word<CALL_STA> CALL_WORDS[] = {
    {"ROUTING", CALL_STA_ROUTING},
    {"EARLYMEDIA", CALL_STA_ROUTING},
    {"VM_BUFFERING_GREETING", CALL_STA_REMOTE_RINGING},
    {"MISSED", CALL_STA_MISSED},
    {"INPROGRESS", CALL_STA_INPROGRESS},
    {"VM_PLAYING_GREETING", CALL_STA_INPROGRESS},
    {"VM_RECORDING", CALL_STA_INPROGRESS},
    {"VM_UPLOADING", CALL_STA_INPROGRESS},
    {"REMOTEHOLD", CALL_STA_REMOTEHOLD},
    {"LOCALHOLD", CALL_STA_LOCALHOLD},
    {"FINISHED", CALL_STA_FINISHED},
    {"VM_SENT", CALL_STA_FINISHED},
    {"VM_CANCELLED", CALL_STA_FINISHED},
    {"VM_FAILED", CALL_STA_FINISHED},
    {"FAILED", CALL_STA_FAILED},
    {"RINGING", CALL_STA_RINGING},
    {"CANCELLED", CALL_STA_CANCELLED},
    {"REFUSED", CALL_STA_REFUSED},
    {"BUSY", CALL_STA_BUSY},
};

constexpr Word<USER_STA> USER_WORDS[] = {
    {"UNKNOWN", USER_STA_UNKNOWN}, {"INVISIBLE", USER_STA_INVISIBLE},
    {"OFFLINE", USER_STA_OFFLINE}, {"ONLINE", USER_STA_ONLINE},
    {"SKYPEME", USER_STA_SKYPEME}, {"SKYPEOUT", USER_STA_SKYPEOUT},
    {"AWAY", USER_STA_AWAY},       {"NA", USER_STA_NA},
    {"DND", USER_STA_DND},         {"LOGGEDOUT", USER_STA_LOGGEDOUT},
};

constexpr Word<CALL_TYPE> TYPE_WORDS[] = {
    {"INCOMING_PSTN", CALL_TYPE_INCOMING_PSTN},
    {"OUTGOING_PSTN", CALL_TYPE_OUTGOING_PSTN},
    {"INCOMING_P2P", CALL_TYPE_INCOMING_P2P},
    {"OUTGOING_P2P", CALL_TYPE_OUTGOING_P2P},
};

constexpr Word<SKYPE_STA> CONNECTION_WORDS[] = {
    {"OFFLINE", SKYPE_STA_OFFLINE}, {"CONNECTING", SKYPE_STA_CONNECTING}, {"PAUSING", SKYPE_STA_PAUSING},
    {"ONLINE", SKYPE_STA_ONLINE},   {"LOGGEDOUT", SKYPE_STA_LOGGEDOUT},
};

template <class Value, std::size_t N>
const Value* Find(const Word<Value> (&words)[N], const char* szWord)
{
    for (const Word<Value>& word : words) {
        if (etlEquals(word.szWord, szWord))
            return &word.nValue;
    }
    return nullptr;
}

}  // namespace

CALL_STA STR_2_CALL_STA(const char* szWord)
{
    if (const CALL_STA* pStatus = Find(CALL_WORDS, szWord))
        return *pStatus;
    etlTrace("UNKNOW CALL STATUS [%s]", szWord);
    return CALL_STA_UNKNOWN;
}

USER_STA STR_2_USER_STA(const char* szWord)
{
    if (const USER_STA* pStatus = Find(USER_WORDS, szWord))
        return *pStatus;
    etlTrace("UNKNOW USER STA [%s]", szWord);
    return USER_STA_UNKNOWN;
}

CALL_TYPE STR_2_CALL_TYPE(const char* szWord)
{
    if (const CALL_TYPE* pType = Find(TYPE_WORDS, szWord))
        return *pType;
    etlTrace("UNKNOW CALL TYPE %s", szWord);
    return CALL_TYPE_UNKNOWN;
}

SKYPE_STA STR_2_SKYPE_STA(const char* szWord)
{
    if (const SKYPE_STA* pStatus = Find(CONNECTION_WORDS, szWord))
        return *pStatus;
    etlTrace("Unknow SkypeSta : %s", szWord);
    return SKYPE_STA_UNKNOWN;
}

}  // namespace velbrin
