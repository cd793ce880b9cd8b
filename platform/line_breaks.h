// Message texts come with Windows line breaks; GTK labels break lines at '\n' only.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// "\r\n" and a lone '\r' become '\n'.
std::string withNewlineBreaks(std::string_view text);

}  // namespace platform
