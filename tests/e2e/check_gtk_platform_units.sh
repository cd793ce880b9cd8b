#!/usr/bin/env bash
# The GTK backend's unit tests, on a private X server so that the parts that need a display run
# instead of skipping.
#
#   check_gtk_platform_units.sh WINDOW_CHECK SEND_CLOSE_REQUEST UNIT_TESTS
source "$(dirname "$0")/lib.sh"

UNIT_TESTS=${3:?usage: check_gtk_platform_units.sh WINDOW_CHECK SEND_CLOSE_REQUEST UNIT_TESTS}

e2e_begin gtk_platform_units
e2e_start_xvfb
e2e_start_compositor
REPORT=$E2E_DIR/unit_tests.txt
check "the backend's unit tests pass with a display" eval "'$UNIT_TESTS' >'$REPORT' 2>&1"
check "none of them was skipped" eval "! grep -q 'SKIPPED' '$REPORT'"
check "they print no GTK or GLib warnings" eval "! grep -qE '(Gtk|Gdk|GLib|GLib-GObject)-(WARNING|CRITICAL)' '$REPORT'"
[ "$E2E_FAILURES" -eq 0 ] || cat "$REPORT" >&2
e2e_finish
