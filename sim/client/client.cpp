/*
 * Simulates the client at the other end of the text protocol, with its contacts and calls. A
 * command enters through Invoke, which shows it to the observer, has Execute work out the answer
 * and then sends the notifications that the command left behind. The methods that play the user or
 * the remote party change the same state and report through Tell, which reaches the wire only
 * after a NAME command has attached the program. One mutex guards all this state: the public
 * methods take it, and the private ones count on its being held.
 */
#include "sim/client/client.h"

#include "foundation/clock.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <utility>

namespace velbrin::sim {
namespace {

// A status outside this set counts as over, so a status that keeps a call alive must be listed
// here. ONHOLD isn't, which is why SetCall stores LOCALHOLD for it.
bool IsLive(const Call& call)
{
    static const std::set<std::string> LIVE{"ROUTING",    "EARLYMEDIA", "RINGING",
                                            "INPROGRESS", "LOCALHOLD",  "REMOTEHOLD"};
    return LIVE.contains(call.status);
}

bool IsIncoming(const Call& call)
{
    return call.type.starts_with("INCOMING");
}

bool IsUnanswered(const Call& call)
{
    return call.status == "ROUTING" || call.status == "EARLYMEDIA" || call.status == "RINGING";
}

unsigned Seconds()
{
    return static_cast<unsigned>(std::chrono::system_clock::to_time_t(etlClock().WallTime()));
}

// Text without a leading number gives 0, the value that LiveCall returns for "no call".
unsigned CallIDIn(const std::string& word)
{
    return static_cast<unsigned>(std::strtoul(word.c_str(), nullptr, 10));
}

// Answers "GET <object> <name> <property>".
std::string PropertyText(const std::vector<std::string>& words,
                         const std::map<std::string, std::string>& values)
{
    // Callers have checked that there are four words. "GET USER alice FULLNAME" is answered with
    // "USER alice FULLNAME " and the value.
    const auto value = values.find(words[3]);
    if (value == values.end())
        return "ERROR 10 Invalid property";
    return words[1] + " " + words[2] + " " + words[3] + " " + value->second;
}

}  // namespace

void Client::AddContact(const Contact& contact)
{
    const std::scoped_lock lock(m_Mutex);
    // Keeps handles unique. Adding a known handle replaces that contact and moves it to the end of
    // the list that a search returns.
    std::erase_if(m_Contacts, [&](const Contact& known) { return known.handle == contact.handle; });
    m_Contacts.push_back(contact);
}

// Files the call without a notification, so the program learns of it only by asking.
unsigned Client::AddCall(Call call)
{
    const std::scoped_lock lock(m_Mutex);
    return FileCall(std::move(call));
}

unsigned Client::Incoming(const std::string& handle)
{
    const std::scoped_lock lock(m_Mutex);
    const unsigned nCallID = FileCall({handle, handle.starts_with('+') ? "INCOMING_PSTN" : "INCOMING_P2P"});
    Tell(ChangeStatus(nCallID, "RINGING"));
    return nCallID;
}

// An id of 0 means the newest live call. The result is false if there is no such live call.
bool Client::Accept(unsigned nCallID)
{
    return SetCallStatus(nCallID, "INPROGRESS");
}

bool Client::HangUp(unsigned nCallID)
{
    const std::scoped_lock lock(m_Mutex);
    nCallID = LiveCall(nCallID);
    if (!nCallID)
        return false;
    const Call& call = m_Calls[nCallID];
    // Here the remote party hangs up. When the program ends an unanswered call, SetCall chooses
    // other words: REFUSED for an incoming one and CANCELLED for an outgoing one.
    const char* szUnanswered = IsIncoming(call) ? "MISSED" : "REFUSED";
    Tell(ChangeStatus(nCallID, IsUnanswered(call) ? szUnanswered : "FINISHED"));
    return true;
}

bool Client::SetCallStatus(unsigned nCallID, const std::string& status)
{
    const std::scoped_lock lock(m_Mutex);
    nCallID = LiveCall(nCallID);
    if (nCallID)
        Tell(ChangeStatus(nCallID, status));
    return nCallID != 0;
}

unsigned Client::Outgoing(const std::string& handle)
{
    const std::scoped_lock lock(m_Mutex);
    // With automatic ringing, PlaceCall also queues the RINGING text, and Tell sends it right
    // after the ROUTING one.
    Tell(PlaceCall(handle));
    return m_nLastCallID;
}

void Client::SetUserStatus(const std::string& status)
{
    const std::scoped_lock lock(m_Mutex);
    m_UserStatus = status;
    Tell("USERSTATUS " + status);
}

void Client::SetContactStatus(const std::string& handle, const std::string& status)
{
    const std::scoped_lock lock(m_Mutex);
    for (Contact& contact : m_Contacts) {
        if (contact.handle == handle)
            contact.status = status;
    }
    // Sent even if no contact has this handle.
    Tell("USER " + handle + " ONLINESTATUS " + status);
}

// Takes no lock of its own, as both calls below do. The contact is stored first, so a program that
// asks on hearing the notification finds it.
void Client::Befriend(const Contact& contact)
{
    AddContact(contact);
    Notify("USER " + contact.handle + " BUDDYSTATUS 2");
}

void Client::Unfriend(const std::string& handle)
{
    const std::scoped_lock lock(m_Mutex);
    std::erase_if(m_Contacts, [&](const Contact& contact) { return contact.handle == handle; });
    Tell("USER " + handle + " BUDDYSTATUS 1");
}

void Client::DeleteCall(unsigned nCallID)
{
    const std::scoped_lock lock(m_Mutex);
    m_Calls.erase(nCallID);
    Tell("CALLHISTORYCHANGED");
}

void Client::Notify(const std::string& text)
{
    const std::scoped_lock lock(m_Mutex);
    Tell(text);
}

void Client::Quit()
{
    const std::scoped_lock lock(m_Mutex);
    m_bAttached = false;
    // FINISHED isn't live, so each pass leaves one live call fewer and the loop ends. The texts
    // are dropped: the calls end without a notification.
    while (const unsigned nCallID = LiveCall(0))
        ChangeStatus(nCallID, "FINISHED");
    // The flag is cleared even without a wire. A second Quit finds it false and doesn't tell the
    // wire again.
    if (std::exchange(m_bRunning, false) && m_pWire)
        m_pWire->SetPresent(false);
}

// Running isn't attached: after a restart, the program must send NAME again before it gets answers
// or notifications.
void Client::Start()
{
    const std::scoped_lock lock(m_Mutex);
    if (!std::exchange(m_bRunning, true) && m_pWire)
        m_pWire->SetPresent(true);
}

// A silent client still shows commands to the observer, but doesn't execute them and answers with
// an empty text.
void Client::SetSilent(bool bSilent)
{
    const std::scoped_lock lock(m_Mutex);
    m_bSilent = bSilent;
}

void Client::SetRefuseAttach(bool bRefuse)
{
    const std::scoped_lock lock(m_Mutex);
    m_bRefuseAttach = bRefuse;
}

void Client::SetAutoRing(bool bAutoRing)
{
    const std::scoped_lock lock(m_Mutex);
    m_bAutoRing = bAutoRing;
}

// A command that begins with the prefix gets this answer and has no other effect. With "SET CALL"
// overridden, a command to finish a call leaves it live.
void Client::Override(const std::string& prefix, const std::string& answer)
{
    const std::scoped_lock lock(m_Mutex);
    m_Overrides[prefix] = answer;
}

void Client::ClearOverrides()
{
    const std::scoped_lock lock(m_Mutex);
    m_Overrides.clear();
}

bool Client::IsRunning() const
{
    const std::scoped_lock lock(m_Mutex);
    return m_bRunning;
}

std::vector<unsigned> Client::LiveCalls() const
{
    const std::scoped_lock lock(m_Mutex);
    std::vector<unsigned> ids;
    for (const auto& [nCallID, call] : m_Calls) {
        if (IsLive(call))
            ids.push_back(nCallID);
    }
    return ids;
}

std::string Client::CallStatus(unsigned nCallID) const
{
    const std::scoped_lock lock(m_Mutex);
    return m_Calls.contains(nCallID) ? m_Calls.at(nCallID).status : "";
}

// The observer sees a command before it is executed, and runs with the mutex held, so a slow one
// holds up other threads' calls to the client.
void Client::OnCommand(TextHandler observer)
{
    const std::scoped_lock lock(m_Mutex);
    m_Observer = std::move(observer);
}

// Null means no wire: changes of state go on, but nobody is told. Setting a wire doesn't announce
// the client on it; Start and Quit do that when the running state changes.
void Client::SetWire(ClientWire* pWire)
{
    const std::scoped_lock lock(m_Mutex);
    m_pWire = pWire;
}

void Client::Invoke(const std::string& command, const TextHandler& answer)
{
    const std::scoped_lock lock(m_Mutex);
    if (m_bRunning && m_Observer)
        m_Observer(command);
    answer(m_bRunning && !m_bSilent ? Execute(command) : "");
    // Comes after the answer, so that the program reads ROUTING as the reply to its CALL before it
    // hears of RINGING. The list is moved out first because Tell empties the member itself.
    for (const std::string& text : std::exchange(m_FollowUps, {}))
        Tell(text);
}

std::string Client::Execute(const std::string& command)
{
    // Overrides come before everything else, even the check for being attached, so they can also
    // replace the answer to NAME.
    for (const auto& [prefix, answer] : m_Overrides) {
        if (command.starts_with(prefix))
            return answer;
    }
    if (command.starts_with("NAME ")) {
        // A refused NAME also ends an attachment made earlier.
        m_bAttached = !m_bRefuseAttach;
        return m_bAttached ? "OK" : "ERROR 68 Access denied";
    }
    if (!m_bAttached)
        return "ERROR 68 Access denied";

    const std::map<std::string, std::string> answers{{"PING", "PONG"},
                                                     {"GET CONNSTATUS", "CONNSTATUS ONLINE"},
                                                     {"SET MUTE ON", "MUTE ON"},
                                                     {"GET USERSTATUS", "USERSTATUS " + m_UserStatus},
                                                     {"SET MUTE OFF", "MUTE OFF"}};
    if (answers.contains(command))
        return answers.at(command);
    for (const char* szEchoed : {"PROTOCOL ", "FOCUS", "MINIMIZE", "OPEN ", "BTN_RELEASED ", "HOOK "}) {
        if (command.starts_with(szEchoed))
            return command;
    }

    std::istringstream stream(command);
    // The handlers index into these words unchecked, so the word counts tested below must match
    // what they read. A GET or SET with another count ends as an unknown command.
    const Words words{std::istream_iterator<std::string>(stream), {}};
    if (command.starts_with("SEARCH ") && words.size() == 2)
        return Search(words[1]);
    if (command.starts_with("GET USER ") && words.size() == 4)
        return GetUser(words);
    if (command.starts_with("GET CALL ") && words.size() == 4)
        return GetCall(words);
    if (command.starts_with("SET CALL ") && words.size() == 5)
        return SetCall(words);
    if (command.starts_with("CALL "))
        return words.size() == 2 ? PlaceCall(words[1]) : "ERROR 34 Invalid user handle";
    return "ERROR 2 Unknown command";
}

std::string Client::Search(const std::string& what) const
{
    std::string entries;
    const auto add = [&](const std::string& entry) { entries += (entries.empty() ? "" : ", ") + entry; };
    if (what == "FRIENDS") {
        for (const Contact& contact : m_Contacts)
            add(contact.handle);
        return "USERS " + entries;
    }
    // Newest call first. A search for anything but FRIENDS or CALLS lists just the live calls.
    for (auto call = m_Calls.rbegin(); call != m_Calls.rend(); ++call) {
        if (what == "CALLS" || IsLive(call->second))
            add(std::to_string(call->first));
    }
    return "CALLS " + entries;
}

std::string Client::GetUser(const Words& words) const
{
    const auto known = std::find_if(m_Contacts.begin(), m_Contacts.end(),
                                    [&](const Contact& contact) { return contact.handle == words[2]; });
    const bool bKnown = known != m_Contacts.end();
    // An unknown handle isn't an error: it is answered as an offline user with a BUDDYSTATUS of 0.
    const Contact contact = bKnown ? *known : Contact{.handle = words[2], .status = "OFFLINE"};
    return PropertyText(words, {{"BUDDYSTATUS", bKnown ? "3" : "0"},
                                {"DISPLAYNAME", contact.displayName},
                                {"FULLNAME", contact.fullName},
                                {"PHONE_OFFICE", contact.office},
                                {"PHONE_MOBILE", contact.mobile},
                                {"ONLINESTATUS", contact.status}});
}

std::string Client::GetCall(const Words& words) const
{
    if (!m_Calls.contains(CallIDIn(words[2])))
        return "ERROR 12 Unknown call id";
    const Call& call = m_Calls.at(CallIDIn(words[2]));
    return PropertyText(words, {{"PARTNER_HANDLE", call.partner},
                                {"TYPE", call.type},
                                {"STATUS", call.status},
                                {"SEEN", call.bSeen ? "TRUE" : "FALSE"},
                                {"TIMESTAMP", std::to_string(call.nTimeStamp)},
                                {"DURATION", std::to_string(call.nDuration)}});
}

// "SET CALL <id> <property> <value>"
std::string Client::SetCall(const Words& words)
{
    const unsigned nCallID = CallIDIn(words[2]);
    if (!m_Calls.contains(nCallID))
        return "ERROR 12 Unknown call id";
    Call& call = m_Calls[nCallID];
    const std::string& value = words[4];
    // Handled before the check for a live call, because a missed call is marked as seen after it
    // is over.
    if (words[3] == "SEEN") {
        call.bSeen = value == "TRUE";
        return "CALL " + words[2] + " SEEN " + value;
    }
    if (!IsLive(call))
        return "ERROR 21 The call is over";
    if (words[3] == "DTMF")
        return "SET CALL " + words[2] + " DTMF " + value;
    // The program hangs up before the call is answered, so the call never gets the status FINISHED
    // or a duration.
    if (value == "FINISHED" && IsUnanswered(call))
        return ChangeStatus(nCallID, IsIncoming(call) ? "REFUSED" : "CANCELLED");
    return ChangeStatus(nCallID, value == "ONHOLD" ? "LOCALHOLD" : value);
}

std::string Client::PlaceCall(const std::string& handle)
{
    const unsigned nCallID = FileCall({handle, handle.starts_with('+') ? "OUTGOING_PSTN" : "OUTGOING_P2P"});
    std::string text = ChangeStatus(nCallID, "ROUTING");
    // The call is RINGING from here on, although the returned text still says ROUTING. Only the
    // second text waits, for Invoke or Tell to send it.
    if (m_bAutoRing)
        m_FollowUps.push_back(ChangeStatus(nCallID, "RINGING"));
    return text;
}

// Returns the notification of the change.
std::string Client::ChangeStatus(unsigned nCallID, const std::string& status)
{
    // An unknown id would create an empty call here, so callers pass ids that they have just filed
    // or looked up.
    Call& call = m_Calls[nCallID];
    // FileCall can stamp a call ahead of the clock, and the maximum keeps the unsigned difference
    // from wrapping: a stamp of 1005 gives 0 at second 1002 and 25 at 1030. The time spent ringing
    // counts too.
    if (status == "FINISHED")
        call.nDuration = std::max(Seconds(), call.nTimeStamp) - call.nTimeStamp;
    call.bSeen = status != "MISSED";
    call.status = status;
    return "CALL " + std::to_string(nCallID) + " STATUS " + status;
}

unsigned Client::FileCall(Call call)
{
    // Makes the generated stamps strictly increasing, even within one second: three calls filed at
    // second 1000 get 1000, 1001 and 1002. A stamp given by the caller is kept and doesn't affect
    // later ones.
    if (call.nTimeStamp == 0)
        call.nTimeStamp = m_nLastTimeStamp = std::max(Seconds(), m_nLastTimeStamp + 1);
    m_Calls[++m_nLastCallID] = std::move(call);
    return m_nLastCallID;
}

// The id itself, or the newest one for 0, if that call is live; else 0.
unsigned Client::LiveCall(unsigned nCallID) const
{
    // Walks from the newest id down. With call 4 live and call 5 over, 0 gives 4 but 5 gives 0.
    for (auto call = m_Calls.rbegin(); call != m_Calls.rend(); ++call) {
        if (IsLive(call->second) && (nCallID == 0 || nCallID == call->first))
            return call->first;
    }
    return 0;
}

void Client::Tell(const std::string& text)
{
    // Taken before the check below, so that follow-ups are dropped along with the text when nobody
    // is attached, rather than sent with some later notification.
    const std::vector<std::string> followUps = std::exchange(m_FollowUps, {});
    if (!m_bAttached || !m_pWire)
        return;
    m_pWire->Notify(text);
    for (const std::string& followUp : followUps)
        m_pWire->Notify(followUp);
}

}  // namespace velbrin::sim
