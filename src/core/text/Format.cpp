/*
 * A printf-style formatter over a vector of tagged arguments. FormatArgs walks the format and
 * parses each conversion into a CConversion, then converts the next argument to the type that
 * conversion needs. Numbers go to snprintf under the C locale; strings and characters are handled
 * here, with widths and precisions counted in UTF-8 characters. A blank or non-finite argument
 * prints as blanks of the field width. Malformed formats, too few arguments and mismatched kinds
 * throw std::invalid_argument naming the format.
 */
#include "core/text/Format.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#if defined(__unix__) || defined(__APPLE__)
#include <locale.h>
#endif

#include "core/text/Utf8.h"

namespace {

// One parsed conversion; -1 in width or precision means that none was given.
struct CConversion {
    bool m_bLeft = false;
    std::string m_strFlags;  // the flags other than '-', passed on to numeric conversions
    int m_nWidth = -1;
    int m_nPrecision = -1;
    char m_cConversion = 0;
};

// Every parsing or argument error ends here, so the message always carries the whole format.
[[noreturn]] void Fail(const char* what, std::string_view format) {
    throw std::invalid_argument(std::string("Format: ") + what + " in \"" + std::string(format) + "\"");
}

// Consumes one argument; star widths and precisions take theirs through here too, in format order.
const CFormatArg& NextArg(const std::vector<CFormatArg>& args, size_t& next, std::string_view format) {
    if (next >= args.size()) Fail("too few arguments", format);
    return args[next++];
}

long long ToSigned(const CFormatArg& arg, std::string_view format) {
    switch (arg.m_eKind) {
    case CFormatArg::EKind::Signed:
        return arg.m_nSigned;
    case CFormatArg::EKind::Unsigned:
        return static_cast<long long>(arg.m_nUnsigned);
    case CFormatArg::EKind::Real: {
        const double value = arg.m_dReal;
        // Reals are brought into range before the cast: NaN gives 0 and values beyond either end
        // saturate. 9223372036854775807.0 rounds to 2^63, so >= catches every real above the
        // range.
        if (std::isnan(value)) return 0;
        if (value >= 9223372036854775807.0) return std::numeric_limits<long long>::max();
        if (value <= -9223372036854775808.0) return std::numeric_limits<long long>::min();
        return static_cast<long long>(value);  // toward zero, as a cast would
    }
    case CFormatArg::EKind::Text:
    case CFormatArg::EKind::Blank:
        break;
    }
    Fail("a text argument for a numeric conversion", format);
}

unsigned long long ToUnsigned(const CFormatArg& arg, std::string_view format) {
    if (arg.m_eKind == CFormatArg::EKind::Unsigned) return arg.m_nUnsigned;
    // Reals from 2^63 up fit unsigned but not signed, so they are cast directly, saturating at
    // 2^64. Smaller values go through ToSigned, and a negative one wraps modulo 2^64, so -1 prints
    // as the largest unsigned value.
    if (arg.m_eKind == CFormatArg::EKind::Real && arg.m_dReal >= 9223372036854775808.0) {
        if (arg.m_dReal >= 18446744073709551616.0) return std::numeric_limits<unsigned long long>::max();
        return static_cast<unsigned long long>(arg.m_dReal);
    }
    return static_cast<unsigned long long>(ToSigned(arg, format));
}

double ToReal(const CFormatArg& arg, std::string_view format) {
    switch (arg.m_eKind) {
    case CFormatArg::EKind::Signed:
        return static_cast<double>(arg.m_nSigned);
    case CFormatArg::EKind::Unsigned:
        return static_cast<double>(arg.m_nUnsigned);
    case CFormatArg::EKind::Real:
        return arg.m_dReal;
    case CFormatArg::EKind::Text:
    case CFormatArg::EKind::Blank:
        break;
    }
    Fail("a text argument for a numeric conversion", format);
}

int ToStarValue(const CFormatArg& arg, std::string_view format) {
    const long long value = ToSigned(arg, format);
    // Clamped to ±INT_MAX rather than INT_MIN, so negating a negative star width below cannot
    // overflow.
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < -std::numeric_limits<int>::max()) return -std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

int ReadCount(std::string_view format, size_t& pos) {
    long long value = 0;
    while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
        // Digits past INT_MAX are still consumed but no longer accumulate, so a long run of digits
        // cannot overflow.
        if (value < std::numeric_limits<int>::max()) value = value * 10 + (format[pos] - '0');
        ++pos;
    }
    return static_cast<int>(std::min<long long>(value, std::numeric_limits<int>::max()));
}

