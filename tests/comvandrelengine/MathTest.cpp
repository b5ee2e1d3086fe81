/*
 * Checks bit patterns given as text and small square matrices against results worked out by hand.
 */
#include "comvandrelengine/classes/core/BitField.h"
#include "comvandrelengine/classes/core/Matrix.h"
#include "tests/comvandrelengine/EngineTest.h"

namespace vandrel {
namespace {

TEST(BitFields, TheyAreAlignedAtTheirLowestDigit) {
    EXPECT_EQ(BitField::toBinary(0).bits(), "0");
    // The sign is dropped: 6 is 4 + 2, hence 110.
    EXPECT_EQ(BitField::toBinary(-6).bits(), "110");
    // 101 is 5 and 10 is 2, so the result is 7.
    EXPECT_EQ(BitField("101").Or(BitField("10")), 7U);
    EXPECT_EQ(BitField("110").And(BitField("11")), 2U);
    // Only the digits given are flipped: 101 becomes 010, which is 2.
    EXPECT_EQ(BitField("101").Not(), 2U);
    EXPECT_ERROR(BitField("102"), "BitFieldNewException: Unable to create new instance! Invalid element not numeric");
    EXPECT_ERROR(BitField(""), "BitFieldNewException: Unable to create new instance! String expected but got string");
}

TEST(Matrices, RowsMeetColumns) {
    const Matrix<2> a{{{{1, 2}, {3, 4}}}};
    platform::HeadlessHost host;
    // The product is 5 11 / 11 25, and the identity adds 1 along the diagonal.
    a.multiply(a.transpose()).add(Matrix<2>::identity()).print(host.platform().console());
    EXPECT_THAT(host.printedLines(), ElementsAre("6 11", "11 26"));
}

} // namespace
} // namespace vandrel
