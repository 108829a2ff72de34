/*
 * Tests the VoIP state against a simulated client in the same process, on a virtual clock that
 * makes exact times testable. A test gives the client contacts and calls, lets the host load them,
 * and then sends notifications or queues requests. It checks the commands the client got, the
 * texts the host handed on and the lists in which the records were filed. Calls are numbered from
 * 1 in the order they are added, and the expected IDs rely on that.
 */
#include "sim/client/direct_link.h"
#include "sim/clock_run_loop.h"
#include "sim/virtual_clock.h"
#include "tests/support/voip_host.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

namespace velbrin::test {
namespace {

using namespace testing;

constexpr const char* ATTACH = "NAME Velbrin Carbon Applition";

// The two vectors grow together, so times[i] is the moment of commands[i]. The clock is declared
// first and the host last, so the host is gone before the client, loop and link it works with.
struct Voip : Test {
    Voip()
    {
        client.OnCommand([this](const std::string& command) {
            commands.push_back(command);
            times.push_back(etlNow());
        });
    }

    void Load()
    {
        // What the start-up caused is dropped afterwards, so a test can count commands and texts
        // from zero.
        ASSERT_TRUE(WaitUntil([&] { return host.IsLoaded(); }));
        commands.clear();
        times.clear();
        host.TakeEvents();
    }

    void Notify(const std::string& text)
    {
        client.Notify(text);
        // Time for the host to take in the text and to finish any queries it sets off.
        etlSleep(1500);
    }

    // Goes through the host's own request queue, so the text waits its turn there.
    void Queue(const char* szText) { host.m_SkypeAPI.mySendEvent(SkypeCommand::Kind::Send, szText); }

