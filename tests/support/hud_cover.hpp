#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace furrow_test {

// The tappable world objects that the HUD hides now, one line each, as
// "Lane To Forest: 100% under Money Panel".
//
// The HUD is every UI element that is shown and draws something (a panel, a button, an
// icon, a label with text) at any alpha above none: a widget added to the scene joins
// without being named here. It hides an object when it is drawn over the point a finger
// aims at (the collider's centre) or over more than a quarter of the object's shape on
// screen. The screen is sampled every few pixels, so colliders of any shape count as
// they catch taps; objects off the screen are left out.
std::vector<std::string> TappablesUnderTheHud(const engine::Scene& scene);

}  // namespace furrow_test
