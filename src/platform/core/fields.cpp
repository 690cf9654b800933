#include "platform/core/fields.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/core/game_object.h"

namespace rb {

std::string prettyTypeName(const std::type_info& type) {
    int status = 0;
    char* s = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && s ? s : type.name();
    std::free(s);
    if (out.rfind("rb::", 0) == 0) out = out.substr(4);
    return out;
}

GameObject& refOwner(Component& c) {
    return c.gameObject();
}

void Fields::error(const std::string& what) {
    std::string where;
    for (const auto& p : path_) {
        if (!where.empty() && p.front() != '[') where += '.';
        where += p;
    }
    errors_.push_back(where.empty() ? what : "field '" + where + "': " + what);
}

namespace {

bool readNumbers(const Json& j, float* out, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

}  // namespace

void FieldCodec<bool>::load(const Json& j, bool& v, Fields& f) {
    if (j.is_boolean())
        v = j.get<bool>();
    else if (j.is_number_integer() && (j.get<int>() == 0 || j.get<int>() == 1))
        v = j.get<int>() == 1;
    else
        f.error("expected true or false, got " + j.dump());
}

void FieldCodec<int>::load(const Json& j, int& v, Fields& f) {
    if (j.is_number_integer()) {
        const auto n = j.get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) {
            f.error("integer out of range: " + j.dump());
            return;
        }
        v = static_cast<int>(n);
    } else if (j.is_number_float() && j.get<double>() == static_cast<int>(j.get<double>())) {
        v = static_cast<int>(j.get<double>());
    } else {
        f.error("expected an integer, got " + j.dump());
    }
}

void FieldCodec<float>::load(const Json& j, float& v, Fields& f) {
    if (j.is_number())
        v = j.get<float>();
    else
        f.error("expected a number, got " + j.dump());
}

void FieldCodec<std::string>::load(const Json& j, std::string& v, Fields& f) {
    if (j.is_string())
        v = j.get<std::string>();
    else
        f.error("expected a text, got " + j.dump());
}

void FieldCodec<Vec2>::load(const Json& j, Vec2& v, Fields& f) {
    float n[2];
    if (readNumbers(j, n, 2, 2))
        v = {n[0], n[1]};
    else
        f.error("expected [x, y], got " + j.dump());
}

void FieldCodec<Vec3>::load(const Json& j, Vec3& v, Fields& f) {
    float n[3] = {0, 0, 0};
    if (readNumbers(j, n, 2, 3))
        v = {n[0], n[1], n[2]};
    else
        f.error("expected [x, y, z], got " + j.dump());
}

void FieldCodec<Color>::load(const Json& j, Color& v, Fields& f) {
    float n[4] = {1, 1, 1, 1};
    if (j.is_string()) {
        // "#rrggbb" or "#rrggbbaa"
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            char* end = nullptr;
            const unsigned long x = std::strtoul(s.c_str() + 1, &end, 16);
            if (end && *end == 0) {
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
    f.error("expected [r, g, b, a] or \"#rrggbb\", got " + j.dump());
}

}  // namespace rb
