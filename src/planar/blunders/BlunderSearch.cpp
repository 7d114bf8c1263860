// "Поиск ошибок": one trial per measurement that is not switched off; each trial switches the
// measurement off, builds and adjusts the network of the range without it, and switches it on
// again, whatever happened in between.

#include "planar/blunders/BlunderSearch.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "core/angles/AngleText.h"
#include "core/angles/PrintedAngle.h"
#include "core/text/Format.h"
#include "core/Progress.h"
#include "core/Prompt.h"
#include "model/settings/ObjectSettings.h"
#include "model/SkippedMeasurements.h"
#include "model/SurveyObject.h"
#include "planar/network/MeasureList.h"
#include "planar/adjustment/PlanAdjustment.h"
#include "planar/PlanComputations.h"
#include "planar/network/PlanNetwork.h"
#include "planar/blunders/TrialUpdate.h"
#include "report/ReportSink.h"

namespace {

// Below this a distance part carries no measurement (the network leaves it out as well).
constexpr double kMinimalLength = 1e-7;

// The minutes part of an angle: decimal minutes, or minutes "," seconds.
std::string MinutesPart(int64_t minutes, double seconds, const CObjectSettings& settings) {
    // The spec string comes from the object's angle decimals. Format 0 gives decimal minutes, so
    // 12 minutes 30 seconds prints as 12.5; any other format prints "12," followed by the seconds.
    const std::string a = FormatNumberSpec(settings.m_nAngleDecimals);
    if (settings.m_nAngleFormat == 0) return Format(a, minutes + seconds / 60.0);
    return Format("%d,", minutes) + Format(a, seconds);
}

// A last component that would print as 60 is carried (CPrintedAngle).
std::string AngleText(const CAngleValue& angle, const CObjectSettings& settings) {
    // When the printed angle carries, its own degrees and minutes are used and the seconds are
    // dropped. Otherwise the stored degrees, minutes and seconds are printed.
    const CPrintedAngle printed = PrintedAngle(angle, settings.m_nAngleDecimals, settings.m_nAngleFormat != 0);
    if (printed.m_bCarried)
        return Format(", ^(%d,", printed.m_nDegrees) + MinutesPart(printed.m_nMinutes, 0.0, settings);
    return Format(", ^(%d,", angle.m_nDegrees) + MinutesPart(angle.m_nMinutes, angle.m_dSeconds, settings);
}

// The measurements that get a trial: those that are on; of the distances, only measured ones
// that the network would use.
bool IsTrialDistance(const CMeasuredDistance& distance) {
    // The pointer is tested before the slope is read. A distance at or below kMinimalLength gets
    // no trial, because no network would use it.
    return distance.m_bMeasured && distance.m_pDistance && distance.m_pDistance->m_dSlope > kMinimalLength &&
           !IsSwitchedOff(distance.m_pDistance->m_nState);
}
// Azimuths, angles and directions have no length test: only their state word decides.
bool IsTrialAzimuth(const CMeasuredAzimuth& azimuth) { return !IsSwitchedOff(*azimuth.m_pState); }
bool IsTrialAngle(const CMeasuredAngle& angle) { return !IsSwitchedOff(*angle.m_pState); }
bool IsTrialDirection(const CObservation& observation) { return !IsSwitchedOff(observation.m_nDirectionState); }

template <class Items, class Predicate>
size_t CountOf(const Items& items, Predicate predicate) {
    // count_if never returns a negative value, so the cast to size_t keeps the count.
    return static_cast<size_t>(std::count_if(items.begin(), items.end(), predicate));
}

// The directions of a station that get a trial: none while the station is off.
size_t StationTrials(const CStation& station) {
    // A station that is off adds no trials, whatever the states of its own directions.
    return station.IsSwitchedOff() ? 0 : CountOf(station.m_Observations, IsTrialDirection);
}
// Counts the direction trials over every station of the task. SearchTask uses the same count to
// decide whether the directions section is written.
size_t DirectionTrials(const CPlanTask& task) {
    size_t count = 0;
    for (const CStation& station : task.m_Stations) count += StationTrials(station);
    return count;
}

// Puts a state word back when the trial ends, also when it ends by an exception.
class CStateRestorer {
public:
    // The value is saved at construction and written back in the destructor. The switched-off bit
    // that Trial sets is therefore cleared on every exit, including exceptions that Trial does not
    // catch.
    explicit CStateRestorer(uint16_t& state) : m_State(state), m_nSaved(state) {}
    ~CStateRestorer() { m_State = m_nSaved; }
    // Copying is deleted so that no two restorers write back the same word.
    CStateRestorer(const CStateRestorer&) = delete;
    CStateRestorer& operator=(const CStateRestorer&) = delete;

private:
    uint16_t& m_State;
    uint16_t m_nSaved;
};

// Keeps the tasks whose identifiers lie in [first, last], both ends included.
std::vector<CPlanTask*> TasksInRange(CSurveyObject& object, int32_t first, int32_t last) {
    std::vector<CPlanTask*> tasks;
    for (CPlanTask& task : object.m_PlanTasks)
        if (task.GetId() >= first && task.GetId() <= last) tasks.push_back(&task);
    // The sort is stable, so tasks with equal numbers stay in catalogue order. For ids 3a, 1, 3b
    // the list becomes 1, 3a, 3b, and unique then keeps 1 and 3a.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const CPlanTask* a, const CPlanTask* b) { return a->GetId() < b->GetId(); });
    // A number names one task: the first holder of a number is the one the network reads.
    tasks.erase(std::unique(tasks.begin(), tasks.end(),
                            [](const CPlanTask* a, const CPlanTask* b) { return a->GetId() == b->GetId(); }),
                tasks.end());
    return tasks;
}

// Counts with the same predicates that SearchTask uses. At the end of an uninterrupted search
// m_nDone therefore equals the total reported to progress.
size_t CountTrials(CPlanTask& task) {
    const CMeasureSet set = CMeasureSet::FromTask(task);
    return CountOf(set.m_Distances, IsTrialDistance) + CountOf(set.m_Azimuths, IsTrialAzimuth) +
           CountOf(set.m_Angles, IsTrialAngle) + DirectionTrials(task);
}

class CBlunderSearch {
public:
    // Only references are stored: the object and the report must outlive the search.
    CBlunderSearch(CSurveyObject& object, int32_t first, int32_t last, bool recompute, CReportSink& report,
                   CProgress* progress)
        : m_Object(object), m_nFirst(first), m_nLast(last), m_bRecompute(recompute), m_Report(report),
          m_pProgress(progress) {}

