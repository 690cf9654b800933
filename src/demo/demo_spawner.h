#pragma once
// The engine demo's one behaviour: its button drops a crate from the sky.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace rb {

class GameObject;
class Text;

class DemoSpawner final : public Behaviour {
public:
    const char* typeName() const override { return "DemoSpawner"; }
    void reflect(Fields& f) override;
    void SpawnCrate();

    Ref<GameObject> crate;  // template
    Ref<Text> label;
    int spawned = 0;
};

}  // namespace rb
