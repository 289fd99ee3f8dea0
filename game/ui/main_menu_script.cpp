/*
 * Raises the fade flag first; the scene loads only in a separate, later call.
 */
#include "game/ui/main_menu_script.hpp"

#include "engine/animator.hpp"
#include "engine/engine.hpp"

namespace furrow {

void MainMenuScript::Begin() { animator->SetBool("Fade", true); }

void MainMenuScript::FadeMenu() { engine().scenes.LoadScene("MainGame"); }

}  // namespace furrow
