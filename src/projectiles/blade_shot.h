#pragma once
// A shot that sticks, cuts and kills by its own contact rules: the arrow and
// the knife. The archer's ultra-knife template must carry one of them.
class BladeShot {
protected:
    ~BladeShot() = default;
};
