#include "platform/real_format.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// 18 significant digits recover the decimal a long double was meant to be.
constexpr int kRecoveredDigits = 18;

struct Decimal {
  bool negative = false;
  std::string digits;  // without leading zeros; empty for zero
  int exponent = 0;    // digits before the decimal point: value = 0.digits x 10^exponent
};

Decimal ToDecimal(long double value) {
  Decimal d;
  if (value == 0.0L) return d;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kRecoveredDigits - 1, value);
  std::string text = buffer;
  size_t pos = 0;
  if (text[pos] == '-') {
    d.negative = true;
    ++pos;
  }
  const size_t e = text.find('e');
  for (size_t i = pos; i < e; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  d.exponent = std::stoi(text.substr(e + 1)) + 1;
  return d;
}

void RoundTo(Decimal& d, int precision) {
  if (static_cast<int>(d.digits.size()) > precision) {
    const bool up = d.digits[precision] >= '5';
    d.digits.resize(precision);
    if (up) {
      int i = precision - 1;
      while (i >= 0 && d.digits[i] == '9')
        d.digits[i--] = '0';
      if (i >= 0) {
        ++d.digits[i];
      } else {
        d.digits.insert(d.digits.begin(), '1');
        d.digits.pop_back();
        ++d.exponent;
      }
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0')
    d.digits.pop_back();
}

std::string Fixed(const Decimal& d, std::string_view separator) {
  std::string text;
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent <= 0) {
    text = "0";
  } else {
    text = d.digits.substr(0, std::min(count, d.exponent));
    text.append(std::max(0, d.exponent - count), '0');
  }
  if (count > d.exponent) {
    text += separator;
    text.append(std::max(0, -d.exponent), '0');
    text += d.digits.substr(std::max(0, d.exponent));
  }
  return text;
}

std::string Scientific(const Decimal& d, std::string_view separator) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) {
    text += separator;
    text += d.digits.substr(1);
  }
  return text + "E" + std::to_string(d.exponent - 1);
}

}  // namespace

std::string FormatGeneral(long double value, int precision, std::string_view decimalSeparator) {
  Decimal d = ToDecimal(value);
  RoundTo(d, precision);
  if (d.digits.empty()) return "0";
  const std::string sign = d.negative ? "-" : "";
  if (d.exponent >= -3 && d.exponent <= precision) return sign + Fixed(d, decimalSeparator);
  return sign + Scientific(d, decimalSeparator);
}
