// The Gauss-Jordan solver: plain systems, the add-a-row rule for a zero pivot, and the
// singular cases that give all zeros.
#include "sims/circuits/circuits_linear.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using qx::InvertAndSolve;

// The solver gets the matrix a and the right side b and must return x with a times x equal to b.
// For a singular case x lists zeros, one for each unknown.
struct LinearCase {
    const char* name;
    std::vector<std::vector<float>> a;
    std::vector<float> b;
    std::vector<float> x;
    bool singular;
};

// GoogleTest finds this by argument type and prints the case name in failure messages in place of
// raw bytes.
void PrintTo(const LinearCase& c, std::ostream* os) {
    *os << c.name;
}

class SolvingALinearSystem : public ::testing::TestWithParam<LinearCase> {};

TEST_P(SolvingALinearSystem, GivesTheSolutionOrZeros) {
    const LinearCase& c = GetParam();
    const auto r = InvertAndSolve(c.a, c.b);
    EXPECT_EQ(r.singular, c.singular);
    // A wrong length has to end the test here, since the loop indexes both vectors.
    ASSERT_EQ(r.x.size(), c.x.size());
    for (std::size_t i = 0; i < c.x.size(); ++i)
        EXPECT_NEAR(r.x[i], c.x[i], 1e-5f) << "unknown " << i;
}

// In the borrowing case row 1 starts with 0 and so does row 2, so row 3 is added to row 1: {1, 3,
// 4} with the right side 3 + 5 = 8, which the solution 1, 1, 1 satisfies.
INSTANTIATE_TEST_SUITE_P(
    Systems, SolvingALinearSystem,
    ::testing::Values(
        LinearCase{"aDiagonalSystemDividesThrough", {{2, 0}, {0, 4}}, {2, 2}, {1, 0.5f}, false},
        LinearCase{"aFullSystemIsSolved",
                   {{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}},
                   {8, -11, -3},
                   {2, 3, -1},
                   false},
        LinearCase{"aZeroPivotBorrowsTheNextRowThatHasTheColumn",
                   {{0, 2, 1}, {0, 1, 1}, {1, 1, 3}},
                   {3, 2, 5},
                   {1, 1, 1},
                   false},
        LinearCase{"swappedRowsAreSolvedByAddingARow", {{0, 1}, {1, 0}}, {2, 3}, {3, 2}, false},
        LinearCase{"dependentRowsAreSingular", {{1, 2}, {2, 4}}, {3, 6}, {0, 0}, true},
        LinearCase{"aZeroColumnIsSingular", {{0, 1}, {0, 2}}, {1, 2}, {0, 0}, true},
        LinearCase{"aZeroLastPivotIsSingular",
                   {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}},
                   {1, 1, 1},
                   {0, 0, 0},
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
