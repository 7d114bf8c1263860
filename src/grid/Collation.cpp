#include "grid/Collation.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace {

// Two collators of the Russian locale, built once: the primary one decides the order a user
// sees, the tertiary one only separates what the primary one finds equal ("ёлка" and "Елка").
// Both read runs of digits as numbers.
class CRussianCollators {
public:
    CRussianCollators() {
        UErrorCode status = U_ZERO_ERROR;
        m_pPrimary.reset(icu::Collator::createInstance(icu::Locale("ru"), status));
        if (U_FAILURE(status) || !m_pPrimary) throw std::runtime_error("no collator for \"ru\"");
        m_pPrimary->setStrength(icu::Collator::PRIMARY);
        // Point names carry numbers: P2 before P10, as a surveyor counts.
        m_pPrimary->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        if (U_FAILURE(status)) throw std::runtime_error("no numeric collation for \"ru\"");
        m_pTertiary.reset(m_pPrimary->clone());
        if (!m_pTertiary) throw std::runtime_error("no collator for \"ru\"");
        m_pTertiary->setStrength(icu::Collator::TERTIARY);
    }

    int Compare(const icu::Collator& collator, std::string_view a, std::string_view b) const {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result = collator.compareUTF8(
            icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        if (U_FAILURE(status)) return 0;
        return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
    }

    std::unique_ptr<icu::Collator> m_pPrimary;
    std::unique_ptr<icu::Collator> m_pTertiary;
};

const CRussianCollators& Collators() {
    static const CRussianCollators collators;
    return collators;
}

int CompareBytes(std::string_view a, std::string_view b) {
    const int result = a.compare(b);
    return result < 0 ? -1 : result > 0 ? 1 : 0;
}

}  // namespace

int CompareForSort(std::string_view a, std::string_view b) {
    if (a == b) return 0;
    const CRussianCollators& collators = Collators();
    if (int result = collators.Compare(*collators.m_pPrimary, a, b); result != 0) return result;
    if (int result = collators.Compare(*collators.m_pTertiary, a, b); result != 0) return result;
    return CompareBytes(a, b);
}

std::string MakeSortKey(std::string_view text) {
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    const icu::Collator& collator = *Collators().m_pPrimary;
    std::string key(32, '\0');
    int32_t length = collator.getSortKey(unicode, reinterpret_cast<uint8_t*>(key.data()),
                                         static_cast<int32_t>(key.size()));
    if (length > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<size_t>(length));
        length = collator.getSortKey(unicode, reinterpret_cast<uint8_t*>(key.data()), length);
    }
    // The key ends with a zero byte of its own; dropping it keeps a prefix ordered first.
    key.resize(length > 0 ? static_cast<size_t>(length - 1) : 0);
    return key;
}
