// A small square matrix, stored row by row.
#pragma once

#include "platform/Console.h"

#include <array>
#include <cstddef>
#include <sstream>

namespace vandrel {

// Identity, sum, product and transpose are each built as a new matrix by filledWith(), so the
// operands keep their values.
template <std::size_t SIZE>
struct Matrix {
    std::array<std::array<double, SIZE>, SIZE> rows{};

    static Matrix identity() {
        return filledWith([](std::size_t row, std::size_t column) { return row == column ? 1.0 : 0.0; });
    }

    Matrix add(const Matrix& other) const {
        return filledWith(
            [&](std::size_t row, std::size_t column) { return rows[row][column] + other.rows[row][column]; });
    }

    // Each entry is a row of this matrix times a column of `right`, so operand order matters. With
    // rows (1 2), (3 4) and right rows (0 1), (1 0), the first entry is 1*0 + 2*1 = 2 and the
    // result is (2 1), (4 3).
    Matrix multiply(const Matrix& right) const {
        return filledWith([&](std::size_t row, std::size_t column) {
            double sum = 0;
            for (std::size_t i = 0; i < SIZE; ++i)
                sum += rows[row][i] * right.rows[i][column];
            return sum;
        });
    }

    Matrix transpose() const {
        return filledWith([&](std::size_t row, std::size_t column) { return rows[column][row]; });
    }

    /// One row to a line.
    void print(platform::Console& console) const {
        for (const auto& row : rows) {
            std::ostringstream line;
            for (std::size_t column = 0; column < SIZE; ++column)
                line << (column == 0 ? "" : " ") << row[column];
            console.print(line.str());
        }
    }

    // Entries are compared exactly, so rounding can make two nearly equal results differ.
    friend bool operator==(const Matrix&, const Matrix&) = default;

private:
    // Writes to a fresh matrix, so `entryAt` can still read its operands while the result fills,
    // even when a matrix is multiplied by itself.
    template <class Entry>
    static Matrix filledWith(Entry entryAt) {
        Matrix matrix;
        for (std::size_t row = 0; row < SIZE; ++row)
            for (std::size_t column = 0; column < SIZE; ++column)
                matrix.rows[row][column] = entryAt(row, column);
        return matrix;
    }
};

} // namespace vandrel
