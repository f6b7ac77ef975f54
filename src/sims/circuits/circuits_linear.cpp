// Gauss-Jordan inversion with the add-a-row pivot rule, in the order the circuit
// results depend on (no partial pivoting: a different order rounds differently).
#include "sims/circuits/circuits_linear.h"

#include <cstddef>

namespace qx {

LinearSolution InvertAndSolve(const std::vector<std::vector<float>>& a,
                              const std::vector<float>& b) {
    const std::size_t n = a.size();
    LinearSolution result;
    result.x.assign(n, 0.0f);
    if (n == 0) return result;

    // The work matrix [A | identity].
    std::vector<std::vector<float>> w(n, std::vector<float>(2 * n, 0.0f));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j)
            w[i][j] = j < a[i].size() ? a[i][j] : 0.0f;
        w[i][n + i] = 1.0f;
    }
    bool singular = false;

    // Forward elimination.
    for (std::size_t i = 0; i < n; ++i) {
        if (w[i][i] == 0.0f) {
            std::size_t k = i + 1;
            while (k < n && w[k][i] == 0.0f)
                ++k;
            if (k >= n) { // no row to borrow from, or the last pivot
                singular = true;
                continue;
            }
            for (std::size_t col = 0; col < 2 * n; ++col)
                w[i][col] += w[k][col];
        }
        for (std::size_t j = i + 1; j < n; ++j) {
            const float f = w[j][i] / w[i][i];
            for (std::size_t col = i; col < 2 * n; ++col)
                w[j][col] -= f * w[i][col];
        }
    }
    // A singular system ends with zeros whatever the backward pass would compute, and
    // its zero pivots would only divide by zero there.
    result.singular = singular;
    if (singular) return result;

    // Backward elimination.
    for (std::size_t p = n - 1; p >= 1; --p) {
        for (std::size_t i = 0; i < p; ++i) {
            const float f = w[i][p] / w[p][p];
            for (std::size_t col = i + 1; col < 2 * n; ++col)
                w[i][col] -= f * w[p][col];
        }
    }
    // Each row divided by its diagonal entry: the right half is the inverse.
    for (std::size_t i = 0; i < n; ++i) {
        const float d = w[i][i];
        for (std::size_t col = 0; col < 2 * n; ++col)
            w[i][col] /= d;
    }
    for (std::size_t i = 0; i < n; ++i) {
        float sum = 0.0f;
        for (std::size_t j = 0; j < n; ++j)
            sum += w[i][n + j] * b[j];
        result.x[i] = sum;
    }
    return result;
}

} // namespace qx
