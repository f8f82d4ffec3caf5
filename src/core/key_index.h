// A fixed list of keys, laid out by the compiler in a hash table of their positions: a key
// is found with one string comparison, not one for each key before it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vantrell {

// Called only when a list names a key twice, which stops the build.
void keyListedTwice();

template <std::size_t N>
class KeyIndex {
public:
    // `keyOf(i)` is the i-th key; no two are the same.
    template <typename KeyOf>
    consteval KeyIndex(KeyOf keyOf) {
        for (std::size_t i = 0; i < N; ++i) keys_[i] = keyOf(i);
        for (std::size_t i = 0; i < N; ++i)
            for (std::size_t j = i + 1; j < N; ++j)
                if (keys_[i] == keys_[j]) keyListedTwice();
        slots_.fill(empty);
        for (std::size_t i = 0; i < N; ++i) {
            std::size_t slot = hash(keys_[i]);
            while (slots_[slot] != empty) slot = (slot + 1) % slotCount;
            slots_[slot] = static_cast<std::uint16_t>(i);
        }
    }

    // The position of `key` in the list, or nothing if it is not in it.
    constexpr std::optional<std::size_t> find(std::string_view key) const {
        for (std::size_t slot = hash(key);; slot = (slot + 1) % slotCount) {
            const std::uint16_t at = slots_[slot];
            if (at == empty) return std::nullopt;
            if (keys_[at] == key) return at;
        }
    }

private:
    static constexpr std::size_t slotCount = 4 * N + 1;  // mostly empty: a probe seldom goes on
    static constexpr std::uint16_t empty = 0xffff;
    static_assert(N < empty);

    static constexpr std::size_t hash(std::string_view key) {
        std::uint32_t h = 2166136261u;  // FNV-1a
        for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        return h % slotCount;
    }

    std::array<std::string_view, N> keys_{};
    std::array<std::uint16_t, slotCount> slots_{};
};

}  // namespace vantrell
