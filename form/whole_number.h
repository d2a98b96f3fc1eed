#pragma once
// A non-negative whole number of any size: just the operations that turn an 80-bit value into
// exact decimal digits (products with powers of five, shifts, one long division by estimate).
#include <compare>
#include <cstdint>
#include <vector>

namespace form {

__extension__ using UInt128 = unsigned __int128;

class WholeNumber {
 public:
  explicit WholeNumber(std::uint64_t value);

  void multiply(std::uint64_t factor);
  void multiplyByPowerOfFive(int exponent);
  void shiftLeft(int bits);
  // Replaces the number by floor(number / 2^bits); true when a one bit was cut off.
  bool shiftRight(int bits);
  // Subtracts a number that is not larger.
  void subtract(const WholeNumber& smaller);

  bool isZero() const { return limbs_.empty(); }
  // The number of binary digits, 0 for zero.
  int bitLength() const;
  // Precondition: the number is below 2^128.
  UInt128 toUInt128() const;

  friend std::strong_ordering operator<=>(const WholeNumber& a, const WholeNumber& b);
  friend bool operator==(const WholeNumber& a, const WholeNumber& b) = default;

 private:
  void trim();

  std::vector<std::uint64_t> limbs_;  // least significant first, no zero at the top
};

}  // namespace form
