/*
 * Builds the questions and notices shown when points in use are deleted or renamed, or when a
 * typed name is missing from the catalogue. Each text is chosen by catalogue: the design catalogue
 * gets the "точка" wording and any other catalogue the "пункт" wording. Each question is put
 * through the prompt as Yes/No, or as Yes/No/Cancel for a rename.
 */
#include "tables/references/ReferenceQuestions.h"

#include "core/Prompt.h"
#include "core/text/Format.h"

namespace {

// The words of each kind of record, in the order of EPointUse.
constexpr const char* kUseWords[kPointUseKinds] = {
    "станции",          "наблюдения",      "ходы",           "нивелирные ходы",
    "полярные станции", "базисы",          "выносные станции", "базисы выноса",
    "трассы",           "участки",         "выносные точки", "точки базисов выноса",
};

// What the texts say of a point of each catalogue: the control catalogue holds "пункты", the
// design catalogue "точки".
struct CPointWords {
    const char* m_szUsedOne;
    const char* m_szUsedMany;
    const char* m_szRename;
    const char* m_szMissing;
    const char* m_szNew;
};

// Each format takes its arguments in the order the functions below pass them: the names and then
// the usage, the name then the count then the word, or the typed name then the existing one.
constexpr CPointWords kControlWords{
    "Пункт %s используется: %s. Удалить?",
    "Пункты %s используются: %s. Удалить?",
    "Пункт «%s» используется в %d %s. Переименовать его и в них?",
    "Пункта «%s» нет в каталоге. Взять «%s»?",
    "Новый пункт «%s» добавлен в каталог",
};
constexpr CPointWords kDesignWords{
    "Точка %s используется: %s. Удалить?",
    "Точки %s используются: %s. Удалить?",
    "Точка «%s» используется в %d %s. Переименовать её и в них?",
    "Точки «%s» нет в каталоге. Взять «%s»?",
    "Новая точка «%s» добавлена в каталог",
};

const CPointWords& WordsOf(EPointCatalog catalog) {
    return catalog == EPointCatalog::Design ? kDesignWords : kControlWords;
}

// Names a question shows in full; the rest are counted.
constexpr size_t kNamesShown = 3;

// "«A1», «A2», «A3» и ещё 2".
std::string QuotedNames(const std::vector<std::string>& names) {
    // For {"A1","A2","A3","A4","A5"} the loop quotes three names and the tail adds " и ещё 2"; an
    // empty list gives an empty text.
    std::string text;
    for (size_t i = 0; i < names.size() && i < kNamesShown; ++i)
        text += (i == 0 ? "«" : ", «") + names[i] + "»";
    if (names.size() > kNamesShown) text += Format(" и ещё %d", static_cast<int64_t>(names.size() - kNamesShown));
    return text;
}

// "в 1 записи", "в 21 записи", but "в 11 записях", "в 3 записях".
const char* RecordsWord(int count) {
    // 11 ends in 1 but takes "записях", and so do 111 and 211, since for them count % 100 == 11.
    return count % 10 == 1 && count % 100 != 11 ? "записи" : "записях";
}

bool AskYes(CPrompt& prompt, const std::string& text, const char* caption) {
    return prompt.Ask(text, caption, EPromptButtons::YesNo, EPromptIcon::Question) == EPromptAnswer::Yes;
}

}  // namespace

std::string PointUsageText(const CPointUsage& usage) {
    std::string text;
    // Only the kinds used at least once are named, joined by ", ": counts of 2 stations and 1
    // route give "станции 2, трассы 1". A point with no use at all gives an empty text.
    for (size_t kind = 0; kind < kPointUseKinds; ++kind) {
        if (usage.m_Counts[kind] == 0) continue;
        if (!text.empty()) text += ", ";
        text += Format("%s %d", kUseWords[kind], usage.m_Counts[kind]);
    }
    return text;
}

bool AskDeleteUsedPoints(CPrompt& prompt, EPointCatalog catalog, const std::vector<std::string>& usedNames,
                         const CPointUsage& usage) {
    const CPointWords& words = WordsOf(catalog);
    // Exactly one name takes the singular wording; any other count, zero included, takes the
    // plural.
    const char* format = usedNames.size() == 1 ? words.m_szUsedOne : words.m_szUsedMany;
    return AskYes(prompt, Format(format, QuotedNames(usedNames), PointUsageText(usage)), kDeleteCaption);
}

bool AskDeleteStationsWithObservations(CPrompt& prompt, const std::vector<std::string>& stations, int observations) {
    const char* format = stations.size() == 1 ? "Станция %s содержит наблюдения: %d. Удалить?"
                                              : "Станции %s содержат наблюдения: %d. Удалить?";
    return AskYes(prompt, Format(format, QuotedNames(stations), observations), kDeleteCaption);
}

ERenameReferences AskRenameReferences(CPrompt& prompt, EPointCatalog catalog, const std::string& name, int records) {
    const std::string text = Format(WordsOf(catalog).m_szRename, name, records, RecordsWord(records));
    // Any answer other than Yes or No, Cancel included, gives Cancel; only Yes and No lead to a
    // rename.
    switch (prompt.Ask(text, kProgramCaption, EPromptButtons::YesNoCancel, EPromptIcon::Question)) {
    case EPromptAnswer::Yes: return ERenameReferences::Everywhere;
    case EPromptAnswer::No: return ERenameReferences::CatalogueOnly;
    default: return ERenameReferences::Cancel;
    }
}

// Returns true only when the user answers Yes to taking the existing name in place of the typed
// one.
bool AskTakeLookAlike(CPrompt& prompt, EPointCatalog catalog, const std::string& typed, const std::string& existing) {
    return AskYes(prompt, Format(WordsOf(catalog).m_szMissing, typed, existing), kProgramCaption);
}

std::string NewPointNotice(EPointCatalog catalog, const std::string& name) {
    return Format(WordsOf(catalog).m_szNew, name);
}