// Numbers follow the C locale whatever the program's locale is (a GUI toolkit may set the
// user's one, and a decimal comma must not reach a statement or a file).
class CCLocaleScope {
public:
#if defined(__unix__) || defined(__APPLE__)
    CCLocaleScope() {
        // The locale is created once and kept. uselocale switches only the calling thread, and the
        // destructor restores what that thread had. On other platforms the scope does nothing.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
        if (cLocale != locale_t(0)) m_Previous = uselocale(cLocale);
    }
    ~CCLocaleScope() {
        if (m_Previous != locale_t(0)) uselocale(m_Previous);
    }

private:
    locale_t m_Previous = locale_t(0);
#endif
};

template <class T>
std::string PrintOne(const std::string& conversionText, T value) {
    CCLocaleScope scope;
    char small[128];
    // snprintf returns the full length it needed, so a result too long for the stack buffer is
    // printed again into a string of length + 1 for the terminator, then trimmed.
    const int length = std::snprintf(small, sizeof small, conversionText.c_str(), value);
    if (length < 0) return {};
    if (static_cast<size_t>(length) < sizeof small) return std::string(small, static_cast<size_t>(length));
    std::string text(static_cast<size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), conversionText.c_str(), value);
    text.resize(static_cast<size_t>(length));
    return text;
}

// The typed length modifiers were skipped, so the conversion is rebuilt with one chosen here. "ll"
// matches the long long or unsigned long long passed for integers, and reals get none. Example:
// "%-08.3ld" becomes "%-08.3lld".
std::string NumericSpec(const CConversion& conversion, const char* lengthModifier) {
    std::string conversionText = "%";
    if (conversion.m_bLeft) conversionText += '-';
    conversionText += conversion.m_strFlags;
    if (conversion.m_nWidth >= 0) conversionText += std::to_string(conversion.m_nWidth);
    if (conversion.m_nPrecision >= 0) conversionText += "." + std::to_string(conversion.m_nPrecision);
    conversionText += lengthModifier;
    conversionText += conversion.m_cConversion;
    return conversionText;
}

// Pads to the width counted in characters; '0' pads text with blanks, as the C library does.
void AppendPadded(std::string& out, std::string_view text, const CConversion& conversion) {
    // Width is measured in characters, so two-byte Cyrillic text pads the same as ASCII.
    const size_t length = Utf8Length(text);
    const size_t width = conversion.m_nWidth > 0 ? static_cast<size_t>(conversion.m_nWidth) : 0;
    const size_t fill = width > length ? width - length : 0;
    if (!conversion.m_bLeft) out.append(fill, ' ');
    out.append(text);
    if (conversion.m_bLeft) out.append(fill, ' ');
}

// The first count characters of a text.
std::string_view CutCharacters(std::string_view text, size_t count) {
    size_t pos = 0;
    for (size_t taken = 0; taken < count && pos < text.size(); ++taken) pos += utf8::StepLength(text, pos);
    return text.substr(0, pos);
}

std::string CharacterText(const CFormatArg& arg, std::string_view format) {
    switch (arg.m_eKind) {
    case CFormatArg::EKind::Text:
        return std::string(CutCharacters(arg.m_strText, 1));
    case CFormatArg::EKind::Signed:
    case CFormatArg::EKind::Unsigned: {
        const long long value = ToSigned(arg, format);
        std::string text;
        // Negative values down to -128 are taken as a raw byte; 0 to 0x10FFFF is encoded as that
        // code point, and anything else becomes U+FFFD.
        if (value < 0 && value >= -128) {
            text.push_back(static_cast<char>(value));  // a byte of a char holding UTF-8
        } else if (value >= 0 && value <= 0x10FFFF) {
            utf8::Append(text, static_cast<char32_t>(value));
        } else {
            utf8::Append(text, 0xFFFD);
        }
        return text;
    }
    case CFormatArg::EKind::Real:
    case CFormatArg::EKind::Blank:
        break;
    }
    Fail("a real argument for %c", format);
}

// A value that does not exist prints as blanks; so does a real that is no finite number, so
// that no statement ever shows "inf" or "nan" in place of a value.
bool IsBlankArg(const CFormatArg& arg) {
    return arg.m_eKind == CFormatArg::EKind::Blank ||
           (arg.m_eKind == CFormatArg::EKind::Real && !std::isfinite(arg.m_dReal));
}

}  // namespace

