// The general linear solver of the circuit: Gauss-Jordan inversion of a square system
// of up to nine unknowns in single precision, then the inverse times the right-hand side.
#pragma once

#include <vector>

namespace qx {

struct LinearSolution {
    std::vector<float> x; // the unknowns; all zero when singular
    bool singular = false;
};

// Solves A x = b for an n x n matrix given row by row (a[i][j], 0-based). A zero pivot is
// mended by adding the first row below with a non-zero entry in that column; when there
// is none, or the last pivot is zero, the system is singular and the result is all zeros.
LinearSolution InvertAndSolve(const std::vector<std::vector<float>>& a,
                              const std::vector<float>& b);

} // namespace qx
