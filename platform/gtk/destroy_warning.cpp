#include "platform/gtk/destroy_warning.h"

#include <string_view>

#include <glib.h>

namespace platform::gtk {

namespace {

// GDK's text: "GdkWindow 0x600003 unexpectedly destroyed".
bool isOutsideDestroyWarning(std::string_view message) {
    constexpr std::string_view prefix = "GdkWindow ";
    constexpr std::string_view suffix = " unexpectedly destroyed";
    return message.size() > prefix.size() + suffix.size() && message.starts_with(prefix) &&
           message.ends_with(suffix);
}

// GTK 3 logs through the structured log, so the filter is a writer: everything but that one
// message goes to GLib's default writer.
GLogWriterOutput writeLog(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
    std::string_view domain;
    std::string_view message;
    for (gsize i = 0; i < count; ++i) {
        const std::string_view key = fields[i].key;
        if (fields[i].length >= 0 || fields[i].value == nullptr) continue;  // only strings count
        const auto* value = static_cast<const char*>(fields[i].value);
        if (key == "GLIB_DOMAIN") domain = value;
        if (key == "MESSAGE") message = value;
    }
    if (domain == "Gdk" && isOutsideDestroyWarning(message)) return G_LOG_WRITER_HANDLED;
    return g_log_writer_default(level, fields, count, data);
}

}  // namespace

void silenceOutsideDestroyWarning() {
    // GLib takes a writer once per process; a second platform must not ask again.
    static const bool installed = [] {
        g_log_set_writer_func(writeLog, nullptr, nullptr);
        return true;
    }();
    (void)installed;
}

}  // namespace platform::gtk