    // False when progress asked to stop.
    bool Run(EBlunderTrials method) {
        // With recomputed approximate coordinates every trial starts from other coordinates, so
        // there is no common network to update.
        if (method == EBlunderTrials::Updated && !m_bRecompute)
            m_pUpdater = std::make_unique<CTrialUpdater>(m_Object, m_nFirst, m_nLast);
        // Counting and searching walk the same task list, so the total agrees with the trials
        // actually run.
        const std::vector<CPlanTask*> tasks = TasksInRange(m_Object, m_nFirst, m_nLast);
        for (CPlanTask* task : tasks) m_nTotal += CountTrials(*task);
        // The first report, (0, total), comes before any trial. A stop here leaves the report
        // without any task rows.
        if (m_pProgress && !m_pProgress->Report(0, m_nTotal)) return false;
        for (CPlanTask* task : tasks)
            if (!SearchTask(*task)) return false;
        return true;
    }

    // Best stays empty when no trial adjusted with a unit weight error in (0, kInitialSmallestMu).
    const std::string& Best() const { return m_strBest; }

private:
    bool SearchTask(CPlanTask& task) {
        CMeasureSet set = CMeasureSet::FromTask(task);
        // The task number goes into every trial record built below, so each record names its
        // measurement within this task.
        set.m_nTask = task.GetId();
        // The name is appended, not formatted: a "%" in it is text.
        m_Report.AddText(Format(kBlunderTaskTitle, task.GetId()) + ": " + task.m_strName);
        // The title line is written even for a task with nothing to try.
        if (set.m_Distances.empty() && set.m_Angles.empty() && set.m_Azimuths.empty() && task.m_Stations.IsEmpty())
            return true;
        const CObjectSettings& settings = m_Object.m_Settings;

        // A section is written only when it has a trial: no header stands over no rows.
        if (CountOf(set.m_Distances, IsTrialDistance) > 0) {
            WriteSectionHead(kDistancesOff);
            // k counts every distance in the set, including those without a trial, so the record
            // holds the measurement's position in the full list.
            for (uint32_t k = 0; k < set.m_Distances.size(); ++k) {
                const CMeasuredDistance& distance = set.m_Distances[k];
                if (!IsTrialDistance(distance)) continue;
                // The distance record's own state word is handed over to be switched off. The
                // description lambda runs only when a network was built.
                if (!Trial(set, {set.m_nTask, CMeasureRecord::kDistance, k}, distance.m_pDistance->m_nState,
                           kDistanceLabel, [&] { return DescribeDistance(distance, settings); }))
                    return false;
            }
        }
        if (CountOf(set.m_Azimuths, IsTrialAzimuth) > 0) {
            WriteSectionHead(kAzimuthsOff);
            for (uint32_t k = 0; k < set.m_Azimuths.size(); ++k) {
                const CMeasuredAzimuth& azimuth = set.m_Azimuths[k];
                if (!IsTrialAzimuth(azimuth)) continue;
                if (!Trial(set, {set.m_nTask, CMeasureRecord::kAzimuth, k}, *azimuth.m_pState, kAzimuthLabel,
                           [&] { return DescribeAzimuth(azimuth, settings); }))
                    return false;
            }
        }
        if (CountOf(set.m_Angles, IsTrialAngle) > 0) {
            WriteSectionHead(kAnglesOff);
            for (uint32_t k = 0; k < set.m_Angles.size(); ++k) {
                const CMeasuredAngle& angle = set.m_Angles[k];
                if (!IsTrialAngle(angle)) continue;
                if (!Trial(set, {set.m_nTask, CMeasureRecord::kAngle, k}, *angle.m_pState, kAngleLabel,
                           [&] { return DescribeAngle(angle, settings); }))
                    return false;
            }
        }
        if (DirectionTrials(task) > 0) {
            WriteSectionHead(kDirectionsOff);
            // position counts every station, including switched-off stations and stations without
            // trials, so stationPosition is the station's index in task.m_Stations.
            uint32_t position = 0;
            for (CStation& station : task.m_Stations) {
                const uint32_t stationPosition = position++;
                if (StationTrials(station) == 0) continue;
                // A station line stands over its directions only when the station has at least one
                // trial.
                m_Report.AddText(Format(kBlunderStation, station.m_strName));
                // The label is built once per station. It is put in front of the row when this
                // station's trial becomes the best.
                const std::string label = Format(kDirectionLabel, station.m_strName);
                for (uint32_t k = 0; k < station.m_Observations.size(); ++k) {
                    CObservation& observation = station.m_Observations[k];
                    if (!IsTrialDirection(observation)) continue;
                    // A direction record holds both the direction's index within its station and
                    // the station's position.
                    if (!Trial(set, {set.m_nTask, CMeasureRecord::kStation, k, stationPosition},
                               observation.m_nDirectionState, label, [&] {
                                   return DescribeDirection(observation.m_strTarget, observation.m_Direction,
                                                            settings);
                               }))
                        return false;
                }
            }
        }
        return true;
    }

