/*
 * Presents a simulated handset to the kernel as a USB HID gadget, by way of configfs. The
 * constructor writes the description, binds it to the dummy controller and opens the device node
 * of the last interface. Two threads then share that file: one carries the host's packets to the
 * handset, the other the handset's reports to the host. Both poll briefly so that they notice
 * m_bStop, and the destructor takes everything down in the opposite order.
 */
#include "tests/kernel/gadget.h"

#include "foundation/check.h"
#include "sim/handset/hardware.h"

#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace velbrin::test {
namespace {

namespace fs = std::filesystem;

constexpr int INTERFACES = 4;
constexpr std::uint8_t OTHER_USAGE_PAGE = 0x8C;
constexpr int STOP_CHECK_MS = 20;

fs::path Root()
{
    return "/sys/kernel/config/usb_gadget/handset";
}

void Put(const fs::path& attribute, std::string_view value)
{
    // The flush makes the write happen inside the check. Left to the stream's destructor, a value
    // that the kernel refuses would go unnoticed.
    VELBRIN_CHECK(std::ofstream(Root() / attribute) << value << std::flush);
}

std::string ReportDescriptor(std::uint8_t nUsagePage, const sim::Hardware& hardware)
{
    const auto nIn = static_cast<std::uint8_t>(hardware.nReportSize);
    const auto nOut = static_cast<std::uint8_t>(hardware.nPacketSize);
    // The counts after 0x95 are single bytes, so sizes must stay below 256. The maximum of 255
    // takes two bytes, as HID reads a lone 0xFF as -1.
    const sim::Packet items = {
        0x05, nUsagePage, 0x09, 0x01, 0xA1, 0x01,        // an application collection of usage 1
        0x15, 0x00,       0x26, 0xFF, 0x00, 0x75, 0x08,  // of plain bytes:
        0x95, nIn,        0x09, 0x00, 0x81, 0x02,        // the input report
        0x95, nOut,       0x09, 0x00, 0x91, 0x02,        // the output report
        0xC0,
    };
    return {items.begin(), items.end()};
}

fs::path FunctionName(int nInterface)
{
    return "hid." + std::to_string(nInterface);
}

void Describe(const sim::Hardware& hardware)
{
    fs::create_directories(Root() / "strings/0x409");
    fs::create_directories(Root() / "configs/c.1");
    Put("idVendor", std::to_string(sim::HANDSET_VENDOR));
    Put("idProduct", std::to_string(sim::HANDSET_PRODUCT));
    Put("strings/0x409/manufacturer", sim::HANDSET_MANUFACTURER);
    Put("strings/0x409/product", hardware.product);
    for (int i = 0; i < INTERFACES; ++i) {
        const fs::path function = "functions" / FunctionName(i);
        fs::create_directory(Root() / function);
        // Without an OUT endpoint, the host sends its output reports over the control pipe.
        Put(function / "no_out_endpoint", "1");
        Put(function / "report_length", std::to_string(hardware.nReportSize));
        Put(function / "report_desc",
            ReportDescriptor(i == INTERFACES - 1 ? sim::HANDSET_USAGE_PAGE : OTHER_USAGE_PAGE, hardware));
        // Linking comes last, because the kernel refuses changes to a HID function's attributes
        // once it is linked into a configuration.
        fs::create_symlink(Root() / function, Root() / "configs/c.1" / FunctionName(i));
    }
}

// Configfs does not let go of a function that is still linked, so the links go first and the root
// last. Each remove is a plain rmdir that takes the attribute files along, which cannot be deleted
// singly.
void RemoveDescription()
{
    for (int i = 0; i < INTERFACES; ++i) {
        fs::remove(Root() / "configs/c.1" / FunctionName(i));
        fs::remove(Root() / "functions" / FunctionName(i));
    }
    fs::remove(Root() / "configs/c.1");
    fs::remove(Root() / "strings/0x409");
    fs::remove(Root());
}

bool IsReady(int nFile, short nEvent)
{
    pollfd file = {nFile, nEvent, 0};
    return poll(&file, 1, STOP_CHECK_MS) > 0;
}

}  // namespace

Gadget::Gadget(sim::Handset& handset) : m_Handset(handset)
{
    Describe(sim::HardwareOf(handset.GetModel(), handset.GetFirmware()));
    // Binding makes the device appear to the host, so the description must be complete. The node
    // opened next exists only after it.
    Put("UDC", "dummy_udc.0");
    m_nFile = open("/dev/hidg3", O_RDWR | O_NONBLOCK);
    VELBRIN_CHECK(m_nFile >= 0);
    VELBRIN_CHECK(m_PacketThread.Start([this] { CarryPackets(); }));
    VELBRIN_CHECK(m_ReportThread.Start([this] { CarryReports(); }));
}

Gadget::~Gadget()
{
    m_bStop = true;
    // Both threads use m_nFile, so they must have ended before it is closed.
    m_PacketThread.Join();
    m_ReportThread.Join();
    close(m_nFile);
    // The line end unbinds the controller. An empty string would cause no write at all.
    Put("UDC", "\n");
    RemoveDescription();
}

void Gadget::CarryPackets()
{
    // The kernel keeps only the latest packet, so this thread must run before the host can send the next.
    const sched_param priority = {.sched_priority = 1};
    VELBRIN_CHECK(pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority) == 0);

    std::uint8_t packet[256];
    while (!m_bStop) {
        if (!IsReady(m_nFile, POLLIN))
            continue;
        if (const ssize_t nLength = read(m_nFile, packet, sizeof packet); nLength > 0)
            m_Handset.Write(std::span(packet, nLength));
    }
}

void Gadget::CarryReports()
{
    std::uint8_t report[256];
    while (!m_bStop) {
        // The report is fetched only once the gadget can take it. Fetched earlier, it could meet a
        // full queue and fail the check on write.
        if (!IsReady(m_nFile, POLLOUT))
            continue;
        if (const int nLength = m_Handset.Read(report, STOP_CHECK_MS); nLength > 0)
            VELBRIN_CHECK(write(m_nFile, report, nLength) == nLength);
    }
}

}  // namespace velbrin::test
