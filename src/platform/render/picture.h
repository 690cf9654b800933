#pragma once
// A designer-set reference to a picture in the shared PictureLibrary, by name.
// Content names pictures ("picture": "Bow"); an unknown name is a load error.
#include <string>

#include "platform/core/fields.h"
#include "platform/render/picture_library.h"

namespace rb {

class Picture {
public:
    Picture() = default;
    // Looks the name up in the shared library; id() is -1 while it is unknown.
    explicit Picture(std::string name);
    static Picture fromId(int id);

    const std::string& name() const { return name_; }
    bool empty() const { return name_.empty(); }
    // The library id, or -1 for none; a name not yet known is looked up again.
    int id() const;
    // The picture's data, or null.
    const PictureInfo* info() const { return PictureLibrary::shared().get(id()); }

    bool operator==(const Picture& o) const { return name_ == o.name_; }

private:
    std::string name_;
    mutable int id_ = -1;
};

// Cloning copies a picture as it is.
template <>
struct FieldCopier<Picture> : PlainFieldCopier<Picture> {};

template <>
struct FieldCodec<Picture> {
    static Json save(const Picture& p, Fields&) { return p.empty() ? Json() : Json(p.name()); }
    static void load(const Json& j, Picture& p, Fields& f);
};

}  // namespace rb
