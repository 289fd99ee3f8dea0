#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.hpp"

namespace engine {
class Animator;
class GameObject;
class Icon;
class Label;
struct Sprite;
}  // namespace engine

namespace furrow {

struct TutorialPage;

// The tutorial panel: pages of one picture and one line, paged with next and back
// buttons that wrap around. It opens by itself while the first-run tutorial is due.
// While it shows, the game's time stands still (`tutorial` carries a ScenePause).
class TutorialScript : public engine::Component {
public:
    engine::Icon* tutorialImage = nullptr;
    engine::Label* descripText = nullptr;
    engine::GameObject* tutorial = nullptr;  // the panel, on its backdrop
    engine::Animator* animator = nullptr;    // has the bool "Active"
    std::vector<const engine::Sprite*> imageList;
    std::vector<std::string> descripList;
    std::int32_t maxIndex = 0;
    std::int32_t index = 0;

    // Fills the page lists and `maxIndex` from loaded pages (at least one).
    void SetPages(const std::vector<TutorialPage>& pages);

    // Opens the tutorial when it is still due.
    void Start() override;
    // Shows the current page and drives "Active" from the game's tutorial flag.
    void Update() override;

    // Bound to buttons in the scene.
    void OpenTutorial();
    void CloseTutorial();
    void NextTutorial();
    void BackTutorial();
};

}  // namespace furrow
