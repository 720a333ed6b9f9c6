// The cost of the engine's own frame over a scene of many objects, to compare
// the game's frame against later.
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

class Spinner : public platform::Component {
protected:
    void onFrame() override { transform().rotate({0, 1, 0}); }
};

void FrameOfManyObjects(benchmark::State& state) {
    platform::Log::setQuiet(true);
    platform::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& o = engine.createObject("Objeto " + std::to_string(i));
        o.addComponent<Spinner>();
    }
    for (auto _ : state) engine.runFrame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FrameOfManyObjects)->Arg(100)->Arg(2000);

}  // namespace
