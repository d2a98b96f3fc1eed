#include "numbers/big_unsigned.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "arithmetic/integer_power.h"
#include "arithmetic/wide_integer.h"

namespace numbers {
namespace {

namespace wide = blend::wide;

constexpr int limbBits = 64;
// 5^27 is the largest power of five in one limb.
constexpr int fiveStep = 27;
// Powers of five from 5^64 on are multiplied in as whole numbers, 5^(2^k) from a table: 5^4914
// (the largest power the texts need) is then five products instead of 182 passes of 5^27.
constexpr int firstSquaredPower = 6;           // 5^(2^6)
constexpr std::size_t exactSquaredPowers = 7;  // up to 5^(2^12) = 5^4096

// sum + a × b + carry in two limbs: never overflows, (2^64 - 1)^2 + 2 (2^64 - 1) < 2^128.
wide::U128 multiplyAdd(std::uint64_t a, std::uint64_t b, std::uint64_t sum, std::uint64_t carry) {
  return wide::add(wide::add(wide::multiply(a, b), {0, sum}), {0, carry});
}

}  // namespace

BigUnsigned::BigUnsigned(std::uint64_t value) {
  if (value != 0) limbs_.push_back(value);
}

void BigUnsigned::trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

std::uint64_t BigUnsigned::limb(std::size_t index) const {
  return index < limbs_.size() ? limbs_[index] : 0;
}

void BigUnsigned::multiply(std::uint64_t factor) {
  std::uint64_t carry = 0;
  for (std::uint64_t& limb : limbs_) {
    const wide::U128 product = multiplyAdd(limb, factor, 0, carry);
    limb = product.lo;
    carry = product.hi;
  }
  if (carry != 0) limbs_.push_back(carry);
}

void BigUnsigned::multiply(const BigUnsigned& factor) {
  if (limbs_.size() == 1) {  // one word times the factor: a copy and a single pass
    const std::uint64_t word = limbs_[0];
    limbs_ = factor.limbs_;
    multiply(word);
    return;
  }
  std::vector<std::uint64_t> product(limbs_.size() + factor.limbs_.size(), 0);
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < factor.limbs_.size(); ++j) {
      const wide::U128 sum = multiplyAdd(limbs_[i], factor.limbs_[j], product[i + j], carry);
      product[i + j] = sum.lo;
      carry = sum.hi;
    }
    product[i + factor.limbs_.size()] = carry;
  }
  limbs_ = std::move(product);
  trim();
}

const std::vector<BigUnsigned>& BigUnsigned::exactSquaredPowersOfFive() {
  static const std::vector<BigUnsigned> powers = [] {
    std::vector<BigUnsigned> table;
    BigUnsigned power{blend::wordPower(5, fiveStep)};
    power.multiply(power);
    power.multiply(blend::wordPower(5, (1 << firstSquaredPower) - 2 * fiveStep));
    table.push_back(power);
    while (table.size() < exactSquaredPowers) {
      power.multiply(table.back());
      table.push_back(power);
    }
    return table;
  }();
  return powers;
}

void BigUnsigned::multiplyByPowerOfFive(int exponent) {
  constexpr int wordPart = (1 << firstSquaredPower) - 1;
  int inWords = exponent & wordPart;
  for (; inWords >= fiveStep; inWords -= fiveStep) multiply(blend::wordPower(5, fiveStep));
  if (inWords > 0) multiply(blend::wordPower(5, inWords));
  // The smaller factors first: each product is then as short as it can be.
  const std::vector<BigUnsigned>& squared = exactSquaredPowersOfFive();
  int k = firstSquaredPower;
  for (exponent >>= firstSquaredPower; exponent != 0; exponent >>= 1, ++k)
    if ((exponent & 1) != 0) multiply(squared.at(static_cast<std::size_t>(k - firstSquaredPower)));
}

