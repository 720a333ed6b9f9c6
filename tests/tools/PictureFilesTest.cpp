// The pictures the build wrote: sizes, transparency, and tintable white glyphs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Image.h"
#include "tests/tools/GeneratedFolder.h"

namespace {

// Chooses which look the size test checks in its switch. Glyphs of 128 by 128 are also compared
// with each other in the last test.
enum class Kind { Glyph, Overlay, UpperLid, LowerLid, Card, TapeNoise };

// One row for each picture: the name has no extension, since load() and the manifest check add
// ".png" themselves.
struct Expected {
    const char* name;
    int width, height;
    Kind kind;
};

// Sized for a 1280x720 HUD.
const Expected kPictures[] = {
    {"accion_agarrar", 128, 128, Kind::Glyph},
    {"accion_romper", 128, 128, Kind::Glyph},
    {"accion_cortar", 128, 128, Kind::Glyph},
    {"accion_disparar", 128, 128, Kind::Glyph},
    {"boton_mano", 128, 128, Kind::Glyph},
    {"boton_dejar_caer", 128, 128, Kind::Glyph},
    {"boton_arrojar", 128, 128, Kind::Glyph},
    {"boton_agacharse", 128, 128, Kind::Glyph},
    {"boton_disparar", 128, 128, Kind::Glyph},
    {"boton_fotografia", 128, 128, Kind::Glyph},
    {"boton_configuracion", 128, 128, Kind::Glyph},
    {"boton_resumir", 128, 128, Kind::Glyph},
    {"boton_menu", 128, 128, Kind::Glyph},
    {"boton_idioma", 128, 128, Kind::Glyph},
    {"boton_opciones", 128, 128, Kind::Glyph},
    {"boton_salir", 128, 128, Kind::Glyph},
    {"agacharse_agachado", 128, 128, Kind::Glyph},
    {"agacharse_de_pie", 128, 128, Kind::Glyph},
    {"joystick_base", 256, 256, Kind::Glyph},
    {"joystick_palanca", 128, 128, Kind::Glyph},
    {"punto", 32, 32, Kind::Glyph},
    {"marcador_objeto", 64, 64, Kind::Glyph},
    {"sangre", 1280, 720, Kind::Overlay},
    {"sangre_estatica", 1280, 720, Kind::Overlay},
    {"parpado_superior", 1280, 400, Kind::UpperLid},
    {"parpado_inferior", 1280, 400, Kind::LowerLid},
    {"dificultad_extrema", 256, 256, Kind::Card},
    {"dificultad_dificil", 256, 256, Kind::Card},
    {"dificultad_normal", 256, 256, Kind::Card},
    {"dificultad_facil", 256, 256, Kind::Card},
    {"dificultad_fantasma", 256, 256, Kind::Card},
    {"boton_saltar", 128, 128, Kind::Glyph},
    {"ruido_vhs", 256, 256, Kind::TapeNoise},
};

// A failed load is recorded without stopping the test and the empty pointer is still returned, so
// callers must check the result before reading pixels.
std::shared_ptr<platform::Image> load(const std::string& name) {
    std::string error;
    auto image = platform::Image::load(generatedPictures() / (name + ".png"), error);
    EXPECT_TRUE(image) << error;
    return image;
}

// at() gives the pixel's first channel and alpha is the fourth, so this holds for four-channel
// images. The size test asserts the channel count before it gets here.
int alpha(const platform::Image& im, int x, int y) { return im.at(x, y)[3]; }

// The limits scale with the picture's area: at 128 by 128 more than 327 pixels must be solid and
// fewer than 11468 at least half opaque, while at 32 by 32 the limits are 20 and 716.
void checkGlyph(const platform::Image& im) {
    const int w = im.width(), h = im.height();
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) EXPECT_EQ(alpha(im, x, y), 0);
    int opaque = 0, partial = 0, covered = 0, notWhite = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = im.at(x, y);
            if (p[3] == 255) ++opaque;
            if (p[3] > 0 && p[3] < 255) ++partial;
            if (p[3] > 127) ++covered;
            // Fully transparent pixels are left out, as their colour doesn't show. A faint edge
            // pixel still counts, so anti-aliasing must lower the alpha and leave the colour at
            // full white.
            if (p[3] > 0 && (p[0] != 255 || p[1] != 255 || p[2] != 255)) ++notWhite;
        }
    }
    EXPECT_GT(opaque, w * h / 50) << "too little of the glyph is solid";
    EXPECT_GT(partial, 0) << "edges are not anti-aliased";
    EXPECT_LT(covered, w * h * 7 / 10) << "the glyph fills its square";
    EXPECT_EQ(notWhite, 0) << "glyphs are white so the interface can tint them";
}

