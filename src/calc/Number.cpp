#include "calc/Number.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

// Both functions work with fixed separators, never the locale's, so that the
// system locale (Qt sets the C library's from the environment) never changes
// what a user's figure means or how a result looks.

namespace {

// The mark that groups a result's thousands: U+00A0, the no-break space,
// written as its Latin-1 byte. Never "," or ".": a Hungarian reads
// "1,512 m" as one and a half metres, and so does Val.
constexpr char kGroupMark = '\xA0';

bool isDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Overflow or underflow of a decimal text that from_chars refused as out of
// range: the decimal exponent of its first significant digit tells which.
double outOfRange(const char *text, std::size_t length)
{
    const char *p = text;
    const char *end = text + length;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    long position = 0;          // digits before the point, leading zeros skipped
    bool significant = false;
    bool afterPoint = false;
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        if (!significant) {
            if (*p == '0') {
                if (afterPoint)
                    --position;
                continue;
            }
            significant = true;
        }
        if (!afterPoint)
            ++position;
    }
    long exponent = 0;
    if (p < end) {   // 'e'
        ++p;
        const bool minus = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        for (; p < end; ++p) {
            if (exponent < 100000000L)
                exponent = exponent * 10 + (*p - '0');
        }
        if (minus)
            exponent = -exponent;
    }
    const double magnitude = (significant && position + exponent > 0)
                                 ? std::numeric_limits<double>::infinity()
                                 : 0.0;
    return negative ? -magnitude : magnitude;
}

} // namespace

double Val(const QString &text)
{
    const QChar *p = text.constData();
    const QChar *end = p + text.size();
    while (p < end && p->isSpace())
        ++p;

    // The digits of the number as ASCII, without its separators; the point
    // goes in once the longest leading part that reads is known. Long digit
    // runs are kept whole: they decide the value's size.
    std::string s;
    s.reserve(32);
    if (p < end && (*p == u'-' || *p == u'+')) {
        if (*p == u'-')
            s.push_back('-');
        ++p;
    }
    const std::size_t first = s.size();
    while (p < end && isDigit(*p))
        s.push_back(char((p++)->unicode()));
    const bool leadingDigits = s.size() > first;

    // Each separator and the digits after it end one candidate; the longest
    // candidate that reads is kept. Past a separator that cannot group
    // thousands no longer candidate reads, so the scan stops there.
    const QChar *numberEnd = p;                  // after the part kept
    std::size_t keptDigits = s.size();           // of s
    std::size_t pointAt = std::string::npos;     // where in s the point goes
    int commas = 0;
    int points = 0;
    bool grouping = true;
    while (grouping && p < end) {
        const char16_t sep = p->unicode();
        const bool mark = sep == u',' || sep == u'.';
        const bool blank = sep == u' ' || sep == u'\u00A0' || sep == u'\u202F';
        if (!mark && !blank)
            break;
        const QChar *q = p + 1;
        commas += sep == u',';
        points += sep == u'.';
        const std::size_t before = s.size();
        while (q < end && isDigit(*q))
            s.push_back(char((q++)->unicode()));
        grouping = leadingDigits && s.size() - before == 3;

        // Both marks, or a lone one: the last mark is the decimal separator,
        // and this must be it, for nothing groups after the decimals.
        const bool decimal = (commas > 0 && points > 0) || commas + points == 1;
        if (decimal ? mark : grouping) {
            numberEnd = q;
            keptDigits = s.size();
            pointAt = decimal ? before : std::string::npos;
        }
        p = q;
    }
    s.resize(keptDigits);
    if (s.size() == first)
        return 0;
    if (pointAt != std::string::npos)
        s.insert(pointAt, 1, '.');

    p = numberEnd;
    if (p < end && (*p == u'e' || *p == u'E')) {
        const QChar *q = p + 1;
        std::string exponent = "e";
        if (q < end && (*q == u'-' || *q == u'+')) {
            exponent.push_back(char(q->unicode()));
            ++q;
        }
        bool expDigits = false;
        while (q < end && isDigit(*q)) {
            exponent.push_back(char(q->unicode()));
            expDigits = true;
            ++q;
        }
        if (expDigits)
            s += exponent;
    }

    double value = 0;
    const char *begin = s.data();
    const char *last = begin + s.size();
    // from_chars takes no '+' and reads the sign itself only as '-'.
    const auto r = std::from_chars(begin, last, value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range)
        return outOfRange(begin, s.size());
    if (r.ec != std::errc())
        return 0;
    return value;
}

