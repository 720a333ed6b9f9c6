// The tape effect's pass on the camera: what it sends its material each
// frame, as the renderer recorded it, and the controls that tune it.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "interface/effects/TVCanvasControl.h"
#include "interface/effects/TV_Effect.h"
#include "interface/effects/VHSCanvasControl.h"
#include "interface/effects/VHS_Effect.h"
#include "platform/app/CommandLine.h"
#include "platform/render/Renderer.h"
#include "tests/support/EngineFixture.h"

using encerrado::VHS_Effect;

namespace pruebas_vhs {
namespace {

// The fixture loads a camera carrying the effect and a panel whose controls point at it, then
// reads results from the renderer's record of the last frame. A test must therefore step at least
// once after loading, and again after changing a value, before it reads.
class Cinta : public testing_support::EngineFixture {
protected:
    Cinta() { encerrado::setupGame(engine(), platform::CommandLine{}); }

    // Both arguments are pasted into the JSON and need a leading comma. The first lands inside the
    // VHS_Effect record, after its last field; the second lands after that record, as further
    // components of the camera.
    void cargar(const std::string& campos = "", const std::string& despues = "") {
        loadScene(R"({"objects": [
          {"name": "Camara", "components": [{"type": "Camera"},
            {"type": "VHS_Effect", "_VHS_Material": "materials/vhs.json",
             "_VHSNoise": "generated/pictures/ruido_vhs.png")" + campos + "}" + despues + R"(]},
          {"name": "Panel", "components": [{"type": "VHSCanvasControl", "_vhs": "/Camara"}]}]})");
    }
    VHS_Effect& vhs() { return *component<VHS_Effect>("Camara"); }
    const platform::FrameRecord& cuadro() { return engine().subsystem<platform::Renderer>()->lastFrame(); }
    // The values the pass drew with in the last frame.
    const platform::Material& valores() {
        // The function returns a reference, so the failure path needs an object that outlives the
        // call. ADD_FAILURE is used because the ASSERT macros can only return from a void
        // function.
        static const platform::Material ninguno;
        const auto& blits = cuadro().blits;
        if (blits.empty() || !blits[0].values) {
            ADD_FAILURE() << "the tape pass drew nothing";
            return ninguno;
        }
        return *blits[0].values;
    }
    // A property the pass did not set reads as NaN. Comparisons with NaN are false, so the range
    // and equality checks fail, where a fallback of 0 could pass unnoticed.
    float valor(const char* nombre) { return valores().getFloat(nombre, NAN); }
};

TEST_F(Cinta, TheVerticalOffsetStaysBetweenZeroAndItsAmplitudeAndVaries) {
    struct Caso {
        float amplitud, menor, mayor;
    };
    // The sign of the amplitude picks the side of zero: 0.076 allows 0 to 0.076, and -0.1 allows
    // -0.1 to 0.
    for (const Caso c : {Caso{0.076f, 0, 0.076f}, Caso{-0.1f, -0.1f, 0}}) {
        SCOPED_TRACE(c.amplitud);
        cargar(R"(, "_verticalOffset": )" + std::to_string(c.amplitud));
        // Both starting values lie outside the two tested ranges, on the wrong side, so the first
        // frame replaces them.
        float menor = 1, mayor = -1;
        for (int i = 0; i < 300; ++i) {
            step();
            const float y = valor("_OffsetPosY");
            ASSERT_GE(y, c.menor);
            ASSERT_LE(y, c.mayor);
            menor = std::min(menor, y);
            mayor = std::max(mayor, y);
        }
        // For 0.076 the lowest and highest of the 300 values must be more than 0.0608 apart. A
        // constant offset, or one confined to half the range, would pass the bounds above but fail
        // here.
        EXPECT_GT(mayor - menor, std::abs(c.amplitud) * 0.8f) << "the picture jitters over the whole range";
    }
}

