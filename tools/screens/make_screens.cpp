// make_screens FILE.png: uses a simulated M57 and V72 as a person would, and makes a sheet of what their
// displays received.
#include "sim/clock_run_loop.h"
#include "sim/rig.h"
#include "sim/scratch_folder.h"
#include "sim/virtual_clock.h"
#include "tools/screens/sheet.h"

#include <cstdio>
#include <sstream>
#include <utility>

namespace velbrin::tools {
namespace {

// Milliseconds.
constexpr double KEY_TIME = 150;
constexpr double SETTLE_TIME = 1600;
constexpr double STILL_TIME = 60;  // without a packet for this long, a screen has arrived in full

constexpr std::uint8_t BATTERY_HALF_FULL = 0xE0;

void FillLists(sim::Client& client)
{
    client.AddContact({.handle = "zoe.mueller",
                       .fullName = "Zoë Müller",
                       .office = "+442079460123",
                       .mobile = "+447700900123"});
    client.AddContact({.handle = "jose", .fullName = "José Núñez"});
    client.AddContact({.handle = "olga", .fullName = "Ольга Петрова"});
    client.AddContact({.handle = "wang", .fullName = "王小明", .status = "OFFLINE"});
    client.AddContact({.handle = "+15550100", .status = "SKYPEOUT", .displayName = "Taxi"});

    constexpr unsigned HOUR = 3600;
    // The calls are dated back from the present time of etlClock, so they are equally old in every
    // run: 40 hours, 37 hours 12 minutes 34 seconds, and 14 hours.
    const auto nNow = static_cast<unsigned>(std::chrono::system_clock::to_time_t(etlClock().WallTime()));
    client.AddCall({.partner = "wang", .nTimeStamp = nNow - 40 * HOUR, .nDuration = 48});
    client.AddCall({.partner = "olga", .nTimeStamp = nNow - 37 * HOUR - 754, .nDuration = 3725});
    client.AddCall(
        {.partner = "olga", .type = "OUTGOING_P2P", .nTimeStamp = nNow - 14 * HOUR, .nDuration = 125});
}

// The program, from its start to its end, with one handset.
class Tour {
    // Members are built in the order they are declared and destroyed in reverse. The rig stands
    // last because it is given the loop and the folder, which must exist before it and outlive it.
    sim::VirtualClock m_Clock;
    sim::ScratchFolder m_Folder;
    sim::ClockRunLoop m_Loop;
    std::vector<Shot>& m_Shots;

public:
    Tour(sim::Model model, std::vector<Shot>& shots) : m_Shots(shots), rig(m_Loop, m_Folder.Path(), model)
    {
        // Lists and battery level are set before Start, so that the program meets them from the
        // beginning. The constructor returns only once the rig is ready, so keys can follow at
        // once.
        FillLists(rig.client);
        rig.handset.SetBattery(BATTERY_HALF_FULL);
        rig.Start();
        while (!rig.IsReady())
            etlSleep(SETTLE_TIME);
    }

    // Key names, with blanks between.
    Tour& Press(const std::string& keys)
    {
        std::istringstream words(keys);
        // The pause after a key is the loop's step, so each key takes 150 ms down and 150 ms up:
        // "UP UP UP" lasts 900 ms.
        for (std::string key; words >> key; etlSleep(KEY_TIME)) {
            rig.handset.KeyDown(key);
            etlSleep(KEY_TIME);
            rig.handset.KeyUp();
        }
        return *this;
    }

    void Shoot(const std::string& label)
    {
        etlSleep(SETTLE_TIME);
        std::vector<std::uint8_t> bytes;
        // The exchange puts the present screen into bytes and returns the reading before it, so
        // the loop ends once two readings STILL_TIME apart are equal. As bytes starts empty, a
        // screen with content is read again at least once.
        while (std::exchange(bytes, rig.handset.State().screen) != rig.handset.State().screen)
            etlSleep(STILL_TIME);
        m_Shots.push_back({label, sim::ReadDots(bytes)});
    }

    sim::Rig rig;
};

// One unbroken session: a picture shows the state that the keys and client events before it have
// left, so moving or removing a step can change the later ones.
void VisitM57(std::vector<Shot>& shots)
{
    Tour tour(sim::Model::M57, shots);
    sim::Client& client = tour.rig.client;
    tour.Shoot("Idle");
    tour.Press("* 4 4 7 7 0 0 9 0 0 4 5 6").Shoot("Dialling");
    tour.Press("END SEND").Shoot("Redial");
    tour.Press("SEND").Shoot("Calling");
    client.Accept();
    // Two minutes and five seconds, so that the call is well under way in the picture.
    etlSleep(125'000);
    tour.Shoot("Talking");
    tour.Press("4 2 #").Shoot("Tones sent");
    tour.Press("UP UP UP").Shoot("Volume");
    tour.Press("END VOIP").Shoot("Muted");
    tour.Press("SEND").Shoot("On hold");
    client.SetCallStatus(0, "REMOTEHOLD");
    tour.Shoot("Held by the other side");
    client.HangUp();
    client.Incoming("jose");
    tour.Shoot("Incoming call");
    // Ends the call without an Accept, so that it counts as missed.
    client.HangUp();
    tour.Shoot("Missed call");
    tour.Press("CALLS").Shoot("Call list");
    tour.Press("CONTACTS").Shoot("Contact list");
    tour.Press("UP UP").Shoot("Contact list, further down");
    tour.Press("9 9 9 9 SWITCH UP").Shoot("Contact detail");
    tour.Press("VOIP").Shoot("Choosing in the client's window");
    tour.Press("END RING 3").Shoot("Ring selection");
    client.Notify("ERROR 34 Invalid user handle");
    tour.Shoot("Error");
    client.SetUserStatus("OFFLINE");
    tour.Press("END END").Shoot("Offline");
}

// Has a clock, folder and rig of its own, so nothing carries over from the M57 but the list of
// shots, which these four pictures follow.
void VisitV72(std::vector<Shot>& shots)
{
    Tour tour(sim::Model::V72, shots);
    tour.rig.handset.SetLifted(true);
    tour.Shoot("V72: idle, with its battery");
    tour.Press("CALLS SWITCH").Shoot("V72: call detail");
    tour.Press("END DOWN SEND").Shoot("V72: calling");
    tour.rig.client.Accept();
    tour.Shoot("V72: talking");
}

}  // namespace
}  // namespace velbrin::tools

int main(int argc, char* argv[])
{
    using namespace velbrin::tools;
    if (argc != 2) {
        std::fputs("usage: make_screens FILE.png\n", stderr);
        return 2;
    }
    std::vector<Shot> shots;
    VisitM57(shots);
    VisitV72(shots);
    if (WriteSheet(shots, argv[1]))
        return 0;
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
}
