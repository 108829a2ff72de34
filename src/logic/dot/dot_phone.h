#pragma once

#include "logic/dot/drawing/byte_font.h"
#include "logic/framework/routine_phone.h"
#include "logic/steps/dial_text.h"

namespace velbrin {

// What the two handsets with a dot-matrix display have in common. They share their screens too, so a screen
// never constructs another: it asks the phone, which picks the class for its model.
class DotPhone : public RoutinePhone, public ByteFont {
public:
    using RoutinePhone::RoutinePhone;

    void _AfterPhoneLose() override;

    // The bitmap has the size of the screen.
    void ViewToDevice(const dotBitmap& screen) const;

    // Each pushes its screen onto the focused one.
    virtual void OpenDialScreen(const DialText& text, bool bTyped) = 0;
    virtual void OpenSendCallScreen(const char* szTarget) = 0;
    virtual void OpenCallList() = 0;
    virtual void OpenCallDetail(const char* szPartner) = 0;
    virtual void OpenContactList() = 0;
    virtual void OpenContactDetail(const _ContactInfo& contact) = 0;
    virtual void OpenVolumeScreen() = 0;
    virtual void OpenRingSelection() = 0;

protected:
    static const char* TextOf(CallError error);

    // The first steps of opening and the last ones of closing.
    void LoadFontAndRing();
    void LeaveWithLogo(const char* szLogo);

    template <class Screen, class... Arguments>
    void Push(Arguments&&... arguments)
    {
        PopupAsChildRoutine(std::make_unique<Screen>(std::forward<Arguments>(arguments)...));
    }
};

}  // namespace velbrin
