// The event bus against a plain loop over std::functions, and a manager
// lookup against a direct pointer read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <unistd.h>
#include <vector>

#include "engine/core/Core.h"

#include "zimra/sdk/DBManager.h"
#include "zimra/sdk/EventManager.h"
#include "zimra/sdk/HapticManager.h"
#include "zimra/sdk/SdkPlatform.h"
#include "zimra/sdk/TimeManager.h"
#include "zimra/sdk/ZimraSDK.h"

using namespace Zimra::Tech;

namespace {

class Listener : public engine::Component {
public:
    int64_t sum = 0;
    // The payload must hold exactly an int: the pointer form of any_cast yields null for any other
    // type, and the result is read directly.
    void OnEvent(const EventData& data) { sum += *std::any_cast<int>(&data); }
};

// An engine with an SDK root: the default managers plus a few.
struct Game {
    // The process id keeps runs started side by side out of each other's data.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("popcorn-sdk-bench-" + std::to_string(::getpid()));
    engine::Engine engine;
    ZimraSDK* root = nullptr;

    // The platform is installed before the root is built, with settings that point at the folder
    // initialised above. Inside the callback, the managers list is refreshed only after
    // TimeManager has been added.
    Game() {
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
        engine::PlatformSettings settings;
        settings.dataFolder = folder;
        settings.audio = "none";
        SdkPlatform::Install(settings);
        root = ZimraSDK::Build([](ZimraSDK& r) {
            r.m_InitOnAwake = true;
            r.AddAllNecessaryManagers();
            r.AddManagerOfType<TimeManager>();
            r.RefreshManagersList();
        });
    }
    ~Game() {
        std::error_code ignored;
        // The error_code form reports failure without throwing; an exception leaving a destructor
        // would end the program.
        std::filesystem::remove_all(folder, ignored);
    }
};

void BM_TriggerEvent(benchmark::State& state) {
    Game game;
    EventManager* bus = game.root->GetManager<EventManager>();
    std::vector<Listener*> listeners;
    for (int i = 0; i < state.range(0); ++i) {
        listeners.push_back(engine::GameObject::Create("L")->AddComponent<Listener>());
        bus->StartListening(Bindings::Events::OnDebuff, listeners.back(), &Listener::OnEvent);
    }
    // The payload is made once, outside the loop, so wrapping the int is not part of the measured
    // time.
    const EventData data = 1;
    for (auto _ : state) bus->TriggerEvent(Bindings::Events::OnDebuff, data);
    // front() needs at least one listener, so the registered arguments must stay at 1 or more.
    benchmark::DoNotOptimize(listeners.front()->sum);
    // One item is one listener call: 1000 iterations with 720 listeners count as 720,000. The
    // plain loop counts the same way, so their item rates compare directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TriggerEvent)->Arg(1)->Arg(10)->Arg(720);

void BM_PlainFunctionLoop(benchmark::State& state) {
    // The lambdas below keep raw pointers. Holding each listener by unique_ptr leaves its address
    // unchanged while the vector grows, and owners is declared first so it outlives calls.
    std::vector<std::unique_ptr<Listener>> owners;
    std::vector<std::function<void(const EventData&)>> calls;
    for (int i = 0; i < state.range(0); ++i) {
        owners.push_back(std::make_unique<Listener>());
        Listener* l = owners.back().get();
        calls.emplace_back([l](const EventData& data) { l->OnEvent(data); });
    }
    const EventData data = 1;
    for (auto _ : state) {
        for (const auto& call : calls) call(data);
        // Makes the compiler treat the sums as observed after each pass, so passes cannot be
        // merged into one larger addition.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(owners.front()->sum);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainFunctionLoop)->Arg(1)->Arg(10)->Arg(720);

void BM_GetManager(benchmark::State& state) {
    Game game;
    ZimraSDK* root = game.root;
    for (auto _ : state) {
        // The compiler must assume the pointer may have changed here, so it cannot do the lookup
        // once and reuse the result for later iterations.
        benchmark::DoNotOptimize(root);
        benchmark::DoNotOptimize(root->GetManager<HapticManager>());
    }
}
BENCHMARK(BM_GetManager);

void BM_InstanceThenGetManager(benchmark::State& state) {
    Game game;
    // Same lookup as above with the Instance() call added, so the difference between the two
    // results is the price of reaching the root that way.
    for (auto _ : state) benchmark::DoNotOptimize(ZimraSDK::Instance()->GetManager<HapticManager>());
}
BENCHMARK(BM_InstanceThenGetManager);

void BM_DirectPointerRead(benchmark::State& state) {
    Game game;
    // The manager is looked up once, before timing. The loop goes through a pointer to the holder
    // and hides that pointer from the optimiser, which forces a real load of the field on each
    // pass.
    struct Holder {
        HapticManager* m_HapticManager;
    } holder{game.root->GetManager<HapticManager>()};
    Holder* h = &holder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(h);
        benchmark::DoNotOptimize(h->m_HapticManager);
    }
}
BENCHMARK(BM_DirectPointerRead);

} // namespace

BENCHMARK_MAIN();
