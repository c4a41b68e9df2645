// The game program. Until the window and the game are in, it runs the
// engine's demo scene headless and reports what happened.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Core.h"
#include "engine/core/HeadlessDriver.h"

using namespace engine;

namespace {

class Spinner : public Component {
public:
    float degreesPerSecond = 90.0f;
    void Update() override { GetTransform()->Rotate({0, degreesPerSecond * Time::deltaTime(), 0}); }
};

void BuildDemo(Scene&) {
    for (int i = 0; i < 5; ++i) {
        GameObject* go = GameObject::Create("Cube" + std::to_string(i));
        go->GetTransform()->SetPosition({float(i) - 2.0f, 0, 5});
        go->AddComponent<Spinner>()->degreesPerSecond = 30.0f * float(i + 1);
    }
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

} // namespace

int main(int argc, char** argv) {
    int frames = 180;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (a == "--help") {
            std::printf("usage: popcorn [--frames N]\n");
            return 0;
        }
    }
    if (!HasDisplay()) Log::Info("No display found: running headless");
    else Log::Info("The window backend is not built yet: running headless");

    Engine engine;
    SceneManager::AddToBuildList("Demo", BuildDemo);
    SceneManager::LoadScene(0);
    HeadlessDriver driver(engine);
    driver.Frames(frames);
    GameObject* cube = GameObject::Find("Cube4");
    Log::Info("Demo ran " + std::to_string(frames) + " frames (" + std::to_string(Time::time()) +
              " s); Cube4 turned to " + std::to_string(cube->GetTransform()->EulerAngles().y) + " degrees");
    return 0;
}
