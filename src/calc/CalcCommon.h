#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

// What every calculation shares, on plain numbers.
//
// Every formula keeps its grouping exactly as it is written: each expression
// is evaluated in the order the users' figures were checked against. A
// regrouping that looks harmless can move the last bit of a double, and with
// it the last digit of a shown value, or flip the colour of a deviation that
// lies at its threshold. For the same reason the library is built with
// -ffp-contract=off (CMakeLists.txt), so that no compiler fuses a multiply
// and an add.

namespace calc {

enum class Verdict { Green, Red };

// Green only when |deviation| is strictly below the threshold; a deviation
// at the threshold, and one that is not a number, is red.
Verdict verdict(double deviation, double threshold);

// Density in g/cm³ of the film type list's row; 0 for no row or an unknown one.
double filmTypeDensity(int listIndex);

// 2 for "Féltömlő/tömlő" (row 1), else 1.
double filmFormFactor(int listIndex);

// Rows of the known-quantity unit list, the unit the quantity field is
// given in. What any other row means is each calculation's own business.
enum KnownQuantityUnit { KnownNetKg = 0, KnownSquareMetres = 1, KnownMetres = 2 };

// Position in `required` of the first value that is exactly 0 (so -0 too),
// or -1 when none is: the order is the order the inputs are tested in.
int firstZero(std::initializer_list<double> required);

// How a run of a calculation ends.
enum class Status {
    Done,           // results to show
    RequiredZero,   // a required input is 0: the error, nothing else shown
    Skipped,        // nothing to do at all: no error, nothing shown
};

// One result value: the value, or a dash in place of a price that cannot be
// given; a verdict only where a deviation judges it.
struct Result {
    double value = 0;
    bool dash = false;
    bool coloured = false;
    Verdict verdict = Verdict::Green;
};

// What a run of any of the calculations gives: on Done its values in the
// order its page shows them, with their verdicts in the order they are
// judged (value order unless a calculation judges its deviations in another
// order); on RequiredZero the required input that was 0. Where the values
// go, and in which words, is the window's business.
struct Outcome {
    static constexpr std::size_t kMaxResults = 11;   // the most values a page shows

    Status status = Status::Done;
    int zeroInput = -1;       // on RequiredZero: position in the required list
    std::size_t count = 0;
    std::array<Result, kMaxResults> results{};
    std::size_t colourCount = 0;
    std::array<std::size_t, kMaxResults> colourOrder{};   // positions in `results`

    static Outcome requiredZero(int zero)
    {
        Outcome out;
        out.status = Status::RequiredZero;
        out.zeroInput = zero;
        return out;
    }

    void add(double value) { results.at(count++).value = value; }
    void addDash() { results.at(count++).dash = true; }
    void add(double value, Verdict v)
    {
        add(value);
        colour({count - 1}, v);
    }
    // Colours values already added, in the order given.
    void colour(std::initializer_list<std::size_t> positions, Verdict v)
    {
        for (std::size_t i : positions) {
            results.at(i).coloured = true;
            results.at(i).verdict = v;
            colourOrder.at(colourCount++) = i;
        }
    }
};

// The calculation that a press of the calculate button runs.
enum class Calculation { None, Cal0, Cal1, Cal2, Cal3, Cal4, Cal5, Cal6a, Cal6b };

// By the visible page (0..6); on the seventh page the film kind list's row
// decides: "Síkfólia" and "Féltömlő" take the film variant, anything else
// (the shrink hood, or no row) the shrink hood variant. Any other page: None.
Calculation calculationFor(int page, int filmKindIndex);

// The film kind list only counts on the seventh page.
inline bool needsFilmKind(int page) { return page == 6; }

} // namespace calc
