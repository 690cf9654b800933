#include "platform/core/behaviour.h"

#include "platform/core/runtime.h"

namespace rb {

void Behaviour::invoke(std::string_view operation, float seconds) {
    if (Runtime::exists()) Runtime::current().invoke(*this, operation, seconds);
}

void Behaviour::cancelInvoke(std::string_view operation) {
    if (Runtime::exists()) Runtime::current().cancelInvoke(*this, operation);
}

bool Behaviour::isInvoking(std::string_view operation) const {
    return Runtime::exists() && Runtime::current().isInvoking(*this, operation);
}

void Behaviour::startRoutine(Routine routine) {
    // Like the engine this follows, a routine cannot start on an inactive object.
    if (destroyed() || !gameObject().activeInHierarchy() || !Runtime::exists()) return;
    Runtime::current().routines().start(std::move(routine), gameObject());
}

}  // namespace rb
