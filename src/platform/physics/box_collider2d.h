#pragma once
// A rectangle of the given size centred on the object's origin (shifted by
// the offset), turned and scaled with the object.
#include "platform/physics/collider2d.h"

namespace rb {

class BoxCollider2D final : public Collider2D {
public:
    const char* typeName() const override { return "BoxCollider2D"; }

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    void buildParts(const Affine2& toBody, std::vector<Part>& out) const override;
    void reflectShape(Fields& f) override;

private:
    Vec2 size_{1, 1};
};

}  // namespace rb
