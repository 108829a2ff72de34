#include "logic/segment/segment_routine.h"

namespace velbrin {
namespace {

// Seven segments cannot draw an M; these two raw patterns draw a wide one between them.
constexpr const char* MUTE_TEXT = "\xB3\xA7UTE";

// Text positions right of the line number.
constexpr int FIELD_WIDTH = 8;
constexpr int FIELD_WIDTH_ICON_GLASS = 6;

}  // namespace

const char* SegmentTextOf(CallError error)
{
    switch (error) {
    case CallError::InvalidNumber: return "ERR Number";
    case CallError::NotConnected: return "Not Connect";
    case CallError::NotOnline: return "Not Online";
    }
    return "";
}

void SegmentRoutine::Draw(LCD_TYPE nType, const char* szText)
{
    Control(CMD_DEV_DRAW_SCREEN, nType, ToParam(szText));
}

void SegmentRoutine::DrawStandby(LCD_TYPE nType)
{
    if (Voip().IsAttached())
        Draw(nType);
    else
        Draw(LCD_TYPE_TEXT_CENTER, "NO SKYPE");
}

void SegmentRoutine::DrawDialText(const DialText& text, bool bTyped, LCD_TYPE nStandby)
{
    if (text.IsEmpty()) {
        DrawStandby(nStandby);
        return;
    }
    const bool bPlus = text.c_str()[0] == '+';
    Draw(bTyped ? LCD_TYPE_TEXT_RIGHT : LCD_TYPE_TEXT_LEFT,
         _chTempString<char>("%s%s", bPlus ? "00" : "", text.c_str() + (bPlus ? 1 : 0)));
}

void SegmentRoutine::DrawCaller(const _CallInfo& call)
{
    Draw(LCD_TYPE_TEXT_LEFT, Voip().NameOf(call.strPartnerHandle));
}

bool SegmentRoutine::DrawConversation(const _CallInfo& call, const Conversation& conversation)
{
    if (call.nStatus == CALL_STA_INPROGRESS && conversation.bShowDTMF) {
        Draw(LCD_TYPE_TEXT_RIGHT, conversation.strDTMF);
        return true;
    }

    const _chTString<char> strTalkTime = conversation.time.Text();
    const char* szState = nullptr;
    switch (call.nStatus) {
    case CALL_STA_INPROGRESS: szState = conversation.bMute ? MUTE_TEXT : strTalkTime.c_str(); break;
    case CALL_STA_REMOTEHOLD: szState = "HELD"; break;
    case CALL_STA_LOCALHOLD: szState = "HOLD"; break;
    default: return false;
    }

    _chTString<char> strLine;
    if (Voip().HasSeveralCalls())
        strLine.Format("L-%d", call.nLineNo);
    const int nWidth =
        FIRMWARE_ICON_GLASS.Contains(m_Phone.m_wVersion) ? FIELD_WIDTH_ICON_GLASS : FIELD_WIDTH;
    Draw(LCD_TYPE_TEXT_RIGHT, _chTempString<char>("%-4.4s%*.*s", strLine.c_str(), nWidth, nWidth, szState));
    return true;
}

void SegmentRoutine::DrawVolume(const SpeakerVolume& volume)
{
    if (volume.IsError())
        Draw(LCD_TYPE_TEXT_RIGHT, "AUDIO ERROR");
    else
        Draw(LCD_TYPE_TEXT_RIGHT, _chTempString<char>("VOLUME   %3d", volume.Value()));
}

void SegmentRoutine::RedrawOrGiveWay(bool bFocused)
{
    if (bFocused)
        Redraw();
    else
        FreeRoutine(false);
}

void SegmentRoutine::TypeOverSuggestion(DialText& text, bool& bEdited, char digit)
{
    if (!bEdited)
        text.Clear();
    if (digit == '#') {
        m_Phone.SendKey(KEY_SEND);
        return;
    }
    bEdited = true;
    text.Type(digit);
    Redraw();
}

void SegmentRoutine::PlaceCall(DialText& text)
{
    if (text.IsEmpty()) {
        Voip().PressCallButton();
        return;
    }
    text.Resolve(Voip());
    Redraw();
    Voip().Call(text.c_str());
}

void SegmentRoutine::StepClientList(DialText& text, unsigned char key)
{
    text.Clear();
    Redraw();
    Voip().StepList(key == KEY_UP);
}

}  // namespace velbrin
