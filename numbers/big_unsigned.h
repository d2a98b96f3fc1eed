#pragma once
// Unsigned integers of any length, for the exact decimal arithmetic of the number texts: the
// powers of five inside the powers of ten, and the quotients behind a value's leading digits.
#include <cstdint>
#include <optional>
#include <vector>

namespace numbers {

class BigUnsigned {
 public:
  explicit BigUnsigned(std::uint64_t value);

  void multiplyByPowerOfFive(int exponent);
  void shiftLeft(int bits);
  // The divisions drop the remainder and tell whether there was one.
  bool divideByPowerOfFive(int exponent);
  bool shiftRight(int bits);

  int bitLength() const;
  std::uint64_t low64() const;  // all of it when bitLength() <= 64

  // floor(dividend / divisor) for a quotient below 2^64, and whether a remainder was left;
  // nullopt for a larger quotient. A long division one quotient bit at a time, so its cost
  // grows with the divisor's length, not with the number of small divisions it stands for.
  struct SmallQuotient {
    std::uint64_t value;
    bool inexact;
  };
  static std::optional<SmallQuotient> divideToSmallQuotient(const BigUnsigned& dividend,
                                                            const BigUnsigned& divisor);

 private:
  void multiply(std::uint32_t factor);
  bool divide(std::uint32_t divisor);
  void trim();
  bool bit(int index) const;
  bool lessThan(const BigUnsigned& other) const;
  void subtract(const BigUnsigned& smaller);

  std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

}  // namespace numbers
