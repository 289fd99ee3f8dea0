/*
 * Runs layered state machines in two passes per Step: each layer may first take one transition,
 * then leftover triggers are dropped and each layer's clock moves on. Layers share the triggers
 * and bools, so a trigger taken by one layer is gone for the layers after it. Once a layer exists,
 * its state changes through Enter, which resets the clock, the event position and any lengthened
 * hold.
 */
#include "engine/animator.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace engine {

// The default state begins as a bare placeholder that holds; AddState with the same name fills it
// in. Enter is not run for it, so its `apply` gets no opening call with 0.
int Animator::AddLayer(const std::string& defaultState) {
    layers_.emplace_back();
    layers_.back().states.push_back({defaultState, 0, {}, {}, {}});
    layers_.back().current = 0;
    return static_cast<int>(layers_.size()) - 1;
}

void Animator::AddState(int layer, State state) {
    Layer& l = layers_.at(static_cast<std::size_t>(layer));
    const int existing = FindState(l, state.name);
    // Replacing in place keeps the state's index, which `current` may hold.
    if (existing >= 0) l.states[static_cast<std::size_t>(existing)] = std::move(state);
    else l.states.push_back(std::move(state));
}

void Animator::AddTransition(int layer, Transition transition) {
    layers_.at(static_cast<std::size_t>(layer)).transitions.push_back(std::move(transition));
}

void Animator::SetTrigger(const std::string& trigger) {
    triggerLog_.push_back(trigger);
    if (!IsTriggerSet(trigger)) triggers_.push_back(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) { std::erase(triggers_, trigger); }

bool Animator::IsTriggerSet(const std::string& trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

void Animator::SetBool(const std::string& name, bool value) {
    for (auto& [key, v] : bools_)
        if (key == name) {
            v = value;
            return;
        }
    bools_.emplace_back(name, value);
}

bool Animator::GetBool(const std::string& name) const {
    for (const auto& [key, v] : bools_)
        if (key == name) return v;
    return false;
}

const std::string& Animator::CurrentState(int layer) const {
    const Layer& l = layers_.at(static_cast<std::size_t>(layer));
    return l.states[static_cast<std::size_t>(l.current)].name;
}

float Animator::StateTime(int layer) const { return layers_.at(static_cast<std::size_t>(layer)).time; }

std::vector<std::string> Animator::DrainTriggerLog() {
    std::vector<std::string> out;
    out.swap(triggerLog_);
    return out;
}

int Animator::FindState(const Layer& layer, const std::string& name) const {
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::Enter(Layer& layer, int state) {
    layer.current = state;
    layer.time = 0;
    layer.nextEvent = 0;
    layer.heldLonger = 0;
    const State& s = layer.states[static_cast<std::size_t>(state)];
    if (s.apply) s.apply(0);
}

// The first match in the order of adding wins. An entry whose target state does not exist is
// passed over without using up its trigger.
bool Animator::TakeTransition(Layer& layer) {
    const std::string& current = layer.states[static_cast<std::size_t>(layer.current)].name;
    for (const Transition& t : layer.transitions) {
        if (t.from != "*" && t.from != current) continue;
        if (t.to == current && t.from == "*") continue;  // "any state" never re-enters itself
        const bool byTrigger = !t.trigger.empty() && IsTriggerSet(t.trigger);
        const bool byBool = !t.boolName.empty() && GetBool(t.boolName) == t.boolValue;
        if (!byTrigger && !byBool) continue;
        const int target = FindState(layer, t.to);
        if (target < 0) continue;
        if (byTrigger) ResetTrigger(t.trigger);
        Enter(layer, target);
        return true;
    }
    return false;
}

void Animator::Advance(Layer& layer, float dt, bool reducedMotion) {
    // Re-read the state after every event: an event may set triggers, not change states.
    const State& s = layer.states[static_cast<std::size_t>(layer.current)];
    const bool quick = s.fade && reducedMotion;
    layer.time += quick ? dt * Engine::kReducedFadeSpeed : dt;
    // Events must be listed by rising time, as the loop stops at the first one not yet due. One
    // long step can fire several: going from 0 to 0.5 calls those at 0.1 and 0.3.
    while (layer.nextEvent < s.events.size() && s.events[layer.nextEvent].time <= layer.time) {
        const auto call = s.events[layer.nextEvent].call;
        ++layer.nextEvent;
        if (call) call();
    }
    if (s.duration <= 0) return;
    const float duration = s.duration + layer.heldLonger;
    if (s.apply) s.apply(std::min(layer.time / duration, 1.0f));
    if (layer.time < duration || s.next.empty()) return;
    const int next = FindState(layer, s.next);
    if (next < 0) return;
    // If the speed were 4, a 1 s fade would end after 0.25 s and save 1 * (1 - 1/4) = 0.75 s.
    const float saved = quick ? s.duration * (1 - 1 / Engine::kReducedFadeSpeed) : 0;
    Enter(layer, next);
    // Set after Enter, which zeroes it.
    if (!layer.states[static_cast<std::size_t>(next)].fade) layer.heldLonger = saved;
}

void Animator::Step(float dt, bool reducedMotion) {
    for (Layer& layer : layers_) TakeTransition(layer);
    triggers_.clear();  // a trigger no state could take is not kept for later
    // Triggers set by events in this pass come after the clearing, so they last until the next
    // Step's transitions.
    for (Layer& layer : layers_) Advance(layer, dt, reducedMotion);
}

}  // namespace engine
