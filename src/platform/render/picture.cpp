/*
 * Resolves picture names to library ids, caching the id once found, and loads such references from
 * JSON, where null or an empty string means no picture.
 */
#include "platform/render/picture.h"

namespace rb {

Picture::Picture(std::string name) : name_(std::move(name)) {
    if (!name_.empty()) id_ = PictureLibrary::shared().find(name_);
}

// Goes through the name, so an unknown id gives an empty picture.
Picture Picture::fromId(int id) {
    const PictureInfo* info = PictureLibrary::shared().get(id);
    return info ? Picture(info->name) : Picture();
}

int Picture::id() const {
    // Pictures are only ever added or replaced, so a found id stays valid.
    if (id_ < 0 && !name_.empty()) id_ = PictureLibrary::shared().find(name_);
    return id_;
}

void FieldCodec<Picture>::load(const Json& j, Picture& p, Fields& f) {
    if (j.is_null()) {
        p = Picture();
        return;
    }
    if (!j.is_string()) {
        f.error("expected a picture name, got " + j.dump());
        return;
    }
    const std::string name = j.get<std::string>();
    if (name.empty()) {
        p = Picture();
        return;
    }
    // Looked up in a separate object, so an unknown name reports an error and leaves p unchanged.
    Picture found(name);
    if (found.id() < 0) {
        f.error("no picture named '" + name + "'");
        return;
    }
    p = std::move(found);
}

}  // namespace rb