TEST_F(Cinta, WithoutAVerticalOffsetThePictureJumpsOnIsolatedFramesOnly) {
    cargar(R"(, "_verticalOffset": 0)");
    int saltos = 0;
    bool anterior = false;
    // At one jump in about 150 frames, 3000 frames give around 20. The limits of 6 and 45 are wide
    // because the jumps are random and a tight count would fail now and then.
    for (int i = 0; i < 3000; ++i) {
        step();
        const float y = valor("_OffsetPosY");
        const bool salto = y != 0;
        if (salto) {
            ++saltos;
            EXPECT_LE(std::abs(y), 0.5f);
            EXPECT_FALSE(anterior) << "a jump lasts one frame; frame " << i;
        }
        // Kept for the next turn: two nonzero frames in a row mean that a jump lasted longer than
        // one frame.
        anterior = salto;
    }
    // About one frame in 150.
    EXPECT_GE(saltos, 6);
    EXPECT_LE(saltos, 45);
}

TEST_F(Cinta, NoiseOffsetsTextureAndValuesReachTheMaterialEveryFrame) {
    // The values are chosen by the test and checked one by one below, each under the name the
    // material uses, which can differ from the field's: _textureIntensity arrives as _Intensity.
    cargar(R"(, "_textureIntensity": 0.4, "_OffsetDistortion": 800, "offsetColor": 0.02)");
    step();
    EXPECT_EQ(cuadro().blits.size(), 1u);
    EXPECT_EQ(cuadro().blits[0].shader, VHS_Effect::shader_sin_lineas);
    EXPECT_FLOAT_EQ(valor("_Intensity"), 0.4f);
    EXPECT_FLOAT_EQ(valor("_OffsetDistortion"), 800);
    EXPECT_FLOAT_EQ(valor("_OffsetColor"), 0.02f);
    ASSERT_TRUE(valores().getTexture("_SecondaryTex"));
    EXPECT_EQ(valores().getTexture("_SecondaryTex"), vhs()._VHSNoise.value);

    // X is drawn afresh in 0..0.6; Y walks by at most 0.03 a frame, without a bound.
    float y = valor("_OffsetNoiseY"), menorX = 1, mayorX = 0, recorrido = 0;
    for (int i = 0; i < 400; ++i) {
        step();
        const float x = valor("_OffsetNoiseX");
        ASSERT_GE(x, 0);
        ASSERT_LE(x, 0.6f);
        menorX = std::min(menorX, x);
        mayorX = std::max(mayorX, x);
        const float siguiente = valor("_OffsetNoiseY");
        // The extra 1e-6 absorbs float rounding in the subtraction, which matters more as the
        // unbounded Y moves away from zero.
        ASSERT_LE(std::abs(siguiente - y), 0.03f + 1e-6f);
        recorrido += std::abs(siguiente - y);
        y = siguiente;
    }
    EXPECT_GT(mayorX - menorX, 0.5f);
    // Over 400 frames the longest possible path is 12, so a total above 1 asks for an average step
    // of just 0.0025.
    EXPECT_GT(recorrido, 1.0f) << "the noise's Y offset moves each frame";
}

TEST_F(Cinta, ScanLinesSwitchedOnAtRunTimeTakeTheOtherShaderFromTheNextFrame) {
    // The line count and colour are in the scene from the start although scanning is off, so
    // switching it on later needs the flag alone.
    cargar(R"(, "_adjustLines": 3, "_scanLinesColor": [0.1, 0.2, 0.3, 0.4])");
    step();
    EXPECT_EQ(cuadro().blits[0].shader, "Hidden/VHS");
    vhs()._scan = true;
    step();
    EXPECT_EQ(cuadro().blits[0].shader, "Hidden/VHSwithLines");
    EXPECT_FLOAT_EQ(valor("_ScanLines"), 3);
    const platform::Color color = valores().getColor("_ScanLinesColor");
    EXPECT_FLOAT_EQ(color.g, 0.2f);
    EXPECT_FLOAT_EQ(color.a, 0.4f);
    // Switching back shows that the shader is chosen again from the flag as frames are drawn, not
    // fixed at the first use.
    vhs()._scan = false;
    step();
    EXPECT_EQ(cuadro().blits[0].shader, "Hidden/VHS");
}

