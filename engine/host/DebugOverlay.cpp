/*
 * Draws a small ImGui window with frame, physics and render figures over the game. The constructor
 * sets up ImGui and installs hooks that time the fixed steps, ProcessEvent passes mouse input to
 * ImGui, and Draw reads the collected figures and renders them. All of these use the one current
 * ImGui context, which lives from constructor to destructor.
 */
#include "engine/host/DebugOverlay.h"

#include <cfloat>
#include <chrono>

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/DebugStats.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// A steady clock, so a change of the system time can't distort a measured span.
double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

DebugOverlay::DebugOverlay(SDL_Window* window) : m_Window(window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // nothing written next to the game
    ImGui::StyleColorsDark();
    ImGui_ImplOpenGL3_Init("#version 330");

    // Physics time: around every fixed-step hook of a frame.
    Engine& e = Engine::Get();
    // The total restarts each frame and grows with each fixed step, from the physics hook to the
    // contact delivery hook: steps of 1.5 and 2 ms show as 3.5. A frame without fixed steps shows
    // 0.
    m_Hooks[0] = e.AddHook(EnginePhase::FrameStart, [this](float) { m_PhysicsMs = 0; }, INT_MIN);
    m_Hooks[1] = e.AddHook(EngineSystem::Physics, [this](float) { m_StepStart = NowMs(); }, INT_MIN);
    m_Hooks[2] = e.AddHook(EngineSystem::ContactDelivery, [this](float) { m_PhysicsMs += NowMs() - m_StepStart; }, INT_MAX);
}

DebugOverlay::~DebugOverlay() {
    // The hooks capture this, so they must go before the overlay does; if the engine is already
    // gone, there is nothing to remove them from.
    if (Engine* e = Engine::TryGet())
        for (int h : m_Hooks) e->RemoveHook(h);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext();
}

// The overlay only shows text; the mouse moves and drags its window. Fed
// here rather than by ImGui's SDL backend, which would tie the program to
// SDL at link time.
void DebugOverlay::ProcessEvent(const SDL_Event& event) {
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEMOTION: io.MousePos = ImVec2(float(event.motion.x), float(event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other button numbers would index outside the table. SDL's right button is 3, so entry 2
        // gives ImGui's button 1.
        if (event.button.button >= SDL_BUTTON_LEFT && event.button.button <= SDL_BUTTON_X2) {
            static constexpr int IMGUI_BUTTON[] = {0, 2, 1, 3, 4};  // SDL: left, middle, right, x1, x2
            io.MouseDown[IMGUI_BUTTON[event.button.button - SDL_BUTTON_LEFT]] = event.type == SDL_MOUSEBUTTONDOWN;
        }
        break;
    case SDL_MOUSEWHEEL:
        io.MouseWheel += float(event.wheel.y);
        io.MouseWheelH += float(event.wheel.x);
        break;
    case SDL_WINDOWEVENT:
        // ImGui takes this position as no mouse, so nothing stays hovered once the pointer has
        // left.
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        break;
    default: break;
    }
}

void DebugOverlay::Draw(const FrameTimes& times) {
    // Runs before the visibility check, so the average is current when the overlay is shown again.
    // Zero means no frame yet and takes the first time whole; later, 16 ms followed by a 36 ms
    // frame gives 17.
    m_SmoothedMs = m_SmoothedMs == 0 ? times.frameMs : m_SmoothedMs * 0.95f + times.frameMs * 0.05f;
    if (!m_Visible) return;
    ImGuiIO& io = ImGui::GetIO();
    int w = 0, h = 0, dw = 0, dh = 0;
    Sdl().GetWindowSize(m_Window, &w, &h);
    Sdl().GL_GetDrawableSize(m_Window, &dw, &dh);
    io.DisplaySize = ImVec2(float(w), float(h));
    // Mouse and layout use window units, drawing uses pixels: a window 800 wide with a 1600-pixel
    // drawable gets scale 2. With a zero size the last scale stays, avoiding a division by zero.
    if (w > 0 && h > 0) io.DisplayFramebufferScale = ImVec2(float(dw) / float(w), float(dh) / float(h));
    // ImGui expects a positive time step, so a zero frame time is replaced by a sixtieth of a
    // second.
    io.DeltaTime = times.frameMs > 0 ? times.frameMs / 1000.0f : 1.0f / 60.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.7f);
    ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing);
    ImGui::Text("frame %.2f ms (%.0f fps)", double(m_SmoothedMs), m_SmoothedMs > 0 ? 1000.0 / double(m_SmoothedMs) : 0.0);
    ImGui::Text("engine + draw %.2f ms", double(times.updateMs));
    Engine& e = Engine::Get();
    Renderer& r = Renderer::Get();
    RenderStats s = r.Stats();
    ImGui::Text("physics %.2f ms", m_PhysicsMs);
    Physics::Stats ps = Physics::GetStats();
    ImGui::Text("objects %zu, bodies %d, colliders %d", e.ObjectCount(), ps.bodies, ps.colliders);
    ImGui::Text("draw calls %d, instances %d, triangles %zu", s.drawCalls, s.instances, s.triangles);
    const char* vcam = "none";
    if (!r.CameraBrains().empty())
        if (VirtualCamera* v = r.CameraBrains().front()->ActiveVirtualCamera()) vcam = v->GetGameObject()->GetName().c_str();
    ImGui::Text("virtual camera %s", vcam);
    for (const auto& entry : DebugStats::Entries()) {
        if (entry.isText) ImGui::Text("%s %s", entry.key.c_str(), entry.text.c_str());
        else ImGui::Text("%s %.3f", entry.key.c_str(), entry.value);
    }
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace engine
