// What a scene load pays for its pictures: the four large HUD overlays,
// opened (read and checked, decoded later when first drawn) against decoded
// at once through our reader, against a bare stb_image decode of the same
// bytes. Prints the ratios of processor time at the end (the machine is shared).
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/bare/RunTimes.h"
#include "platform/core/Image.h"

// A copy of stb_image of the bench's own, without our reader's limits.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace {

const char* const names[] = {"sangre", "sangre_estatica", "parpado_superior", "parpado_inferior"};

std::filesystem::path fileOf(const char* name) {
    return std::filesystem::path(ENCERRADO_ASSETS_DIR) / "generated" / "pictures" / (std::string(name) + ".png");
}

void OpenHudPictures(benchmark::State& state) {
    for (auto _ : state)
        for (const char* name : names) {
            std::string error;
            auto image = platform::Image::open(fileOf(name), error);
            if (!image) state.SkipWithError(error.c_str());
            benchmark::DoNotOptimize(image);
        }
}
BENCHMARK(OpenHudPictures)->Unit(benchmark::kMillisecond);

void LoadHudPictures(benchmark::State& state) {
    for (auto _ : state)
        for (const char* name : names) {
            std::string error;
            auto image = platform::Image::load(fileOf(name), error);
            if (!image) state.SkipWithError(error.c_str());
            benchmark::DoNotOptimize(image);
        }
}
BENCHMARK(LoadHudPictures)->Unit(benchmark::kMillisecond);

// The bare work: read each file and decode it with stb_image, nothing checked.
void BareStbDecode(benchmark::State& state) {
    for (auto _ : state)
        for (const char* name : names) {
            std::ifstream in(fileOf(name), std::ios::binary);
            const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
            int w = 0, h = 0, n = 0;
            stbi_uc* px = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
            if (!px) state.SkipWithError("stb_image failed");
            benchmark::DoNotOptimize(px);
            stbi_image_free(px);
        }
}
BENCHMARK(BareStbDecode)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RunTimes collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const auto& t = collector.times;
    if (t.count("OpenHudPictures") && t.count("LoadHudPictures") && t.count("BareStbDecode")) {
        std::printf("our decode / bare stb_image decode: %.2f\n", t.at("LoadHudPictures").cpu / t.at("BareStbDecode").cpu);
        std::printf("opened at load / decoded at load:    %.3f\n", t.at("OpenHudPictures").cpu / t.at("LoadHudPictures").cpu);
    }
    benchmark::Shutdown();
    return 0;
}
