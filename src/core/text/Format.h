#pragma once
// Format: printf semantics for statements and messages, with one difference that matters for
// fixed-width boxes: the width and precision of %s (and %c) count characters (UTF-8 code
// points), not bytes, so a Cyrillic name lines a box up exactly like a Latin one.
//
// Supported: flags "-+ #0", width and precision (also as "*"), length modifiers h hh l ll z j
// (accepted and ignored: the argument's own type decides), conversions d i u o x X f F e E g G
// c s %. The format may be built at run time (statement formats come from the settings).
// A conversion that does not fit its argument (a string for %d, too few arguments) throws
// std::invalid_argument: that is a programming error, never a user's.
//
// kBlankValue (or an empty std::optional<double>) stands for a value that does not exist: the
// conversion it meets, whatever its kind, prints blanks of its width, so a statement shows an
// empty cell of the right size instead of a believable or non-finite number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

struct CBlankValue {};
inline constexpr CBlankValue kBlankValue{};

class CFormatArg {
public:
    enum class EKind { Signed, Unsigned, Real, Text, Blank };

    template <class T>
        requires std::is_integral_v<T>
    CFormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            m_eKind = EKind::Signed;
            m_nSigned = value;
        } else {
            m_eKind = EKind::Unsigned;
            m_nUnsigned = value;
        }
    }
    template <class T>
        requires std::is_enum_v<T>
    CFormatArg(T value) : CFormatArg(static_cast<std::underlying_type_t<T>>(value)) {}
    CFormatArg(double value) : m_eKind(EKind::Real), m_dReal(value) {}
    CFormatArg(float value) : m_eKind(EKind::Real), m_dReal(value) {}
    CFormatArg(std::string_view value) : m_eKind(EKind::Text), m_strText(value) {}
    CFormatArg(const std::string& value) : m_eKind(EKind::Text), m_strText(value) {}
    CFormatArg(const char* value) : m_eKind(EKind::Text), m_strText(value ? value : "(null)") {}
    CFormatArg(CBlankValue) : m_eKind(EKind::Blank) {}
    CFormatArg(const std::optional<double>& value) : CFormatArg(kBlankValue) {
        if (value) *this = CFormatArg(*value);
    }

    EKind m_eKind;
    long long m_nSigned = 0;
    unsigned long long m_nUnsigned = 0;
    double m_dReal = 0.0;
    std::string_view m_strText;
};

std::string FormatArgs(std::string_view format, const std::vector<CFormatArg>& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatArgs(format, std::vector<CFormatArg>{CFormatArg(args)...});
}

// Number of code points in a UTF-8 text (a malformed byte counts as one character).
size_t Utf8Length(std::string_view text);

// A fixed-point number right-aligned in exactly width characters with at most the given
// decimals, for the boxes of the statements: fewer decimals when the number is too long for
// its box, "*" across the width when even its whole part is. A value that is no number prints
// as blanks.
std::string FormatFitted(double value, int width, int decimals);
