#pragma once
// A reference that reads as missing once its target is destroyed.
//
//     Ref<GameManager> gameManager;
//     if (GameManager* gm = gameManager.get()) gm->KnifeOfLevel--;
//
// get() is null for an unset reference, a target that was freed, and a target
// that was destroyed but is still kept in memory by an asynchronous step.
#include <memory>

#include "platform/core/object.h"

namespace rb {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    Ref(T& target) { reset(&target); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { reset(other.get()); }

    T* get() const {
        if (!raw_) return nullptr;
        const Object* o = obj_.lock().get();
        return o && !o->destroyed() ? raw_ : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

    void reset(T* target = nullptr) {
        raw_ = target;
        obj_ = target ? std::weak_ptr<Object>(static_cast<Object*>(target)->weak_from_this())
                      : std::weak_ptr<Object>();
    }
    // The target even when destroyed-but-alive; for the engine's bookkeeping.
    T* rawUnchecked() const { return obj_.expired() ? nullptr : raw_; }

private:
    T* raw_ = nullptr;
    std::weak_ptr<Object> obj_;
};

}  // namespace rb
