// What the VoIP link uses of its host window: one message and five timers.
#pragma once

namespace velbrin {

// wParam: a text, valid during the call. Either one of the client's, after the records have been updated
// from it, or one of the two below, with the new record in lParam.
inline constexpr unsigned WM_SKYPE_TEXT_MESSAGE = 0x1403;
inline constexpr const char* GET_NEW_CALL = "GET_NEW_CALL";        // _CallInfo*
inline constexpr const char* GET_NEW_CONTACT = "GET_NEW_CONTACT";  // _ContactInfo*

inline constexpr unsigned TIMER_SKYPE_PING = 0x10001;
inline constexpr unsigned TIMER_SKYPE_CONNECT = 0x10002;
inline constexpr unsigned TIMER_SKYPE_LOAD = 0x10004;
inline constexpr unsigned TIMER_SKYPE_MINIMIZE = 0x10005;
inline constexpr unsigned TIMER_SKYPE_NOTIFY = 0x10006;

}  // namespace velbrin
