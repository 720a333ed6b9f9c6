/*
 * Lists the pictures in one table and turns that table into PNG files with a manifest. Small
 * helpers build the rows from a name, a size and a painter function; render runs the painter on a
 * fresh canvas, and writeAll does so for the whole table. A picture enters the manifest only after
 * its file has been committed, and the manifest itself is written after the last picture. Sets are
 * gathered on the way and ordered by index at the end, so their members need not stand in order in
 * the table.
 */
#include "tools/paint/PictureCatalog.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "tools/common/AtomicFile.h"
#include "tools/common/OutputFolder.h"
#include "tools/paint/pictures/ActionIcons.h"
#include "tools/paint/pictures/ButtonGlyphs.h"
#include "tools/paint/pictures/DifficultyPictures.h"
#include "tools/paint/pictures/HudMarks.h"
#include "tools/paint/pictures/Overlays.h"
#include "tools/paint/pictures/Tape.h"

namespace tools::paint {

namespace {

// Makes a square picture with the default matte and no set; inSet and overlay start from such an
// entry and change what differs.
PictureCatalog::Entry picture(std::string name, int size, PictureCatalog::Painter paint, std::string use) {
    PictureCatalog::Entry e;
    e.name = std::move(name);
    e.width = e.height = size;
    e.paint = paint;
    e.use = std::move(use);
    return e;
}

// Takes the entry by value and hands it back, so it can wrap a picture call inside the table.
// Indexes count from 0 within a set.
PictureCatalog::Entry inSet(PictureCatalog::Entry e, std::string set, int index) {
    e.set = std::move(set);
    e.index = index;
    return e;
}

PictureCatalog::Entry overlay(std::string name, int width, int height, platform::Color matte,
                              PictureCatalog::Painter paint, std::string use) {
    PictureCatalog::Entry e = picture(std::move(name), width, paint, std::move(use));
    // picture made the entry square, so the height is replaced here: sangre goes from 1280 x 1280
    // to 1280 x 720.
    e.height = height;
    e.matte = matte;
    return e;
}

std::vector<PictureCatalog::Entry> makeEntries() {
    // Only red, green and blue of a matte reach the image, because toImage writes alpha 0 for
    // transparent pixels whatever the matte's own alpha is.
    const platform::Color blood{0.5f, 0.02f, 0.02f, 0};
    const platform::Color skin{0.08f, 0.04f, 0.035f, 0};
    return {
        // Indexed by the action number: take, break, cut, shoot.
        inSet(picture("accion_agarrar", 128, icons::take, "action icon: take, open, use"), "Controlador.iconos", 0),
        inSet(picture("accion_romper", 128, icons::smash, "action icon: break"), "Controlador.iconos", 1),
        inSet(picture("accion_cortar", 128, icons::cut, "action icon: cut"), "Controlador.iconos", 2),
        inSet(picture("accion_disparar", 128, icons::shoot, "action icon: shoot"), "Controlador.iconos", 3),
        picture("boton_mano", 128, buttons::hand, "action (hand) button; the action icon shows on it"),
        picture("boton_dejar_caer", 128, buttons::drop, "drop button"),
        picture("boton_arrojar", 128, buttons::throwing, "throw button"),
        picture("boton_agacharse", 128, buttons::crouch, "crouch button"),
        picture("boton_disparar", 128, buttons::shoot, "shoot button"),
        picture("boton_fotografia", 128, buttons::photo, "photo button, shown while the photo camera is carried"),
        picture("boton_configuracion", 128, buttons::settings, "settings button"),
        picture("boton_resumir", 128, buttons::resume, "resume button"),
        picture("boton_menu", 128, buttons::menu, "back-to-menu button"),
        picture("boton_idioma", 128, buttons::language, "language button"),
        picture("boton_opciones", 128, buttons::options, "options button"),
        picture("boton_salir", 128, buttons::quit, "quit button"),
        // Element 0 while crouched, element 1 while standing.
        inSet(picture("agacharse_agachado", 128, marks::crouching, "crouch state: crouched"), "UI_Agacharse.iconos", 0),
        inSet(picture("agacharse_de_pie", 128, marks::standing, "crouch state: standing"), "UI_Agacharse.iconos", 1),
        picture("joystick_base", 256, marks::joystickBase, "movement joystick: base"),
        picture("joystick_palanca", 128, marks::joystickKnob, "movement joystick: knob"),
        picture("punto", 32, marks::viewDot, "view dot at the screen's centre"),
        picture("marcador_objeto", 64, marks::carriedItem, "shown while anything is carried"),
        // Indexed like the menu's difficulty list: Extrema, Dificil, Normal, Facil, Fantasma.
        inSet(picture("dificultad_extrema", 256, difficulty::extreme, "menu: the Extrema difficulty"),
              "UI_Cuadro.cuadrosDificultad", 0),
        inSet(picture("dificultad_dificil", 256, difficulty::hard, "menu: the Dificil difficulty"),
              "UI_Cuadro.cuadrosDificultad", 1),
        inSet(picture("dificultad_normal", 256, difficulty::normal, "menu: the Normal difficulty"),
              "UI_Cuadro.cuadrosDificultad", 2),
        inSet(picture("dificultad_facil", 256, difficulty::easy, "menu: the Facil difficulty"),
              "UI_Cuadro.cuadrosDificultad", 3),
        inSet(picture("dificultad_fantasma", 256, difficulty::ghost, "menu: the Fantasma (ghost mode) difficulty"),
              "UI_Cuadro.cuadrosDificultad", 4),
        overlay("sangre", 1280, 720, blood, overlays::blood, "blood overlay of a death"),
        overlay("sangre_estatica", 1280, 720, blood, overlays::lastingBlood, "lasting blood overlay"),
        overlay("parpado_superior", 1280, 400, skin, overlays::upperLid, "eyelid overlay: upper lid"),
        overlay("parpado_inferior", 1280, 400, skin, overlays::lowerLid, "eyelid overlay: lower lid"),
        overlay("ruido_vhs", 256, 256, {0.5f, 0.5f, 0.5f, 1}, tape::noise, "tape noise of the tape effect"),
        picture("boton_saltar", 128, tape::skip, "the intro's skip button"),
    };
}

}  // namespace

const std::vector<PictureCatalog::Entry>& PictureCatalog::entries() {
    // Built on the first call and kept for the whole run, so the pointers that find returns stay
    // valid.
    static const std::vector<Entry> all = makeEntries();
    return all;
}

// Linear search by exact name; the result is null when no entry matches, so callers must check it.
const PictureCatalog::Entry* PictureCatalog::find(std::string_view name) {
    for (const Entry& e : entries())
        if (e.name == name) return &e;
    return nullptr;
}

// The painter is called without a check, so an Entry made by hand needs its paint set first; the
// default is null.
platform::Image PictureCatalog::render(const Entry& entry) {
    Canvas canvas(entry.width, entry.height, entry.matte);
    entry.paint(canvas);
    return canvas.toImage();
}

bool PictureCatalog::writeAll(const std::filesystem::path& folder, std::string& error) {
    OutputFolder out(folder);
    if (!out.open(error)) return false;
    // ordered_json keeps insertion order, so the manifest lists pictures in table order, not by
    // name.
    nlohmann::ordered_json manifest;
    manifest["format"] = {{"encoding", "png"}, {"channels", 4}, {"premultiplied", false}};
    manifest["pictures"] = nlohmann::ordered_json::object();
    std::map<std::string, std::vector<std::pair<int, std::string>>> sets;
    for (const Entry& e : entries()) {
        platform::Image image = render(e);
        std::filesystem::path target = folder / fileName(e);
        // writePng's own temporary name is shared by every writer of the same
        // file; a name of this process's own keeps concurrent builds apart.
        std::filesystem::path mine = AtomicFile::temporaryFor(target);
        // The short circuit matters: commit runs only when the PNG was written.
        if (!image.writePng(mine, error) || !AtomicFile::commit(mine, target, error)) return false;
        out.wrote(fileName(e));
        manifest["pictures"][e.name] = {
            {"file", fileName(e)}, {"width", e.width}, {"height", e.height}, {"use", e.use}};
        // The index comes first in the pair so that the sort below orders by it.
        if (!e.set.empty()) sets[e.set].push_back({e.index, fileName(e)});
    }
    nlohmann::ordered_json setsJson = nlohmann::ordered_json::object();
    for (auto& [name, members] : sets) {
        // Sorts by index, then by file name if two indexes are equal. Only the order survives into
        // the manifest: members at 0, 1 and 3 would be listed as three files in a row, so a set's
        // indexes must run from 0 without gaps to keep their meaning.
        std::sort(members.begin(), members.end());
        nlohmann::ordered_json files = nlohmann::ordered_json::array();
        for (auto& [index, file] : members) files.push_back(file);
        setsJson[name] = files;
    }
    manifest["sets"] = setsJson;
    if (!AtomicFile::write(out.manifest(), manifest.dump(2) + "\n", error)) return false;
    // Left until the new manifest has been written; a failed run returns earlier and never gets
    // here.
    out.removeStale();
    return true;
}

}  // namespace tools::paint