    // Every section head is followed by one empty line.
    void WriteSectionHead(const char* head) {
        m_Report.AddText(head);
        m_Report.AddText("");
    }

    // One trial; false when progress asked to stop afterwards.
    bool Trial(CMeasureSet& set, const CTrialMeasurement& measurement, uint16_t& state, const std::string& label,
               const std::function<std::string()>& describe) {
        // These defaults mean "no network". A trial that keeps them writes no row but still counts
        // for progress.
        bool built = false;
        bool adjusted = false;
        long notComputed = 0;
        double mu = kInitialUnitWeightError;
        std::optional<CTrialOutcome> updated;
        // The updater is used only when it exists and is ready. An empty result falls through to a
        // full rebuild.
        if (m_pUpdater && m_pUpdater->IsReady()) updated = m_pUpdater->Evaluate(measurement);
        // On this path the state word is never touched and notComputed stays 0. That value is
        // never printed here, because an updater exists only without recomputation.
        if (updated) {
            built = true;
            adjusted = updated->m_bAdjusted;
            if (adjusted) mu = updated->m_dMu;
        } else {
            // The restorer is declared before the bit is set, so the state returns even when the
            // build throws.
            CStateRestorer restorer(state);
            // The network built next sees this measurement as switched off.
            state |= state_flags::kSwitchedOff;
            try {
                // A null network counts as not built.
                std::unique_ptr<CPlanNetwork> network = BuildPlanNetwork(m_Object, m_nFirst, m_nLast, &set);
                if (network) {
                    built = true;
                    // With recomputation, the count returned by ComputeApproximate fills the
                    // middle column of the row.
                    if (m_bRecompute) notComputed = network->ComputeApproximate();
                    // An Adjust result other than Done, or a NaN or infinite mu, is listed as not
                    // adjusted.
                    adjusted = network->Adjust(mu) == EAdjustResult::Done && std::isfinite(mu);
                }
            } catch (const std::bad_alloc&) {
                // Treated like a network that cannot be adjusted: the search goes on.
                adjusted = false;
            }
        }
        if (built) {
            const std::string description = describe();
            std::string row;
            // Recomputation adds a count column; a network that was not adjusted shows
            // kNotAdjustedMark in place of mu.
            if (m_bRecompute)
                row = adjusted ? Format(kBlunderRowRecomputed, description, notComputed, mu)
                               : Format(kBlunderRowRecomputedNotAdjusted, description, notComputed, kNotAdjustedMark);
            else
                row = adjusted ? Format(kBlunderRow, description, mu)
                               : Format(kBlunderRowNotAdjusted, description, kNotAdjustedMark);
            m_Report.AddText(row);
            // The comparison is strict, so on a tie the earlier trial stays best: two trials at
            // 0.8 keep the first. A mu at or above kInitialSmallestMu, or one that is not
            // positive, never becomes best.
            if (adjusted && mu > 0 && mu < m_dSmallestMu) {
                m_dSmallestMu = mu;
                m_strBest = label + row;
            }
        }
        // Every trial advances the count, whether its network was built or not, so the count
        // matches CountTrials.
        ++m_nDone;
        // Without a progress object the search never stops early.
        return !m_pProgress || m_pProgress->Report(m_nDone, m_nTotal);
    }

