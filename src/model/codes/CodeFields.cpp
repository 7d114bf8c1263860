/*
 * Splits a code-file line character by character, toggling a quoted state at each double quote.
 */
#include "model/codes/CodeFields.h"

std::vector<std::string> SplitCodeFields(std::string_view line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            // A quote only toggles the state, so `a"b c"d` yields the single field `ab cd`.
            quoted = !quoted;
        } else if (c == ' ' && !quoted) {
            if (!field.empty()) fields.push_back(std::move(field));
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty()) fields.push_back(std::move(field));
    return fields;
}
