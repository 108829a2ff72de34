// A simulated VoIP client: contacts, a call history, and calls that ring, connect, hold and end.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace velbrin::sim {

struct Contact {
    std::string handle;
    std::string fullName{};
    std::string status = "ONLINE";
    std::string displayName{};
    std::string office{};
    std::string mobile{};
};

struct Call {
    std::string partner;
    std::string type = "INCOMING_P2P";
    std::string status = "FINISHED";
    bool bSeen = true;
    unsigned nTimeStamp = 0;  // 0: now, and later than every call so far
    unsigned nDuration = 0;
};

// How a client reaches the program: in the same process or over a bus. The client calls these with its
// lock held, which keeps the texts in order, so they only queue.
class ClientWire {
public:
    virtual ~ClientWire() = default;
    virtual void Notify(const std::string& text) = 0;
    virtual void SetPresent(bool bPresent) = 0;
};

// Every member is for any thread, and none sleeps. A new client runs, online, with empty lists.
class Client {
public:
    using TextHandler = std::function<void(const std::string&)>;

    // These two prepare the lists without telling the program. AddCall returns the id, counting from 1.
    void AddContact(const Contact& contact);
    unsigned AddCall(Call call);

    // The far end. Call id 0 means the newest live call; false when there is no such call.
    unsigned Incoming(const std::string& handle);
    bool Accept(unsigned nCallID = 0);
    bool HangUp(unsigned nCallID = 0);
    bool SetCallStatus(unsigned nCallID, const std::string& status);

    // The user, at the client's own window.
    unsigned Outgoing(const std::string& handle);
    void SetUserStatus(const std::string& status);
    void SetContactStatus(const std::string& handle, const std::string& status);
    void Befriend(const Contact& contact);
    void Unfriend(const std::string& handle);
    void DeleteCall(unsigned nCallID);

    // Sends any text, whatever the client's state says.
    void Notify(const std::string& text);

    // Quitting ends the live calls without a word.
    void Quit();
    void Start();

    // A silent client takes commands and neither answers nor acts on them.
    void SetSilent(bool bSilent);
    void SetRefuseAttach(bool bRefuse);

    // Off, an outgoing call stays ROUTING instead of ringing at once.
    void SetAutoRing(bool bAutoRing);

    // Commands that begin with the prefix get this answer (none when it is empty) and have no effect.
    void Override(const std::string& prefix, const std::string& answer);
    void ClearOverrides();

    bool IsRunning() const;
    std::vector<unsigned> LiveCalls() const;  // oldest first
    std::string CallStatus(unsigned nCallID) const;

    // Told of each command, with the client's lock held.
    void OnCommand(TextHandler observer);

    // For the wire. Invoke calls answer exactly once, with an empty text for no answer, and before the
    // notifications that the command causes.
    void SetWire(ClientWire* pWire);
    void Invoke(const std::string& command, const TextHandler& answer);

private:
    using Words = std::vector<std::string>;

    // These expect m_Mutex to be held.
    std::string Execute(const std::string& command);
    std::string Search(const std::string& what) const;
    std::string GetUser(const Words& words) const;
    std::string GetCall(const Words& words) const;
    std::string SetCall(const Words& words);
    std::string PlaceCall(const std::string& handle);
    std::string ChangeStatus(unsigned nCallID, const std::string& status);
    unsigned FileCall(Call call);
    unsigned LiveCall(unsigned nCallID) const;
    void Tell(const std::string& text);

    mutable std::mutex m_Mutex;
    ClientWire* m_pWire = nullptr;
    TextHandler m_Observer;
    std::vector<Contact> m_Contacts;
    std::map<unsigned, Call> m_Calls;
    std::map<std::string, std::string> m_Overrides;
    std::vector<std::string> m_FollowUps;  // what the command at hand causes besides its answer
    std::string m_UserStatus = "ONLINE";
    unsigned m_nLastCallID = 0;
    unsigned m_nLastTimeStamp = 0;
    bool m_bRunning = true;
    bool m_bAttached = false;
    bool m_bSilent = false;
    bool m_bRefuseAttach = false;
    bool m_bAutoRing = true;
};

}  // namespace velbrin::sim
