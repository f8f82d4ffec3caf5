// The range algorithms of C++20 that the game uses, for emscripten's libc++ 13, which has
// ranges but not yet their algorithms. The page's build includes this in every source (see
// web/CMakeLists.txt), so the game's sources stay the same for both builds; a library that
// has the algorithms leaves this empty.
#pragma once

#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

#include <functional>
#include <iterator>
#include <ranges>

namespace std::ranges {

inline constexpr struct {
    template <class Range, class Predicate, class Projection = std::identity>
    constexpr auto operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        auto at = std::ranges::begin(range);
        for (const auto end = std::ranges::end(range); at != end; ++at)
            if (std::invoke(predicate, std::invoke(projection, *at))) break;
        return at;
    }
} find_if{};

inline constexpr struct {
    template <class Range, class Value, class Projection = std::identity>
    constexpr auto operator()(Range&& range, const Value& value, Projection projection = {}) const {
        return find_if(range, [&value](const auto& item) { return item == value; }, projection);
    }
} find{};

inline constexpr struct {
    template <class Range, class Predicate, class Projection = std::identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        return find_if(range, std::not_fn(predicate), projection) == std::ranges::end(range);
    }
} all_of{};

inline constexpr struct {
    template <class Range, class Predicate, class Projection = std::identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        return find_if(range, predicate, projection) != std::ranges::end(range);
    }
} any_of{};

inline constexpr struct {
    template <class Range, class Predicate, class Projection = std::identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        return !any_of(range, predicate, projection);
    }
} none_of{};

}  // namespace std::ranges

#endif
