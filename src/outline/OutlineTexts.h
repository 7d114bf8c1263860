#pragma once
// The texts of the outline's nodes: the fixed names of the groups and the labels of the
// elements. The tables use the same labels when they tell the tree of a new or renamed element.

#include <cstdint>
#include <string>

class CHeightTask;
class CPlanTask;
class CPointChain;
class CPolarStation;
class CPerpTask;
class CStakeOutBase;

// The name of a group node ("Плановые сети", ...); empty for a kind that is not a group.
std::string GroupNodeText(uint8_t kind);

// A task's description, or "Задача %d" with its identifier when it has none.
std::string TaskNodeText(const std::string& description, int32_t id);
std::string PlanTaskNodeText(const CPlanTask& task);
std::string HeightTaskNodeText(const CHeightTask& task);
// "Ход %d": a traverse of a planar task and a levelling line alike.
std::string TraverseNodeText(int32_t id);
// "Станция %s": a polar survey station and a stake-out station.
std::string StationNodeText(const std::string& name);
// "%s - %s": a base line of the perpendicular method or of the perpendicular stake-out.
std::string BaseLineNodeText(const std::string& start, const std::string& end);
// A route's or a parcel's name, or its caption ("Трасса %d", "Участок %d") when it has none.
std::string ChainNodeText(const CPointChain& chain, const std::string& caption);
