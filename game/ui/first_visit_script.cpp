#include "game/ui/first_visit_script.hpp"

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/icon.hpp"
#include "engine/ui/label.hpp"
#include "game/core/game_manager.hpp"
#include "game/persistence/player_settings.hpp"
#include "game/persistence/settings_file.hpp"

namespace furrow {

void FirstVisitScript::Start() {
    GameManager::Buat()->OnFaded.AddListener(lifetime(), [this](const std::string& x) { Arrived(x); });
}

void FirstVisitScript::Arrived(const std::string& location) {
    if (settings->firstVisitPages && pages.contains(location) && !settings->Seen(location)) due = location;
}

// Over a dark screen the page could not be read; under the pause screen it waits, and
// the pages may have been turned off there.
void FirstVisitScript::Update() {
    if (due.empty() || scene().paused() || fader->CurrentState(faderLayer) != "Clear") return;
    if (settings->firstVisitPages) Show(due);
    due.clear();
}

// Seen once shown: a page closed by quitting the game is not shown again.
void FirstVisitScript::Show(const std::string& location) {
    const TutorialPage& shown = pages.at(location);
    titleText->text = shown.title;
    pictureImage->sprite = shown.sprite;
    descripText->text = shown.text;
    showing_ = location;
    page->SetActive(true);
    settings->firstVisitsSeen.push_back(location);
    SettingsFile::Save(engine().platform.files(), engine().log, *settings);
}

void FirstVisitScript::ClosePage() {
    page->SetActive(false);
    showing_.clear();
}

}  // namespace furrow