    CSurveyObject& m_Object;
    int32_t m_nFirst;
    int32_t m_nLast;
    bool m_bRecompute;
    CReportSink& m_Report;
    CProgress* m_pProgress;
    size_t m_nDone = 0;
    size_t m_nTotal = 0;
    // Lowered by every better trial; the best row is replaced together with it.
    double m_dSmallestMu = kInitialSmallestMu;
    std::string m_strBest;
    // Null unless the Updated method was chosen without recomputation.
    std::unique_ptr<CTrialUpdater> m_pUpdater;
};

// What every trial's network leaves out, whichever measurement the trial switches off.
CSkippedMeasurements SkippedByNetwork(CSurveyObject& object, int32_t first, int32_t last) {
    CSkippedMeasurements skipped;
    try {
        // The network is built with no set and is dropped at once; only the skipped list is kept.
        // After bad_alloc the list may hold only part of what was found.
        BuildPlanNetwork(object, first, last, nullptr, &skipped);
    } catch (const std::bad_alloc&) {
        // The trials meet the same shortage and say so row by row.
    }
    return skipped;
}

}  // namespace

std::string DescribeDistance(const CMeasuredDistance& distance, const CObjectSettings& settings) {
    const std::string d = FormatNumberSpec(settings.m_nLinearDecimals);
    const CDistanceMeasurement& measured = *distance.m_pDistance;
    // The row reads from, to and the slope between bars, all with the object's linear decimals.
    std::string text = distance.m_strFrom + ", " + distance.m_strTo + ", |" + Format(d, measured.m_dSlope) + "|";
    if (measured.m_bReduce) {
        text += ", {";
        // The vertical-angle reduction prints as an angle, the height reduction prints two values,
        // and any other kind prints one value.
        switch (measured.m_nReduction) {
            case CDistanceMeasurement::kFromVerticalAngle: {
                // Whole degrees and minutes only, the sign in front as the project file has it
                // (-0 deg 30' is "^-0,30").
                const CVerticalAngle& vertical = measured.m_VerticalAngle;
                text += std::string("^") + (vertical.IsNegative() ? "-" : "") +
                        Format("%lld,", vertical.DegreesMagnitude()) +
                        MinutesPart(vertical.MinutesMagnitude(), 0.0, settings);
                break;
            }
            case CDistanceMeasurement::kFromHeights:
                text += Format(d, measured.m_dReduction1) + "," + Format(d, measured.m_dReduction2);
                break;
            default:
                text += Format(d, measured.m_dReduction1);
                break;
        }
        text += "}";
    }
    // The instrument name follows the error with no separator.
    text += " ~" + Format(d, measured.m_dError) + measured.GetInstrumentName();
    return text;
}

