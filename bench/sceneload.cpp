// Loading the game scene as the program does (every module set up, a fresh
// engine each time, its navigation mesh taken from the build's bake), against
// a bare program on the same data: the scene's JSON files parsed with
// nlohmann, each once, and the baked mesh handed to Detour. The ratio of the
// two is printed as a counter. And a scene of N plain objects, to show that
// loading grows linearly, against parsing its text.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <nlohmann/json.hpp>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/core/Project.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavigationMesh.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::filesystem::path assets = ENCERRADO_ASSETS_DIR;

// Binary mode keeps the bytes as they are on disk, which the bake needs. A file that does not open
// gives an empty string.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every template file an object names, however deep, parsed once each.
void parseTemplates(const nlohmann::json& j, std::set<std::string>& seen) {
    if (j.is_object()) {
        // The insert succeeds only the first time a name is met, which keeps each file to one
        // parse and also ends the recursion if templates name each other in a circle.
        if (auto t = j.find("template"); t != j.end() && t->is_string() && seen.insert(t->get<std::string>()).second)
            parseTemplates(nlohmann::json::parse(slurp(assets / t->get<std::string>())), seen);
        // An object's values are searched too, since a template may be named by a child at any
        // depth.
        for (auto& v : j) parseTemplates(v, seen);
    } else if (j.is_array()) {
        for (auto& v : j) parseTemplates(v, seen);
    }
}

// The bake's arrays read in place, without a single check, and given to Detour.
bool bareDetour(const std::string& bytes) {
    // Skips the first 16 bytes. With the 11 floats and 5 counts that follow, the fixed part is 16
    // + 44 + 20 = 80 bytes, which the caller must have checked.
    const char* p = bytes.data() + 16;
    float header[11];
    std::memcpy(header, p, sizeof header);
    p += sizeof header;
    std::uint32_t counts[5];
    std::memcpy(counts, p, sizeof counts);
    p += sizeof counts;
    const int nverts = static_cast<int>(counts[0]), npolys = static_cast<int>(counts[1]);
    // Returns the current position and moves p past the block, so the calls below must stay in the
    // order in which the arrays lie in the bake.
    auto take = [&p](std::size_t size) {
        const char* at = p;
        p += size;
        return at;
    };
    // Each polygon takes 12 shorts: 6 vertex indices and 6 neighbour entries, twice the nvp set
    // below. The flags are not read from the bake; every polygon gets 1.
    std::vector<unsigned short> verts(nverts * 3), polys(npolys * 12), flags(npolys, 1);
    std::memcpy(verts.data(), take(verts.size() * 2), verts.size() * 2);
    std::memcpy(polys.data(), take(polys.size() * 2), polys.size() * 2);
    const char* areasAt = take(npolys);
    std::vector<unsigned char> areas(areasAt, areasAt + npolys);
    // Four numbers per polygon: where its detail vertices start and how many there are, then the
    // same for its detail triangles.
    std::vector<unsigned int> meshes(npolys * 4);
    std::memcpy(meshes.data(), take(meshes.size() * 4), meshes.size() * 4);
    std::vector<float> dverts(counts[2] * 3);
    std::memcpy(dverts.data(), take(dverts.size() * 4), dverts.size() * 4);
    const char* trisAt = take(counts[3] * 4);
    std::vector<unsigned char> dtris(trisAt, trisAt + counts[3] * 4);
    // Value initialisation zeroes the fields not set here, so Detour sees no off-mesh connections.
    dtNavMeshCreateParams params{};
    params.verts = verts.data();
    params.vertCount = nverts;
    params.polys = polys.data();
    params.polyAreas = areas.data();
    params.polyFlags = flags.data();
    params.polyCount = npolys;
    params.nvp = 6;
    params.detailMeshes = meshes.data();
    params.detailVerts = dverts.data();
    params.detailVertsCount = static_cast<int>(counts[2]);
    params.detailTris = dtris.data();
    params.detailTriCount = static_cast<int>(counts[3]);
    // The header starts with the two corners of the bounds, three floats (12 bytes) each; the cell
    // sizes and walkable limits follow from index 6.
    std::memcpy(params.bmin, header, 12);
    std::memcpy(params.bmax, header + 3, 12);
    params.cs = header[6];
    params.ch = header[7];
    params.walkableHeight = header[8];
    params.walkableRadius = header[9];
    params.walkableClimb = header[10];
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh takes over data once init succeeds and releases it in
    // dtFreeNavMesh.
    const bool ok = dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA));
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    // The query is set up only on a mesh that initialised, with room for 2048 search nodes. It
    // refers to the mesh, so it is freed first.
    const bool queryOk = ok && dtStatusSucceed(query->init(mesh, 2048));
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    return queryOk;
}

