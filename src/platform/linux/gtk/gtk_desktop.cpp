#include "platform/linux/gtk/gtk_window.h"
#include "platform/linux/session_bus.h"

#include <cstdio>
#include <string>
#include <utility>

namespace velbrin {
namespace {

// Empty for a file that cannot be read.
std::string ReadFile(const char* szPath)
{
    char* pContent = nullptr;
    gsize nSize = 0;
    if (!g_file_get_contents(szPath, &pContent, &nSize, nullptr))
        return {};
    return {GLibPointer<char>(pContent).get(), nSize};
}

std::nullptr_t Complain(const char* szReason)
{
    std::fprintf(stderr, "%s\n", szReason);
    return nullptr;
}

// Keeps the text, so that a window can be built again whatever has become of the file.
class BuilderFile : public InterfaceFile {
public:
    explicit BuilderFile(std::string strText) : m_strText(std::move(strText)) {}

    // Makes sure that there is a set of the file's objects to take the next window from.
    bool Build()
    {
        if (m_pBuilder)
            return true;
        m_pBuilder.reset(gtk_builder_new());
        GError* pError = nullptr;
        if (gtk_builder_add_from_string(m_pBuilder.get(), m_strText.c_str(), m_strText.size(), &pError))
            return true;
        m_pBuilder = Complain(GLibPointer<GError, g_error_free>(pError)->message);
        return false;
    }

    bool HasMenuBar(const char* szName) override
    {
        return Build() && GTK_IS_MENU_BAR(gtk_builder_get_object(m_pBuilder.get(), szName));
    }

    std::unique_ptr<Window> CreateWindow(const char* szName) override
    {
        return Build() ? AdoptWindow(std::exchange(m_pBuilder, nullptr).get(), szName) : nullptr;
    }

private:
    std::string m_strText;
    GObjectPointer<GtkBuilder> m_pBuilder;
};

class GtkDesktop : public Desktop {
public:
    std::unique_ptr<Picture> LoadJpeg(const char* szPath) override
    {
        const std::string strContent = ReadFile(szPath);
        const GObjectPointer<GdkPixbufLoader> pLoader(gdk_pixbuf_loader_new_with_type("jpeg", nullptr));
        if (!pLoader)
            return nullptr;
        const bool bWritten = gdk_pixbuf_loader_write(
            pLoader.get(), reinterpret_cast<const guchar*>(strContent.data()), strContent.size(), nullptr);
        if (!gdk_pixbuf_loader_close(pLoader.get(), nullptr) || !bWritten)
            return nullptr;
        GdkPixbuf* pPixbuf = gdk_pixbuf_loader_get_pixbuf(pLoader.get());
        if (!pPixbuf)
            return nullptr;
        auto pPicture = std::make_unique<PixbufPicture>();
        pPicture->pPixbuf.reset(g_object_ref(pPixbuf));
        return pPicture;
    }

    std::unique_ptr<InterfaceFile> LoadInterfaceFile(const char* szPath) override
    {
        if (!OpenDisplay())
            return Complain("Cannot open the display");
        const std::string strPath = std::string(szPath) + ".ui";
        std::string strText = ReadFile(strPath.c_str());
        if (strText.empty())
            return Complain(("Cannot read " + strPath).c_str());
        auto pFile = std::make_unique<BuilderFile>(std::move(strText));
        return pFile->Build() ? std::move(pFile) : nullptr;
    }

private:
    bool OpenDisplay()
    {
        gtk_disable_setlocale();               // the text functions count on the C locale
        g_setenv("GDK_GL", "disable", FALSE);  // probing for OpenGL loads 50 MB of drivers that we never use
        if (!gtk_init_check(nullptr, nullptr))
            return false;

        // GTK's modules share a connection that would end the program when the bus goes away.
        if (!FindSessionBus().IsEmpty())
            m_pSharedBus.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
        if (m_pSharedBus)
            g_dbus_connection_set_exit_on_close(m_pSharedBus.get(), FALSE);
        return true;
    }

    GObjectPointer<GDBusConnection> m_pSharedBus;
};

}  // namespace

std::unique_ptr<Desktop> CreateGtkDesktop()
{
    return std::make_unique<GtkDesktop>();
}

}  // namespace velbrin
