/*
 * Sets up the tape material anew for each rendered image and draws the source through it to the
 * destination. The fields give the strengths, and random numbers from the engine move the noise
 * and the vertical offset. The shader is chosen by _scan each time, so switching it takes effect
 * at the next image.
 */
#include "interface/effects/VHS_Effect.h"

#include "platform/core/Engine.h"
#include "platform/render/Material.h"

namespace encerrado {

namespace {
// On about one frame in this many, a picture without its own vertical
// offset jumps for that frame.
constexpr int frecuencia_de_salto = 150;
}  // namespace

void VHS_Effect::declare(platform::ClassBuilder<VHS_Effect>& c) {
    c.inherit<platform::FullScreenPass>()
        .field("_VHS_Material", &VHS_Effect::material)
        .field("_VHSNoise", &VHS_Effect::_VHSNoise)
        .field("_textureIntensity", &VHS_Effect::_textureIntensity)
        .field("_verticalOffset", &VHS_Effect::_verticalOffset)
        .field("offsetColor", &VHS_Effect::offsetColor)
        .field("_OffsetDistortion", &VHS_Effect::_OffsetDistortion)
        .field("_scan", &VHS_Effect::_scan)
        .field("_adjustLines", &VHS_Effect::_adjustLines)
        .field("_scanLinesColor", &VHS_Effect::_scanLinesColor);
}

void VHS_Effect::onFirstRun() {
    if (platform::Material* m = material.get()) m->setFloat("_OffsetPosY", _verticalOffset);
}

void VHS_Effect::renderImage(const platform::RenderImage& source, const platform::RenderImage& destination) {
    platform::Material* m = material.get();
    if (!m) {
        blit(source, destination, nullptr);
        return;
    }
    platform::Random& azar = engine().random();
    if (_scan) {
        m->setShader(shader_con_lineas);
        m->setColor("_ScanLinesColor", _scanLinesColor);
        m->setFloat("_ScanLines", _adjustLines);
    } else {
        m->setShader(shader_sin_lineas);
    }
    m->setFloat("_OffsetDistortion", _OffsetDistortion);
    m->setFloat("_OffsetColor", offsetColor);
    m->setFloat("_OffsetNoiseX", azar.range(0.0f, 0.6f));
    m->setTexture("_SecondaryTex", _VHSNoise.value);
    // Builds on the material's last value, so the vertical noise drifts by at most 0.03 an image,
    // whereas the horizontal one is drawn afresh from 0 to 0.6.
    m->setFloat("_OffsetNoiseY", m->getFloat("_OffsetNoiseY") + azar.range(-0.03f, 0.03f));
    m->setFloat("_Intensity", _textureIntensity);

    const float v = _verticalOffset;
    if (v > 0) {
        // Lands between zero and v: for 0.076 the offset varies from 0 to 0.076, and the negative
        // case mirrors it.
        m->setFloat("_OffsetPosY", v - azar.range(0.0f, v));
    } else if (v < 0) {
        m->setFloat("_OffsetPosY", v + azar.range(0.0f, -v));
    } else {
        m->setFloat("_OffsetPosY", 0);
        // The zero written just before clears the last offset, so a jump does not carry over to
        // the next image.
        if (azar.range(0, frecuencia_de_salto) == 1) m->setFloat("_OffsetPosY", azar.range(-0.5f, 0.5f));
    }
    offsetColor = m->getFloat("_OffsetColor");
    blit(source, destination, m);
}

}  // namespace encerrado