void BigUnsigned::shiftLeft(int bits) {
  if (limbs_.empty() || bits == 0) return;
  const int bitShift = bits % limbBits;
  if (bitShift != 0) {
    limbs_.push_back(0);
    for (std::size_t i = limbs_.size() - 1; i > 0; --i)
      limbs_[i] = (limbs_[i] << bitShift) | (limbs_[i - 1] >> (limbBits - bitShift));
    limbs_[0] <<= bitShift;
    trim();
  }
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / limbBits), 0);
}

bool BigUnsigned::shiftRight(int bits) {
  const auto wholeLimbs = static_cast<std::size_t>(bits / limbBits);
  if (wholeLimbs >= limbs_.size()) {
    const bool inexact = !limbs_.empty();
    limbs_.clear();
    return inexact;
  }
  bool inexact = false;
  for (std::size_t i = 0; i < wholeLimbs; ++i) inexact |= limbs_[i] != 0;
  limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(wholeLimbs));
  const int bitShift = bits % limbBits;
  if (bitShift != 0) {
    inexact |= (limbs_[0] & ((std::uint64_t{1} << bitShift) - 1)) != 0;
    for (std::size_t i = 0; i + 1 < limbs_.size(); ++i)
      limbs_[i] = (limbs_[i] >> bitShift) | (limbs_[i + 1] << (limbBits - bitShift));
    limbs_.back() >>= bitShift;
    trim();
  }
  return inexact;
}

int BigUnsigned::bitLength() const {
  if (limbs_.empty()) return 0;
  return static_cast<int>(limbs_.size()) * limbBits - std::countl_zero(limbs_.back());
}

std::uint64_t BigUnsigned::low64() const {
  return limb(0);
}

bool BigUnsigned::lessThan(const BigUnsigned& other) const {
  if (limbs_.size() != other.limbs_.size()) return limbs_.size() < other.limbs_.size();
  for (std::size_t i = limbs_.size(); i-- > 0;)
    if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i];
  return false;
}

void BigUnsigned::subtract(const BigUnsigned& smaller) {
  subtractMultiple(smaller, 1);
}

// this -= divisor × factor, where the product is at most this.
void BigUnsigned::subtractMultiple(const BigUnsigned& divisor, std::uint64_t factor) {
  std::uint64_t carry = 0;   // the product's part above the limbs done so far
  std::uint64_t borrow = 0;  // 0 or 1
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const wide::U128 product = multiplyAdd(divisor.limb(i), factor, 0, carry);
    carry = product.hi;
    const std::uint64_t taken = product.lo + borrow;
    const bool wraps = taken < borrow;  // product.lo + 1 overflowed
    borrow = (wraps || limbs_[i] < taken) ? 1 : 0;
    limbs_[i] -= taken;
  }
  trim();
}

std::optional<BigUnsigned::SmallQuotient> BigUnsigned::divideToSmallQuotient(
    const BigUnsigned& dividend, const BigUnsigned& divisor) {
  // A dividend this much longer gives a quotient of 2^64 or more.
  if (dividend.bitLength() - divisor.bitLength() > 64) return std::nullopt;
  // Both cut to the divisor's leading 63 bits: the estimate nTop / (dTop + 1) is then at most
  // the quotient, and short of it by at most quotient / 2^62 + 1, that is 5. Uncut when the
  // divisor fits, and then exact.
  const int cut = std::max(divisor.bitLength() - 63, 0);
  BigUnsigned top = dividend;
  top.shiftRight(cut);
  BigUnsigned divisorTop = divisor;
  divisorTop.shiftRight(cut);
  const std::uint64_t estimateDivisor = divisorTop.low64() + (cut > 0 ? 1 : 0);
  const wide::U128 numerator{top.limb(1), top.limb(0)};
  if (numerator.hi >= estimateDivisor) return std::nullopt;
  std::uint64_t quotient = wide::divide(numerator, estimateDivisor).quotient;

  BigUnsigned remainder = dividend;
  remainder.subtractMultiple(divisor, quotient);
  while (!remainder.lessThan(divisor)) {
    remainder.subtract(divisor);
    if (++quotient == 0) return std::nullopt;
  }
  return SmallQuotient{quotient, !remainder.limbs_.empty()};
}

}  // namespace numbers