int decimalsOf(const QString &pattern)
{
    const int dot = pattern.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    int zeros = 0;
    for (int i = dot + 1; i < pattern.size() && pattern.at(i) == u'0'; ++i)
        ++zeros;
    return zeros;
}

QString Format(double value, const QString &pattern)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-∞") : QStringLiteral("∞");

    const int decimals = decimalsOf(pattern);
    // A "," in the pattern's integer part asks for grouped thousands; the
    // mark shown is kGroupMark.
    bool grouped = false;
    for (QChar c : pattern) {
        if (c == u'.')
            break;
        grouped = grouped || c == u',';
    }

    // The shortest decimal form that reads back as the same double: the
    // digits a person would write for it, so 2.675 rounds as "2.675" does.
    char sci[40];
    const auto r = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific);
    const char *e = static_cast<const char *>(std::memchr(sci, 'e', std::size_t(r.ptr - sci)));
    char mantissa[24];
    int count = 0;
    for (const char *p = sci; p < e; ++p)
        if (*p != '.')
            mantissa[count++] = *p;
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+'), r.ptr, exponent);

    // mantissa[i] stands at decimal place (exponent - i): place 0 is the
    // units. Keep the places down to -decimals, rounding half away from zero.
    const int intDigits = exponent >= 0 ? exponent + 1 : 0;
    const int total = intDigits + decimals;   // digits shown, before any carry
    std::string shown(std::size_t(total) + 1, '0');   // one spare place for a carry
    // shown[0] is the carry place; shown[1 + j] is place (intDigits - 1 - j).
    for (int i = 0; i < count; ++i) {
        const int place = exponent - i;
        const int j = intDigits - 1 - place;
        if (j >= total)
            break;
        if (j >= 0)
            shown[std::size_t(j) + 1] = mantissa[i];
    }
    // The first digit dropped decides the rounding: 5 or more rounds the
    // magnitude up, which is away from zero whatever the sign.
    const int dropped = exponent + decimals + 1;   // mantissa index of place -decimals-1
    if (dropped >= 0 && dropped < count && mantissa[dropped] >= '5') {
        int k = total;
        while (shown[std::size_t(k)] == '9') {
            shown[std::size_t(k)] = '0';
            --k;
        }
        ++shown[std::size_t(k)];
    }

    const char *digitsStart = shown.data();
    int intCount = intDigits + 1;   // carry place included
    while (intCount > 0 && *digitsStart == '0') {
        ++digitsStart;
        --intCount;
    }
    const char *fraction = shown.data() + 1 + intDigits;

    bool allZero = intCount == 0;
    for (int j = 0; allZero && j < decimals; ++j)
        allZero = fraction[j] == '0';

    std::string out;
    out.reserve(std::size_t(intCount + intCount / 3 + decimals + 3));
    if (value < 0 && !allZero)
        out.push_back('-');
    if (intCount == 0) {
        out.push_back('0');
    } else {
        for (int j = 0; j < intCount; ++j) {
            if (grouped && j > 0 && (intCount - j) % 3 == 0)
                out.push_back(kGroupMark);
            out.push_back(digitsStart[j]);
        }
    }
    if (decimals > 0) {
        out.push_back('.');
        out.append(fraction, std::size_t(decimals));
    }
    return QString::fromLatin1(out.data(), int(out.size()));
}