size_t Utf8Length(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); pos += utf8::StepLength(text, pos)) ++count;
    return count;
}

std::string FormatArgs(std::string_view format, const std::vector<CFormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t next = 0;
    size_t pos = 0;
    while (pos < format.size()) {
        const size_t percent = format.find('%', pos);
        if (percent == std::string_view::npos) {
            out.append(format.substr(pos));
            break;
        }
        out.append(format.substr(pos, percent - pos));
        pos = percent + 1;

        CConversion conversion;
        for (; pos < format.size(); ++pos) {
            const char flag = format[pos];
            if (flag == '-') conversion.m_bLeft = true;
            else if (flag == '+' || flag == ' ' || flag == '#' || flag == '0') {
                // Repeated flags are kept once.
                if (conversion.m_strFlags.find(flag) == std::string::npos) conversion.m_strFlags += flag;
            } else break;
        }
        if (pos < format.size() && format[pos] == '*') {
            ++pos;
            const int width = ToStarValue(NextArg(args, next, format), format);
            // As in printf, a negative star width means left alignment with its magnitude.
            if (width < 0) conversion.m_bLeft = true;
            conversion.m_nWidth = width < 0 ? -width : width;
        } else if (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
            conversion.m_nWidth = ReadCount(format, pos);
        }
        if (pos < format.size() && format[pos] == '.') {
            ++pos;
            if (pos < format.size() && format[pos] == '*') {
                ++pos;
                const int precision = ToStarValue(NextArg(args, next, format), format);
                // A negative star precision counts as no precision.
                conversion.m_nPrecision = precision < 0 ? -1 : precision;
            } else {
                conversion.m_nPrecision = ReadCount(format, pos);
            }
        }
        // Length modifiers are accepted and discarded; NumericSpec supplies its own.
        while (pos < format.size() && std::string_view("hlLqjzt").find(format[pos]) != format.npos) {
            ++pos;
        }
        if (pos >= format.size()) Fail("an incomplete conversion", format);
        conversion.m_cConversion = format[pos++];

        // A blank argument is consumed and replaced by blanks of the width, whatever the
        // conversion; a star width has already been taken, so it still applies. Running out of
        // arguments is left to NextArg below.
        if (conversion.m_cConversion != '%' && next < args.size() && IsBlankArg(args[next])) {
            ++next;
            AppendPadded(out, "", conversion);
            continue;
        }
        switch (conversion.m_cConversion) {
        case '%':
            out.push_back('%');
            break;
        case 'd':
        case 'i':
            out += PrintOne(NumericSpec(conversion, "ll"), ToSigned(NextArg(args, next, format), format));
            break;
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            out += PrintOne(NumericSpec(conversion, "ll"), ToUnsigned(NextArg(args, next, format), format));
            break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            // Integers reaching a real conversion are widened to double by ToReal.
            out += PrintOne(NumericSpec(conversion, ""), ToReal(NextArg(args, next, format), format));
            break;
        case 's': {
            const CFormatArg& arg = NextArg(args, next, format);
            if (arg.m_eKind != CFormatArg::EKind::Text) Fail("a number for %s", format);
            std::string_view text = arg.m_strText;
            if (conversion.m_nPrecision >= 0) {
                // The precision limits characters, not bytes.
                text = CutCharacters(text, static_cast<size_t>(conversion.m_nPrecision));
            }
            AppendPadded(out, text, conversion);
            break;
        }
        case 'c':
            AppendPadded(out, CharacterText(NextArg(args, next, format), format), conversion);
            break;
        default:
            Fail("an unknown conversion", format);
        }
    }
    return out;
}

std::string FormatFitted(double value, int width, int decimals) {
    // A value that is no number already prints as blanks of the width (see IsBlankArg).
    for (int shown = decimals; shown >= 0; --shown) {
        // Example: 12345.678 with width 8 and 3 decimals prints 9 characters; with 2 decimals it
        // gives "12345.68", which fits.
        std::string text = Format("%*.*f", width, shown, value);
        if (static_cast<int>(text.size()) <= width) return text;
    }
    // When even no decimals fit, asterisks fill the field so that the width is kept.
    return std::string(static_cast<size_t>(std::max(width, 0)), '*');
}
