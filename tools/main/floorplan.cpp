// encerrado_floorplan: draws a top-down plan of each storey of a scene.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Project.h"
#include "platform/ui/InterfaceSystem.h"
#include "tools/floorplan/Lettering.h"
#include "tools/floorplan/PlanDrawing.h"
#include "tools/floorplan/SceneSurvey.h"

#ifndef ENCERRADO_ASSETS_DIR
// Used when the build gives no folder. The path is relative, so it then depends on the directory
// the program is started from.
#define ENCERRADO_ASSETS_DIR "assets"
#endif

namespace {

// The stream also decides the exit code: help that was asked for goes to stdout and gives 0, a
// wrong command line goes to stderr and gives 2.
int usage(std::FILE* to) {
    std::fputs("usage: encerrado_floorplan --scene <scene file under the assets folder> --out <folder>\n"
               "                           [--assets <folder>] [--font <TrueType file>]\n"
               "Writes one PNG a storey, named after the object that holds its floors\n"
               "(\"Planta baja\" becomes planta-baja.png).\n",
               to);
    return to == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Keyed by the option's name without its dashes. An option given twice keeps its last value.
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return usage(stdout);
        // An option that is last on the line or followed by an empty string fails this test and is
        // reported as unexpected. The value itself is not inspected, so "--scene --out" takes
        // "--out" as the scene.
        if ((arg == "--scene" || arg == "--out" || arg == "--assets" || arg == "--font") && i + 1 < argc && argv[i + 1][0]) {
            options[std::string(arg.substr(2))] = argv[++i];
        } else {
            std::fprintf(stderr, "encerrado_floorplan: unexpected '%s'\n", argv[i]);
            return usage(stderr);
        }
    }
    if (!options.count("scene") || !options.count("out")) return usage(stderr);
    const std::filesystem::path assets = options.count("assets") ? options["assets"] : ENCERRADO_ASSETS_DIR;
    const std::filesystem::path out = options["out"];
    const std::filesystem::path font =
        options.count("font") ? options["font"] : platform::ui::InterfaceSystem::defaultFontFile;

    std::vector<std::string> errors;
    auto project = platform::Project::load(assets / "project.json", errors);
    if (!project) {
        for (auto& e : errors) std::fprintf(stderr, "encerrado_floorplan: %s\n", e.c_str());
        return 1;
    }
    platform::Log::setQuiet(true);
    platform::EngineOptions engineOptions;
    engineOptions.assets = assets;
    engineOptions.headless = true;
    platform::Engine engine(engineOptions);
    // The project is moved into the engine and must not be used after this. The engine has its
    // project and the game's setup before the survey is given it.
    engine.setProject(std::move(*project));
    encerrado::setupGame(engine, platform::CommandLine{});

    tools::floorplan::SceneSurvey survey;
    std::string error;
    if (!survey.read(engine, options["scene"], error)) {
        std::fprintf(stderr, "encerrado_floorplan: %s\n", error.c_str());
        return 1;
    }
    tools::floorplan::Lettering lettering;
    if (!lettering.load(font, error)) {
        std::fprintf(stderr, "encerrado_floorplan: %s\n", error.c_str());
        return 1;
    }
    // Counts are added up over all the storeys before any is drawn, because each plan receives the
    // totals of the whole scene. Two items of a group downstairs and one upstairs make 3 on both
    // plans. Footprints of other kinds are not counted.
    std::map<std::string, int> totals;
    for (const auto& storey : survey.storeys())
        for (const auto& f : storey.shapes)
            if (f.kind == tools::floorplan::Footprint::Kind::Item || f.kind == tools::floorplan::Footprint::Kind::Lock)
                ++totals[f.group];

    // Taking an error code keeps a failure from throwing. The code is not looked at: a folder that
    // cannot be written to is reported by writePng below.
    std::error_code made;
    std::filesystem::create_directories(out, made);
    // One drawing, with the bounds of the whole survey, serves every storey, so the plans share
    // the same extent and can be compared with each other.
    const tools::floorplan::PlanDrawing drawing(lettering, survey.boundsMin(), survey.boundsMax());
    for (const auto& storey : survey.storeys()) {
        const std::filesystem::path file = out / (tools::floorplan::SceneSurvey::slug(storey.name) + ".png");
        // The first failed write ends the run, and the plans already written stay in the folder.
        if (!drawing.draw(storey, totals).writePng(file, error)) {
            std::fprintf(stderr, "encerrado_floorplan: %s\n", error.c_str());
            return 1;
        }
        // Only the paths of finished plans go to stdout, one a line, so a script can read them
        // apart from the errors.
        std::printf("%s\n", file.string().c_str());
    }
    return 0;
}
