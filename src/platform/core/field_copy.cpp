/*
 * Copies a component by running the original's reflect in save mode and then the copy's in load
 * mode, with the values waiting in between in a list of slots kept for that class. Values held as
 * JSON carry references as indexes into a table, which is resolved through the same remap as
 * direct references. The slots, counters, table and remap are shared state set up by each copy, so
 * one copy must finish before another starts on the same object.
 */
#include "platform/core/field_copy.h"

#include "platform/core/component.h"

namespace rb {

// References in values that go through JSON: entries of a table, remapped
// on the way back.
class FieldCopy::TableCodec final : public RefCodec {
public:
    explicit TableCodec(FieldCopy& copy) : copy_(copy) {}
    Json encode(Object* target) override {
        table_.push_back(target);
        // The index is that of the entry just added: the third reference saved becomes {"$o": 2}.
        return Json{{"$o", table_.size() - 1}};
    }
    Object* decode(const Json& j, std::string& error) override {
        // A missing index becomes the largest size_t, which the range check below rejects.
        const size_t i = j.is_object() ? j.value("$o", static_cast<size_t>(-1)) : size_t(-1);
        if (i >= table_.size()) {
            error = "bad clone reference";
            return nullptr;
        }
        return copy_.remapped(table_[i]);
    }
    void clear() { table_.clear(); }

private:
    FieldCopy& copy_;
    std::vector<Object*> table_;
};

FieldCopy::FieldCopy() : codec_(std::make_unique<TableCodec>(*this)) {}
FieldCopy::~FieldCopy() = default;

RefCodec& FieldCopy::codec() {
    return *codec_;
}

Object* FieldCopy::remapped(Object* o) const {
    if (!remap_) return o;
    const auto it = remap_->find(o);
    return it != remap_->end() ? it->second : o;
}

void FieldCopy::copy(Component& from, Component& to, const Remap& remap) {
    const int type = from.typeSlot();
    // Resizing may move the inner lists, so slots_ is taken only afterwards.
    if (type >= static_cast<int>(byClass_.size())) byClass_.resize(type + 1);
    slots_ = &byClass_[type];
    // Only the count is reset: old slots keep their held values for reuse, and those at or past
    // used_ are stale.
    used_ = 0;
    remap_ = &remap;
    codec_->clear();
    Fields save(Fields::Mode::Save, *this, codec_.get());
    from.reflect(save);
    cursor_ = 0;
    Fields load(Fields::Mode::Load, *this, codec_.get());
    to.reflect(load);
    remap_ = nullptr;
    slots_ = nullptr;
}

FieldCopy::Slot& FieldCopy::nextSlot(const char* name) {
    if (used_ == slots_->size()) slots_->emplace_back();
    Slot& s = (*slots_)[used_++];
    // Only the pointer is kept, so the name must outlive the load pass.
    s.name = name;
    return s;
}

const FieldCopy::Slot* FieldCopy::find(const char* name) {
    // In the order they were saved, nearly always: look there first.
    const auto same = [name](const Slot& s) {
        return s.name == name || std::strcmp(s.name, name) == 0;
    };
    if (cursor_ < used_ && same((*slots_)[cursor_])) return &(*slots_)[cursor_++];
    for (size_t i = 0; i < used_; ++i)
        if (same((*slots_)[i])) {
            // The next search resumes after the match: with a, b, c saved and b skipped, finding c
            // sets the cursor to 3.
            cursor_ = i + 1;
            return &(*slots_)[i];
        }
    return nullptr;
}

}  // namespace rb
