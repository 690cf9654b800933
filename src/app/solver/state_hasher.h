/*
 * Folds values into one running hash, byte by byte, so the order of the add calls matters as much
 * as the values.
 */
#pragma once
// FNV-1a, 64 bits, over the bytes of plain values and texts.
#include <cstdint>
#include <cstring>
#include <string>

namespace rb {

class StateHasher {
public:
    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) mix(b);
    }
    void add(const std::string& text) {
        // Length first, so "ab" then "c" feeds in other bytes than "a" then "bc".
        add(text.size());
        for (char c : text) mix(static_cast<unsigned char>(c));
    }
    std::uint64_t value() const { return h_; }

private:
    void mix(unsigned char b) {
        h_ ^= b;
        h_ *= 1099511628211ull;
    }
    std::uint64_t h_ = 14695981039346656037ull;
};

}  // namespace rb
