// encerrado_rig: writes the enemy's body, his clips, the player's body clips,
// the eyelids' clips, the final door's swing, and their manifest.
#include <cstdio>
#include <string>
#include <string_view>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tools/rig/EnemyMotion.h"
#include "tools/rig/EyelidMotion.h"
#include "tools/rig/EndingMotion.h"
#include "tools/rig/FinalDoorMotion.h"
#include "tools/rig/HingedLidMotion.h"
#include "tools/rig/PlayerMotion.h"
#include "tools/rig/RedPadlockMotion.h"
#include "tools/rig/RigCatalog.h"
#include "tools/rig/Skeleton.h"

#ifndef ENCERRADO_ASSETS_DIR
// A relative fallback, looked up from the working directory, for builds that don't define the
// folder themselves.
#define ENCERRADO_ASSETS_DIR "assets"
#endif

namespace {

int usage(std::FILE* to) {
    std::fputs("usage: encerrado_rig --out <folder>   write the rig, the clips, the controllers and manifest.json\n"
               "       encerrado_rig --list           print the bones and clips it makes\n",
               to);
    return to == stdout ? 0 : 2;
}

// What the game's classes take today, from the class registry.
tools::rig::RigCatalog::Options optionsFromGame() {
    // Set before the engine is built, so that its start-up is covered too.
    platform::Log::setQuiet(true);
    platform::EngineOptions engineOptions;
    engineOptions.assets = ENCERRADO_ASSETS_DIR;
    // The engine exists here only so that setupGame can run on it; nothing is drawn.
    engineOptions.headless = true;
    platform::Engine engine(engineOptions);
    encerrado::setupGame(engine, platform::CommandLine{});
    // The registry is read after setupGame has run and while the engine is still alive: the result
    // is built first, then the engine is destroyed as the function returns.
    return tools::rig::RigCatalog::optionsFrom(platform::ClassRegistry::global());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tools::rig;
    // The listing comes straight from the skeleton and the motion classes, so it works without
    // starting the engine; only --out calls optionsFromGame.
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        const Skeleton& s = Skeleton::enemy();
        for (size_t i = 0; i < s.bones().size(); ++i)
            std::printf("bone\t%s\t%.2f kg\t%s\n", s.path(static_cast<int>(i)).c_str(), s.bones()[i].mass,
                        s.bones()[i].agarrable ? "Agarrable" : "No_Agarrable");
        for (const auto& c : EnemyMotion::clips()) std::printf("clip\t%s.clip.json\t%g s\n", c.file.c_str(), c.length);
        for (const auto& c : PlayerMotion::clips()) std::printf("clip\t%s.clip.json\t%g s\n", c.file.c_str(), c.length);
        for (const auto& c : EyelidMotion::clips()) std::printf("clip\t%s.clip.json\t%g s\n", c.file.c_str(), c.length);
        for (const auto& c : FinalDoorMotion::clips()) std::printf("clip\t%s.clip.json\t%g s\n", c.file.c_str(), c.length);
        // These clips are made per piece, so each piece is asked for its own list.
        for (const auto& piece : HingedLidMotion::pieces())
            for (const auto& c : HingedLidMotion::clips(piece))
                std::printf("clip\t%s.clip.json\t%g s\n", c.file.c_str(), c.length);
        for (const auto& c : EndingMotion::clips()) std::printf("clip\t%s.clip.json\t%g s\n", c.file.c_str(), c.length);
        for (const auto& c : RedPadlockMotion::clips()) std::printf("clip\t%s.clip.json\t%g s\n", c.file.c_str(), c.length);
        return 0;
    }
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) return usage(stdout);
    // The count is tested before argv[1] and argv[2] are touched, and an empty folder name is
    // refused here instead of reaching writeAll.
    if (argc != 3 || std::string_view(argv[1]) != "--out" || argv[2][0] == '\0') return usage(stderr);
    std::string error;
    // The options are an argument, so the engine has been started and destroyed again before
    // writeAll begins. A failure here exits with 1, apart from the 2 of a wrong command line.
    if (!RigCatalog::writeAll(argv[2], optionsFromGame(), error)) {
        std::fprintf(stderr, "encerrado_rig: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
