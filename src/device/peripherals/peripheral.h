// The parts that drivers are put together from. They live in their device's window, on the device thread.
// None looks at whether a one-byte command arrived: a lost handset is for the device's poll to notice.
#pragma once

#include "device/codes.h"
#include "device/packet.h"
#include "foundation/atom_helper.h"
#include "foundation/message_window.h"

namespace velbrin {

// What a peripheral needs of its device.
class PeripheralHost {
public:
    virtual uCWindow& Window() = 0;

    // A packet of the size that the handset takes.
    virtual USBTEL_COMM_T NewPacket(std::uint8_t nOpcode, std::uint8_t nLength,
                                    std::uint16_t wParameter) const = 0;

    // dWait is the time-out on a handset that echoes its commands. On the others it is the least distance
    // from the previous write.
    virtual bool PhoneInCommand(const USBTEL_COMM_T& command, double dWait) = 0;

    // The dWait of an ordinary command, such as a one-byte one.
    virtual double CommandWait() const = 0;
    virtual bool PhoneInOneByteCommand(std::uint8_t nOpcode, std::uint8_t nValue) = 0;

protected:
    ~PeripheralHost() = default;
};

class Peripheral {
public:
    explicit Peripheral(PeripheralHost& host) : m_Host(host) {}
    virtual ~Peripheral() = default;

    // Both say whether the command or the timer was this peripheral's.
    virtual bool OnDeviceControl(unsigned nCommand, WPARAM p1, LPARAM p2) = 0;
    virtual bool OnTimer(unsigned /*nID*/) { return false; }

    // The device is about to be closed: ends a sound that nobody could end afterwards.
    virtual void Silence() {}

protected:
    PeripheralHost& m_Host;
};

// A repeating timer of the device's window, with an id that no other peripheral has.
class PeripheralTimer {
public:
    explicit PeripheralTimer(PeripheralHost& host) : m_Window(host.Window()) {}

    void Start(unsigned nInterval) { m_Window.SetTimer(m_nID, nInterval); }
    void Stop() { m_Window.KillTimer(m_nID); }
    bool Is(unsigned nID) const { return nID == m_nID; }

private:
    uCWindow& m_Window;
    ScopedAtom m_nID;
};

}  // namespace velbrin
