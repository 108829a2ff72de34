/*
 * Wraps a window made by GtkBuilder as a Window that owns it, and turns GTK's signals into plain
 * callbacks. AdoptWindow checks the builder's objects; the BuiltWindow it then makes connects the
 * menu items and the close signals in its constructor, so whatever arrives before a handler is set
 * is dropped. The picture and the sliders go into the GtkFixed at pixel positions, and Show brings
 * up the lot. The connections carry raw addresses of the window, its menu items and its sliders,
 * so none of these may move while the GTK window lives.
 */
#include "platform/linux/gtk/gtk_window.h"

#include <list>
#include <string>

namespace velbrin {
namespace {

constexpr double STEP = 1;        // of the arrow keys
constexpr double PAGE_STEP = 10;  // of Page Up and Page Down

// A theme's slider is three times as high as ours may be.
constexpr const char* SLIDER_STYLE = "scale { min-height: 0; padding: 4px 5px; }"
                                     "slider { min-width: 10px; min-height: 10px; margin: -5px; }";

class ScaleSlider : public Slider {
public:
    ScaleSlider(GtkFixed* pContent, const ControlRect& rect, int nMaximum, const char* szName)
    {
        GtkWidget* pScale = gtk_scale_new_with_range(GTK_ORIENTATION_HORIZONTAL, 0, nMaximum, STEP);
        m_pRange = GTK_RANGE(pScale);
        gtk_scale_set_draw_value(GTK_SCALE(pScale), FALSE);
        gtk_range_set_increments(m_pRange, STEP, PAGE_STEP);
        // Dragging then yields whole numbers only, so the cast in GetValue cuts nothing off.
        gtk_range_set_round_digits(m_pRange, 0);
        atk_object_set_name(gtk_widget_get_accessible(pScale), szName);

        const GObjectPointer<GtkCssProvider> pStyle(gtk_css_provider_new());
        gtk_css_provider_load_from_data(pStyle.get(), SLIDER_STYLE, -1, nullptr);
        // The style context takes its own reference, so pStyle may let go at the end. The style
        // reaches this one widget, not the other scales of the program.
        gtk_style_context_add_provider(gtk_widget_get_style_context(pScale), GTK_STYLE_PROVIDER(pStyle.get()),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
        // The right and bottom edges are exclusive: from nLeft 10 to nRight 110 makes a width of
        // 100.
        gtk_widget_set_size_request(pScale, rect.nRight - rect.nLeft, rect.nBottom - rect.nTop);
        gtk_fixed_put(pContent, pScale, rect.nLeft, rect.nTop);
    }

    int GetValue() const override { return static_cast<int>(gtk_range_get_value(m_pRange)); }
    // GTK clamps the value to the range, and a change made here runs the action just as a drag
    // does.
    void SetValue(int nValue) override { gtk_range_set_value(m_pRange, nValue); }

    void SetAction(std::function<void(Slider&)> action) override
    {
        m_Action = std::move(action);
        g_signal_connect_swapped(m_pRange, "value-changed", G_CALLBACK(OnValueChanged), this);
    }

private:
    static void OnValueChanged(ScaleSlider* pSelf) { pSelf->m_Action(*pSelf); }

    GtkRange* m_pRange;
    std::function<void(Slider&)> m_Action;
};

class BuiltWindow : public Window {
public:
    BuiltWindow(GtkBuilder* pBuilder, GtkWidget* pWindow, GtkFixed* pContent)
        : m_pContent(pContent), m_pWindow(pWindow)
    {
        gtk_builder_connect_signals_full(pBuilder, ConnectMenuItem, this);
        for (const char* szSignal : {"delete-event", "destroy-event"})  // asked to go, or gone already
            g_signal_connect_swapped(pWindow, szSignal, G_CALLBACK(OnClose), this);
    }

