#include "platform/render/picture_library.h"

namespace rb {

int PictureLibrary::add(const std::string& name, Image image, float pixelsPerUnit, Vec2 pivot) {
    if (const auto it = byName_.find(name); it != byName_.end()) {
        PictureInfo& info = *pictures_[it->second];
        info.image = std::move(image);
        info.pixelsPerUnit = pixelsPerUnit;
        info.pivot = pivot;
        ++info.version;
        return it->second;
    }
    auto info = std::make_unique<PictureInfo>();
    info->name = name;
    info->image = std::move(image);
    info->pixelsPerUnit = pixelsPerUnit;
    info->pivot = pivot;
    pictures_.push_back(std::move(info));
    const int id = static_cast<int>(pictures_.size()) - 1;
    byName_.emplace(name, id);
    return id;
}

void PictureLibrary::setBorder(int id, float left, float bottom, float right, float top) {
    if (id < 0 || id >= count()) return;
    PictureInfo& info = *pictures_[id];
    info.border[0] = left;
    info.border[1] = bottom;
    info.border[2] = right;
    info.border[3] = top;
}

int PictureLibrary::find(const std::string& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? -1 : it->second;
}

const PictureInfo* PictureLibrary::get(int id) const {
    return id >= 0 && id < count() ? pictures_[id].get() : nullptr;
}

PictureLibrary& PictureLibrary::shared() {
    static PictureLibrary library;
    return library;
}

}  // namespace rb
