// GIO hands answers, incoming calls and changes of a name's owner to the main loop in the order in which
// they came off the bus. Each is acted on right there, without another turn of the loop, which keeps that
// order: a text that follows the "OK" finds the link attached.
#include "platform/linux/session_bus.h"
#include "platform/linux/skype_bus.h"
#include "platform/skype_link.h"

#include <functional>

namespace velbrin {
namespace {

// Milliseconds. The first gives the client's user time to decide; after it the question may be put again.
constexpr int ATTACH_TIMEOUT = 300'000;
constexpr int COMMAND_TIMEOUT = 25'000;

// GIO completes every operation, also one that nobody waits for any more. A handler is only called while
// its interest is alive.
using Interest = std::shared_ptr<void>;

struct Completion {
    static void Call(GObject* pSource, GAsyncResult* pResult, gpointer pData)
    {
        const std::unique_ptr<Completion> pSelf(static_cast<Completion*>(pData));
        if (!pSelf->interest.expired())
            pSelf->handler(pSource, pResult);
    }

    Interest::weak_type interest;
    std::function<void(GObject* pSource, GAsyncResult* pResult)> handler;
};

Interest NewInterest()
{
    return std::make_shared<bool>();
}

class SessionBusLink : public SkypeLink {
public:
    ~SessionBusLink() override;

    void SetSkypeDelegate(const SkypeDelegate& delegate) override;
    void ConnectToSkype() override;
    void SendSkypeCommand(const char* szCommand) override;
    void DisconnectFromSkype() override;

private:
    enum class State { Detached, LookingForClient, Asking, Attached };

    void OpenBus();
    void OnBusOpened(GDBusConnection* pBus);
    void OnClientAppeared(const char* szOwner);
    void OnClientVanished();
    void OnNotify(GDBusMethodInvocation* pCall);
    void AskForAccess();

    // The answer is empty after an error. It does not come once the link has been detached.
    void Invoke(const char* szCommand, int nTimeout, std::function<void(const char*)> onAnswer);

