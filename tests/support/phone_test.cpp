/*
 * Acts on a simulated handset and client, and reads back what each of them received. Key, hook and
 * call actions spend time on the clock so that the program can notice them, and most end in
 * Settle, which waits for a pause in the commands. The command list grows for the whole test,
 * while Commands walks it with an index and hands out what is new.
 */
#include "tests/support/phone_test.h"

#include "app/velbrin_window.h"
#include "foundation/ini_file.h"
#include "logic/framework/routine_phone.h"

namespace velbrin::test {
namespace {

constexpr double KEY_TIME = 60;  // longer than any driver's poll
constexpr double QUIET_TIME = 300;
constexpr unsigned WM_NOTHING = 0;

bool IsQuery(const std::string& command)
{
    // The trailing space makes a prefix match a whole word; "PING" comes without arguments.
    for (const char* szPrefix : {"NAME ", "PROTOCOL ", "PING", "GET ", "SEARCH "}) {
        if (command.starts_with(szPrefix))
            return true;
    }
    return false;
}

}  // namespace

std::string SetStatus(unsigned nCallID, const std::string& status)
{
    return "SET CALL " + std::to_string(nCallID) + " STATUS " + status;
}

std::string KeyName(unsigned char key)
{
    static const std::map<unsigned char, std::string> NAMES{
        {KEY_IN, "IN"},           {KEY_OUT, "OUT"},           {KEY_UP, "UP"},
        {KEY_DOWN, "DOWN"},       {KEY_VOIP, "VOIP"},         {KEY_MUTE, "MUTE"},
        {KEY_SEND, "SEND"},       {KEY_END, "END"},           {KEY_SWITCH, "SWITCH"},
        {KEY_RELEASE, "RELEASE"}, {KEY_HANDFREE, "HANDFREE"}, {KEY_REDIAL, "REDIAL"},
        {KEY_VOL_UP, "VOL_UP"},   {KEY_VOL_DOWN, "VOL_DOWN"}, {KEY_CONTACTS, "CONTACTS"},
        {KEY_CALLS, "CALLS"},     {KEY_HOLD, "HOLD"},         {KEY_RING, "RING"}};
    // A code below the function keys is its own character, so '5' gives "5". For a function key
    // that is not in the table, at() throws.
    return key < FIRST_FUNCTION_KEY ? std::string(1, static_cast<char>(key)) : NAMES.at(key);
}

PhoneTest::PhoneTest(sim::Model model, std::optional<std::uint16_t> wFirmware)
    : rig(loop, folder.Path(), model, wFirmware)
{
    client.OnCommand([this](const std::string& command) { allCommands.push_back(command); });
}

void PhoneTest::Start(const std::string& settings)
{
    Launch(settings);
    AwaitReady();
    // Drops the start-up commands, so that the test's first call sees what the test itself caused.
    Commands();
}

void PhoneTest::Launch(const std::string& settings)
{
    // The file has to be in place before the program starts.
    if (!settings.empty())
        folder.Write("Custom.ini", "[Device]\n" + settings + "\n");
    rig.Start();
}

void PhoneTest::AwaitReady()
{
    // The limit is an hour of virtual time.
    ASSERT_TRUE(WaitUntil([&] { return rig.IsReady(); }, 3'600'000));
    Wait(1000);  // for the idle screen's next tick
    Settle();
}

void PhoneTest::Settle()
{
    // SIZE_MAX forces a first round; the loop ends after a round without a new command. If one
    // arrives during the first 300 ms, a second round follows and the wait is 600 ms.
    for (std::size_t nSeen = SIZE_MAX; nSeen != allCommands.size();) {
        nSeen = allCommands.size();
        _VelbrinWindow.SendMessage(WM_NOTHING);  // returns when the application thread is between handlers
        Wait(QUIET_TIME);
    }
}

void PhoneTest::Tap(unsigned char key)
{
    ASSERT_TRUE(handset.KeyDown(KeyName(key))) << "this model has no key " << KeyName(key);
    // Both the press and the release last longer than a poll, so neither slips between two polls,
    // and a repeated digit counts as two presses.
    Wait(KEY_TIME);
    handset.KeyUp();
    Wait(KEY_TIME);
}

void PhoneTest::TapRaw(std::uint8_t nRaw)
{
    handset.RawKeyDown(nRaw);
    Wait(KEY_TIME);
    handset.KeyUp();
    Wait(KEY_TIME);
}

void PhoneTest::Press(unsigned char key)
{
    Tap(key);
    Settle();
}

void PhoneTest::Type(std::string_view digits)
{
    for (const char digit : digits)
        Tap(digit);
    Settle();
}

void PhoneTest::Hold(unsigned char key, double dTime)
{
    ASSERT_TRUE(handset.KeyDown(KeyName(key)));
    Wait(dTime);
    handset.KeyUp();
    Settle();
}

void PhoneTest::Lift()
{
    handset.SetLifted(true);
    // The hook gets twice the time of a key before Settle starts to look for quiet.
    Wait(2 * KEY_TIME);
    Settle();
}

void PhoneTest::PutDown()
{
    handset.SetLifted(false);
    Wait(2 * KEY_TIME);
    Settle();
}

unsigned PhoneTest::RingFrom(const std::string& handle)
{
    const unsigned nCallID = client.Incoming(handle);
    Settle();
    return nCallID;
}

unsigned PhoneTest::TalkWith(const std::string& handle)
{
    const unsigned nCallID = RingFrom(handle);
    Accept(nCallID);
    // Forgets what ringing and accepting caused.
    Commands();
    return nCallID;
}

void PhoneTest::Accept(unsigned nCallID)
{
    EXPECT_TRUE(client.Accept(nCallID));
    Settle();
}

void PhoneTest::HangUp(unsigned nCallID)
{
    EXPECT_TRUE(client.HangUp(nCallID));
    Settle();
}

void PhoneTest::Notify(const std::string& text)
{
    client.Notify(text);
    Settle();
}

void PhoneTest::LoseClient()
{
    client.Quit();
    // A client that has quit gets no more commands, so the program's own status has to show that
    // it noticed.
    ASSERT_TRUE(WaitUntil([] { return _VelbrinWindow.m_nSkypeStatus == SKYPE_STA_UNKNOWN; }));
    Settle();
}

std::vector<std::string> PhoneTest::Commands()
{
    std::vector<std::string> commands;
    for (; m_nCommandsTaken < allCommands.size(); ++m_nCommandsTaken) {
        // A query is left out but still counted as taken, so the next call does not meet it again.
        if (!IsQuery(allCommands[m_nCommandsTaken]))
            commands.push_back(allCommands[m_nCommandsTaken]);
    }
    return commands;
}

sim::SegmentScreen PhoneTest::Segments() const
{
    return sim::ReadSegments(handset.GetModel(), handset.GetFirmware(), State().screen);
}

testing::AssertionResult PhoneTest::Shows(std::string_view text) const
{
    const sim::SegmentScreen screen = Segments();
    return testing::AssertionResult(screen.Shows(text)) << "the display reads [" << screen.text << "]";
}

std::string PhoneTest::Focused() const
{
    // The cast gives null when there is no phone or one of another class. Both cases, and a phone
    // without a current routine, yield an empty name.
    const auto* pPhone = dynamic_cast<const RoutinePhone*>(_VelbrinWindow.CurrentPhone());
    return pPhone && pPhone->CurrentRoutine() ? pPhone->CurrentRoutine()->Name() : "";
}

std::optional<int> PhoneTest::Stored(const char* szSection, const char* szKey) const
{
    chIniFile<256> file((folder / "Custom.ini").c_str());
    // Checked first because a missing key would otherwise read as the default 0, just like a
    // stored 0.
    if (!file.GetTextValue(szSection, szKey, nullptr))
        return {};
    return static_cast<int>(file.GetUINTValue(szSection, szKey, 0));
}

}  // namespace velbrin::test
