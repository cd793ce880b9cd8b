/*
 * Implements the skin layer, the WindowEx unit that spans the whole window. It stores the frame
 * style, colours, control strip, resize, drag, layering and size settings, and answers the
 * window's questions about control buttons, resize edges, moving on press and window alpha.
 * Settings that change the look go through setLookSetting() or lookChanged(); alpha and layering
 * changes only ask for a redraw; size settings tell the host through sizeSettingsChanged().
 * Disabling the layer turns off button hits, resizing and moving by press.
 */
#include "skinkit/skin_layer.h"

#include <algorithm>

#include "skinkit/pixels.h"
#include "skinkit/property_value.h"
#include "skinkit/resize_band.h"
#include "skinkit/skin_frame.h"
#include "skinkit/unit_numbers.h"

namespace skinkit {

using namespace skin;

SkinLayer::SkinLayer(UnitHost& host, std::int32_t id, platform::Size window)
    : KitUnit(host, rt::UnitType::WindowEx, id, {0, 0, window.width, window.height}) {}

// A request for a clone yields no unit.
std::unique_ptr<KitUnit> SkinLayer::cloneAs(std::int32_t, const platform::Rect&) const { return nullptr; }

UnitEvents SkinLayer::events() const {
    // The skin layer reports no double-click event.
    return UnitEvents{kEventMouseEntered, kEventMouseLeft, kEventMouseMoved, std::nullopt};
}

// The opacity is kept as written, so 300 draws as 255 and -4 as 0.
std::uint8_t SkinLayer::alpha() const { return clampedAlpha(opacity_); }

std::optional<std::int32_t> SkinLayer::controlButtonAt(platform::Point client) const {
    // At opacity 0 the strip cannot be seen, and so it cannot be pressed either.
    if (showControlButtons_ == 0 || alpha() == 0 || !shown() || disabled_) return std::nullopt;
    // When the strip is shown, the strip itself finds the button from the window size.
    return ControlStrip::buttonAt(client, windowSize());
}

std::optional<platform::ResizeEdge> SkinLayer::resizeEdgeAt(platform::Point client) const {
    if (!resizable_ || disabled_) return std::nullopt;
    // Uses the default band width and measures against the window's size.
    return skinkit::resizeEdgeAt(client, windowSize());
}

// Only the anywhere drag mode moves the window on a press.
bool SkinLayer::movesWindowOnPress() const { return dragMode_ == kDragModeAnywhere && !disabled_; }

// The window opacity counts only while layered; otherwise the window is drawn opaque whatever the
// opacity holds.
std::uint8_t SkinLayer::windowAlpha() const { return layered_ ? clampedAlpha(windowOpacity_) : 255; }

void SkinLayer::setButtonHovered(bool hovered) {
    // The look changes only when the strip's state really changed and the strip is shown.
    if (strip_.setHovered(hovered) && showControlButtons_ != 0) lookChanged();
}

void SkinLayer::setButtonPressed(bool pressed) {
    if (strip_.setPressed(pressed) && showControlButtons_ != 0) lookChanged();
}

SizeLimits SkinLayer::sizeLimitsIn(platform::Size workArea) const {
    // Stored values pass as written; sizeLimits turns negative minimums into 0 and takes
    // nonpositive maximums from the work area.
    return sizeLimits({minimumWidth_, minimumHeight_}, {maximumWidth_, maximumHeight_}, workArea);
}

bool SkinLayer::writeOwn(std::int32_t property, const rt::PropertyValue& value) {
    // The bytes and picture-list properties are handled before the number ones; a value of another
    // kind changes nothing but still counts as handled.
    if (property == kBackgroundPicture) {
        if (const rt::Bytes* bytes = bytesOf(value)) {
            background_ = decodeToSurface(*bytes);
            lookChanged();
        }
        return true;
    }
    if (property == kControlButtonMaterial) {
        if (const auto* pictures = pictureListOf(value)) {
            strip_.setPictures(*pictures);
            lookChanged();
        }
        return true;
    }
    const auto number = intOf(value);
    // This switch only decides ownership: an owned property given a non-number returns true with
    // nothing changed, and an unknown property returns false.
    switch (property) {
    case kFrameStyle:
    case kOuterFrameColour:
    case kInnerFrameColour:
    case kShowControlButtons:
    case kResizable:
    case kDragMode:
    case kLayeredWindow:
    case kWindowOpacity:
    case kVisible:
    case kOpacity:
    case kMinimumWidth:
    case kMinimumHeight:
    case kMaximumWidth:
    case kMaximumHeight:
    case kDisabled:
        break;
    default:
        return false;
    }
    if (!number) return true;
    const std::int32_t v = *number;
    switch (property) {
    case kFrameStyle: setLookSetting(frameStyle_, v); break;
    case kOuterFrameColour: setLookSetting(outerColour_, v); break;
    case kInnerFrameColour: setLookSetting(innerColour_, v); break;
    case kShowControlButtons: setLookSetting(showControlButtons_, v); break;
    case kResizable: resizable_ = v != 0; break;
    // Resizable and drag mode need no redraw, since they only change what a press does.
    case kDragMode: dragMode_ = v; break;
    case kLayeredWindow:
        if (layered_ != (v != 0)) {
            layered_ = v != 0;
            requestRedraw();
        }
        break;
    case kWindowOpacity:
        // Kept as written, so a read gives it back unclamped; windowAlpha() clamps it when
        // drawing.
        if (windowOpacity_ != v) {
            windowOpacity_ = v;
            requestRedraw();
        }
        break;
    case kVisible: setVisible(v != 0); break;
    case kOpacity:
        // Kept as written (a read gives it back); drawing clamps it.
        if (opacity_ != v) {
            opacity_ = v;
            requestRedraw();
        }
        break;
    case kMinimumWidth:
        // Every size write tells the host, even when the value is unchanged.
        minimumWidth_ = v;
        host().sizeSettingsChanged();
        break;
    case kMinimumHeight:
        minimumHeight_ = v;
        host().sizeSettingsChanged();
        break;
    case kMaximumWidth:
        maximumWidth_ = v;
        host().sizeSettingsChanged();
        break;
    case kMaximumHeight:
        maximumHeight_ = v;
        host().sizeSettingsChanged();
        break;
    case kDisabled: disabled_ = v != 0; break;
    default: break;
    }
    return true;
}

std::optional<std::int32_t> SkinLayer::readOwn(std::int32_t property) const {
    switch (property) {
    case kFrameStyle: return frameStyle_;
    case kOuterFrameColour: return outerColour_;
    case kInnerFrameColour: return innerColour_;
    case kShowControlButtons: return showControlButtons_;
    case kResizable: return resizable_ ? 1 : 0;
    case kDragMode: return dragMode_;
    case kLayeredWindow: return layered_ ? 1 : 0;
    case kWindowOpacity: return windowOpacity_;
    case kVisible: return visibleWritten() ? 1 : 0;
    case kOpacity: return opacity_;
    case kMinimumWidth: return minimumWidth_;
    case kMinimumHeight: return minimumHeight_;
    case kMaximumWidth: return maximumWidth_;
    case kMaximumHeight: return maximumHeight_;
    case kDisabled: return disabled_ ? 1 : 0;
    default: return std::nullopt;
    }
}

void SkinLayer::paint(cairo_t* cr, int width, int height) const {
    const platform::Size window{width, height};
    // Frame style 0 selects the rounded outline; any other value draws square corners.
    paintSkinFrame(cr, window, SkinFrame{frameStyle_ == 0, outerColour_, innerColour_, &background_});
    // The strip is drawn after the frame, inside the clip that paintSkinFrame leaves.
    if (showControlButtons_ != 0) strip_.paint(cr, window);
}

}  // namespace skinkit
