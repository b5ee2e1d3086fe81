/*
 * Turns text and numbers into strings of the digits 0 and 1 and back; the constructor refuses
 * empty text and other characters, so the other methods need no checks.
 */
#include "comvandrelengine/classes/core/BitField.h"

#include "comvandrelengine/classes/core/EngineError.h"

namespace vandrel {

BitField::BitField(std::string_view text) : _mBits(text) {
    if (text.empty())
        throw EngineError("BitFieldNewException: Unable to create new instance! String expected but got string");
    if (text.find_first_not_of("01") != std::string_view::npos)
        throw EngineError("BitFieldNewException: Unable to create new instance! Invalid element not numeric");
}

// Remainders come lowest digit first, so each goes in front: 6 gives 0, then 10, then 110. Testing
// after the step gives zero its one digit.
BitField BitField::toBinary(std::int64_t number) {
    std::string digits;
    do {
        digits.insert(digits.begin(), number % 2 == 0 ? '0' : '1');
        number /= 2;
    } while (number != 0);
    return BitField(digits);
}

std::uint64_t BitField::Not() {
    for (char& digit : _mBits)
        digit = digit == '0' ? '1' : '0';
    return value();
}

// Unsigned overflow drops the leading digits of a long string; 101 runs through 1, 2 and 5.
std::uint64_t BitField::value() const {
    std::uint64_t number = 0;
    for (const char digit : _mBits)
        number = number * 2 + (digit == '1' ? 1 : 0);
    return number;
}

} // namespace vandrel
