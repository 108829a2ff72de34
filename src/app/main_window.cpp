#include "app/main_window.h"

#include "app/audio_devices.h"
#include "app/desktop_shell.h"
#include "app/velbrin_window.h"
#include "foundation/check.h"

namespace velbrin {
namespace {

constexpr ControlRect outRect{70, 70, 82, 256};
constexpr ControlRect inRect{100, 70, 112, 256};
constexpr int MAX_SLIDER_VALUE = 100;

// What the window does not take is the application's.
void DispatchCommand(std::string_view command)
{
    if (WindowCommandHandler(command) == eventNotHandledErr && command == "quit")
        RaiseAppEvent(AppEvent::Quit);
}

}  // namespace

std::unique_ptr<Window> CreateMyWindow(InterfaceFile& nibRef, const Picture& bkImage)
{
    std::unique_ptr<Window> pWindow = nibRef.CreateWindow("MainWindow");
    const OSStatus err = StatusOf(pWindow != nullptr);
    VELBRIN_CHECK(err == noErr);
    pWindow->SetBackground(bkImage);

    Slider& outVolume = pWindow->CreateSlider(outRect, MAX_SLIDER_VALUE, "Speaker volume");
    outVolume.SetValue(_VelbrinWindow.GetPhoneSPKVolume());
    Slider& inVolume = pWindow->CreateSlider(inRect, MAX_SLIDER_VALUE, "Microphone volume");
    inVolume.SetValue(_VelbrinWindow.GetPhoneMICVolume());

    outVolume.SetAction(OutSliderEventHandle);
    inVolume.SetAction(InSliderEventHandle);
    pWindow->SetCommandHandler(DispatchCommand);
    pWindow->SetCloseHandler([] { RaiseAppEvent(AppEvent::WindowClosed); });
    pWindow->Show();
    return pWindow;
}

// This is the main thread, so the commands need not go through the request queue.
OSStatus WindowCommandHandler(std::string_view command)
{
    if (command == "conn")
        Connect();
    else if (command == "disc")
        Disconnect();
    else if (command == "send")
        Send(nullptr);
    else
        return eventNotHandledErr;
    return noErr;
}

void OutSliderEventHandle(Slider& slider)
{
    if (FindOutPutAudioDevice() != 0)
        _VelbrinWindow.SetPhoneSPKVolume(slider.GetValue());
}

void InSliderEventHandle(Slider& slider)
{
    if (FindInPutAudioDevice() == noErr)
        _VelbrinWindow.SetPhoneMICVolume(slider.GetValue());
    InAudioID.reset();
}

}  // namespace velbrin
