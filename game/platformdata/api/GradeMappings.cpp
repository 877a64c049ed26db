/*
 * Supplies two fixed lookup tables from platform grade names to display labels, one short and one
 * with superscript markup. Both tables have the same keys, so a name found in one is found in the
 * other; add or rename a grade in both.
 */
#include "game/platformdata/api/GradeMappings.h"

namespace Game::PlatformData {

const std::map<std::string, std::string>& GradeMappings::ShortNameMappings() {
    // Built on the first call and kept for the rest of the run, so callers may hold the reference.
    // The language makes this first construction thread-safe, and the const map can then be read
    // from several threads.
    static const std::map<std::string, std::string> mappings = {
        {"Kindergarten", "K"}, {"Level 100", "1"},   {"Level 200", "2"},   {"Level 300", "3"},     {"Level 400", "4"},
        {"Level 500", "5"},    {"Level 600", "6"},   {"Level 700", "7"},   {"Level 800", "8"},     {"Level 900", "9"},
        {"Level 1000", "10"},  {"Level 1100", "11"}, {"Level 1200", "12"}, {"Level 1300 AP", "AP"}};
    // Look names up with find, since a const map has no operator[] and an unknown name has no
    // entry: "Level 1300" without " AP" is not found. Iteration follows text order, not grade
    // order, so "Level 1000" comes before "Level 200".
    return mappings;
}

const std::map<std::string, std::string>& GradeMappings::FormattedNameMappings() {
    // Kindergarten and AP have no ordinal and keep their short labels, so not every value contains
    // tags or the word "Grade".
    static const std::map<std::string, std::string> mappings = {{"Kindergarten", "K"},
                                                                {"Level 100", "1<sup>st</sup> Grade"},
                                                                {"Level 200", "2<sup>nd</sup> Grade"},
                                                                {"Level 300", "3<sup>rd</sup> Grade"},
                                                                {"Level 400", "4<sup>th</sup> Grade"},
                                                                {"Level 500", "5<sup>th</sup> Grade"},
                                                                {"Level 600", "6<sup>th</sup> Grade"},
                                                                {"Level 700", "7<sup>th</sup> Grade"},
                                                                {"Level 800", "8<sup>th</sup> Grade"},
                                                                {"Level 900", "9<sup>th</sup> Grade"},
                                                                {"Level 1000", "10<sup>th</sup> Grade"},
                                                                {"Level 1100", "11<sup>th</sup> Grade"},
                                                                {"Level 1200", "12<sup>th</sup> Grade"},
                                                                {"Level 1300 AP", "AP"}};
    return mappings;
}

}  // namespace Game::PlatformData
