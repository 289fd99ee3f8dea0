#include "game/ui/tutorial_script.hpp"

#include "engine/animator.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "game/core/game_manager.hpp"
#include "game/ui/tutorial_pages.hpp"

namespace furrow {

void TutorialScript::SetPages(const std::vector<TutorialPage>& pages) {
    imageList.clear();
    descripList.clear();
    for (const TutorialPage& page : pages) {
        imageList.push_back(page.sprite);
        descripList.push_back(page.text);
    }
    maxIndex = static_cast<std::int32_t>(pages.size()) - 1;
}

void TutorialScript::Start() {
    if (GameManager::Buat()->tutorial) OpenTutorial();
}

void TutorialScript::Update() {
    tutorialImage->sprite = imageList.at(static_cast<std::size_t>(index));
    descripText->text = descripList.at(static_cast<std::size_t>(index));
    animator->SetBool("Active", GameManager::Buat()->tutorial);
}

// Opening keeps the page that showed when the panel was last closed.
void TutorialScript::OpenTutorial() { tutorial->SetActive(true); }

// The cleared flag reaches the save file with the next save. Time stood still while the
// pages were read; the first day begins afresh when the first-run tutorial is done.
void TutorialScript::CloseTutorial() {
    tutorial->SetActive(false);
    GameManager& game = *GameManager::Buat();
    if (game.tutorial) game.StartFirstMorning();
    game.tutorial = false;
}

void TutorialScript::NextTutorial() { index = index < maxIndex ? index + 1 : 0; }

void TutorialScript::BackTutorial() { index = index > 0 ? index - 1 : maxIndex; }

}  // namespace furrow
