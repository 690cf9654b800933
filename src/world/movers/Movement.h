#pragma once
// An oscillator about its parent's origin: each axis follows sin, cos or tan
// of the scene's clock, or holds its value. Place it under a parent where it
// should swing.
#include <array>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

class Movement : public rb::Behaviour {
public:
    enum class XTransform { Sin = 0, Cos = 1, Tan = 2, simple = 3 };
    enum class Ytransform { Sin = 0, Cos = 1, Tan = 2, simple = 3 };
    enum class Ztransform { Sin = 0, Cos = 1, Tan = 2, simple = 3 };
    friend constexpr auto enumNames(XTransform) {
        return std::array{"Sin", "Cos", "Tan", "simple"};
    }
    friend constexpr auto enumNames(Ytransform) {
        return std::array{"Sin", "Cos", "Tan", "simple"};
    }
    friend constexpr auto enumNames(Ztransform) {
        return std::array{"Sin", "Cos", "Tan", "simple"};
    }

    const char* typeName() const override { return "Movement"; }
    void reflect(rb::Fields& f) override;
    void onUpdate() override;

    XTransform xtrans = XTransform::Sin;
    float XMove = 0;  // amplitude
    float XFreq = 0;  // radians per second
    Ytransform ytrans = Ytransform::Sin;
    float YMove = 0;
    float YFreq = 0;
    Ztransform ztrans = Ztransform::Sin;
    float ZMove = 0;
    float ZFreq = 0;
    rb::Vec3 MovementFrequency;  // read by nothing
    rb::Vec3 Moveposition;       // the pose last computed
    rb::Vec3 startPosition;      // never written: the motion is about the parent's origin
};
