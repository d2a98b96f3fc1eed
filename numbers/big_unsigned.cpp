#include "numbers/big_unsigned.h"

#include <algorithm>
#include <bit>

namespace numbers {
namespace {

constexpr int limbBits = 32;
// 5^13 is the largest power of five below 2^32.
constexpr int fiveStep = 13;
constexpr std::uint32_t powerOfFive(int exponent) {
  std::uint32_t result = 1;
  for (int i = 0; i < exponent; ++i) result *= 5;
  return result;
}

}  // namespace

BigUnsigned::BigUnsigned(std::uint64_t value)
    : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> limbBits)} {
  trim();
}

void BigUnsigned::trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

void BigUnsigned::multiply(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : limbs_) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> limbBits;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
}

bool BigUnsigned::divide(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb) {
    const std::uint64_t dividend = (remainder << limbBits) | *limb;
    *limb = static_cast<std::uint32_t>(dividend / divisor);
    remainder = dividend % divisor;
  }
  trim();
  return remainder != 0;
}

void BigUnsigned::multiplyByPowerOfFive(int exponent) {
  for (; exponent >= fiveStep; exponent -= fiveStep) multiply(powerOfFive(fiveStep));
  multiply(powerOfFive(exponent));
}

bool BigUnsigned::divideByPowerOfFive(int exponent) {
  bool inexact = false;
  for (; exponent >= fiveStep; exponent -= fiveStep) inexact |= divide(powerOfFive(fiveStep));
  inexact |= divide(powerOfFive(exponent));
  return inexact;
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
    inexact |= (limbs_[0] & ((std::uint32_t{1} << bitShift) - 1)) != 0;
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
  std::uint64_t value = 0;
  if (limbs_.size() > 1) value = std::uint64_t{limbs_[1]} << limbBits;
  if (!limbs_.empty()) value |= limbs_[0];
  return value;
}

bool BigUnsigned::bit(int index) const {
  const auto limb = static_cast<std::size_t>(index / limbBits);
  return limb < limbs_.size() && ((limbs_[limb] >> (index % limbBits)) & 1) != 0;
}

bool BigUnsigned::lessThan(const BigUnsigned& other) const {
  if (limbs_.size() != other.limbs_.size()) return limbs_.size() < other.limbs_.size();
  for (std::size_t i = limbs_.size(); i-- > 0;)
    if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i];
  return false;
}

void BigUnsigned::subtract(const BigUnsigned& smaller) {
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint64_t taken = (i < smaller.limbs_.size() ? smaller.limbs_[i] : 0) + borrow;
    borrow = limbs_[i] < taken ? 1 : 0;
    limbs_[i] =
        static_cast<std::uint32_t>((std::uint64_t{limbs_[i]} + (borrow << limbBits)) - taken);
  }
  trim();
}

std::optional<BigUnsigned::SmallQuotient> BigUnsigned::divideToSmallQuotient(
    const BigUnsigned& dividend, const BigUnsigned& divisor) {
  // The quotient has at most this many bits; the dividend's bits above them, fewer than the
  // divisor's, are the first remainder.
  const int quotientBits = std::max(dividend.bitLength() - divisor.bitLength() + 1, 0);
  if (quotientBits > 64 + 1) return std::nullopt;
  BigUnsigned remainder = dividend;
  remainder.shiftRight(quotientBits);
  std::uint64_t quotient = 0;
  for (int index = quotientBits - 1; index >= 0; --index) {
    remainder.shiftLeft(1);
    if (dividend.bit(index)) {
      if (remainder.limbs_.empty()) remainder.limbs_.push_back(0);
      remainder.limbs_[0] |= 1;
    }
    if (remainder.lessThan(divisor)) continue;
    remainder.subtract(divisor);
    if (index >= 64) return std::nullopt;
    quotient |= std::uint64_t{1} << index;
  }
  return SmallQuotient{quotient, !remainder.limbs_.empty()};
}

}  // namespace numbers