    sim::VirtualClock clock;
    std::vector<std::string> commands;
    std::vector<double> times;
    sim::Client client;
    sim::ClockRunLoop loop;
    sim::DirectLink link{client, loop};
    VoipHost host{loop};
};

TEST_F(Voip, AttachIsRetriedEveryFiveSecondsAndFollowedByTheStartUpQueries)
{
    client.AddContact({"alice"});
    client.AddCall({"alice"});
    client.SetRefuseAttach(true);
    // Queued while there is no attachment. It is missing from the expected commands, so it must
    // not be sent later either.
    Queue("FOCUS");
    etlSleep(7000);
    client.SetRefuseAttach(false);
    ASSERT_TRUE(WaitUntil([&] { return host.IsLoaded(); }));

    EXPECT_THAT(commands,
                ElementsAre(ATTACH, ATTACH, ATTACH, "PROTOCOL 5", "GET CONNSTATUS", "GET USERSTATUS",
                            "SEARCH FRIENDS", "SEARCH ACTIVECALLS", "SEARCH CALLS",
                            "GET USER alice BUDDYSTATUS", "GET USER alice DISPLAYNAME",
                            "GET USER alice FULLNAME", "GET USER alice PHONE_OFFICE",
                            "GET USER alice PHONE_MOBILE", "GET USER alice ONLINESTATUS",
                            "GET CALL 1 PARTNER_HANDLE", "GET CALL 1 TYPE", "GET CALL 1 STATUS",
                            "GET CALL 1 SEEN", "GET CALL 1 TIMESTAMP", "GET CALL 1 DURATION"));
    // Three steps of 5 s: the attempts at about 0 and 5 s are refused, the one at 10 s succeeds,
    // and the start-up queries begin 5 s after that.
    EXPECT_NEAR(times[3] - times[0], 15'000, 150);
    EXPECT_THAT(host.TakeEvents(), ElementsAre("GET_NEW_CONTACT alice", "GET_NEW_CALL 1"));
    EXPECT_EQ(host.m_nUserStatus, USER_STA_ONLINE);
    EXPECT_EQ(host.m_nSkypeStatus, SKYPE_STA_ONLINE);
}

TEST_F(Voip, RequestsLeaveOnePerTickAndOnlyAsUtf8)
{
    Load();
    // A lone C3 is the first half of a two-byte character, so the second text is not valid UTF-8
    // and must not reach the client.
    for (const char* szText : {"OPEN \xC3\xA9", "OPEN \xC3", "FOCUS"})
        Queue(szText);
    etlSleep(400);
    ASSERT_THAT(commands, ElementsAre("OPEN \xC3\xA9", "FOCUS"));
    // Two turns of the pump. ABacklogOfRequestsIsNotALostClient gets 120 requests out in 13 s, at
    // most about 108 ms each, so the rejected text used up a turn here.
    EXPECT_EQ(times[1] - times[0], 200);
}

TEST_F(Voip, ContactsAreSortedByShownNameAndFollowTheirNotifications)
{
    client.AddContact({.handle = "b", .fullName = "bob", .status = "INVISIBLE", .office = "(030) 12-34 5"});
    client.AddContact({.handle = "a1", .fullName = "Zoe", .status = "OFFLINE", .displayName = "Alice"});
    client.AddContact({.handle = "alice"});
    Load();
    // The shown name is the display name, else the full name, else the handle: "Alice", "alice"
    // and "bob".
    EXPECT_THAT(HandlesIn(host.m_listAllContacts), ElementsAre("a1", "alice", "b"));
    // INVISIBLE counts as online.
    EXPECT_THAT(HandlesIn(host.m_listOnlineContacts), ElementsAre("alice", "b"));
    EXPECT_THAT(HandlesIn(host.m_listOfflineContacts), ElementsAre("a1"));
    // The handle is found regardless of case, and the number has lost its brackets, spaces and
    // hyphen.
    EXPECT_STREQ(host.m_listAllContacts.FindContactByHandle("B")->strPhoneOffice, "03012345");

    Notify("USER A1 ONLINESTATUS AWAY");
    Notify("USER a1 ONLINESTATUS NA");
    // A status without a value puts the contact offline.
    Notify("USER b ONLINESTATUS");
    // a1 comes after alice here, though it is first in the full list: coming online put it at the
    // end.
    EXPECT_THAT(HandlesIn(host.m_listOnlineContacts), ElementsAre("alice", "a1"));
    EXPECT_THAT(HandlesIn(host.m_listOfflineContacts), ElementsAre("b"));

    Notify("USER b DISPLAYNAME Aaron B. Smith");
    // An empty display name falls back to the full name, "Zoe". Neither change of name moves a
    // contact within the list, so b is still last and a1 first.
    Notify("USER a1 DISPLAYNAME");
    EXPECT_STREQ(host.m_listAllContacts.back()->strShowName, "Aaron B. Smith");
    EXPECT_STREQ(host.m_listAllContacts.front()->strShowName, "Zoe");

    client.Unfriend("a1");
    client.Unfriend("b");
    etlSleep(100);
    // Drops the texts about the two removals.
    host.TakeEvents();
    client.Befriend({"carol"});
    etlSleep(2000);
    // The new contact is fetched and filed before the text that announced it is handed on.
    EXPECT_THAT(host.TakeEvents(), ElementsAre("GET_NEW_CONTACT carol", "USER carol BUDDYSTATUS 2"));
    EXPECT_THAT(HandlesIn(host.m_listAllContacts), ElementsAre("alice", "carol"));
    EXPECT_THAT(HandlesIn(host.m_listOnlineContacts), ElementsAre("alice", "carol"));
    EXPECT_THAT(host.m_listOfflineContacts, IsEmpty());
}

TEST_F(Voip, NumbersLoseTheirSeparatorsAsWholeCharacters)
{
    // U+3000 is the ideographic space, U+FF08, U+FF09 and U+FF0D are the full-width parentheses and hyphen.
    const struct {
        const char* szGiven;
        const char* szKept;
    } numbers[] = {
        {"+33 é 6", "+33é6"},
        {"£-1©", "£1©"},
        {"\uFF08030\uFF09\u300012\uFF0D34", "0301234"},
        {"1\u2014 2\u3001 3", "1\u20142\u30013"},  // a dash and an ideographic comma stay
    };
    for (std::size_t i = 0; i < std::size(numbers); ++i)
        client.AddContact(
            {.handle = "c" + std::to_string(i), .office = numbers[i].szGiven, .mobile = numbers[i].szGiven});
    Load();
    for (std::size_t i = 0; i < std::size(numbers); ++i) {
        SCOPED_TRACE(numbers[i].szGiven);
        const _ContactInfo* pContact =
            host.m_listAllContacts.FindContactByHandle(("c" + std::to_string(i)).c_str());
        // Stops here, because the lines below dereference the pointer.
        ASSERT_NE(pContact, nullptr);
        EXPECT_STREQ(pContact->strPhoneOffice, numbers[i].szKept);
        EXPECT_STREQ(pContact->strPhoneMobile, numbers[i].szKept);
    }
}

TEST_F(Voip, LoadedCallsAreFiledByStatusNewestFirst)
{
    // The fields used are partner, type, status, seen and time. Call 1 is the one unseen incoming
    // missed call; call 2 has been seen and call 3 is outgoing, so both go to the history.
    client.AddCall({"a", "INCOMING_P2P", "MISSED", false, 100});
    client.AddCall({"a", "INCOMING_P2P", "MISSED", true, 300});
    client.AddCall({"a", "OUTGOING_P2P", "MISSED", false, 200});
    client.AddCall({"a", "INCOMING_P2P", "INPROGRESS", true, 200});  // not among the active ones
    client.AddCall({"a", "OUTGOING_PSTN", "RINGING", true, 400});
    // The time is beyond the signed 32-bit maximum of 2'147'483'647, yet must sort as the newest.
    // The type is unknown.
    client.AddCall({"a", "SIDEWAYS", "RINGING", true, 3'000'000'000});
    client.AddCall({"gone"});
    client.Override("SEARCH ACTIVECALLS", "CALLS 5, 6");
    // Call 7 cannot be fetched, so it must not appear in the lists.
    client.Override("GET CALL 7 ", "ERROR 12 Unknown call id");
    Load();

    // Newest first by time. Calls 3 and 4 share the time 200, and the higher ID leads.
    EXPECT_THAT(IDsIn(host.m_listAllCalls), ElementsAre(6, 5, 2, 4, 3, 1));
    EXPECT_THAT(IDsIn(host.m_listHistoryCalls), ElementsAre(2, 4, 3));
    EXPECT_THAT(IDsIn(host.m_listMissedCalls), ElementsAre(1));
    EXPECT_THAT(host.m_listActiveCalls, ElementsAre(AllOf(Field(&_CallInfo::nStatus, CALL_STA_RINGING),
                                                          Field(&_CallInfo::nLineNo, 1)),
                                                    AllOf(Field(&_CallInfo::nStatus, CALL_STA_REMOTE_RINGING),
                                                          Field(&_CallInfo::nLineNo, 2))));
    // It claimed to be in progress, but the search for active calls did not name it, so it counts
    // as finished.
    EXPECT_EQ(host.m_listAllCalls.FindCallByID(4)->nStatus, CALL_STA_FINISHED);

    Notify("CALL 1 SEEN TRUE");
    Notify("CALL 2 SEEN FALSE");
    // Call 1 leaves the missed calls and joins the end of the history. Call 2 becomes missed
    // without leaving the history, so it is in both lists.
    EXPECT_THAT(IDsIn(host.m_listHistoryCalls), ElementsAre(2, 4, 3, 1));
    EXPECT_THAT(IDsIn(host.m_listMissedCalls), ElementsAre(2));

    client.DeleteCall(2);
    etlSleep(500);
    EXPECT_THAT(IDsIn(host.m_listAllCalls), ElementsAre(6, 5, 4, 3, 1));
    EXPECT_THAT(IDsIn(host.m_listHistoryCalls), ElementsAre(4, 3, 1));
    EXPECT_THAT(host.m_listMissedCalls, IsEmpty());
}

TEST_F(Voip, ACallIsFiledBeforeItsTextIsHandedOnAndStaysEnded)
{
    Load();
    client.Incoming("alice");
    etlSleep(1000);
    // The call is announced before its status text, so whoever reads that text can already look
    // the call up.
    EXPECT_THAT(host.TakeEvents(), ElementsAre("GET_NEW_CALL 1", "CALL 1 STATUS RINGING"));
    EXPECT_THAT(IDsIn(host.m_listActiveCalls), ElementsAre(1));

    client.HangUp();
    // A call that has ended must not come back to life, but its duration is still taken.
    Notify("CALL 1 STATUS INPROGRESS");
    Notify("CALL 1 DURATION 42");
    EXPECT_THAT(host.m_listActiveCalls, IsEmpty());
    // A call that is missed while the host runs is in both lists. Marking it as seen removes it
    // from the missed ones and must not add it to the history twice.
    EXPECT_THAT(IDsIn(host.m_listMissedCalls), ElementsAre(1));
    EXPECT_EQ(host.m_listHistoryCalls.front()->nStatus, CALL_STA_MISSED);
    EXPECT_EQ(host.m_listHistoryCalls.front()->nDuration, 42U);
    Notify("CALL 1 SEEN TRUE");
    EXPECT_THAT(IDsIn(host.m_listHistoryCalls), ElementsAre(1));

    client.Incoming("bob");
    Notify("CALL 2 STATUS EARLYMEDIA");
    EXPECT_EQ(host.m_listActiveCalls.front()->nStatus, CALL_STA_ROUTING);
    EXPECT_EQ(host.m_listActiveCalls.front()->nLineNo, 1);
    // A transfer ends the call, which then heads the history.
    Notify("CALL 2 STATUS TRANSFERRED");
    EXPECT_THAT(IDsIn(host.m_listHistoryCalls), ElementsAre(2, 1));
}

TEST_F(Voip, ALiveCallThatIsClearedFromTheHistoryStillEnds)
{
    Load();
    client.Incoming("alice");
    etlSleep(1000);
    // Deleting the record must not cut off the live call from its later status, or it would stay
    // active for good.
    client.DeleteCall(1);
    Notify("CALL 1 STATUS FINISHED");
    EXPECT_THAT(host.m_listActiveCalls, IsEmpty());
}

TEST_F(Voip, AQueryThatTimesOutGoesToTheBackAndAReplyMayEndAtItsPrefix)
{
    client.AddContact({"alice"});
    client.AddContact({"bob", "Bob"});
    // "ERROR 7" does not answer alice's query. It is handed on as a text, and alice goes to the
    // back when the query times out.
    client.Override("GET USER alice FULLNAME", "ERROR 7");
    // This reply stops where the value would begin. It is accepted as an empty full name, so bob
    // is shown by his handle.
    client.Override("GET USER bob FULLNAME", "USER bob FULLNAME");
    // Once bob is listed, the overrides have done their part, and alice's second attempt can
    // succeed.
    ASSERT_TRUE(WaitUntil([&] { return !host.m_listAllContacts.empty(); }));
    client.ClearOverrides();
    ASSERT_TRUE(WaitUntil([&] { return host.IsLoaded(); }));
    EXPECT_THAT(host.TakeEvents(), ElementsAre("ERROR 7", "GET_NEW_CONTACT bob", "GET_NEW_CONTACT alice"));
    EXPECT_STREQ(host.m_listAllContacts.back()->strShowName, "bob");
}

TEST_F(Voip, NotificationsWaitInOrderWhileACommandIsPending)
{
    Load();
    client.Override("SEARCH CALLS", "");
    for (const char* szText : {"CALLHISTORYCHANGED", "MUTE ON"})
        client.Notify(szText);
    etlSleep(500);
    client.Notify("MUTE OFF");
    etlSleep(400);
    // 500 + 400 = 900 ms after the first two texts, nothing has been handed on. By 1200 ms all
    // three have, and the one that came last has not overtaken the others.
    EXPECT_THAT(host.TakeEvents(), IsEmpty());
    etlSleep(300);
    EXPECT_THAT(host.TakeEvents(), ElementsAre("CALLHISTORYCHANGED", "MUTE ON", "MUTE OFF"));
}

TEST_F(Voip, ALiveCallSlowsTheLoaderDown)
{
    for (const char* szHandle : {"a", "b", "c"})
        client.AddContact({szHandle});
    client.AddCall({"a", "INCOMING_P2P", "INPROGRESS"});
    // Call 2 being loaded first, the live call 1 becomes known only after b was requested and
    // before c, which is why just the second pause is long.
    client.AddCall({"a"});  // the newest, so it is loaded first
    ASSERT_TRUE(WaitUntil([&] { return host.IsLoaded(); }));

    // Each pause ends on the next tick of the request pump.
    const auto pauseBefore = [&](const char* szCommand) {
        const auto nIndex = std::find(commands.begin(), commands.end(), szCommand) - commands.begin();
        // If the command was never sent, the index is past the end and at() throws.
        return times.at(nIndex) - times.at(nIndex - 1);
    };
    EXPECT_EQ(pauseBefore("GET USER b BUDDYSTATUS"), 200);
    EXPECT_EQ(pauseBefore("GET USER c BUDDYSTATUS"), 700);
}

TEST_F(Voip, ASilentClientIsLostWhileItsRecordsAreStillListedAndThenLoadedAgain)
{
    client.AddCall({"alice"});
    Load();
    client.SetSilent(true);
    etlSleep(6500);
    // The count proves that the loss was reported before the lists were cleared. The empty list
    // below shows that the clearing followed.
    EXPECT_THAT(host.TakeEvents(), ElementsAre("lost with 1 calls"));
    EXPECT_FALSE(g_bSkypeConnectOK);
    EXPECT_THAT(host.m_listAllCalls, IsEmpty());
    EXPECT_EQ(host.m_nUserStatus, USER_STA_UNKNOWN);

    client.SetSilent(false);
    ASSERT_TRUE(WaitUntil([&] { return host.IsLoaded(); }));
    // The call is announced anew, as if it had not been seen before.
    EXPECT_THAT(host.TakeEvents(), ElementsAre("GET_NEW_CALL 1"));
}

TEST_F(Voip, ABacklogOfRequestsIsNotALostClient)
{
    Load();
    for (int i = 0; i < 120; ++i)
        Queue("FOCUS");
    // The backlog takes far longer than the 6.5 s within which a silent client is given up. The
    // answers that keep arriving must count as a sign of life, and the PING waits until the
    // backlog is through.
    etlSleep(13'000);
    EXPECT_THAT(host.TakeEvents(), AllOf(SizeIs(120), Each("FOCUS")));
    EXPECT_EQ(commands.back(), "PING");
}

TEST_F(Voip, ABacklogOfRequestsDoesNotFailTheStartUp)
{
    // One second before the start-up queries are due. At about 100 ms each, some ten of the 50
    // requests can leave by then, so the queries meet a queue that is still long.
    etlSleep(4000);
    for (int i = 0; i < 50; ++i)
        Queue("FOCUS");
    EXPECT_TRUE(WaitUntil([&] { return host.IsLoaded(); }));
}

TEST_F(Voip, ClosingTheWindowDuringTheKeepAliveIsNotALoss)
{
    Load();
    client.SetSilent(true);
    // Load cleared the list, so the first command to appear is the keep-alive, now waiting for an
    // answer.
    ASSERT_TRUE(WaitUntil([&] { return !commands.empty(); }));
    host.PostMessage(WM_CLOSE);
    etlSleep(2000);
    // A report of a loss would show up here. The requests must be gone as well.
    EXPECT_THAT(host.TakeEvents(), IsEmpty());
    EXPECT_FALSE(host.m_SkypeAPI.HasWaitingRequests());
}

TEST_F(Voip, AFailedStartUpIsNotRepeated)
{
    client.Override("GET USERSTATUS", "");
    etlSleep(18'000);
    // The searches that would follow are missing and the sequence does not start over. The two
    // PINGs show that the link itself is kept alive.
    EXPECT_THAT(commands,
                ElementsAre(ATTACH, "PROTOCOL 5", "GET CONNSTATUS", "GET USERSTATUS", "PING", "PING"));
}

// The start-up sequence is due at 5000 ms: the call is filed before it, or is being fetched just then.
struct EarlyCall : Voip, WithParamInterface<int> {};

TEST_P(EarlyCall, IsLetGoAndComesBackOnce)
{
    etlSleep(GetParam());
    client.Incoming("alice");
    ASSERT_TRUE(WaitUntil([&] { return host.IsLoaded(); }));
    // Time for a second announcement to show up, if there were one.
    etlSleep(3000);
    // The early call is dropped when the start-up sequence begins and then loaded like any other.
    // Its status text is not repeated.
    EXPECT_THAT(host.TakeEvents(), ElementsAre("GET_NEW_CALL 1", "CALL 1 STATUS RINGING",
                                               "expired with 1 calls", "GET_NEW_CALL 1"));
    EXPECT_THAT(IDsIn(host.m_listActiveCalls), ElementsAre(1));
}

INSTANTIATE_TEST_SUITE_P(At, EarlyCall, Values(1000, 4700));

TEST_F(Voip, OddTextsAreHandedOnUnchanged)
{
    client.AddContact({"alice"});
    client.AddCall({"alice"});
    Load();
    const std::string huge(64 * 1024, 'x');
    const std::vector<std::string> texts{"",
                                         "CALL",
                                         "CALL 1",
                                         "CALL 1 STATUS",
                                         "CALL x STATUS RINGING",
                                         "USER",
                                         "USER alice",
                                         "USERSTATUS",
                                         "CONNSTATUS",
                                         "ERROR",
                                         "%s%s%n%99999d",
                                         huge,
                                         "USER " + huge + " ONLINESTATUS " + huge,
                                         "CALL 1 " + huge + " " + huge,
                                         "CALL 1 DURATION 99999999999999999999",
                                         "CONNSTATUS " + huge,
                                         "USER alice DISPLAYNAME %n " + huge};
    for (const std::string& text : texts)
        client.Notify(text);
    etlSleep(1000);
    // Compared as a plain condition, so that a failure does not print the texts of 64 KiB.
    EXPECT_TRUE(host.TakeEvents() == texts);
    // Neither the bare "USERSTATUS" nor the odd CONNSTATUS texts may change the status.
    EXPECT_EQ(host.m_nUserStatus, USER_STA_ONLINE);
    EXPECT_EQ(host.m_nSkypeStatus, SKYPE_STA_ONLINE);
    // The name is cut to 1023 characters, the 3 of "%n " and 1020 more, and the percent sign is
    // kept as plain text.
    EXPECT_THAT(host.m_listAllContacts.front()->strShowName.c_str(), StrEq("%n " + huge.substr(0, 1020)));
}

}  // namespace
}  // namespace velbrin::test
