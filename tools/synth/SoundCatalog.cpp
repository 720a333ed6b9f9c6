/*
 * Lists the clips, renders them from their recipes, and writes the whole set as WAV files with a
 * JSON manifest. The list is built once, on first use, and lookup and export both read it. Each
 * entry pairs a recipe function with a name, which seeds the random source and keys the manifest,
 * and a stem, which names the files. Rendering puts each recipe's raw signal through the same
 * finishing chain. Export checks for file name clashes, then writes the clips, then the manifest.
 */
#include "tools/synth/SoundCatalog.h"

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "tools/common/AtomicFile.h"
#include "tools/common/OutputFolder.h"
#include "tools/synth/WavFile.h"
#include "tools/synth/recipes/DoorSounds.h"
#include "tools/synth/recipes/ImpactSounds.h"
#include "tools/synth/recipes/MechanismSounds.h"
#include "tools/synth/recipes/MovementSounds.h"
#include "tools/synth/recipes/MusicSounds.h"
#include "tools/synth/recipes/SignalSounds.h"
#include "tools/synth/recipes/VoiceSounds.h"
#include "tools/synth/recipes/WeaponSounds.h"
#include "tools/synth/recipes/WoodSounds.h"

namespace tools::synth {

namespace {

SoundCatalog::Entry clip(std::string name, SoundCatalog::Recipe recipe, std::string use) {
    SoundCatalog::Entry e;
    // Copied before the next line moves name away; in the other order the stem could come out
    // empty.
    e.stem = name;
    e.name = std::move(name);
    e.recipe = recipe;
    e.use = std::move(use);
    return e;
}

// Makes variants 0 to count - 1 of one recipe. The array flag, not count, decides whether file
// names carry an index.
SoundCatalog::Entry clips(std::string name, int count, SoundCatalog::Recipe recipe, std::string use) {
    SoundCatalog::Entry e = clip(std::move(name), recipe, std::move(use));
    e.count = count;
    e.array = true;
    return e;
}

// Moves an entry to the scene section and gives its files a new stem. The name is kept, so
// Pasos.footsteps.Piso stays the manifest key while its files are pasos_piso-0.wav to
// pasos_piso-3.wav.
SoundCatalog::Entry scene(SoundCatalog::Entry e, std::string stem) {
    e.section = SoundCatalog::Section::Scene;
    e.stem = std::move(stem);
    return e;
}

// List order is also the order of export and of the manifest. The name feeds the clip's seed, so
// renaming an entry can change how it sounds, while a new stem only renames its files.
std::vector<SoundCatalog::Entry> makeEntries() {
    std::vector<SoundCatalog::Entry> all{
        clip("agarrar_objeto", impacts::itemTaken, "taking an item"),
        clips("abrir_puerta", 3, doors::woodenDoorOpens, "a door opening"),
        clip("cerrar_puerta", doors::woodenDoorCloses, "a door closing"),
        clips("caida_objeto", 3, impacts::itemLands, "a solid item landing, a prop falling"),
        clip("caida_botella", impacts::bottleLands, "a glass item landing"),
        clip("caida_al_agua", impacts::splash, "an item falling into water"),
        clip("suelo_derrumbe", wood::floorCollapses, "the collapsing floor"),
        clip("abrir_cajon", doors::drawerSlides, "opening a drawer"),
        clips("abrir_puerta_pequeña", 2, doors::smallDoorOpens, "opening a small door"),
        clip("escopeta_disparo", weapons::shotgunFires, "a shotgun shot"),
        clip("escopeta_recarga", weapons::shotgunLoads, "loading a cartridge"),
        clip("baul_abrir", doors::chestOpens, "opening the chest"),
        clip("caja_rompiendose", wood::boxCrushed, "the wooden box crushed in the vise"),
        clip("madera_rompiendose", wood::boardFalls, "the nailed board falling"),
        clip("cortar", mechanisms::cut, "a dart on a bone, cutting wires"),
        clip("soplete", mechanisms::blowtorch, "the blowtorch cutting"),
        clip("abrir_puerta_de_metal", doors::metalDoorOpens, "opening the safe and the final door"),
        clip("desbloquear_candado", mechanisms::padlockOpens, "opening a padlock"),
        clip("romper_vidrio", impacts::glassBreaks, "breaking the mirror"),
        clip("lanzar_dardo", weapons::dartBlown, "firing the blowpipe"),
        clip("arrastrando_cuerpo", movement::bodyDragged, "a body dragged over the floor"),
        clip("atravesar_agujero", movement::crawl, "crawling through the hole"),
        clip("camara_beep_beep", mechanisms::cameraBeeps, "entering a surveillance camera's zone"),
        clip("destruir_camara", mechanisms::cameraDestroyed, "destroying a surveillance camera"),
        clip("romper_pintura", wood::paintingBreaks, "breaking the painting"),
        clip("arrastrar_mueble", wood::furnitureDragged, "furniture moved off a crawl hole"),
        clip("cambio_de_hora", mechanisms::clockStrikes, "the clock of a lost hour"),
        clip("psicopata_grito", voices::scream, "the enemy's attack"),
        clip("suspenso_3", signals::suspense, "opening the final door"),
        clip("abrir_puerta_2", doors::heavyDoorCreaks, "a slow door creak"),
        clips("piso_cruje", 3, wood::floorCreaks, "a creaking floor"),
        clip("quitando_clavo", wood::nailPulled, "pulling a nail"),
        clip("seleccionar", signals::select, "interface click, first kind"),
        clip("seleccionar_2", signals::confirm, "interface click, second kind"),
        scene(clips("Pasos.footsteps.Piso", 4, movement::footstepOnFloor, "enemy footsteps on floors tagged Piso"),
              "pasos_piso"),
        scene(clips("Pasos.footsteps.Escalera", 4, movement::footstepOnStairs,
                    "enemy footsteps on floors tagged Escalera"),
              "pasos_escalera"),
        scene(clips("Voz.estadoPatrulla", 2, voices::patrolMutter, "enemy lines, patrol"), "voz_patrulla"),
        scene(clips("Voz.estadoAlerta", 2, voices::alertGrunt, "enemy lines, alert"), "voz_alerta"),
        scene(clips("Voz.estadoPersecucion", 2, voices::chaseShout, "enemy lines, chase"), "voz_persecucion"),
        scene(clips("Voz.estadoPatrullaYAlerta", 2, voices::heavyBreath, "enemy lines, patrol and alert"),
              "voz_patrulla_y_alerta"),
        scene(clips("Voz.estadoPatrullaYPersecucion", 2, voices::lowLaugh, "enemy lines, patrol and chase"),
              "voz_patrulla_y_persecucion"),
        scene(clip("ZonaPerro", voices::dogBarks, "the dog's zone source (looped)"), "perro"),
        scene(clip("PatrullaDePolicia", signals::siren, "the police siren source"), "sirena"),
        scene(clip("electricidad", mechanisms::electricity, "a live wire's hum (looped), powered crawl hole"),
              "electricidad"),
        scene(clip("Musica.fuente", music::houseTheme, "the house's music (looped)"), "musica"),
        scene(clip("Agitacion.pulso", music::agitationPulse, "the agitation layer's beat (looped)"),
              "agitacion_pulso"),
        scene(clip("Agitacion.cuerdas", music::agitationStrings, "the agitation layer's strings (looped)"),
              "agitacion_cuerdas"),
    };
    // File names stay plain ASCII for every platform's packer: ñ becomes n.
    for (auto& e : all) {
        std::string ascii;
        for (size_t i = 0; i < e.stem.size(); ++i) {
            // The two bytes are ñ in UTF-8, and the extra step skips the second. At the last byte
            // compare sees one character and cannot match. Only the stem changes, so
            // abrir_puerta_pequeña keeps its name while its files start with abrir_puerta_pequena.
            if (e.stem.compare(i, 2, "\xC3\xB1") == 0) {
                ascii += 'n';
                ++i;
            } else {
                ascii += e.stem[i];
            }
        }
        e.stem = ascii;
    }
    return all;
}

// Four decimals for the manifest: 22051 samples last about 0.500023 s and are listed as 0.5.
double roundedSeconds(const Signal& s) { return std::round(s.seconds() * 10000.0) / 10000.0; }

}  // namespace

// The list is constant once built, so references and pointers into it stay valid until the program
// exits.
const std::vector<SoundCatalog::Entry>& SoundCatalog::entries() {
    static const std::vector<Entry> all = makeEntries();
    return all;
}

// Searches for the exact name, not the stem. The result points into the shared list and is null
// when nothing matches.
const SoundCatalog::Entry* SoundCatalog::find(std::string_view name) {
    for (const Entry& e : entries())
        if (e.name == name) return &e;
    return nullptr;
}

// The index matters only for arrays: abrir_puerta with 2 gives abrir_puerta-2.wav, while cortar
// gives cortar.wav.
std::string SoundCatalog::fileName(const Entry& entry, int index) {
    // A dash cannot occur in a field's name, so an array's files never meet
    // another field's file (the bank has both abrir_puerta[2] and abrir_puerta_2).
    return entry.array ? entry.stem + "-" + std::to_string(index) + ".wav" : entry.stem + ".wav";
}

Signal SoundCatalog::render(const Entry& entry, int index) {
    // The seed comes from name and index, so a clip's random draws do not depend on which clips
    // were rendered before it.
    SeededRandom random(SeededRandom::seedFor(entry.name, index));
    Signal s = entry.recipe(random, index);
    // The order matters: an offset left in place could hold the tail above the trim threshold,
    // trimming after the fade could cut the faded end away, and only a final normalise sees the
    // peak the other steps leave.
    s.removeDrift();
    s.trimTail(0.001, 0.05);  // -60 dB
    s.fadeEdges(0.0005, 0.01);
    s.normalise(kPeak);
    return s;
}

bool SoundCatalog::writeAll(const std::filesystem::path& folder, std::string& error) {
    // All names are checked before the folder is opened, so a clash ends the export before any
    // clip is rendered.
    std::set<std::string> names;
    for (const Entry& e : entries()) {
        for (int i = 0; i < e.count; ++i) {
            if (!names.insert(fileName(e, i)).second) {
                error = "two clips would share the file '" + fileName(e, i) + "'";
                return false;
            }
        }
    }
    OutputFolder out(folder);
    if (!out.open(error)) return false;
    nlohmann::ordered_json manifest;
    manifest["format"] = {{"encoding", "pcm_s16le"}, {"channels", 1}, {"sample_rate", Signal::kRate}};
    manifest["bank"] = nlohmann::ordered_json::object();
    // Both sections are created up front, so they follow format in this order and are present even
    // without entries.
    manifest["scene"] = nlohmann::ordered_json::object();
    for (const Entry& e : entries()) {
        nlohmann::ordered_json files = nlohmann::ordered_json::array();
        for (int i = 0; i < e.count; ++i) {
            Signal s = render(e, i);
            std::string name = fileName(e, i);
            // The first failure ends the export before the manifest is written, and a name is
            // reported to out only after its write succeeded.
            if (!WavFile::write(folder / name, s, error)) return false;
            out.wrote(name);
            files.push_back({{"file", name}, {"seconds", roundedSeconds(s)}});
        }
        const char* section = e.section == Section::Bank ? "bank" : "scene";
        manifest[section][e.name] = {{"array", e.array}, {"use", e.use}, {"files", files}};
    }
    // The manifest comes last: once it is there, every file it names is complete.
    if (!AtomicFile::write(out.manifest(), manifest.dump(2) + "\n", error)) return false;
    // Reached only when all clips and the manifest have been written; a failed export returns
    // earlier.
    out.removeStale();
    return true;
}

}  // namespace tools::synth