    // GTK stumbles over a window that goes while its menu is open.
    ~BuiltWindow() override
    {
        if (GtkWidget* pGrabbing = gtk_grab_get_current(); GTK_IS_MENU_SHELL(pGrabbing))
            gtk_menu_shell_cancel(GTK_MENU_SHELL(pGrabbing));
    }

    void SetBackground(const Picture& picture) override
    {
        int nWidth = 0;
        int nHeight = 0;
        // The builder's file must give the content area a size, for an unset one reads as -1.
        gtk_widget_get_size_request(GTK_WIDGET(m_pContent), &nWidth, &nHeight);
        const GObjectPointer<GdkPixbuf> pScaled(gdk_pixbuf_scale_simple(
            static_cast<const PixbufPicture&>(picture).pPixbuf.get(), nWidth, nHeight, GDK_INTERP_BILINEAR));
        // A GtkFixed draws its children in the order in which they were put, so the picture has to
        // come before the sliders or it would cover them.
        gtk_fixed_put(m_pContent, gtk_image_new_from_pixbuf(pScaled.get()), 0, 0);
    }

    Slider& CreateSlider(const ControlRect& rect, int nMaximum, const char* szName) override
    {
        return m_Sliders.emplace_back(m_pContent, rect, nMaximum, szName);
    }

    void SetCommandHandler(std::function<void(std::string_view)> handler) override
    {
        m_OnCommand = std::move(handler);
    }
    void SetCloseHandler(std::function<void()> handler) override { m_OnClose = std::move(handler); }

    void Show() override
    {
        // Widgets made in code start out hidden, so this has to follow the creation of the picture
        // and the sliders.
        gtk_widget_show_all(m_pWindow.get());
        gtk_window_present(GTK_WINDOW(m_pWindow.get()));
    }

private:
    struct MenuItem {
        BuiltWindow* pWindow;
        std::string strCommand;
    };

    static void ConnectMenuItem(GtkBuilder*, GObject* pItem, const char* szSignal, const char* szCommand,
                                GObject*, GConnectFlags, void* pData)
    {
        auto* pSelf = static_cast<BuiltWindow*>(pData);
        pSelf->m_MenuItems.push_back({pSelf, szCommand});
        // The item is stored first, because the signal keeps the address of the stored one.
        g_signal_connect_swapped(pItem, szSignal, G_CALLBACK(OnMenuItem), &pSelf->m_MenuItems.back());
    }

    // These two call a copy of the handler, which may destroy the window.

    static void OnMenuItem(const MenuItem* pItem)
    {
        if (const auto handler = pItem->pWindow->m_OnCommand)
            handler(std::string(pItem->strCommand));
    }

    static gboolean OnClose(const BuiltWindow* pSelf)
    {
        if (const auto handler = pSelf->m_OnClose)
            handler();
        // Stops GTK from destroying the window itself after a "delete-event"; that is left to our
        // destructor. pSelf may be gone by now and must not be touched.
        return GDK_EVENT_STOP;
    }

    std::function<void(std::string_view)> m_OnCommand;
    std::function<void()> m_OnClose;
    // Lists, because their elements stay in place as more are added, and both signals and callers
    // of CreateSlider hold on to addresses.
    std::list<MenuItem> m_MenuItems;
    std::list<ScaleSlider> m_Sliders;
    GtkFixed* m_pContent;
    GLibPointer<GtkWidget, gtk_widget_destroy> m_pWindow;  // goes first, and its signals with it
};

}  // namespace

std::unique_ptr<Window> AdoptWindow(GtkBuilder* pBuilder, const char* szName)
{
    GObject* pWindow = gtk_builder_get_object(pBuilder, szName);
    GObject* pContent = gtk_builder_get_object(pBuilder, "Content");
    // Both checks are also false for null, which the builder returns for an unknown name.
    if (!GTK_IS_WINDOW(pWindow) || !GTK_IS_FIXED(pContent))
        return nullptr;
    return std::make_unique<BuiltWindow>(pBuilder, GTK_WIDGET(pWindow), GTK_FIXED(pContent));
}

}  // namespace velbrin
