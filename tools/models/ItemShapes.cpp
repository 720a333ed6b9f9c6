#include "tools/models/ItemShapes.h"

#include <cmath>

#include "tools/common/SeededRandom.h"

namespace tools::models {

namespace {

using glm::vec3;
constexpr float root2 = 1.41421356f;

// Puts the model on its origin: lowest point at y = 0, centred across x and
// z; the anchors move with it.
ItemShapes::Model rest(ItemShapes::Model m) {
    const vec3 lo = m.mesh.min(), hi = m.mesh.max();
    const vec3 shift(-(lo.x + hi.x) / 2, -lo.y, -(lo.z + hi.z) / 2);
    m.mesh.translate(shift);
    for (auto& [name, p] : m.anchors) p += shift;
    return m;
}

// A key lying flat: the bow (a ring to hold it by) towards -x, the shank
// along x and the bit with two teeth towards +z at the tip.
ItemShapes::Model llave(const char* name, const char* material, const char* use) {
    ItemShapes::Model m{name, use, {}, {}};
    const float y = 0.0035f;
    m.mesh.use(material)
        .hoop({-0.033f, y, 0}, {1, 0, 0}, {0, 0, 1}, 0.0145f, 0.0035f, 10)
        .bar({-0.021f, y, 0}, {-0.015f, y, 0}, 0.0056f, 8)
        .bar({-0.018f, y, 0}, {0.048f, y, 0}, 0.0031f, 8);
    m.mesh.use(material, true)
        .box({0.031f, y, 0.0072f}, {0.0062f, 0.0021f, 0.0052f})
        .box({0.0418f, y, 0.0062f}, {0.0038f, 0.0019f, 0.0043f});
    return rest(std::move(m));
}

// A claw hammer on its side: the wooden handle along x, the steel head
// across it at +x, face towards +z and the split claw curling to -z.
ItemShapes::Model martillo() {
    ItemShapes::Model m{"martillo", "the hammer", {}, {}};
    const float y = 0.0135f;
    m.mesh.use("madera_clara")
        .loft({{{-0.16f, y, 0}, 0.0125f, 0.0155f},
               {{-0.145f, y, 0}, 0.0135f, 0.0165f},
               {{-0.05f, y, 0}, 0.011f, 0.0135f},
               {{0.1f, y, 0}, 0.0085f, 0.0105f}},
              10, {0, 1, 0}, {0, 0, 1});
    m.mesh.use("metal", true).box({0.112f, y, -0.005f}, {0.0135f, 0.0135f, 0.042f});
    m.mesh.use("metal")
        .bar({0.112f, y, 0.034f}, {0.112f, y, 0.058f}, 0.0118f, 8, 0.0108f)
        .bar({0.106f, y, -0.043f}, {0.101f, y - 0.004f, -0.075f}, 0.0052f, 6, 0.0022f)
        .bar({0.118f, y, -0.043f}, {0.123f, y - 0.004f, -0.075f}, 0.0052f, 6, 0.0022f);
    return rest(std::move(m));
}

// Pliers lying flat: two gripped handles spreading from the pivot towards
// -x, and the pointed jaws towards +x.
ItemShapes::Model pinza() {
    ItemShapes::Model m{"pinza", "the pliers", {}, {}};
    const float y = 0.0075f;
    m.mesh.use("metal")
        .bar({0.032f, 0.0008f, 0}, {0.032f, 0.0142f, 0}, 0.0085f, 8)
        .bar({0.026f, y, 0.0034f}, {0.094f, y, 0.0011f}, 0.0052f, 6, 0.0021f)
        .bar({0.026f, y, -0.0034f}, {0.094f, y, -0.0011f}, 0.0052f, 6, 0.0021f)
        .bar({0.036f, y, 0.0036f}, {-0.03f, y, 0.0115f}, 0.0045f, 6)
        .bar({0.036f, y, -0.0036f}, {-0.03f, y, -0.0115f}, 0.0045f, 6);
    m.mesh.use("mango_pinza")
        .bar({-0.022f, y, 0.0104f}, {-0.125f, y, 0.0232f}, 0.0066f, 8, 0.0074f)
        .bar({-0.022f, y, -0.0104f}, {-0.125f, y, -0.0232f}, 0.0066f, 8, 0.0074f);
    return rest(std::move(m));
}

// Carpenter's pincers lying flat: long handles and a round head of two
// jaws that curve towards each other at +x.
ItemShapes::Model tenaza() {
    ItemShapes::Model m{"tenaza", "the pincers", {}, {}};
    const float y = 0.0085f;
    m.mesh.use("metal")
        .bar({0.062f, 0.0006f, 0}, {0.062f, 0.0164f, 0}, 0.0095f, 8)
        .polyline({{0.056f, y, 0.004f}, {0.08f, y, 0.0235f}, {0.1035f, y, 0.0042f}}, 0.0068f, 6)
        .polyline({{0.056f, y, -0.004f}, {0.08f, y, -0.0235f}, {0.1035f, y, -0.0042f}}, 0.0068f, 6)
        .bar({0.068f, y, 0.0046f}, {-0.02f, y, 0.0128f}, 0.0055f, 6)
        .bar({0.068f, y, -0.0046f}, {-0.02f, y, -0.0128f}, 0.0055f, 6);
    m.mesh.use("mango_tenaza")
        .bar({-0.012f, y, 0.012f}, {-0.15f, y, 0.0262f}, 0.0068f, 8, 0.0076f)
        .bar({-0.012f, y, -0.012f}, {-0.15f, y, -0.0262f}, 0.0068f, 8, 0.0076f);
    return rest(std::move(m));
}

// A gas blowtorch standing: the painted canister, the valve with its
// black wheel and the bent burner tube ending in the nozzle towards +z.
ItemShapes::Model soplete() {
    ItemShapes::Model m{"soplete", "the blowtorch", {}, {}};
    m.mesh.use("soplete").loft({{{0, 0, 0}, 0.034f, 0.034f},
                                {{0, 0.006f, 0}, 0.0385f, 0.0385f},
                                {{0, 0.168f, 0}, 0.0385f, 0.0385f},
                                {{0, 0.188f, 0}, 0.031f, 0.031f},
                                {{0, 0.2f, 0}, 0.016f, 0.016f},
                                {{0, 0.205f, 0}, 0.0125f, 0.0125f}},
                               12, {1, 0, 0}, {0, 0, 1});
    m.mesh.use("metal")
        .bar({0, 0.202f, 0}, {0, 0.236f, 0}, 0.0105f, 8)
        .bar({-0.004f, 0.222f, 0}, {-0.03f, 0.222f, 0}, 0.0042f, 6)
        .polyline({{0, 0.232f, 0}, {0, 0.258f, 0.02f}, {0, 0.265f, 0.07f}}, 0.0068f, 8)
        .bar({0, 0.265f, 0.066f}, {0, 0.2655f, 0.096f}, 0.0102f, 8, 0.0118f);
    m.mesh.use("plastico_negro").bar({-0.027f, 0.222f, 0}, {-0.037f, 0.222f, 0}, 0.0125f, 10);
    m.anchors["boquilla"] = {0, 0.2655f, 0.097f};
    return rest(std::move(m));
}

// The paper with the safe's code: a sheet with four
// written digits across the top and lines of writing below.
ItemShapes::Model codigo() {
    ItemShapes::Model m{"codigo", "the paper with the safe's code", {}, {}};
    const float t = 0.0006f;
    m.mesh.use("papel", true).box({0, t, 0}, {0.074f, t, 0.099f});
    // Ink stands a hair above the sheet.
    const float ink = 2 * t + 0.0003f, h = 0.00025f;
    m.mesh.use("tinta", true);
    // Seven-segment digits drawn by hand: which segments each digit lights.
    const int digits[4] = {4, 7, 1, 9};
    const unsigned segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    for (int d = 0; d < 4; ++d) {
        const float cx = -0.045f + 0.03f * d, cz = 0.062f, w = 0.009f, hz = 0.015f, s = 0.0014f;
        const unsigned lit = segments[digits[d]];
        // a top, b top right, c bottom right, d bottom, e bottom left, f top left, g middle
        const struct {
            float x, z, hx, hz;
        } seg[7] = {{cx, cz + hz, w, s}, {cx + w, cz + hz / 2, s, hz / 2}, {cx + w, cz - hz / 2, s, hz / 2},
                    {cx, cz - hz, w, s}, {cx - w, cz - hz / 2, s, hz / 2}, {cx - w, cz + hz / 2, s, hz / 2},
                    {cx, cz, w, s}};
        for (int k = 0; k < 7; ++k)
            if (lit & (1u << k))
                m.mesh.box({seg[k].x, ink, seg[k].z}, {seg[k].hx * 0.92f, h, seg[k].hz * 0.92f},
                           {0, 4.0f * (d % 2 ? 1 : -1), 0});
    }
    tools::SeededRandom random(tools::SeededRandom::seedFor("codigo", 0));
    for (int row = 0; row < 5; ++row) {
        float x = -0.062f;
        const float z = 0.02f - 0.022f * row;
        while (x < 0.05f) {
            const float len = static_cast<float>(random.range(0.008, 0.024));
            const float end = std::min(x + len, 0.062f);
            m.mesh.box({(x + end) / 2, ink, z + static_cast<float>(random.bipolar()) * 0.0012f},
                       {(end - x) / 2, h, 0.0011f});
            x = end + static_cast<float>(random.range(0.004, 0.008));
        }
    }
    return rest(std::move(m));
}

// The wooden box: a crate of light boards framed by dark corner posts, a
// dark lid and two battens across each long side.
ItemShapes::Model caja_de_madera() {
    ItemShapes::Model m{"caja_de_madera", "the wooden box", {}, {}};
    m.mesh.use("madera_clara", true).box({0, 0.12f, 0}, {0.178f, 0.12f, 0.148f});
    m.mesh.use("madera_oscura", true).box({0, 0.2465f, 0}, {0.185f, 0.0085f, 0.155f});
    for (float x : {-0.172f, 0.172f})
        for (float z : {-0.142f, 0.142f}) m.mesh.box({x, 0.119f, z}, {0.0125f, 0.1185f, 0.0125f});
    for (float z : {-0.152f, 0.152f})
        for (float y : {0.062f, 0.172f}) m.mesh.box({0, y, z}, {0.159f, 0.021f, 0.0055f});
    return rest(std::move(m));
}

// A double-barrelled shotgun lying on its side, muzzle towards +z: the
// barrels with their rib, the wooden forend, the steel action with the
// trigger guard and the stock dropping to the butt.
ItemShapes::Model escopeta() {
    ItemShapes::Model m{"escopeta", "the shotgun", {}, {}};
    const float by = 0.105f;
    m.mesh.use("metal_oscuro")
        .bar({-0.0106f, by, -0.06f}, {-0.0106f, by, 0.6f}, 0.0112f, 10)
        .bar({0.0106f, by, -0.06f}, {0.0106f, by, 0.6f}, 0.0112f, 10)
        .hoop({0, 0.06f, -0.095f}, {0, 0, 1}, {0, 1, 0}, 0.0175f, 0.0028f, 10);
    m.mesh.use("metal_oscuro", true)
        .box({0, by + 0.0118f, 0.27f}, {0.0045f, 0.0026f, 0.322f})
        .box({0, 0.098f, -0.1f}, {0.0205f, 0.0295f, 0.065f})
        .box({0, 0.068f, -0.092f}, {0.0026f, 0.011f, 0.0035f}, {20, 0, 0});
    m.mesh.use("madera_oscura", true).box({0, 0.086f, 0.17f}, {0.0175f, 0.0125f, 0.125f});
    m.mesh.use("madera_oscura")
        .loft({{{0, 0.094f, -0.16f}, 0.0175f, 0.026f},
               {{0, 0.088f, -0.22f}, 0.0165f, 0.028f},
               {{0, 0.07f, -0.36f}, 0.0185f, 0.04f},
               {{0, 0.055f, -0.47f}, 0.02f, 0.052f},
               {{0, 0.054f, -0.478f}, 0.019f, 0.05f}},
              8, {1, 0, 0}, {0, 1, 0}, 22.5f);
    m.anchors["boca"] = {0, by, 0.605f};
    return rest(std::move(m));
}

// A shotgun cartridge lying on its side: the red hull along x, the brass
// head and its rim towards -x.
ItemShapes::Model cartucho() {
    ItemShapes::Model m{"cartucho", "a shotgun cartridge", {}, {}};
    const float y = 0.0122f;
    m.mesh.use("plastico_rojo").loft({{{-0.02f, y, 0}, 0.0104f, 0.0104f},
                                      {{0.033f, y, 0}, 0.0104f, 0.0104f},
                                      {{0.036f, y, 0}, 0.0085f, 0.0085f},
                                      {{0.0365f, y, 0}, 0.003f, 0.003f}},
                                     10, {0, 1, 0}, {0, 0, 1});
    m.mesh.use("laton")
        .bar({-0.034f, y, 0}, {-0.016f, y, 0}, 0.0108f, 10)
        .bar({-0.037f, y, 0}, {-0.0325f, y, 0}, 0.0122f, 10);
    return rest(std::move(m));
}

// A blowpipe of bamboo: a tube along z with a swollen node every span
// and a dark mouthpiece at -z.
ItemShapes::Model bambu() {
    ItemShapes::Model m{"bambu", "the blowpipe", {}, {}};
    std::vector<ItemMesh::Ring> rings;
    const float r = 0.0135f;
    rings.push_back({{0, r, -0.3f}, r, r});
    for (float z : {-0.14f, 0.02f, 0.17f}) {
        rings.push_back({{0, r, z - 0.012f}, r, r});
        rings.push_back({{0, r, z}, r * 1.14f, r * 1.14f});
        rings.push_back({{0, r, z + 0.012f}, r, r});
    }
    rings.push_back({{0, r, 0.3f}, r * 0.96f, r * 0.96f});
    m.mesh.use("bambu").loft(rings, 10, {1, 0, 0}, {0, 1, 0});
    m.mesh.use("madera_oscura").bar({0, r, -0.325f}, {0, r, -0.29f}, r * 1.1f, 10, r * 1.04f);
    m.anchors["boca"] = {0, r, 0.3f};
    return rest(std::move(m));
}

// A dart flying towards +z: the steel needle, the wooden body and the red
// tuft that seals the tube behind it.
ItemShapes::Model dardo() {
    ItemShapes::Model m{"dardo", "a blowpipe dart", {}, {}};
    const float y = 0.0092f;
    m.mesh.use("metal").bar({0, y, 0.018f}, {0, y, 0.07f}, 0.0012f, 6, 0.0003f);
    m.mesh.use("madera_clara").bar({0, y, -0.032f}, {0, y, 0.024f}, 0.0028f, 6, 0.0022f);
    m.mesh.use("pluma").loft({{{0, y, -0.058f}, 0.0088f, 0.0088f},
                              {{0, y, -0.045f}, 0.009f, 0.009f},
                              {{0, y, -0.02f}, 0.0026f, 0.0026f}},
                             8, {1, 0, 0}, {0, 1, 0});
    return rest(std::move(m));
}

ItemMesh::Ring ring(float y, float r) { return {{0, y, 0}, r, r}; }

// Three bottles told apart by shape and glass: a tall green wine bottle
// with its cork, a round amber flask with a metal cap, and a square blue
// medicine bottle with a white cap.
ItemShapes::Model botella_1() {
    ItemShapes::Model m{"botella_1", "bottle of the first kind: tall, green, corked", {}, {}};
    m.mesh.use("vidrio_verde").loft({ring(0, 0.03f), ring(0.004f, 0.0335f), ring(0.185f, 0.0335f), ring(0.215f, 0.022f),
                                     ring(0.235f, 0.0125f), ring(0.272f, 0.0118f), ring(0.274f, 0.0138f),
                                     ring(0.284f, 0.0138f), ring(0.286f, 0.0105f)},
                                    12, {1, 0, 0}, {0, 0, 1});
    m.mesh.use("corcho").bar({0, 0.282f, 0}, {0, 0.298f, 0}, 0.0098f, 10, 0.0102f);
    return rest(std::move(m));
}

ItemShapes::Model botella_2() {
    ItemShapes::Model m{"botella_2", "bottle of the second kind: a round amber flask", {}, {}};
    m.mesh.use("vidrio_ambar").loft({ring(0, 0.032f), ring(0.012f, 0.05f), ring(0.045f, 0.06f), ring(0.08f, 0.055f),
                                     ring(0.108f, 0.036f), ring(0.122f, 0.015f), ring(0.165f, 0.0125f),
                                     ring(0.168f, 0.0145f), ring(0.176f, 0.0145f)},
                                    12, {1, 0, 0}, {0, 0, 1});
    m.mesh.use("metal").bar({0, 0.172f, 0}, {0, 0.19f, 0}, 0.0158f, 12);
    return rest(std::move(m));
}

ItemShapes::Model botella_3() {
    ItemShapes::Model m{"botella_3", "bottle of the third kind: a square blue medicine bottle", {}, {}};
    const float s = root2;
    auto square = [s](float y, float half) { return ItemMesh::Ring{{0, y, 0}, half * s, half * s}; };
    m.mesh.use("vidrio_azul", true)
        .loft({square(0, 0.026f), square(0.004f, 0.03f), square(0.13f, 0.03f), square(0.15f, 0.016f),
               square(0.152f, 0.0105f)},
              4, {1, 0, 0}, {0, 0, 1}, 45);
    m.mesh.use("vidrio_azul").bar({0, 0.151f, 0}, {0, 0.168f, 0}, 0.0095f, 10);
    m.mesh.use("tapa_blanca").bar({0, 0.163f, 0}, {0, 0.184f, 0}, 0.0128f, 12);
    return rest(std::move(m));
}

// A folded shirt: the folded body, its top fold, the collar and a placket
// of buttons.
ItemShapes::Model vestimenta() {
    ItemShapes::Model m{"vestimenta", "a folded piece of clothing", {}, {}};
    m.mesh.use("tela_camisa", true)
        .box({0, 0.017f, 0}, {0.15f, 0.017f, 0.118f})
        .box({0, 0.036f, -0.03f}, {0.143f, 0.004f, 0.082f})
        .box({0, 0.039f, 0.088f}, {0.062f, 0.008f, 0.021f}, {-12, 0, 0});
    m.mesh.use("boton", true);
    for (int k = 0; k < 3; ++k) m.mesh.box({0, 0.0408f, 0.045f - 0.045f * k}, {0.0045f, 0.0006f, 0.0045f});
    return rest(std::move(m));
}

// The hand that grabs a bone, palm down and fingers forward (+z), in its
// sleeve: the fingers curl down as a fist about to close.
ItemShapes::Model mano() {
    ItemShapes::Model m{"mano", "the hand that grabs a bone", {}, {}};
    m.mesh.use("piel", true).box({0, 0, 0.005f}, {0.041f, 0.013f, 0.047f});
    m.mesh.use("piel");
    const float xs[4] = {-0.0285f, -0.0095f, 0.0095f, 0.0285f};
    const float lengths[4] = {0.036f, 0.042f, 0.04f, 0.032f};
    for (int k = 0; k < 4; ++k)
        m.mesh.polyline({{xs[k], 0.001f, 0.04f}, {xs[k], -0.004f, 0.05f + lengths[k]}, {xs[k], -0.03f, 0.068f + lengths[k]}},
                        0.0082f, 6);
    m.mesh.polyline({{-0.034f, -0.002f, -0.012f}, {-0.062f, -0.01f, 0.022f}, {-0.056f, -0.024f, 0.05f}}, 0.0095f, 6);
    m.mesh.use("manga").bar({0, 0, -0.035f}, {0, -0.008f, -0.42f}, 0.031f, 10, 0.037f);
    return rest(std::move(m));
}

// What the hands' clips show for a moment: the torch's flame along +z and
// the shotgun's muzzle flash.
ItemShapes::Model llama() {
    ItemShapes::Model m{"llama", "the blowtorch's flame, at its nozzle", {}, {}};
    m.mesh.use("llama").loft({{{0, 0, 0}, 0.008f, 0.008f},
                              {{0, 0, 0.03f}, 0.014f, 0.014f},
                              {{0, 0, 0.085f}, 0.006f, 0.006f},
                              {{0, 0, 0.115f}, 0, 0}},
                             8, {1, 0, 0}, {0, 1, 0});
    return m;  // hangs from its base, not rested
}

// A compact photo camera standing on its base: the body across x, the lens
// towards +z, the viewfinder and the shutter button on top.
ItemShapes::Model camara_fotografica() {
    ItemShapes::Model m{"camara_fotografica", "the photo camera", {}, {}};
    m.mesh.use("plastico_negro", true)
        .box({0, 0.035f, 0}, {0.055f, 0.035f, 0.02f})
        .box({-0.03f, 0.076f, -0.004f}, {0.014f, 0.008f, 0.012f});
    m.mesh.use("metal")
        .bar({0.01f, 0.035f, 0.018f}, {0.01f, 0.035f, 0.045f}, 0.022f, 12, 0.019f)
        .bar({0.035f, 0.068f, 0}, {0.035f, 0.076f, 0}, 0.006f, 8);
    return rest(std::move(m));
}

ItemShapes::Model fogonazo() {
    ItemShapes::Model m{"fogonazo", "the shotgun's muzzle flash", {}, {}};
    m.mesh.use("fogonazo")
        .loft({{{0, 0, 0}, 0.02f, 0.02f}, {{0, 0, 0.03f}, 0.045f, 0.045f}, {{0, 0, 0.11f}, 0, 0}}, 6, {1, 0, 0},
              {0, 1, 0});
    return m;
}

// The electric lock's box: a steel case with its two lights side by side
// near the top of its front (+z), each light a slot of its own so that the
// game turns them green one at a time: case, light 1, light 2.
ItemShapes::Model traba_electrica() {
    ItemShapes::Model m{"traba_electrica", "the electric lock's box and its two lights (slots 0, 1, 2)", {}, {}};
    // The case and the plate the lights sit in.
    m.mesh.use("caja_de_fusibles", true)
        .box({0, 0.1f, 0}, {0.07f, 0.1f, 0.03f})
        .box({0, 0.165f, 0.031f}, {0.055f, 0.022f, 0.0025f});
    m.mesh.slot("rojo").bar({-0.028f, 0.165f, 0.028f}, {-0.028f, 0.165f, 0.042f}, 0.011f, 10, 0.009f);
    m.mesh.slot("rojo").bar({0.028f, 0.165f, 0.028f}, {0.028f, 0.165f, 0.042f}, 0.011f, 10, 0.009f);
    return rest(std::move(m));
}

}  // namespace

const std::vector<ItemShapes::Model>& ItemShapes::all() {
    static const std::vector<Model> models = [] {
        std::vector<Model> v;
        v.push_back(llave("llave_oxidada", "oxido", "the corroded key"));
        v.push_back(llave("llave_roja", "llave_roja", "the red key"));
        v.push_back(llave("llave_azul", "llave_azul", "the blue key"));
        v.push_back(martillo());
        v.push_back(pinza());
        v.push_back(tenaza());
        v.push_back(soplete());
        v.push_back(codigo());
        v.push_back(caja_de_madera());
        v.push_back(escopeta());
        v.push_back(cartucho());
        v.push_back(bambu());
        v.push_back(dardo());
        v.push_back(botella_1());
        v.push_back(botella_2());
        v.push_back(botella_3());
        v.push_back(vestimenta());
        v.push_back(camara_fotografica());
        v.push_back(mano());
        v.push_back(llama());
        v.push_back(fogonazo());
        v.push_back(traba_electrica());
        return v;
    }();
    return models;
}

const ItemShapes::Model* ItemShapes::find(const std::string& name) {
    for (const Model& m : all())
        if (m.name == name) return &m;
    return nullptr;
}

}  // namespace tools::models
