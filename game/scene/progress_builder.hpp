#pragma once

#include <string>

#include "engine/vec2.hpp"
#include "game/scene/scene_kit.hpp"

namespace engine {
class GameObject;
class Panel;
}  // namespace engine

namespace furrow {

class GameManager;
class OrdersPanel;
class ProgressKeeper;
struct Content;

// Builds what gives the player a reason to come back: the keeper of the farm's progress,
// the orders board in its place with its page, the banner for an achievement earned, and
// the farm's record opened from the information tab.
class ProgressBuilder {
public:
    ProgressBuilder(SceneKit& kit, GameManager& game, const Content& content);

    // `canvas` is the HUD's, `infoPage` the information tab's page.
    void Build(engine::GameObject& canvas, engine::Panel& infoPage);

private:
    ProgressKeeper& BuildKeeper();
    OrdersPanel& BuildOrdersPage(engine::GameObject& canvas, ProgressKeeper& keeper);
    void BuildBoard(OrdersPanel& panel);
    void BuildStatisticsPage(engine::GameObject& canvas, engine::Panel& infoPage, ProgressKeeper& keeper);
    void BuildBanner(engine::GameObject& canvas, ProgressKeeper& keeper);
    // A page that stops the game's time while it shows: a dim backdrop taking every tap,
    // a panel of `size` UI units in the middle of it with its title, and a close button.
    struct Page {
        engine::GameObject* root;
        engine::GameObject* panel;
        engine::Button* close;
    };
    Page BuildPage(const std::string& name, engine::GameObject& canvas, engine::Vec2 size, const std::string& title);

    SceneKit& kit_;
    GameManager& game_;
    const Content& content_;
};

}  // namespace furrow