// Gives the seconds taken, file reading included, or -1 when the bake is too short or Detour
// refuses it.
double bareGameSceneLoad() {
    const auto start = Clock::now();
    std::set<std::string> seen;
    parseTemplates(nlohmann::json::parse(slurp(assets / "scenes/EscenaJuego.json")), seen);
    const std::string bake = slurp(assets / platform::NavigationMesh::bakedFile("EscenaJuego"));
    // The size test comes first because bareDetour reads the 80 fixed bytes unconditionally.
    if (bake.size() < 80 || !bareDetour(bake)) return -1;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The project goes in before setupGame, so that the modules are set up on an engine that already
// has it.
std::unique_ptr<platform::Engine> gameEngine() {
    platform::EngineOptions options;
    options.assets = assets;
    options.headless = true;
    auto engine = std::make_unique<platform::Engine>(options);
    std::vector<std::string> errors;
    auto project = platform::Project::load(assets / "project.json", errors);
    if (project) engine->setProject(std::move(*project));
    encerrado::setupGame(*engine, platform::CommandLine{});
    return engine;
}

void GameSceneLoad(benchmark::State& state) {
    platform::Log::setQuiet(true);
    // Summed by hand beside the library's own timing, because the ratio to the bare load needs the
    // total inside this function.
    double ours = 0;
    bool baked = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = gameEngine();
        state.ResumeTiming();
        const auto start = Clock::now();
        if (!engine->scenes().loadNow("EscenaJuego")) state.SkipWithError("the game scene did not load");
        ours += std::chrono::duration<double>(Clock::now() - start).count();
        // Stays true only if every iteration took its mesh from the bake; a single built one turns
        // the counter to 0.
        baked = baked && engine->subsystem<platform::NavigationMesh>()->fromBake();
        state.PauseTiming();
        // Destroyed here while the timing is paused; left to the end of the scope, the teardown
        // would be timed.
        engine.reset();
        state.ResumeTiming();
    }
    // The navigation mesh's share: taking the bake, and building it as the load did before.
    {
        // A fresh engine, since those of the loop are gone. Its scene load is not timed; only the
        // repeated builds below are.
        auto engine = gameEngine();
        engine->scenes().loadNow("EscenaJuego");
        auto* mesh = engine->subsystem<platform::NavigationMesh>();
        const int runs = 10;
        for (bool useBaked : {true, false}) {
            mesh->setUseBaked(useBaked);
            const auto start = Clock::now();
            for (int i = 0; i < runs; ++i) benchmark::DoNotOptimize(mesh->build());
            state.counters[useBaked ? "nav_baked_ms" : "nav_built_ms"] =
                1000 * std::chrono::duration<double>(Clock::now() - start).count() / runs;
        }
    }
    // A failed run adds -1, so if all of them fail the sum is negative and the counters below show
    // -1 instead of a time.
    double bare = 0;
    const int bareRuns = 20;
    for (int i = 0; i < bareRuns; ++i) bare += bareGameSceneLoad();
    state.counters["ms"] = 1000 * ours / static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bare < 0 ? -1 : 1000 * bare / bareRuns;
    // Zero is ruled out as well as failure, since bare is the divisor here.
    state.counters["ratio"] = bare <= 0 ? -1 : (ours / static_cast<double>(state.iterations())) / (bare / bareRuns);
    state.counters["baked"] = baked ? 1 : 0;
}
BENCHMARK(GameSceneLoad)->Unit(benchmark::kMillisecond)->MinTime(3);

// N objects in a tree of 10 levels at most, each with a transform.
std::string manyObjects(int count) {
    // Objects come in chains of ten, so count is rounded up to a multiple of ten: 25 would give 30
    // objects.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < count; i += 10) {
        text += i ? "," : "";
        // Each object is left open inside its parent's children array; the next loop closes all
        // ten, innermost first.
        for (int k = 0; k < 10; ++k) text += R"({"name": "N)" + std::to_string(i + k) + R"(", "position": [1, 2, 3], "children": [)";
        for (int k = 0; k < 10; ++k) text += "]}";
    }
    return text + "]}";
}

void SceneOfManyObjects(benchmark::State& state) {
    platform::Log::setQuiet(true);
    const std::string text = manyObjects(static_cast<int>(state.range(0)));
    std::vector<std::string> errors;
    // Parsed once, outside the timing: the engine's figure covers building the scene from parsed
    // data, while the bare one below covers parsing the text.
    const auto data = platform::JsonFile::parse(text, "many", errors);
    double ours = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A default engine without the game's modules, new each time so that no objects pile up
        // from earlier iterations.
        auto engine = std::make_unique<platform::Engine>();
        state.ResumeTiming();
        const auto start = Clock::now();
        if (!engine->scenes().loadDataNow(*data, "Muchos")) state.SkipWithError("the scene did not load");
        ours += std::chrono::duration<double>(Clock::now() - start).count();
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    const auto start = Clock::now();
    const int bareRuns = 5;
    for (int i = 0; i < bareRuns; ++i) benchmark::DoNotOptimize(nlohmann::json::parse(text).size());
    const double bare = std::chrono::duration<double>(Clock::now() - start).count() / bareRuns;
    state.counters["ratio"] = ours / static_cast<double>(state.iterations()) / bare;
    // Hands N to the library, which needs it for the linear fit asked for by Complexity below.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SceneOfManyObjects)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
