// A string of base-2 digits of any length, most significant first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vandrel {

class BitField {
public:
    static constexpr std::string_view ClassName = "BitField";

    explicit BitField(std::string_view text);
    /// The digits of the number's absolute value.
    static BitField toBinary(std::int64_t number);

    const std::string& bits() const { return _mBits; }

    /// The results are numbers, so they hold the lowest 64 digits.
    std::uint64_t Or(const BitField& other) const { return value() | other.value(); }
    std::uint64_t And(const BitField& other) const { return value() & other.value(); }
    /// Inverts every digit in place.
    std::uint64_t Not();

private:
    std::uint64_t value() const;

    std::string _mBits;
};

} // namespace vandrel
