// The lists and detail screens of both dot-matrix handsets.
#include "tests/logic/dot/dot_test.h"

namespace velbrin::test {
namespace {

using namespace testing;

// The x of a contact's name in the contact list and at the head of a call's detail; names in the
// call list and the times of calls use ROW_TEXT instead.
constexpr int CONTACT_TEXT = 17;
constexpr int ROW_TEXT = 16;

// A row is 16 pixels high and its text begins 4 pixels below the row's top, so rows 0, 1 and 2
// give 4, 20 and 36.
constexpr int TextTop(int nRow)
{
    return 16 * nRow + 4;
}

TEST_P(DotPhones, TheContactListScrollsAndItsDetailCallsTheMobileNumber)
{
    client.AddContact({.handle = "abe", .status = "OFFLINE"});
    client.AddContact({.handle = "+1", .status = "SKYPEOUT", .displayName = "Taxi"});
    Start();
    Press(KEY_CONTACTS);
    EXPECT_TRUE(Has(Inverted(Text("Alice")), CONTACT_TEXT, TextTop(0)));
    EXPECT_TRUE(Has(Text("Bob"), CONTACT_TEXT, TextTop(1)));
    EXPECT_TRUE(HasIcon(PICTURE_CONTACT_ONLINE, 0));
    // Up from the first contact wraps round to the last. The order is Alice, Bob, Taxi, abe, since
    // the offline abe comes last despite his letter, and the window scrolls just far enough to
    // show him in row 2.
    Press(KEY_UP);
    EXPECT_TRUE(Has(Inverted(Text("abe")), CONTACT_TEXT, TextTop(2)));
    EXPECT_TRUE(HasIcon(PICTURE_CONTACT_SKYPEOUT, 1));
    EXPECT_TRUE(HasIcon(PICTURE_CONTACT_OFFLINE, 2));

    // Down wraps from abe back to Alice, Switch opens her detail and the next Down selects the
    // office row. Send must do nothing there, which the single command expected below proves.
    PressAll({KEY_DOWN, KEY_SWITCH, KEY_DOWN, KEY_SEND});  // she has no office number
    EXPECT_TRUE(Has(Text("alice"), ROW_TEXT, TextTop(0)));
    EXPECT_TRUE(Has(Inverted(Picture(PICTURE_PHONE_OFFICE)), 5, 19));
    EXPECT_TRUE(HasIcon(PICTURE_PHONE_MOBILE, 2));
    PressAll({KEY_DOWN, '#'});
    EXPECT_THAT(Commands(), ElementsAre("CALL +4477"));
    HangUp();
    EXPECT_TRUE(IsIdle());
}

TEST_P(DotPhones, DigitsFindAContactByItsFirstLetter)
{
    for (const char* szHandle : {"dora", "Lea", "lisa", "paul", "sam"})
        client.AddContact({.handle = szHandle});
    for (const char* szHandle : {"ann", "luke"})
        client.AddContact({.handle = szHandle, .status = "OFFLINE"});
    // An error in answer to each CALL keeps a live call from building up between the cases.
    client.Override("CALL ", "ERROR 2");
    Start();
    // Each digit steps through its letters, so 555 passes J and K to reach L, and 77777 passes S
    // and returns to P. 0 and 1 go to the previous and the next contact with the same letter: 5550
    // wraps back from Lea to luke, and 1 goes forward again. A letter without contacts leaves the
    // selection alone, as in 39, and a star between two presses does not restart the letters.
    const std::pair<std::string, std::string> cases[] = {
        {"555", "Lea"},    {"5550", "luke"}, {"55501", "Lea"},  {"5551", "lisa"},
        {"203", "dora"},   {"0", "ann"},     {"2222", "alice"}, {"7777", "sam"},
        {"77777", "paul"}, {"39", "dora"},   {"2*2", "bob"}};
    for (const auto& [digits, handle] : cases) {
        Press(KEY_CONTACTS);
        Type(digits + "#");
        EXPECT_THAT(Commands(), ElementsAre("CALL " + handle)) << digits;
    }
}

TEST_P(DotPhones, AHeldKeyScrollsUntilItIsReleased)
{
    for (char letter = 'c'; letter <= 'z'; ++letter)
        client.AddContact({.handle = {letter}});
    Start();
    Press(KEY_CONTACTS);
    // A key repeats only after it has been held for 1000 ms, so 900 ms make one step.
    Hold(KEY_DOWN, 900);
    EXPECT_TRUE(Has(Inverted(Text("Bob")), CONTACT_TEXT, TextTop(1)));
    // The press itself moves to c. Repeats follow at 1000, 1150, 1300, 1450 and 1600 ms, which is
    // five more steps, to h. The last 100 ms are a margin that ends before the repeat due at 1750.
    Hold(KEY_DOWN, 1000 + 4 * 150 + 100);
    Wait(2000);
    Press(KEY_SEND);
    EXPECT_THAT(Commands(), ElementsAre("CALL h"));
}

TEST_P(DotPhones, TheContactScreensFollowTheClient)
{
    Start();
    Press(KEY_CONTACTS);
    client.SetContactStatus("alice", "OFFLINE");
    Settle();
    Press(KEY_DOWN);
    EXPECT_TRUE(HasIcon(PICTURE_CONTACT_OFFLINE, 0)) << "she keeps her place while the count stays";
    // A changed count rebuilds the list as Bob, carl, Alice. The selection keeps its index, 1, and
    // so passes from Bob to carl.
    client.Befriend({.handle = "carl"});
    Settle();
    EXPECT_TRUE(Has(Inverted(Text("carl")), CONTACT_TEXT, TextTop(1)));

    PressAll({KEY_DOWN, KEY_SWITCH});
    client.Unfriend("carl");
    Settle();
    EXPECT_EQ(Focused(), Screen("ContactDetail"));
    // The handle is matched without regard to case, and a detail whose contact is gone closes
    // itself.
    client.Unfriend("ALICE");
    Settle();
    EXPECT_EQ(Focused(), Screen("ContactList"));

    // A search that finds nothing leaves the selection beyond the list, which has shrunk to Bob.
    PressAll({'9', KEY_SEND, KEY_SWITCH});
    EXPECT_EQ(Focused(), Screen("ContactList"));
    // The first 2 looks for A and finds nobody now that Alice is gone; the second looks for B.
    Type("22");
    EXPECT_TRUE(Has(Inverted(Text("Bob")), CONTACT_TEXT, TextTop(0)));

    // Moving, calling, opening and searching must all cope with a list of length zero.
    client.Unfriend("bob");
    PressAll({KEY_UP, KEY_SEND, KEY_SWITCH, '2'});
    EXPECT_TRUE(Has(Text("No Contacts"), 19, 20));
    EXPECT_THAT(Commands(), IsEmpty());
}

TEST_P(DotPhones, TheCallListHasEachPartnerOnceAndItsDetailEveryCall)
{
    const auto nTime = static_cast<unsigned>(std::chrono::system_clock::to_time_t(clock.WallTime()));
    client.AddCall({.partner = "ALICE", .status = "MISSED", .nTimeStamp = nTime - 60});
    client.AddCall({.partner = "+49", .type = "OUTGOING_PSTN", .status = "MISSED", .nTimeStamp = nTime - 30});
    // ALICE and alice are one partner. The newest call supplies the icon of the row, so Alice
    // shows an incoming call and not the missed one.
    client.AddCall({.partner = "alice", .nTimeStamp = nTime, .nDuration = 3725});
    Start();
    PressAll({KEY_CALLS, KEY_DOWN, KEY_DOWN});
    EXPECT_TRUE(Has(Inverted(Picture(PICTURE_CALL_IN)), 5, 3));
    EXPECT_TRUE(Has(Inverted(Text("Alice")), ROW_TEXT, TextTop(0)));
    EXPECT_TRUE(HasIcon(PICTURE_CALL_OUT, 1));

    Press(KEY_SWITCH);
    EXPECT_TRUE(Has(Inverted(Text("Alice")), CONTACT_TEXT, TextTop(0)));
    EXPECT_TRUE(Has(Text("03-03 09:05:07"), ROW_TEXT, 17));
    // 3725 seconds are 62 minutes and 5 seconds: the minutes run on past 59.
    EXPECT_TRUE(Has(IsV72() ? Text("62:05") : Art(7, std::string(30, '.')), 74, 24));
    EXPECT_TRUE(HasIcon(PICTURE_CALL_MISSED, 2));
    // Up wraps from the name to the oldest call, where Switch does nothing; only the name leads on
    // to the contact.
    PressAll({KEY_UP, KEY_SWITCH});
    EXPECT_TRUE(Has(Inverted(Text("03-03 09:04:07")), ROW_TEXT, 33));
    PressAll({KEY_DOWN, KEY_SWITCH});
    EXPECT_EQ(Focused(), Screen("ContactDetail"));

    PressAll({KEY_END, KEY_END, KEY_DOWN, KEY_SWITCH, KEY_SWITCH});
    EXPECT_TRUE(Has(Inverted(Text("+49")), 0, TextTop(0))) << "no contact";
    client.Override("CALL ", "ERROR 2");
    Press(KEY_SEND);
    EXPECT_THAT(Commands(), ElementsAre("CALL +49"));
    EXPECT_TRUE(Has(Inverted(Text("+49")), ROW_TEXT, TextTop(1)));

    client.DeleteCall(2);
    Settle();
    EXPECT_TRUE(Has(Inverted(Text("+49")), ROW_TEXT, TextTop(1))) << "two rows pass for the two calls left";
    // One call is left for two rows, so the list is rebuilt at last and the selection moves up to
    // the row that remains.
    client.DeleteCall(1);
    Settle();
    EXPECT_TRUE(Has(Inverted(Text("Alice")), ROW_TEXT, TextTop(0)));
    Press(KEY_SWITCH);
    // Without calls neither the detail nor the list beneath it has anything to show, so both
    // close.
    client.DeleteCall(3);
    Settle();
    EXPECT_TRUE(IsIdle());
}

TEST_P(DotPhones, AnEmptyCallListClosesAndAMissedCallShowsUntilTheListIsOpened)
{
    Start();
    Tap(KEY_CALLS);
    EXPECT_TRUE(Has(Text("No Calls"), 28, 20));
    Tap(KEY_UP);
    Tap(KEY_SEND);
    // The empty list goes away by itself; no End key is pressed.
    Wait(400);
    EXPECT_TRUE(IsIdle());

    RingFrom("bob");
    HangUp();
    EXPECT_FALSE(State().bRinging);
    EXPECT_TRUE(HasInCenter(PICTURE_HAS_MISSED_CALL));
    PressAll({KEY_DOWN, KEY_END});
    EXPECT_THAT(Commands(), ElementsAre("SET CALL 1 SEEN TRUE"));
    EXPECT_TRUE(IsIdle());
}

TEST_P(DotPhones, ACallMissedBeforeTheStartJoinsTheOpenList)
{
    client.AddCall({.partner = "bob", .status = "MISSED", .bSeen = false});
    Start();
    Press(KEY_CALLS);
    // The list is already open, and must take in the missed call without being opened again.
    Wait(1000);
    EXPECT_TRUE(Has(Inverted(Picture(PICTURE_CALL_MISSED)), 5, 3));
}

}  // namespace
}  // namespace velbrin::test
