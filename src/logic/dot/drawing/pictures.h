// The files that the dot-matrix screens are drawn from, by their path from the program's folder.
// The build makes them from resources/pictures.
#pragma once

#include "foundation/tstring.h"

namespace velbrin {

inline constexpr char FONT_FILE[] = "PhoneAbout/Font.dob";

// What stays on the screen when the program lets go of the handset.
inline constexpr char PICTURE_LOGO_M57[] = "PhoneAbout/USB_LOGO.dob";
inline constexpr char PICTURE_LOGO_V72[] = "PhoneAbout/USB_LOGO_V72.dob";

inline constexpr char PICTURE_NOT_CONNECTED[] = "PhoneAbout/Skype_NotConnect.dob";
inline constexpr char PICTURE_HAS_MISSED_CALL[] = "PhoneAbout/Skype_HasMissedCall.dob";
inline constexpr char PICTURE_COMPANY_NAME[] = "PhoneAbout/CompanyName.dob";
inline constexpr char PICTURE_REFER_TO_CLIENT[] = "PhoneAbout/ReferToSkype.dob";
inline constexpr char PICTURE_RING_STYLE[] = "PhoneAbout/RingStyle.dob";

inline constexpr char PICTURE_CONNECTING_STATIC[] = "PhoneAbout/Connecting_Static.dob";
inline constexpr char PICTURE_TALKING[] = "PhoneAbout/Talking.dob";
inline constexpr char PICTURE_MUTE[] = "PhoneAbout/Mute.dob";
inline constexpr char PICTURE_LOCAL_HOLD[] = "PhoneAbout/LocalHold.dob";
inline constexpr char PICTURE_REMOTE_HOLD[] = "PhoneAbout/RemoteHold.dob";

// The icons at the left of a row.
inline constexpr char PICTURE_CALL_IN[] = "PhoneAbout/Calls_In.dob";
inline constexpr char PICTURE_CALL_OUT[] = "PhoneAbout/Calls_Out.dob";
inline constexpr char PICTURE_CALL_MISSED[] = "PhoneAbout/Calls_Missed.dob";
inline constexpr char PICTURE_CONTACT_ONLINE[] = "PhoneAbout/Contacts_Online.dob";
inline constexpr char PICTURE_CONTACT_OFFLINE[] = "PhoneAbout/Contacts_Offline.dob";
inline constexpr char PICTURE_CONTACT_SKYPEOUT[] = "PhoneAbout/Contacts_SkypeOut.dob";
inline constexpr char PICTURE_PHONE_OFFICE[] = "PhoneAbout/ITEM_PhoneOffice.dob";
inline constexpr char PICTURE_PHONE_MOBILE[] = "PhoneAbout/ITEM_PhoneMobile.dob";

// Strips: frames of equal height, stacked from the top.
inline constexpr char PICTURE_CONNECTING[] = "PhoneAbout/Connecting.dob";
inline constexpr int CONNECTING_FRAMES = 6;
inline constexpr char PICTURE_RINGING[] = "PhoneAbout/Ringing.dob";
inline constexpr int RINGING_FRAMES = 2;
inline constexpr char PICTURE_BATTERY[] = "PhoneAbout/Charge_new6.dob";
inline constexpr int BATTERY_FRAMES = 6;

// The characters that have a dial digit picture.
inline constexpr char DIAL_DIGITS[] = "0123456789#*+-.:";

inline _chTString<char> DialDigitPicture(char character)
{
    return _chTempString<char>("PhoneAbout/DigitDial_%.2X.dob", static_cast<signed char>(character));
}

inline _chTString<char> TimeDigitPicture(char character)
{
    return _chTempString<char>("PhoneAbout/DigitTime_%.2X.dob", character);
}

}  // namespace velbrin
