#include "platform/gtk/gtk_error_box.h"

#include <gtk/gtk.h>

#include "platform/gtk/line_breaks.h"

namespace platform::gtk {

namespace {

// GTK refuses text that is not UTF-8; show what can be shown rather than nothing.
std::string validUtf8(const std::string& text) {
    gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
    std::string out = valid;
    g_free(valid);
    return out;
}

}  // namespace

void runErrorBox(const std::string& caption, const std::string& text) {
    const std::string message = validUtf8(withNewlineBreaks(text));
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s",
                                               message.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), validUtf8(caption).c_str());
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
}

}  // namespace platform::gtk
