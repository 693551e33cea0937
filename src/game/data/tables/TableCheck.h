#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::Table {

// Tables that decode but do not fit together: an id that names no row of the table it points into, an entity
// template that no file provides, too few rows for what the game reads by position.
class TableContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the game relies on across the parsed tables, checked once at start-up so that a damaged table fails the
// launch instead of the race that first reaches the bad row.
class TableCheck {
public:
    // Whether an entity template exists, by the relative path the game shows it under ("Car/Car_01").
    using TemplateExists = std::function<bool(const std::string& entityPath)>;

    // Every problem, one line each, naming the table, the row (position and id) and the field:
    // "AiCarTable row 3 (Id 4), field CarId: no CarTable row has id 99".
    static std::vector<std::string> Problems(const TemplateExists& templateExists);

    // Throws TableContentError with the first problem (and how many more there are) when there is any.
    static void Require(const TemplateExists& templateExists);
};

}  // namespace game::Table
