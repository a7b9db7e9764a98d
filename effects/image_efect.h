#pragma once

#include <string>

#include "engine/component.h"

// Sprite flipbooks shown through the UI image on their own object. The timer gathers every
// frame's delta time, its first frame included; frame i (from 1) shows while
// k * (i - 1) <= timer < k * i, and each frame sets its sprite again. Once the timer reaches the
// end of the last frame, the sprite stays for that frame, a loop is counted and the timer starts
// over; after cMax loops (at least one) the object removes itself.

// Fifteen frames, two loops by default.
class ImageEfect : public engine::Component {
public:
    std::string ef1, ef2, ef3, ef4, ef5, ef6, ef7, ef8, ef9, ef10, ef11, ef12, ef13, ef14, ef15;

private:
    // Seconds into the current loop.
    float timer = 0.0f;

public:
    // Seconds per frame.
    float k = 0.05f;
    int cMax = 2;

private:
    // Loops completed.
    int c = 0;

protected:
    void update() override;
};

// Nine frames, three loops by default.
class ImageEfect2 : public engine::Component {
public:
    std::string ef1, ef2, ef3, ef4, ef5, ef6, ef7, ef8, ef9;

private:
    float timer = 0.0f;

public:
    float k = 0.05f;
    int cMax = 3;

private:
    int c = 0;

protected:
    void update() override;
};
