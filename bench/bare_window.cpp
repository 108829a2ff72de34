// The floor for the program's memory: an empty GTK window of about the same size.
#include <gtk/gtk.h>

int main(int argc, char* argv[])
{
    g_setenv("GDK_GL", "disable", FALSE);  // as the program does; OpenGL's drivers would add 50 MB
    gtk_init(&argc, &argv);
    GtkWidget* pWindow = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(pWindow), "Velbrin");
    gtk_window_set_default_size(GTK_WINDOW(pWindow), 300, 175);
    gtk_widget_show(pWindow);
    gtk_main();
}
