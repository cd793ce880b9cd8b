// GDK warns on stderr when another client destroys one of its windows. For the program that
// is an ordinary way to be closed (the window listener hears of it), so the one warning goes.
#pragma once

namespace platform::gtk {

// Every other message is written as before.
void silenceOutsideDestroyWarning();

}  // namespace platform::gtk
