#pragma once

#include <cstdint>
#include <string>

#include "engine/component.hpp"

namespace engine {
class Animator;
}

namespace furrow {

class FaderController;
class FishingRodController;
class GameManager;
class PlaceTable;
class UIController;
struct Place;

// A tappable place: a "Transfer" place leads through a fade to the location `names`; a
// "Fungsi" place does the function `names` on the spot (a storage panel, the pond, the
// bed, or the shop whose panel sits on the place's object). Every started place also applies each location change, so the world shows
// exactly one location whichever place led there.
class PlaceController : public engine::Component {
public:
    UIController* uIController = nullptr;
    FaderController* faderController = nullptr;
    FishingRodController* fishingRodController = nullptr;  // the rod the fishing spot casts
    bool interactable = true;
    std::string names;
    std::string status;
    engine::Animator* uIAnimator = nullptr;
    bool bagFull = false;  // the last cast was refused for a full bag

    // Takes the scene's HUD and listens for fades, panel closes and storage openings.
    void Start() override;
    // A release over the place is the tap.
    void OnPointerUp() override;

    // Bound to a control in the scene: the place reacts to taps again.
    void Back();
    // Shows the contents of location `x` and hides those it is reached from.
    void Faded(const std::string& x);
    // Casts the rod when the bag has room for a catch, else tells the player the bag is
    // full. The scene calls it with 0; `a` is not read.
    void Fishing(std::int32_t a);

private:
    void Tap();
    void Function();
    void OpenStorage(const char* storageType);
    void OpenShop();
    void GoToBed();
    void Arrive(PlaceTable& table, Place& place);
    void FishWithRodInHand();
    void FillCanInHand();
    void PlayDoor(float volume);
};

}  // namespace furrow