std::string DescribeAzimuth(const CMeasuredAzimuth& azimuth, const CObjectSettings& settings) {
    // AngleText opens with ", ^(". The closing bracket, "~" and the error, printed with the angle
    // decimals, are added here.
    return azimuth.m_strFrom + ", " + azimuth.m_strTo + AngleText(*azimuth.m_pValue, settings) + ")~" +
           Format(FormatNumberSpec(settings.m_nAngleDecimals), azimuth.m_dError);
}

std::string DescribeAngle(const CMeasuredAngle& angle, const CObjectSettings& settings) {
    return angle.m_strBack + ", " + angle.m_strVertex + ", " + angle.m_strFore + AngleText(*angle.m_pValue, settings) +
           ")~" + Format(FormatNumberSpec(settings.m_nAngleDecimals), angle.m_dError);
}

std::string DescribeDirection(const std::string& target, const CAngleValue& direction,
                              const CObjectSettings& settings) {
    // A direction row carries no error term.
    return target + AngleText(direction, settings) + ")";
}

int SearchPlanBlunders(CSurveyObject& object, int32_t first, int32_t last, CPrompt& prompt, CReportSink& report,
                       CProgress* progress, EBlunderTrials method) {
    // A negative bound means nothing was selected. The warning is shown and nothing is written.
    if (first < 0 || last < 0) {
        prompt.Inform(kSelectionFailed, kProgramCaption, EPromptIcon::Warning);
        return -1;
    }
    // The question comes before any check; Yes means approximate coordinates are recomputed in
    // every trial.
    const bool recompute = prompt.Ask(kRecomputeQuestion, kBlunderSearchCaption, EPromptButtons::YesNo,
                                      EPromptIcon::Question) == EPromptAnswer::Yes;
    if (!recompute) {
        for (const CPlanTask* task : TasksInRange(object, first, last)) {
            // Only a task whose status bit 0 is clear raises a question.
            if ((task->m_nStatus & 1) != 0) continue;
            // Any No ends the search before the report is cleared.
            if (prompt.Ask(Format(kApproximateMissing, task->GetId()), kAdjustWarningCaption, EPromptButtons::YesNo,
                           EPromptIcon::Question) != EPromptAnswer::Yes)
                return -1;
        }
    }

    // The report is cleared only after every question has been answered Yes.
    report.Clear();
    report.AddText(Format("Объект: %s", object.m_strName));
    // The notice about skipped measurements is written once, above all tasks.
    const CSkippedMeasurements skipped = SkippedByNetwork(object, first, last);
    if (!skipped.IsEmpty()) report.AddText(skipped.Notice());
    report.AddText("");
    const CProgressScope finished(progress);
    CBlunderSearch search(object, first, last, recompute, report, progress);
    // A stopped search still shows its report, with the stop line and without a best line.
    if (!search.Run(method)) {
        report.AddText(kBlunderSearchStopped);
        report.Refresh();
        report.Show();
        return -1;
    }
    // The best line is written even when no trial qualified; the text after it is then empty.
    report.AddText(Format(kBestTrial, search.Best()));
    report.Refresh();
    report.Show();
    return 0;
}
