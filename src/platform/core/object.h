#pragma once
// Base of everything a reference can point at: scene objects, components and
// data assets. Objects are held by shared_ptr by their owner (the scene owns
// objects, objects own components); references elsewhere are weak (Ref<T>).
#include <cstdint>
#include <memory>

namespace rb {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the program's life; never reused.
    std::uint64_t id() const { return id_; }
    // True once the object has been destroyed (at the end of the frame that
    // destroyed it). A destroyed object may still be in memory while an
    // asynchronous step keeps it alive, but every reference reads it as missing.
    bool destroyed() const { return destroyed_; }

protected:
    friend class Runtime;
    friend class GameObject;
    bool destroyed_ = false;

private:
    std::uint64_t id_;
};

}  // namespace rb
