/*
 * Checks JSON against typed fields and words the errors for values it refuses. Each load here
 * tests kind, length and range first and assigns its target only on success, so a refused value
 * leaves the old one in place. Refusals go to Fields::error, which prefixes the path built by push
 * and pop and collects the text instead of throwing, so one load can report several bad fields.
 */
#include "platform/core/fields.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/core/game_object.h"

namespace rb {

std::string prettyTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below. On failure it returns
    // null, the raw name is used, and freeing null does nothing.
    char* s = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && s ? s : type.name();
    std::free(s);
    // Strips a leading prefix only; one inside template arguments stays.
    if (out.rfind("rb::", 0) == 0) out = out.substr(4);
    return out;
}

std::string jsonText(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string unknownKey(const Json& data, const Json& declared) {
    // The is_object test must come before it.key(), which throws for an array's iterator.
    for (auto it = data.begin(); data.is_object() && it != data.end(); ++it)
        if (!declared.contains(it.key())) return it.key();
    return "";
}

std::string writtenNumber(float v) {
    char text[32];
    // Six significant digits hide float noise: 0.1f prints as 0.1, not 0.10000000149.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

std::string rangeText(Range range) {
    return writtenNumber(range.min) + ".." + writtenNumber(range.max);
}

GameObject* refOwner(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) return go;
    if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
    return nullptr;
}

// Parts "a", 2, "b" become "a[2].b". A nested record loads through its own Fields, so its messages
// arrive already prefixed and read "field 'a': field 'b': ...".
void Fields::error(const std::string& what) {
    std::string where;
    for (const PathPart& p : path_) {
        if (!p.name) {
            where += "[" + std::to_string(p.index) + "]";
            continue;
        }
        if (!where.empty()) where += '.';
        where += p.name;
    }
    errors_.push_back(where.empty() ? what : "field '" + where + "': " + what);
}

namespace {

// A number that stays finite as a float: 1e39 would become an infinity.
bool readFloat(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // Must precede the cast, since converting an out-of-range double to float is undefined.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

// `out` needs room for maxCount floats. Entries the array lacks keep the caller's defaults, and a
// failure midway leaves earlier ones overwritten, so callers pass a temporary.
bool readNumbers(const Json& j, float* out, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i)
        if (!readFloat(j[i], out[i])) return false;
    return true;
}

}  // namespace

void FieldCodec<bool>::load(const Json& j, bool& v, Fields& f) {
    if (j.is_boolean())
        v = j.get<bool>();
    else if (j.is_number_integer() && (j.get<long long>() == 0 || j.get<long long>() == 1))
        v = j.get<long long>() == 1;
    else
        f.error("expected true or false, got " + jsonText(j));
}

void FieldCodec<int>::load(const Json& j, int& v, Fields& f) {
    // 3.0 counts as whole, 3.5 does not.
    const bool whole = j.is_number_integer() ||
                       (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>());
    if (!whole) {
        f.error("expected an integer, got " + jsonText(j));
        return;
    }
    // Unsigned and float forms are compared as doubles: no cast may overflow.
    const double n =
        j.is_number_unsigned() ? static_cast<double>(j.get<std::uint64_t>()) : j.get<double>();
    // A double holds both limits exactly: 2147483647 passes, 2147483648 is refused.
    if (n < INT32_MIN || n > INT32_MAX) {
        f.error("integer out of range: " + jsonText(j));
        return;
    }
    v = j.is_number_float() ? static_cast<int>(n) : static_cast<int>(j.get<long long>());
}

void FieldCodec<float>::load(const Json& j, float& v, Fields& f) {
    if (!readFloat(j, v)) f.error("expected a number within float range, got " + jsonText(j));
}

void FieldCodec<std::string>::load(const Json& j, std::string& v, Fields& f) {
    if (j.is_string())
        v = j.get<std::string>();
    else
        f.error("expected a text, got " + jsonText(j));
}

void FieldCodec<Vec2>::load(const Json& j, Vec2& v, Fields& f) {
    float n[2];
    if (readNumbers(j, n, 2, 2))
        v = {n[0], n[1]};
    else
        f.error("expected [x, y] of numbers within float range, got " + jsonText(j));
}

void FieldCodec<Vec3>::load(const Json& j, Vec3& v, Fields& f) {
    // The zero stands in for a missing z: [4, 5] loads as (4, 5, 0).
    float n[3] = {0, 0, 0};
    if (readNumbers(j, n, 2, 3))
        v = {n[0], n[1], n[2]};
    else
        f.error("expected [x, y, z] of numbers within float range, got " + jsonText(j));
}

void FieldCodec<Color>::load(const Json& j, Color& v, Fields& f) {
    // Three numbers keep the last 1 as alpha.
    float n[4] = {1, 1, 1, 1};
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            char* end = nullptr;
            const unsigned long x = std::strtoul(s.c_str() + 1, &end, 16);
            // Parsing must have reached the end of the text: "#12345g" stops at the g and falls
            // through to the error.
            if (end && *end == 0) {
                // "#ff8000" gives 255, 128, 0. With eight digits alpha takes the lowest byte, so
                // each colour sits 8 bits higher.
                if (s.size() == 7)
                    v = Color::rgba8((x >> 16) & 255, (x >> 8) & 255, x & 255);
                else
                    v = Color::rgba8((x >> 24) & 255, (x >> 16) & 255, (x >> 8) & 255, x & 255);
                return;
            }
        }
    } else if (readNumbers(j, n, 3, 4)) {
        v = {n[0], n[1], n[2], n[3]};
        return;
    }
    f.error("expected [r, g, b, a] or \"#rrggbb\", got " + jsonText(j));
}

}  // namespace rb
