#pragma once
// A full text listing of a survey object, member by member, for comparing objects in tests:
// doubles appear with their bit patterns, so two listings are equal only when every value is
// bit-identical; catalogues are listed in their walk order, so that order is compared too.

#include <string>

class CSurveyObject;

std::string DumpObject(const CSurveyObject& object);

// The first line where two listings differ, with both versions, or "" when they are equal.
std::string FirstDifference(const std::string& expected, const std::string& actual);
