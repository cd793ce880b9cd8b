// The least a GTK 3 program like the clock can cost: an undecorated RGBA window of the clock's
// size, painted through GTK's own draw cycle once a second, or every PERIOD_MS given as its
// argument (the clock draws twice a second: the colon blinks at the half second).
// bench/compare_processes.sh runs it beside the clock.
#include <cstdlib>

#include <gtk/gtk.h>

namespace {

gboolean paint(GtkWidget*, cairo_t* cr, gpointer) {
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0.5, 0.5, 0.5, 0.4);
    cairo_paint(cr);
    return TRUE;
}

gboolean redraw(gpointer widget) {
    gtk_widget_queue_draw(static_cast<GtkWidget*>(widget));
    return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned periodMs = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)) : 1000;
    gdk_set_allowed_backends("x11");
    g_setenv("GDK_GL", "disable", TRUE);  // as the clock does: no GL probe
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GdkVisual* visual = gdk_screen_get_rgba_visual(gtk_widget_get_screen(window));
    if (visual != nullptr) gtk_widget_set_visual(window, visual);
    gtk_widget_set_app_paintable(window, TRUE);
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_window_set_default_size(GTK_WINDOW(window), 410, 150);
    g_signal_connect(window, "draw", G_CALLBACK(paint), nullptr);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    g_timeout_add(periodMs > 0 ? periodMs : 1000, redraw, window);
    gtk_widget_show(window);
    gtk_main();
    return 0;
}
