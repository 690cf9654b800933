#pragma once
// A tween sequence held by a behaviour shows in dumps and field reads as its
// progress. It is made at run time, so loading (content, clones) leaves it be.
#include "platform/core/fields.h"
#include "platform/tween/sequence.h"

template <>
struct rb::FieldCodec<rb::Sequence> {
    static Json save(const Sequence& s, Fields&) {
        if (!s.valid()) return Json();
        return Json{
            {"playing", s.isPlaying()}, {"elapsed", s.elapsed()}, {"duration", s.duration()}};
    }
    static void load(const Json& j, Sequence&, Fields& f) {
        if (!j.is_null() && !j.is_object()) f.error("a tween sequence is made at run time");
    }
};