TEST(PictureFiles, EveryPictureHasItsSizeAndItsKindsLook) {
    for (const Expected& e : kPictures) {
        SCOPED_TRACE(e.name);
        auto im = load(e.name);
        // These asserts come before any pixel is read, because the checks below index by the
        // expected size and take a fourth channel for granted. A failure here ends the whole test,
        // not just this picture's turn.
        ASSERT_TRUE(im);
        ASSERT_EQ(im->width(), e.width);
        ASSERT_EQ(im->height(), e.height);
        ASSERT_EQ(im->channels(), 4);
        const int w = e.width, h = e.height;
        switch (e.kind) {
        case Kind::Glyph:
            checkGlyph(*im);
            break;
        case Kind::Overlay: {
            // A frame of blood: clear in the middle, red at the edges.
            EXPECT_EQ(alpha(*im, w / 2, h / 2), 0);
            int edge = 0, red = 0;
            for (int x = 0; x < w; ++x) {
                // The top and bottom rows alone are sampled, which gives 2 * 1280 = 2560 pixels.
                // The side edges are not looked at.
                for (int y : {0, h - 1}) {
                    const std::uint8_t* p = im->at(x, y);
                    edge += p[3] > 128;
                    // Red must be more than three times green and also blue, so black or grey
                    // never counts. A clear pixel doesn't count either, so the 9/10 limit below
                    // also demands some blood along nearly the whole border.
                    red += p[3] > 0 && p[0] > 3 * p[1] && p[0] > 3 * p[2];
                }
            }
            EXPECT_GT(edge, w * 2 * 6 / 10);
            EXPECT_GT(red, w * 2 * 9 / 10);
            break;
        }
        case Kind::Card: {
            // A card with rounded corners, solid inside, and a light sign on its dark face.
            EXPECT_EQ(alpha(*im, 0, 0), 0);
            EXPECT_EQ(alpha(*im, w - 1, h - 1), 0);
            int solid = 0, light = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const std::uint8_t* p = im->at(x, y);
                    solid += p[3] == 255;
                    // The limit for blue is lower, so a slightly warm white still counts as the
                    // light sign.
                    light += p[3] > 200 && p[0] > 200 && p[1] > 200 && p[2] > 180;
                }
            }
            // Of 65536 pixels more than 52428 must be fully opaque, which leaves room for the
            // rounded corners, and the light sign must take between 3276 and 32768.
            EXPECT_GT(solid, w * h * 8 / 10);
            EXPECT_GT(light, w * h / 20) << "no sign on the card";
            EXPECT_LT(light, w * h / 2) << "the sign covers the card";
            break;
        }
        case Kind::UpperLid:
        case Kind::LowerLid: {
            // The two lids mirror each other: the upper one is solid along its top row and open
            // along its bottom row, the lower one the reverse.
            int covered = e.kind == Kind::UpperLid ? 0 : h - 1;
            int open = e.kind == Kind::UpperLid ? h - 1 : 0;
            // Every 64th column is sampled, 20 points from x = 0 to x = 1216.
            for (int x = 0; x < w; x += 64) EXPECT_EQ(alpha(*im, x, covered), 255) << x;
            EXPECT_EQ(alpha(*im, w / 2, open), 0);
            EXPECT_EQ(alpha(*im, 0, open), 0);
            break;
        }
        case Kind::TapeNoise: {
            // Opaque grey about mid grey, in streaks: neighbours along a row
            // differ less than neighbours down a column.
            double sum = 0, alongRows = 0, downColumns = 0;
            int grey = 0;
            // Both loops stop one short so that the right and lower neighbours exist. That makes
            // 255 * 255 = 65025 samples, and the last row and column serve just as neighbours.
            for (int y = 0; y + 1 < h; ++y)
                for (int x = 0; x + 1 < w; ++x) {
                    const std::uint8_t* p = im->at(x, y);
                    EXPECT_EQ(p[3], 255);
                    grey += p[0] == p[1] && p[1] == p[2];
                    sum += p[0];
                    alongRows += std::abs(p[0] - im->at(x + 1, y)[0]);
                    downColumns += std::abs(p[0] - im->at(x, y + 1)[0]);
                }
            const int n = (w - 1) * (h - 1);
            EXPECT_EQ(grey, n);
            EXPECT_NEAR(sum / n, 128, 20);
            // Both sums run over the same samples, so comparing the totals is the same as
            // comparing the mean differences.
            EXPECT_GT(downColumns, alongRows * 1.2);
            // The ratio above would hold even for streaks too faint to see, so the mean step down
            // a column must also exceed 4 levels of 255.
            EXPECT_GT(downColumns / n, 4) << "the noise is nearly flat";
            break;
        }
        }
    }
}

