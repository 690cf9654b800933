/*
 * Numbers objects from one program-wide counter, starting at 1.
 */
#include "platform/core/object.h"

namespace rb {

namespace {
std::uint64_t nextObjectId = 1;
}

Object::Object() : id_(nextObjectId++) {}

}  // namespace rb
