/*
 * Keeps one error text and builds a scene that shows it, loading that scene on request. The text
 * goes into a static string because the builder in the scene list receives just the Scene, so
 * ShowErrorScreen has to store it before LoadScene runs the builder.
 */
#include "game/content/ErrorScreen.h"

#include "engine/render/Camera.h"
#include "game/content/Hud.h"

using namespace engine;

namespace Popcorn::Content {
namespace {

std::string& ShownMessage() {
    static std::string message;
    return message;
}

void BuildError(Scene&) {
    GameObject* canvas = ScreenCanvas("ErrorCanvas", 100);
    Transform* parent = canvas->GetTransform();
    Label(parent, "Title", "The game cannot start", {0.5f, 0.5f}, {0, 420}, {680, 100}, 52, {1, 0.85f, 0.3f});
    ui::Text* text = Label(parent, "Message", ShownMessage(), {0.5f, 0.5f}, {0, -60}, {660, 820}, 30,
                           Color::White(), false);
    text->SetAlignment(ui::TextAnchor::UpperLeft);
    text->SetHorizontalOverflow(ui::HorizontalWrapMode::Wrap);
    Label(parent, "Hint", "Close the window to quit.", {0.5f, 0.5f}, {0, -540}, {680, 60}, 30, {0.8f, 0.8f, 0.8f});
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->AddComponent<Camera>()->backgroundColor = {0.25f, 0.12f, 0.14f};
}

} // namespace

void ShowErrorScreen(const std::string& message) {
    ShownMessage() = message;
    // A negative index means the name is not listed. Testing on each call matters because
    // RegisterGame clears the list.
    if (SceneManager::BuildIndexOf(ERROR_SCENE) < 0) SceneManager::AddToBuildList(ERROR_SCENE, BuildError);
    SceneManager::LoadScene(ERROR_SCENE);
}

} // namespace Popcorn::Content
