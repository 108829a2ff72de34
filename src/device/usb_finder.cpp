/*
 * Picks one handset from the devices that the bus lists. The numeric ids are compared first; only
 * if they fit and a name is wanted is the device opened to read its product string. A missing bus
 * service and a search without a match give the same empty result.
 */
#include "device/usb_finder.h"

#include "foundation/service.h"
#include "foundation/text.h"
#include "foundation/trace.h"

namespace velbrin {
namespace {

bool IdMatches(std::uint16_t wWanted, std::uint16_t wID)
{
    return wWanted == ANY_USB_ID || wWanted == wID;
}

bool NameMatches(UsbBus& bus, const UsbDeviceInfo& device, const char* szName)
{
    if (etlEquals(szName, ""))
        return true;
    const std::unique_ptr<UsbHandle> pHandle = bus.Open(device);
    // A device that cannot be opened is merely passed over, and the search goes on with the next.
    if (!pHandle)
        return false;

    etlTrace("Manufacturer Name = [%s]", pHandle->ReadManufacturer().value_or("").c_str());
    // An unreadable product string counts as empty, so it cannot match the non-empty name wanted
    // here.
    const std::string strProduct = pHandle->ReadProduct().value_or("");
    etlTrace("Product Name = [%s]", strProduct.c_str());
    if (etlBeginsWith(strProduct.c_str(), szName))
        return true;
    const _TraceStack trace("Device Error");
    return false;
}

}  // namespace

std::optional<UsbDeviceInfo> xUSBPhoneFinder::LockUSBPhone(std::uint16_t wProduct, std::uint16_t wVendor,
                                                           const char* szName)
{
    const _TraceStack trace("xUSBPhoneFinder::LockUSBPhone");
    if (UsbBus* pBus = Service<UsbBus>::Provider()) {
        for (const UsbDeviceInfo& device : pBus->FindDevices()) {
            if (IdMatches(wVendor, device.wVendor) && IdMatches(wProduct, device.wProduct) &&
                NameMatches(*pBus, device, szName))
                return device;
        }
    }
    etlTrace("Cann't find any USB Phone");
    return std::nullopt;
}

}  // namespace velbrin
