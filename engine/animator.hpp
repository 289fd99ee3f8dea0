#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.hpp"

namespace engine {

// A state machine of named animation states in one or more layers (a layer per part of
// the screen that animates on its own). A state runs for `duration` seconds, applying
// its curve and firing its timed events, then moves to `next`; a state without a
// duration holds until a transition leaves it. Transitions fire on a trigger or on a
// bool value. A trigger that no layer's current state takes in the step after it was
// set is dropped, so a request made while an animation runs is not replayed after it.
// Under reduced motion a state marked as a fade runs Engine::kReducedFadeSpeed times as
// fast; a timed state that follows one lasts longer by the time the fade saved, so what
// comes after that hold starts when it always did. Whatever the game times from the
// start of the fade (the cave's descent behind the dark) still finds the hold in place.
class Animator : public Component {
public:
    struct AnimationEvent {
        float time;  // seconds into the state
        std::function<void()> call;
    };
    struct State {
        std::string name;
        float duration = 0;                         // 0: holds until a transition
        std::function<void(float progress)> apply;  // progress 0..1 over the duration
        std::vector<AnimationEvent> events;
        std::string next;   // entered when the duration runs out; empty: hold the last frame
        bool fade = false;  // shortened under reduced motion
    };
    struct Transition {
        std::string from;  // a state name, or "*" for any state of the layer
        std::string to;
        std::string trigger;   // fires when this trigger is set...
        std::string boolName;  // ...or when this bool has `boolValue`
        bool boolValue = true;
    };

    bool unscaledTime = false;

    // Returns the layer index; the layer starts in `defaultState`.
    int AddLayer(const std::string& defaultState);
    void AddState(int layer, State state);
    void AddTransition(int layer, Transition transition);

    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    const std::string& CurrentState(int layer = 0) const;
    float StateTime(int layer = 0) const;
    bool IsTriggerSet(const std::string& trigger) const;

    // Every trigger set since the last call, in order (for the headless driver and tests).
    std::vector<std::string> DrainTriggerLog();

    // Advances every layer; called by the scene's animation stage.
    void Step(float dt, bool reducedMotion = false);

private:
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
        int current = -1;
        float time = 0;
        std::size_t nextEvent = 0;
        float heldLonger = 0;  // seconds a hold takes over from the fade before it
    };
    int FindState(const Layer& layer, const std::string& name) const;
    void Enter(Layer& layer, int state);
    bool TakeTransition(Layer& layer);
    void Advance(Layer& layer, float dt, bool reducedMotion);

    std::vector<Layer> layers_;
    std::vector<std::string> triggers_;
    std::vector<std::pair<std::string, bool>> bools_;
    std::vector<std::string> triggerLog_;
};

}  // namespace engine
