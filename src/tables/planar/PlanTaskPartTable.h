#pragma once
// CPlanTaskPartTable: the base of the tables that show a part of one planar task (its
// stations, its traverses, the measurements of one station or the points of one traverse).
// The task is the one the node's key names; the planar commands run on that task alone.

#include "model/records/PlanTask.h"
#include "tables/NodeTable.h"

class CPlanTask;

// The "Отключение" ticks of the planar measurement tables: ticked means the measurement takes
// part in the computations, that is, its state word lacks the switched-off flag. A tick set by
// the user is the measurement's own switch.
inline bool IsTickedOn(uint16_t state) { return (state & state_flags::kSwitchedOff) == 0; }
inline void SetTickedOn(uint16_t& state, bool on) { SetOwnSwitch(state, on); }

class CPlanTaskPartTable : public CNodeTable {
public:
    CPlanTaskPartTable(CTableContext& context, uint8_t tableId, uint32_t nodeKey);

    bool Offers(ETableCommand command) const override;
    int Run(ETableCommand command) override;

protected:
    // The task of the node; null when the project no longer has it.
    CPlanTask* GetTask() const;
    int32_t GetTaskId() const { return NodeTaskOf(GetNodeKey()); }
    // A point name typed into a name column: refused when the project cannot hold it; an empty
    // name stands for a row not filled in yet.
    static bool ValidatePointName(const std::string& text, std::string& message);
    // The point name just typed into a cell, or the catalogue's look-alike of it that the user
    // takes instead (see TakeTypedPointName).
    std::string TakePointName(int row, int column);
    // A named point the catalogue lacks is added to it as an empty point, as reading a project
    // does, so that the computations find every point the task names; the status bar says so.
    void OfferPointName(const std::string& name) const;
};
