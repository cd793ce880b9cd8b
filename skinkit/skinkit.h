// The kit of skinned units: WindowEx (the skin layer), PictureEx and SliderbarEx. It composes
// each window's units into one premultiplied ARGB frame with cairo and hands it to the window
// system; it knows nothing of GTK.
#pragma once

#include <memory>

#include "runtime/unit_library.h"

namespace skinkit {

std::unique_ptr<rt::UnitLibrary> createSkinKit();

}  // namespace skinkit
