// Bytes as content JSON: what the content reader accepts, nlohmann must
// accept into the same document (the reader only ever answers for it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/json_reader.h"

namespace {

bool same(const rb::Json& a, const rb::Json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !same(*ia, *ib)) return false;
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rb::Json ours;
    if (!rb::readContentJson(text, 100, ours)) return 0;
    const rb::Json theirs = rb::Json::parse(text, nullptr, false, true);
    if (theirs.is_discarded() || !same(ours, theirs)) std::abort();
    return 0;
}
