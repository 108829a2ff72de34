// The Q50H's protocol on 32-byte packets. It takes any handset that answers, and keeps no version: the
// handset reports 0, and its raw key bytes as they are.
#include "device/drivers/drivers.h"
#include "device/drivers/h_series_phone.h"
#include "foundation/trace.h"

namespace velbrin {
namespace {

class Device_M57H : public HSeriesPhone {
public:
    Device_M57H() : HSeriesPhone(TRAITS)
    {
        const _TraceStack trace("Device_M57H");
        m_Beeper.DoubleRingCodes();
    }

private:
    static constexpr DeviceTraits TRAITS{
        .szName = PHONE_NAME,
        .nSendSize = 32,
        .untracedOpcodes = UNTRACED_OPCODES,
        .audio = AUDIO_UNITS,
    };

    bool _AfterDeviceOpen() override { return Query(USBTEL_OP_GET_VERSION, VERSION_TIMEOUT).has_value(); }
};

}  // namespace

std::unique_ptr<_BasePhone> CreateDevice_M57H()
{
    return std::make_unique<Device_M57H>();
}

}  // namespace velbrin
