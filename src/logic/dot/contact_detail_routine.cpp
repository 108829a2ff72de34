#include "logic/dot/contact_detail_routine.h"

#include "voip/notification.h"

namespace velbrin {

_Dot_ContactDetailRoutine::_Dot_ContactDetailRoutine(DotPhone& phone, const char* szName,
                                                     const _ContactInfo& contact)
    : DetailRoutine(phone, szName),
      m_pContact(&contact), m_arrItems{{{PictureOf(contact), contact.strHandle},
                                        {PICTURE_PHONE_OFFICE, contact.strPhoneOffice},
                                        {PICTURE_PHONE_MOBILE, contact.strPhoneMobile}}}
{
}

void _Dot_ContactDetailRoutine::On_SkypeTextNotify(const char* szText)
{
    const auto user = ReadUserText(szText);
    const bool bNoContact = user && user->IsBuddyStatus("01");  // never one, removed
    if (bNoContact && etlEqualsNoCase(user->strHandle, m_pContact->strHandle))
        FreeRoutine(true);
}

void _Dot_ContactDetailRoutine::DrawItem(dotBitmap& screen, const CRect& row, int nRow, bool bSelected)
{
    DrawIconRow(screen, Font(), row, m_arrItems[nRow].szPicture, m_arrItems[nRow].strText, bSelected);
}

const char* _Dot_ContactDetailRoutine::TargetOf(int nRow) const
{
    const _chTString<char>& strText = m_arrItems[nRow].strText;
    return strText.IsEmpty() ? nullptr : strText.c_str();
}

}  // namespace velbrin
