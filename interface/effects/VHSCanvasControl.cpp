/*
 * Passes numbers on to the fields of one VHS_Effect. Each setter only stores its value, which the
 * effect reads when it next renders, and does nothing when _vhs is empty.
 */
#include "interface/effects/VHSCanvasControl.h"

#include "interface/effects/VHS_Effect.h"

namespace encerrado {

void VHSCanvasControl::declare(platform::ClassBuilder<VHSCanvasControl>& c) {
    c.field("_vhs", &VHSCanvasControl::_vhs)
        .method("VerticalOffset", &VHSCanvasControl::VerticalOffset)
        .method("OffsetDistortion", &VHSCanvasControl::OffsetDistortion)
        .method("NoiseTexture", &VHSCanvasControl::NoiseTexture)
        .method("OffsetColor", &VHSCanvasControl::OffsetColor);
}

void VHSCanvasControl::VerticalOffset(float valor) {
    if (VHS_Effect* vhs = _vhs.get()) vhs->_verticalOffset = valor;
}

void VHSCanvasControl::OffsetDistortion(float valor) {
    if (VHS_Effect* vhs = _vhs.get()) vhs->_OffsetDistortion = valor;
}

// Changes the stored intensity, not the noise image, which is held in _VHSNoise.
void VHSCanvasControl::NoiseTexture(float valor) {
    if (VHS_Effect* vhs = _vhs.get()) vhs->_textureIntensity = valor;
}

void VHSCanvasControl::OffsetColor(float valor) {
    if (VHS_Effect* vhs = _vhs.get()) vhs->offsetColor = valor;
}

}  // namespace encerrado
