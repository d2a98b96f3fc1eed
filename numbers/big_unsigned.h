#pragma once
// Unsigned integers of any length, for the exact decimal arithmetic of the number texts: the
// powers of five inside the powers of ten, and the quotients behind a value's leading digits.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace numbers {

class BigUnsigned {
 public:
  explicit BigUnsigned(std::uint64_t value);

  void multiplyByPowerOfFive(int exponent);
  void shiftLeft(int bits);
  // Drops the bits shifted out and tells whether any of them was set.
  bool shiftRight(int bits);

  int bitLength() const;
  std::uint64_t low64() const;  // all of it when bitLength() <= 64

  // floor(dividend / divisor) for a quotient below 2^64, and whether a remainder was left;
  // nullopt for a larger quotient. The quotient is estimated from the leading 128 and 63 bits
  // and corrected by a few subtractions, so the cost is a pass or two over the divisor.
  struct SmallQuotient {
    std::uint64_t value;
    bool inexact;
  };
  static std::optional<SmallQuotient> divideToSmallQuotient(const BigUnsigned& dividend,
                                                            const BigUnsigned& divisor);

 private:
  void multiply(std::uint64_t factor);
  void multiply(const BigUnsigned& factor);
  void trim();
  std::uint64_t limb(std::size_t index) const;
  bool lessThan(const BigUnsigned& other) const;
  void subtract(const BigUnsigned& smaller);
  void subtractMultiple(const BigUnsigned& divisor, std::uint64_t factor);
  // 5^(2^k) in full, from 5^64 to 5^4096.
  static const std::vector<BigUnsigned>& exactSquaredPowersOfFive();

  std::vector<std::uint64_t> limbs_;  // least significant first, no leading zero limb
};

}  // namespace numbers
