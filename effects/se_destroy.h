#pragma once

#include "engine/component.h"

// Lifetimes for templates that must go after a set time, such as sound effects: the object
// removes itself on the first frame at which more than its lifetime has gathered, counting from
// its first frame. The two differ only in the name and place of the lifetime field.

class SEDestroy : public engine::Component {
private:
    float timer = 0.0f;

public:
    float DedTime = 5.0f;

protected:
    void update() override;
};

class SEDestroy2 : public engine::Component {
public:
    float DesTime = 5.0f;

protected:
    void update() override;

private:
    float timer = 0.0f;
};
