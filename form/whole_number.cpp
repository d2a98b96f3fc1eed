/*
 * Keeps a number as 64-bit limbs and works through them one by one, passing a carry or borrow on
 * to the next. Operations that can leave zero limbs at the top finish with trim(), so zero is
 * always the empty vector. isZero, bitLength and the comparisons rely on that single form.
 */
#include "form/whole_number.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace form {
namespace {

constexpr int limbBits = 64;

constexpr std::uint64_t powerOfFive(int exponent) {
  std::uint64_t result = 1;
  for (int i = 0; i < exponent; ++i) result *= 5;
  return result;
}
// 5^27 is the largest power of five in 64 bits.
constexpr int largestPowerOfFiveInALimb = 27;

}  // namespace

WholeNumber::WholeNumber(std::uint64_t value) {
  if (value != 0) limbs_.push_back(value);
}

void WholeNumber::multiply(std::uint64_t factor) {
  std::uint64_t carry = 0;
  for (std::uint64_t& limb : limbs_) {
    // Cannot overflow: the largest product plus the largest carry is (2^64 - 1) * 2^64, still
    // below 2^128.
    const UInt128 product = UInt128{limb} * factor + carry;
    limb = static_cast<std::uint64_t>(product);
    carry = static_cast<std::uint64_t>(product >> limbBits);
  }
  if (carry != 0) limbs_.push_back(carry);
  trim();
}

// Splits the power into factors that fit a limb: exponent 60 multiplies by 5^27 twice and then by
// 5^6.
void WholeNumber::multiplyByPowerOfFive(int exponent) {
  for (; exponent > largestPowerOfFiveInALimb; exponent -= largestPowerOfFiveInALimb)
    multiply(powerOfFive(largestPowerOfFiveInALimb));
  multiply(powerOfFive(exponent));
}

void WholeNumber::shiftLeft(int bits) {
  if (isZero()) return;
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / limbBits), 0U);
  const int rest = bits % limbBits;
  // Going on would shift a limb by 64 bits, which is undefined behaviour.
  if (rest == 0) return;
  std::uint64_t carry = 0;
  for (std::uint64_t& limb : limbs_) {
    const std::uint64_t next = limb >> (limbBits - rest);
    limb = (limb << rest) | carry;
    carry = next;
  }
  if (carry != 0) limbs_.push_back(carry);
}

bool WholeNumber::shiftRight(int bits) {
  const std::size_t whole = std::min(static_cast<std::size_t>(bits / limbBits), limbs_.size());
  // The limbs are inspected before they are erased, as the lost one bits could not be found
  // afterwards.
  bool inexact = std::any_of(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole),
                             [](std::uint64_t limb) { return limb != 0; });
  limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
  const int rest = bits % limbBits;
  if (rest != 0 && !limbs_.empty()) {
    inexact |= (limbs_.front() & ((std::uint64_t{1} << rest) - 1)) != 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint64_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (limbBits - rest) : 0U;
      limbs_[i] = (limbs_[i] >> rest) | high;
    }
  }
  trim();
  return inexact;
}

void WholeNumber::subtract(const WholeNumber& smaller) {
  assert(smaller <= *this);
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    const std::uint64_t other = i < smaller.limbs_.size() ? smaller.limbs_[i] : 0U;
    const std::uint64_t difference = limbs_[i] - other - borrow;
    // The subtraction wraps when it goes below zero. For equal limbs the pending borrow decides: 5
    // - 5 - 1 gives 2^64 - 1 and borrows again.
    borrow = (limbs_[i] < other || (limbs_[i] == other && borrow != 0)) ? 1U : 0U;
    limbs_[i] = difference;
  }
  trim();
}

int WholeNumber::bitLength() const {
  if (isZero()) return 0;
  return static_cast<int>(limbs_.size() - 1) * limbBits +
         static_cast<int>(std::bit_width(limbs_.back()));
}

UInt128 WholeNumber::toUInt128() const {
  assert(limbs_.size() <= 2);
  UInt128 result = 0;
  for (auto limb = limbs_.rbegin(); limb != limbs_.rend(); ++limb)
    result = (result << limbBits) | *limb;
  return result;
}

// With no zero limb at the top, more limbs mean a larger number; equal counts are compared from
// the top limb down.
std::strong_ordering operator<=>(const WholeNumber& a, const WholeNumber& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
  return std::lexicographical_compare_three_way(a.limbs_.rbegin(), a.limbs_.rend(),
                                                b.limbs_.rbegin(), b.limbs_.rend());
}

void WholeNumber::trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

}  // namespace form
