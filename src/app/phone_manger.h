#pragma once

#include "app/phone_models.h"

#include <array>

namespace velbrin {

inline constexpr unsigned TIMER_PHONE_CONNECT = 0x10003;
inline constexpr unsigned TIMER_PHONE_MIC_VOLUME = 0x10007;

// The part of the main message window that finds the handset, and owns the phone logic that serves it.
class PhoneManger {
public:
    PhoneManger(uCWindow& window, PhoneHost& host) : m_Window(window), m_Host(host) {}

    // For any thread: stores the volume, 0 to 100, and gives it to the handset. Without one it does nothing
    // and returns false.
    bool SetPhoneSPKVolume(int nVolume);
    bool SetPhoneMICVolume(int nVolume);

    // For any thread: the stored volume, with or without a handset.
    int GetPhoneSPKVolume() const;
    int GetPhoneMICVolume() const;
    bool IsPhoneConnected() const;

    // For the application thread. Null while no handset is connected.
    LogicPhone* CurrentPhone() const { return m_pLogicPhone.get(); }

protected:
    // Starts the USB device thread and the search for a handset.
    void StartDetection();

    // Lets the handset go in good order and stops the USB device thread.
    void DisconnectFromPhone();

    // What it does not handle itself, it offers to the phone logic.
    bool ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lResult);

    // Gives the handset the stored microphone volume again, and leaves the file alone.
    void RefreshMICVolume();

private:
    void OnTimer();
    bool TryConnectPhone();
    std::unique_ptr<LogicPhone> TryModel(const PhoneModel& model);
    void OnDeviceLose();
    std::unique_ptr<LogicPhone> ExchangePhone(std::unique_ptr<LogicPhone> pPhone);
    void ApplyVolume(AudioPath path, int nVolume);

    uCWindow& m_Window;
    PhoneHost& m_Host;
    bool m_bDriverInstalled = false;
    std::array<char, AUDIO_NAME_SIZE> m_szAudioOut{};
    std::array<char, AUDIO_NAME_SIZE> m_szAudioIn{};

    xCritSecLock m_Lock;  // the application thread changes m_pLogicPhone under it; others read it under it
    std::unique_ptr<LogicPhone> m_pLogicPhone;
};

}  // namespace velbrin
