#pragma once

#include "engine/component.hpp"

namespace engine {

// Passes the pointer callbacks that its object's collider receives on to a component
// on another object: logic that must keep running while a location is hidden lives on
// an object that stays active, and its picture and collider live in the location.
class PointerRelay : public Component {
public:
    Component* target = nullptr;

    void OnPointerDown() override {
        if (target) target->OnPointerDown();
    }
    void OnPointerUp() override {
        if (target) target->OnPointerUp();
    }
    void OnPointerOver() override {
        if (target) target->OnPointerOver();
    }
    void OnPointerExit() override {
        if (target) target->OnPointerExit();
    }
};

}  // namespace engine