TEST_F(Cinta, TheControlsSettersTakeEffectFromTheNextFrame) {
    // One row per setter: the method's name, the value passed, and the material property expected
    // to hold exactly that value.
    struct Caso {
        const char* metodo;
        float valor;
        const char* propiedad;  // none for the vertical offset, which is varied
    };
    const Caso casos[] = {{"OffsetColor", 0.5f, "_OffsetColor"},
                          {"OffsetDistortion", 300, "_OffsetDistortion"},
                          {"NoiseTexture", 0.1f, "_Intensity"},
                          {"VerticalOffset", 0.2f, nullptr}};
    cargar();
    step();
    auto* panel = component<encerrado::VHSCanvasControl>("Panel");
    // The class is looked up by its registered name, so the test also fails if the control or one
    // of its methods is not registered.
    const platform::ComponentClass* clase = platform::ClassRegistry::global().find("VHSCanvasControl");
    ASSERT_TRUE(clase);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo);
        // As a slider's binding calls it: by name, with the slider's value.
        ASSERT_TRUE(clase->call(*panel, c.metodo, platform::Value{c.valor}));
        step();
        if (c.propiedad) {
            EXPECT_FLOAT_EQ(valor(c.propiedad), c.valor);
        } else {
            // This setter changes a field of the effect, and the pass draws a varying value
            // between 0 and it. The field is compared exactly, and the drawn values through their
            // maximum: over 100 frames it must pass 0.1 and stay within 0.2.
            EXPECT_FLOAT_EQ(vhs()._verticalOffset, c.valor);
            float mayor = 0;
            // The frame is read before the step, so the one drawn after the call above is
            // included.
            for (int i = 0; i < 100; ++i, step()) mayor = std::max(mayor, valor("_OffsetPosY"));
            EXPECT_GT(mayor, 0.1f);
            EXPECT_LE(mayor, c.valor);
        }
    }
    // Set by the first row and checked after the other three, so the later setters must have left
    // it alone.
    EXPECT_FLOAT_EQ(vhs().offsetColor, 0.5f) << "read back from the material";
}

TEST_F(Cinta, WithoutAMaterialThePicturePassesThrough) {
    loadScene(R"({"objects": [{"name": "Camara", "components": [{"type": "Camera"}, {"type": "VHS_Effect"}]}]})");
    step(3);
    // One blit is still recorded, now with no material.
    ASSERT_EQ(cuadro().blits.size(), 1u);
    EXPECT_EQ(cuadro().blits[0].material, nullptr);
}

TEST_F(Cinta, TheTelevisionShellDrawsNothingAndLeavesThePictureToTheNextPass) {
    loadScene(R"({"objects": [{"name": "Camara", "components": [{"type": "Camera"},
        {"type": "TV_Effect", "_TV_Material": "materials/vhs.json", "_resolution": 2},
        {"type": "VHS_Effect", "_VHS_Material": "materials/vhs.json"}]},
      {"name": "Panel", "components": [{"type": "TVCanvasControl", "_tv": "/Camara"}]}]})");
    step();
    // Two effects sit on the camera but one blit is recorded. Its name shows that it belongs to
    // the second effect, and its source that the first put no picture of its own in between.
    ASSERT_EQ(cuadro().blits.size(), 1u);
    EXPECT_EQ(cuadro().blits[0].passName, "Camara (VHS_Effect)");
    EXPECT_EQ(cuadro().blits[0].source.id, 0) << "still the 3D view";
    const platform::ComponentClass* clase = platform::ClassRegistry::global().find("TVCanvasControl");
    ASSERT_TRUE(clase->call(*component<encerrado::TVCanvasControl>("Panel"), "Resolution", platform::Value{5.0f}));
    // The scene started the resolution at 2, so 5 can only come from the call by name.
    EXPECT_FLOAT_EQ(component<encerrado::TV_Effect>("Camara")->_resolution, 5);
}

}  // namespace
}  // namespace pruebas_vhs
