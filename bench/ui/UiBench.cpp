// UI layout, hit-test and draw-list cost for a canvas of 500 elements: a
// scroll list of 100 rows, each a row image with an icon, a name label and
// a buy button with its label (5 elements a row).
#include <benchmark/benchmark.h>

#include "engine/core/Core.h"
#include "engine/ui/Ui.h"

using namespace engine;

namespace {

struct Scene500 {
    Engine engine;
    HeadlessDriver driver{engine, 1.0f / 60.0f};
    ui::Canvas* canvas = nullptr;
    ui::ScrollRect* list = nullptr;
    int elements = 0;

    Scene500() {
        engine.SetStrict(false);
        Screen::SetSize(720, 1280);
        canvas = ui::CreateCanvas("Shop");
        list = ui::CreateScrollView("List", canvas->GetRectTransform(), {680, 1200});
        for (int i = 0; i < 100; ++i) {
            ui::Image* row = ui::CreateImage("Row" + std::to_string(i), list->Content(), {680, 110});
            ui::Image* icon = ui::CreateImage("Icon", row->GetTransform(), {90, 90}, Color::Yellow());
            static_cast<ui::RectTransform*>(icon->GetTransform())->SetAnchoredPosition({-280, 0});
            ui::Text* name = ui::CreateText("Name", row->GetTransform(), "Item number " + std::to_string(i), 32,
                                            {300, 60});
            name->SetRaycastTarget(false);
            ui::Button* buy = ui::CreateButton("Buy", row->GetTransform(), std::to_string(100 * i) + "$", {180, 80});
            static_cast<ui::RectTransform*>(buy->GetTransform())->SetAnchoredPosition({220, 0});
        }
        elements = 500;
        driver.Frames(2);
    }
};

void BM_UiLayoutSteady(benchmark::State& state) {
    Scene500 s;
    ui::UiSystem& ui = ui::UiSystem::Get();
    for (auto _ : state) ui.UpdateLayout();
    state.counters["elements"] = s.elements;
}
BENCHMARK(BM_UiLayoutSteady)->Unit(benchmark::kMicrosecond);

// The list's width flips each time: every row, its children and the list's
// layout are recomputed.
void BM_UiLayoutListResized(benchmark::State& state) {
    Scene500 s;
    ui::UiSystem& ui = ui::UiSystem::Get();
    auto* rt = static_cast<ui::RectTransform*>(s.list->GetTransform());
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        rt->SetSizeDelta({flip ? 600.0f : 680.0f, 1200});
        ui.UpdateLayout();
    }
    state.counters["elements"] = s.elements;
}
BENCHMARK(BM_UiLayoutListResized)->Unit(benchmark::kMicrosecond);

// A scroll step: the content moves, the rows follow.
void BM_UiLayoutScrolled(benchmark::State& state) {
    Scene500 s;
    ui::UiSystem& ui = ui::UiSystem::Get();
    float y = 0;
    for (auto _ : state) {
        y = y > 5000 ? 0 : y + 7;
        s.list->Content()->SetAnchoredPosition({0, y});
        ui.UpdateLayout();
    }
}
BENCHMARK(BM_UiLayoutScrolled)->Unit(benchmark::kMicrosecond);

// First hit test of a frame: gathers the raycast targets, then tests.
void BM_UiHitTestFresh(benchmark::State& state) {
    Scene500 s;
    ui::UiSystem& ui = ui::UiSystem::Get();
    Vector2 p{600, 400};
    int hits = 0;
    for (auto _ : state) hits += ui.Raycast(p) != nullptr;
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_UiHitTestFresh)->Unit(benchmark::kMicrosecond);

// Further tests in the same frame (the fingers' over-UI flags).
void BM_UiHitTestCached(benchmark::State& state) {
    Scene500 s;
    ui::UiSystem& ui = ui::UiSystem::Get();
    ui.Raycast({0, 0});
    float x = 0;
    int hits = 0;
    for (auto _ : state) {
        x = x > 719 ? 0 : x + 13;
        hits += ui.IsPointerOverUi({x, 400});
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_UiHitTestCached)->Unit(benchmark::kNanosecond);

void BM_UiFillDrawList(benchmark::State& state) {
    Scene500 s;
    ui::UiSystem& ui = ui::UiSystem::Get();
    UiDrawList list;
    for (auto _ : state) {
        ui.FillDrawList(list);
        benchmark::DoNotOptimize(list.layers.data());
    }
    size_t v = 0;
    for (auto& l : list.layers) v += l.vertices.size();
    state.counters["vertices"] = double(v);
}
BENCHMARK(BM_UiFillDrawList)->Unit(benchmark::kMicrosecond);

// A whole headless frame with the canvas, a finger dragging the list.
void BM_UiFrameWithDrag(benchmark::State& state) {
    Scene500 s;
    Vector2 p{360, 300};
    s.driver.Press(p);
    s.driver.Frame();
    float dy = 0;
    for (auto _ : state) {
        dy = dy > 600 ? 0 : dy + 5;
        s.driver.Move(p + Vector2(0, dy));
        s.driver.Frame();
    }
}
BENCHMARK(BM_UiFrameWithDrag)->Unit(benchmark::kMicrosecond);

// The floor: the same frame with no canvas at all.
void BM_EmptyFrame(benchmark::State& state) {
    Engine engine;
    HeadlessDriver driver{engine, 1.0f / 60.0f};
    for (auto _ : state) driver.Frame();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
