// Every location key of the game, and Place: a key the code names, checked against them as
// it compiles, so that a move, a rule or a row naming no place stops the build.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/key_index.h"

namespace vantrell {

// clang-format off
inline constexpr auto placeKeys = std::to_array<std::string_view>({
    // Where a new game starts, before the lab door: no row of the location table describes it
    "intro",
    // The lab building
    "security", "recroom", "hall", "elevator",
    // The subway
    "subwaya", "subwayb", "shalla", "shallb",
    // The first sewer
    "sewerea", "sewereb", "sewerec", "deadend1", "sewerpatha", "sewerpathb", "sintersecta",
    "sintersectb", "sintersectc", "deadend2", "sewerexit",
    // The city
    "surfacea", "surfaceb", "opena", "openb", "openc", "bumra", "bumrb", "longroada", "longroadb",
    "telephonea", "telephoneb", "blockade", "turna", "turnb", "turnc", "RACa", "RACb", "bathroom",
    "guardroada", "guardroadb", "emptyroada", "emptyroadb", "endofroad",
    // The scrap-yard town
    "wasteintroa", "wasteintrob", "wasteintroc", "wasteintrod", "wasteshop", "wastemil",
    "wastecapa", "wastecapb", "wasteopen",
    // The second sewer
    "sewer2a", "sewer2b", "sewer2c", "s1a", "s1b", "s2a", "s2b", "s2c", "s3", "s4a", "s4b", "s5",
    "s6a", "s6b", "s7a", "s7b", "s8a", "s8b", "s8c", "s9a", "s9b", "s10a", "s10b", "s11a", "s11b",
    "s11c", "s12a", "s12b", "s13", "s14a", "s14b", "s15a", "s15b", "s16a", "s16b", "s17a", "s17b",
    "s18a", "s18b", "s19a", "s19b", "s19c", "s20a", "s20b", "s21a", "s21b", "srubblea", "srubbleb",
    "sconnect",
    // The offices
    "neogenea", "neogeneb",
});
// clang-format on

// Finding a key is one hash probe; building it checks that no key is listed twice.
inline constexpr KeyIndex<placeKeys.size()> placeIndex([](std::size_t i) { return placeKeys[i]; });

constexpr bool isPlaceKey(std::string_view key) { return placeIndex.find(key).has_value(); }

// Called only where the code names a place that is not one, which stops the build.
void noSuchPlace();

// A location key as the code names it: Place("hall"), or "hall" where a Place is taken.
class Place {
public:
    consteval Place(const char* key) : key_(key) {
        if (!isPlaceKey(key_)) noSuchPlace();
    }
    // A key read at run time, from a save file or a table checked as it compiled; nothing
    // where it names no place.
    static constexpr std::optional<Place> find(std::string_view key) {
        if (const auto at = placeIndex.find(key)) return Place(placeKeys[*at], Found{});
        return std::nullopt;
    }

    constexpr std::string_view key() const { return key_; }
    constexpr bool operator==(const Place&) const = default;

private:
    struct Found {};
    constexpr Place(std::string_view key, Found) : key_(key) {}

    std::string_view key_;
};

}  // namespace vantrell