TEST(PictureFiles, TheManifestListsEveryPictureAndTheOrderedSets) {
    auto manifest = readManifest(generatedPictures());
    ASSERT_TRUE(manifest.is_object());
    for (const Expected& e : kPictures) {
        // Checked before the lookup, because operator[] on a JSON object that isn't const would
        // insert a null for a missing name instead of failing.
        ASSERT_TRUE(manifest["pictures"].contains(e.name)) << e.name;
        const auto& entry = manifest["pictures"][e.name];
        EXPECT_EQ(entry["file"], std::string(e.name) + ".png");
        EXPECT_EQ(entry["width"], e.width);
        EXPECT_EQ(entry["height"], e.height);
    }
    // The action icons are indexed by the action number; the crouch pictures crouched first.
    EXPECT_EQ(manifest["sets"]["Controlador.iconos"],
              nlohmann::ordered_json({"accion_agarrar.png", "accion_romper.png", "accion_cortar.png",
                                      "accion_disparar.png"}));
    EXPECT_EQ(manifest["sets"]["UI_Agacharse.iconos"],
              nlohmann::ordered_json({"agacharse_agachado.png", "agacharse_de_pie.png"}));
    // The menu's pictures in the order of its difficulty list.
    EXPECT_EQ(manifest["sets"]["UI_Cuadro.cuadrosDificultad"],
              nlohmann::ordered_json({"dificultad_extrema.png", "dificultad_dificil.png", "dificultad_normal.png",
                                      "dificultad_facil.png", "dificultad_fantasma.png"}));
}

// Compares each pair of 128 by 128 glyphs once: 20 names make 190 pairs. Glyphs of other sizes
// stay out, so the pixel loop can use a fixed 128.
TEST(PictureFiles, EachIconIsItsOwnPicture) {
    std::vector<std::string> names;
    for (const Expected& e : kPictures)
        if (e.kind == Kind::Glyph && e.width == 128) names.push_back(e.name);
    std::vector<std::shared_ptr<platform::Image>> images;
    // Failed loads are pushed too, which keeps images[i] and names[i] on the same picture. The
    // assert in the pair loop catches the empty ones.
    for (const auto& n : names) images.push_back(load(n));
    for (size_t a = 0; a < images.size(); ++a) {
        for (size_t b = a + 1; b < images.size(); ++b) {
            ASSERT_TRUE(images[a] && images[b]);
            // Differ in the shape itself, not in a few edge pixels.
            int differ = 0;
            // A difference above 128 means one icon is mostly solid where the other is mostly
            // clear: 255 against 100 counts, 200 against 90 does not. More than 300 of 16384
            // pixels, nearly 2%, must differ so.
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x)
                    differ += std::abs(alpha(*images[a], x, y) - alpha(*images[b], x, y)) > 128;
            EXPECT_GT(differ, 300) << names[a] << " and " << names[b];
        }
    }
}

}  // namespace
