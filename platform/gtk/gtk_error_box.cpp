#include "platform/gtk/gtk_error_box.h"

#include <gtk/gtk.h>

#include "platform/line_breaks.h"

namespace platform::gtk {

namespace {

// GTK refuses text that is not UTF-8; show what can be shown rather than nothing.
std::string validUtf8(const std::string& text) {
    gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
    std::string out = valid;
    g_free(valid);
    return out;
}

// GTK 3 message dialogs no longer draw the icon of their type; put it back beside the text.
void addErrorIcon(GtkWidget* dialog) {
    GtkWidget* messageArea = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(dialog));
    GtkWidget* row = messageArea != nullptr ? gtk_widget_get_parent(messageArea) : nullptr;
    if (row == nullptr || !GTK_IS_BOX(row)) {
        return;
    }
    GtkIconTheme* theme = gtk_icon_theme_get_default();
    const char* name = gtk_icon_theme_has_icon(theme, "dialog-error") ? "dialog-error" : "dialog-error-symbolic";
    GtkWidget* icon = gtk_image_new_from_icon_name(name, GTK_ICON_SIZE_DIALOG);
    gtk_widget_set_valign(icon, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
    gtk_box_reorder_child(GTK_BOX(row), icon, 0);
    gtk_widget_show(icon);
}

}  // namespace

void runErrorBox(const std::string& caption, const std::string& text) {
    const std::string message = validUtf8(withNewlineBreaks(text));
    GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s",
                                               message.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), validUtf8(caption).c_str());
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    addErrorIcon(dialog);
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
}

}  // namespace platform::gtk