    SkypeDelegate m_Delegate;
    State m_State = State::Detached;
    _chTString<char> m_strClient;  // the unique name of the present owner; empty without one
    GObjectPointer<GDBusConnection> m_pBus;
    unsigned m_nNameWatch = 0;
    unsigned m_nNotifyObject = 0;
    Interest m_InBus;
    Interest m_InAnswers = NewInterest();
};

SessionBusLink::~SessionBusLink()
{
    if (!m_pBus)
        return;
    g_bus_unwatch_name(m_nNameWatch);
    g_dbus_connection_unregister_object(m_pBus.get(), m_nNotifyObject);
}

void SessionBusLink::SetSkypeDelegate(const SkypeDelegate& delegate)
{
    m_Delegate = delegate;
    if (!m_InBus)
        OpenBus();
}

void SessionBusLink::ConnectToSkype()
{
    if (m_strClient.IsEmpty())
        m_State = State::LookingForClient;
    else if (m_State != State::Asking)  // the client's user gets one question at a time
        AskForAccess();
}

void SessionBusLink::SendSkypeCommand(const char* szCommand)
{
    if (m_State != State::Attached)
        return;
    Invoke(szCommand, COMMAND_TIMEOUT, [this](const char* szAnswer) {
        if (*szAnswer)
            m_Delegate.NotificationReceived(szAnswer);
    });
}

void SessionBusLink::DisconnectFromSkype()
{
    m_State = State::Detached;
    m_InAnswers = NewInterest();
}

// The connection is our own: the one that GIO shares ends the process when the bus goes away.
void SessionBusLink::OpenBus()
{
    m_InBus = NewInterest();
    const _chTString<char> strAddress = FindSessionBus();
    if (strAddress.IsEmpty())
        return;
    const auto onOpened = [this](GObject*, GAsyncResult* pResult) {
        if (GDBusConnection* pBus = g_dbus_connection_new_for_address_finish(pResult, nullptr))
            OnBusOpened(pBus);
    };
    g_dbus_connection_new_for_address(strAddress, BUS_CLIENT, nullptr, nullptr, Completion::Call,
                                      new Completion{m_InBus, onOpened});
}

void SessionBusLink::OnBusOpened(GDBusConnection* pBus)
{
    m_pBus.reset(pBus);
    m_nNotifyObject = ServeBusMethod(
        pBus, SKYPE_NOTIFY,
        [](auto, auto, auto, auto, auto, auto, GDBusMethodInvocation* pCall, void* pSelf) {
            static_cast<SessionBusLink*>(pSelf)->OnNotify(pCall);
        },
        this);
    m_nNameWatch = g_bus_watch_name_on_connection(
        pBus, SKYPE_BUS_NAME, G_BUS_NAME_WATCHER_FLAGS_NONE,
        [](auto, auto, const char* szOwner, void* pSelf) {
            static_cast<SessionBusLink*>(pSelf)->OnClientAppeared(szOwner);
        },
        [](auto, auto, void* pSelf) { static_cast<SessionBusLink*>(pSelf)->OnClientVanished(); }, this,
        nullptr);
}

void SessionBusLink::OnClientAppeared(const char* szOwner)
{
    m_strClient = szOwner;
    m_Delegate.BecameAvailable();
    if (m_State == State::LookingForClient)
        AskForAccess();
}

// Also when there is no client to begin with, between two owners, and when the bus has gone away.
void SessionBusLink::OnClientVanished()
{
    const bool bUnanswered = m_State == State::LookingForClient || m_State == State::Asking;
    m_strClient.Empty();
    DisconnectFromSkype();
    if (bUnanswered)
        m_Delegate.AttachResponse(SKYPE_ATTACH_REFUSED);
    m_Delegate.BecameUnavailable();
}

void SessionBusLink::OnNotify(GDBusMethodInvocation* pCall)
{
    if (m_State == State::Attached && etlEquals(g_dbus_method_invocation_get_sender(pCall), m_strClient))
        m_Delegate.NotificationReceived(TextIn(g_dbus_method_invocation_get_message(pCall)));
    g_dbus_method_invocation_return_value(pCall, nullptr);
}

void SessionBusLink::AskForAccess()
{
    m_State = State::Asking;
    const _chTempString<char> strCommand("NAME %s", m_Delegate.szApplicationName);
    Invoke(strCommand, ATTACH_TIMEOUT, [this](const char* szAnswer) {
        const bool bGranted = etlEquals(szAnswer, "OK");
        m_State = bGranted ? State::Attached : State::Detached;
        m_Delegate.AttachResponse(bGranted ? SKYPE_ATTACH_OK : SKYPE_ATTACH_REFUSED);
    });
}

void SessionBusLink::Invoke(const char* szCommand, int nTimeout, std::function<void(const char*)> onAnswer)
{
    auto onReply = [onAnswer = std::move(onAnswer)](GObject* pBus, GAsyncResult* pResult) {
        const GObjectPointer<GDBusMessage> pReply(
            g_dbus_connection_send_message_with_reply_finish(G_DBUS_CONNECTION(pBus), pResult, nullptr));
        const bool bAnswered =
            pReply && g_dbus_message_get_message_type(pReply.get()) == G_DBUS_MESSAGE_TYPE_METHOD_RETURN;
        const char* szAnswer = bAnswered ? TextIn(pReply.get()) : nullptr;
        onAnswer(szAnswer ? szAnswer : "");
    };
    g_dbus_connection_send_message_with_reply(
        m_pBus.get(), NewBusCall(m_strClient, SKYPE_INVOKE, szCommand).get(), G_DBUS_SEND_MESSAGE_FLAGS_NONE,
        nTimeout, nullptr, nullptr, Completion::Call, new Completion{m_InAnswers, std::move(onReply)});
}

}  // namespace

std::unique_ptr<SkypeLink> CreateSessionBusLink()
{
    return std::make_unique<SessionBusLink>();
}

}  // namespace velbrin
