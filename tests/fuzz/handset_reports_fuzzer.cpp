// What a handset reports, through the drivers to a phone logic, from the first packet of the open onward. The
// first byte picks the handset. Steps follow:
//
//   | action | pause before it, in 4 ms | length | report ... |
#include "tests/fuzz/fuzzer.h"
#include "tests/fuzz/program_run.h"

namespace velbrin::test {
namespace {

enum Action {
    SEND,      // the handset sends the report unasked
    FORGE,     // from now on the report replaces every one that has its opcode
    WITHHOLD,  // from now on those with its opcode are lost
    CALL_IN,   // somebody calls, so that reports also meet the screens of a call
    ACTION_COUNT
};

constexpr double PAUSE_UNIT = 4;  // milliseconds
constexpr int MAX_STEPS = 48;
constexpr std::size_t M57H_PACKET_SIZE = 32;

using Forgeries = std::map<std::uint8_t, sim::Packet>;

class ForgingInterface : public HidInterface {
public:
    ForgingInterface(std::unique_ptr<HidInterface> pGenuine, const Forgeries& forgeries)
        : m_pGenuine(std::move(pGenuine)), m_Forgeries(forgeries)
    {
    }

    std::string DeviceNode() const override { return m_pGenuine->DeviceNode(); }

    // No simulated handset takes the M57H's packets. That driver's answers are what the input sends.
    bool Write(std::span<const std::uint8_t> report) override
    {
        return report.size() == M57H_PACKET_SIZE || m_pGenuine->Write(report);
    }

    int Read(std::span<std::uint8_t> buffer, int nTimeoutMs) override
    {
        const int nLength = m_pGenuine->Read(buffer, nTimeoutMs);
        if (nLength <= 0 || !m_Forgeries.contains(buffer[0]))
            return nLength;
        const sim::Packet& forgery = m_Forgeries.at(buffer[0]);
        std::copy(forgery.begin(), forgery.end(), buffer.begin());
        return static_cast<int>(forgery.size());
    }

private:
    std::unique_ptr<HidInterface> m_pGenuine;
    const Forgeries& m_Forgeries;
};

std::string_view Take(std::string_view& input, std::size_t nCount)
{
    const std::string_view taken = input.substr(0, nCount);
    input.remove_prefix(taken.size());
    return taken;
}

std::uint8_t TakeByte(std::string_view& input)
{
    return input.empty() ? 0 : Take(input, 1).front();
}

}  // namespace

void Fuzz(std::string_view input, const sim::ScratchFolder& folder)
{
    ProgramRun run(folder, static_cast<char>(TakeByte(input)));
    Forgeries forgeries;
    run.rig.usb.WrapInterfaces([&](std::unique_ptr<HidInterface> pGenuine) {
        return std::make_unique<ForgingInterface>(std::move(pGenuine), forgeries);
    });
    run.Start();

    for (int i = 0; i < MAX_STEPS && !input.empty(); ++i) {
        const int nAction = TakeByte(input) % ACTION_COUNT;
        if (const int nPause = TakeByte(input))
            etlSleep(nPause * PAUSE_UNIT);
        const std::string_view bytes = Take(input, TakeByte(input));
        const sim::Packet report(bytes.begin(), bytes.end());

        if (nAction == SEND)
            run.rig.handset.InjectReport(report);
        else if (nAction == CALL_IN)
            run.rig.client.Incoming("al");
        else if (!report.empty())
            forgeries[report[0]] = nAction == FORGE ? report : sim::Packet();
    }
    run.Finish();
    VELBRIN_CHECK(run.rig.usb.OpenHandles() == 0);
}

}  // namespace velbrin::test
