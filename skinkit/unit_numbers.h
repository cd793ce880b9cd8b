// The kit units' own property and event numbers (properties 0 to 7 belong to the runtime).
#pragma once

#include <cstdint>

namespace skinkit {

namespace picture_box {
// Picture box property numbers; its event numbers below count separately from them.
inline constexpr std::int32_t kDrawingMode = 8;  // 1: stretched to fill the box
inline constexpr std::int32_t kPicture = 12;
// The same number names different properties in different units, since each unit reads only its
// own namespace.
inline constexpr std::int32_t kVisible = 14;
inline constexpr std::int32_t kOpacity = 15;
inline constexpr std::int32_t kDisabled = 18;

inline constexpr std::int32_t kEventMouseEntered = 1;
inline constexpr std::int32_t kEventMouseLeft = 2;
inline constexpr std::int32_t kEventMouseMoved = 3;
inline constexpr std::int32_t kEventDoubleClicked = 5;
}  // namespace picture_box

namespace slider {
// Properties 8 to 21 must stay contiguous: SliderUnit::writeOwn claims them with a single range
// test.
inline constexpr std::int32_t kPosition = 8;
inline constexpr std::int32_t kMinimum = 9;
inline constexpr std::int32_t kMaximum = 10;
inline constexpr std::int32_t kVertical = 11;
inline constexpr std::int32_t kFirstBandStart = 12;
inline constexpr std::int32_t kFirstBandLength = 13;
inline constexpr std::int32_t kSecondBandStart = 14;
inline constexpr std::int32_t kSecondBandLength = 15;
inline constexpr std::int32_t kStep = 16;
// A positive value pages by that many positions towards the press; 0 does nothing on a track
// press.
inline constexpr std::int32_t kTrackPressMode = 17;  // -1: the thumb jumps to the press and is dragged
// Non-zero reports each move during a drag; zero reports the whole drag once, from endDrag.
inline constexpr std::int32_t kRaiseWhileDragging = 18;
inline constexpr std::int32_t kTrackThickness = 19;
inline constexpr std::int32_t kFirstBandThickness = 20;
inline constexpr std::int32_t kSecondBandThickness = 21;
inline constexpr std::int32_t kVisible = 23;
inline constexpr std::int32_t kOpacity = 24;
inline constexpr std::int32_t kDisabled = 26;

inline constexpr std::int32_t kEventPositionChanged = 0;
inline constexpr std::int32_t kEventMouseEntered = 2;
inline constexpr std::int32_t kEventMouseLeft = 3;
inline constexpr std::int32_t kEventMouseMoved = 4;
}  // namespace slider

namespace skin {
inline constexpr std::int32_t kFrameStyle = 8;  // 0: rounded corners
inline constexpr std::int32_t kOuterFrameColour = 9;
inline constexpr std::int32_t kInnerFrameColour = 10;
inline constexpr std::int32_t kBackgroundPicture = 12;
inline constexpr std::int32_t kControlButtonMaterial = 14;  // pictures at rest, hovered, pressed
inline constexpr std::int32_t kShowControlButtons = 17;
inline constexpr std::int32_t kResizable = 18;
inline constexpr std::int32_t kDragMode = 19;  // kDragModeAnywhere: a press anywhere moves the window
inline constexpr std::int32_t kLayeredWindow = 22;
inline constexpr std::int32_t kWindowOpacity = 23;
inline constexpr std::int32_t kVisible = 26;
inline constexpr std::int32_t kOpacity = 27;
inline constexpr std::int32_t kMinimumWidth = 28;
inline constexpr std::int32_t kMinimumHeight = 29;
inline constexpr std::int32_t kMaximumWidth = 30;
inline constexpr std::int32_t kMaximumHeight = 31;
inline constexpr std::int32_t kDisabled = 35;

// The same value as SkinLayer's default dragMode_, so a skin layer moves its window on a press
// anywhere until this is written.
inline constexpr std::int32_t kDragModeAnywhere = 4;  // a value of kDragMode

inline constexpr std::int32_t kEventButtonPressed = 0;
inline constexpr std::int32_t kEventButtonReleased = 1;
inline constexpr std::int32_t kEventButtonClicked = 2;
inline constexpr std::int32_t kEventMouseEntered = 11;
inline constexpr std::int32_t kEventMouseLeft = 12;
inline constexpr std::int32_t kEventMouseMoved = 13;

inline constexpr std::int32_t kCloseButton = 1;  // buttons count from 1
}  // namespace skin

}  // namespace skinkit
