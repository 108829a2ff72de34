/*
 * Handles D-Bus methods that take one text, in both directions: NewBusCall builds an outgoing
 * call, ServeBusMethod registers an object for incoming ones, and TextIn gets the text out of a
 * call or a reply.
 */
#include "platform/linux/skype_bus.h"

#include "foundation/tstring.h"

namespace velbrin {

GObjectPointer<GDBusMessage> NewBusCall(const char* szDestination, const BusMethod& method,
                                        const char* szText)
{
    GObjectPointer<GDBusMessage> pCall(
        g_dbus_message_new_method_call(szDestination, method.szPath, method.szInterface, method.szName));
    g_dbus_message_set_body(pCall.get(), g_variant_new("(s)", szText));
    g_dbus_message_set_flags(pCall.get(), G_DBUS_MESSAGE_FLAGS_NO_AUTO_START);
    return pCall;
}

const char* TextIn(GDBusMessage* pMessage)
{
    const char* szText = nullptr;
    // Checked first, since g_variant_get demands a matching type; a message without a body has an
    // empty signature. The text belongs to the message and lasts only as long.
    if (etlEquals(g_dbus_message_get_signature(pMessage), "s"))
        g_variant_get(g_dbus_message_get_body(pMessage), "(&s)", &szText);
    return szText;
}

unsigned ServeBusMethod(GDBusConnection* pBus, const BusMethod& method, GDBusInterfaceMethodCallFunc handler,
                        void* pData)
{
    const _chTempString<char> strDescription(
        "<node><interface name='%s'><method name='%s'><arg type='s'/>%s</method></interface></node>",
        method.szInterface, method.szName, method.bAnswers ? "<arg type='s' direction='out'/>" : "");
    // GIO checks incoming calls against this description. The registration keeps its own reference
    // to it and a copy of the handler table, so both locals may go.
    const GLibPointer<GDBusNodeInfo, g_dbus_node_info_unref> pNode(
        g_dbus_node_info_new_for_xml(strDescription, nullptr));
    GDBusInterfaceVTable handlers{};
    handlers.method_call = handler;
    return g_dbus_connection_register_object(pBus, method.szPath, pNode->interfaces[0], &handlers, pData,
                                             nullptr, nullptr);
}

}  // namespace velbrin
