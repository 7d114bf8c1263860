/*
 * Turns a project file's bytes into a new survey object. ReadProjectText trims end padding,
 * refuses text holding NUL bytes, picks UTF-8 or Windows-1251, takes the header and the object
 * name from the first two lines, and hands each later line to a CProjectReader until the end tag.
 * The reader keeps the section the last tag line opened and pointers to the current task, station,
 * line, polar station and chain, so rows must follow their record's tag line. Each record it
 * cannot take becomes a warning plus a dropped-record entry, and so does each report of unattached
 * rows or rejected numbers.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/angles/AngleText.h"
#include "core/text/Encoding.h"
#include "core/text/Format.h"
#include "core/text/NameText.h"
#include "io/FieldSplitter.h"
#include "io/ProjectFile.h"
#include "io/ProjectTags.h"
#include "io/ShortList.h"
#include "io/SafeFile.h"
#include "model/settings/Profile.h"
#include "model/ValueLimits.h"
#include "model/SurveyObject.h"

using tvb::ETag;
using tvb::FlagAt;

namespace {

// Which kind of untagged line the last tag line opened.
enum class ESection {
    // Rows here belong to no record and are listed as unattached lines.
    None,
    // Rows here belong to a section the object does not hold and are skipped without a report.
    Ignored,
    ControlPoints,
    Observations,
    TraversePoints,
    HeightSections,
    Orientations,
    Readings,
    PerpPoints,
    DesignPoints,
    RoutePoints,
    StakeOutPoints,
    PerpStakeOutPoints,
    ParcelPoints,
};

// An angle field in the comma form. A reading is normalised into one turn; far negative
// degrees ("-1000") can stay negative after the general rule, and would then not read back
// from the written file as the same angle, so they are brought into the turn here.
CAngleValue ReadAngleText(std::string_view text) {
    CAngleValue angle = ParseAngle(text);
    // The C++ remainder keeps the sign: -1000 % 360 is -280, and adding 360 gives 80.
    if (angle.m_nDegrees < 0) angle.m_nDegrees = angle.m_nDegrees % 360 + 360;
    return angle;
}

// Holds the state that ties rows to their records while lines are fed in file order. Each file
// gets its own reader.
class CProjectReader {
public:
    // The object, profile and result are held by reference and must outlive the reader.
    CProjectReader(CSurveyObject& object, CProfile& profile, CProjectReadResult& result)
        : m_Object(object), m_Profile(profile), m_Result(result) {}

    // One line after the name line, numbered from 1 at the header. False once the end tag has
    // been read.
    bool ReadLine(std::string_view line, int number) {
        m_nLineNumber = number;
        // m_Line is reused for every line, so field views from the previous line become invalid
        // here.
        SplitFields(line, m_Line);
        // A blank or comment-only line leaves the current section open.
        if (m_Line.GetCount() == 0) return true;
        // A quoted first field is always data: a point may well be called "<LG".
        const ETag tag = m_Line.IsQuoted(0) ? ETag::None : tvb::TagOf(m_Line.Text(0));
        // Lines after the end tag are never read and raise no warning.
        if (tag == ETag::End) return false;
        if (tag == ETag::None) {
            // On a row, field 0 is the first field. On a tag line, field 0 is the one after the
            // tag.
            m_nBase = 0;
            ReadRow();
        } else {
            m_nBase = 1;
            ReadTag(tag);
        }
        return true;
    }

private:
    // ---- fields of the current record (numbered from 0 after the tag on tag lines)

    bool Has(size_t i) const { return m_Line.HasValue(m_nBase + i); }
    // A missing field and a bare "#" both read as empty.
    std::string_view Text(size_t i) const { return Has(i) ? m_Line.Text(m_nBase + i) : std::string_view(); }
    std::string_view Flags(size_t i) const { return Text(i); }
    // A number beyond its limit (or no finite number) is not taken: the field keeps its
    // default and the line is reported (see ReportOutOfRange).
    double Number(size_t i, double fallback, double limit = value_limits::kAnyNumber) {
        if (!Has(i)) return fallback;
        const double value = ReadNumberField(Text(i));
        // An absent field returns the fallback without a report. A present one that is not finite,
        // or whose magnitude exceeds the limit, is noted and also falls back.
        if (std::isfinite(value) && std::fabs(value) <= limit) return value;
        NoteOutOfRange();
        return fallback;
    }
    void ReadNumber(size_t i, double& target, double limit = value_limits::kAnyNumber) {
        // The target's current value is the fallback, so a rejected number leaves it unchanged.
        target = Number(i, target, limit);
    }
    void ReadLevel(size_t i, double& target) {
        const double value = Number(i, target);
        // A value outside the percentage range is dropped silently here; only a rejection inside
        // Number is reported.
        if (IsPercentLevel(value)) target = value;
    }
    bool IsAngleInRange(size_t i) {
        if (LargestAnglePiece(Text(i)) <= value_limits::kAnglePiece) return true;
        NoteOutOfRange();
        return false;
    }
    void ReadAngle(size_t i, CAngleValue& target) {
        // A refused angle leaves the target as it was and notes the line.
        if (Has(i) && IsAngleInRange(i)) target = ReadAngleText(Text(i));
    }
    void NoteOutOfRange() {
        // Lines arrive in increasing order, so comparing with the last entry lists each line once,
        // however many of its numbers are rejected.
        if (m_OutOfRange.empty() || m_OutOfRange.back() != m_nLineNumber) m_OutOfRange.push_back(m_nLineNumber);
    }
    // X, Y and H from field i on.
    void ReadPosition(size_t i, CControlPoint& point) {
        // Coordinates and height have separate limits, and a rejected one keeps the point's
        // previous value.
        ReadNumber(i, point.m_dX, value_limits::kCoordinate);
        ReadNumber(i + 1, point.m_dY, value_limits::kCoordinate);
        ReadNumber(i + 2, point.m_dH, value_limits::kHeight);
    }
    void ReadText(size_t i, std::string& target) const {
        // An empty field leaves the target unchanged.
        if (Has(i)) target.assign(Text(i));
    }
    // A point name, in every record alike: without blanks at its ends. (ReadAnyProject then
    // gives names the file holds with quotes or control characters their stable form.)
    std::string_view Name(size_t i) const { return TrimBlanks(Text(i)); }
    void ReadName(size_t i, std::string& target) const {
        if (Has(i)) target.assign(Name(i));
    }
    // A name of a control point used by a station or base line, added to the control catalogue
    // as an empty point when it is not there yet.
    std::string CatalogName(size_t i) {
        std::string name(Name(i));
        // The lookup with true adds the name when it is missing; its result is not needed here.
        m_Object.m_Points.Lookup(name, true);
        return name;
    }

    // ---- tag lines

    void ReadTag(ETag tag) {
        // The section is cleared first. Rows after a tag that opens no row section (object flags,
        // settings, plan or height task, options) therefore count as unattached.
        m_eSection = ESection::None;
        switch (tag) {
            case ETag::ObjectFlags: ReadObjectFlags(); break;
            case ETag::ControlPoints: m_eSection = ESection::ControlPoints; break;
            case ETag::ObjectSettings: ReadObjectSettings(); break;
            case ETag::PlanTask: ReadPlanTask(); break;
            case ETag::Station: ReadStation(); break;
            case ETag::Traverse: ReadTraverse(); break;
            case ETag::HeightTask: ReadHeightTask(); break;
            case ETag::HeightLine: ReadHeightLine(); break;
            case ETag::PolarStation: ReadPolarStation(); break;
            case ETag::PolarReadings: m_eSection = ESection::Readings; break;
            case ETag::PerpTask: ReadPerpTask(); break;
            case ETag::ProjectOptions: ReadProjectOptions(); break;
            case ETag::DesignPoints: m_eSection = ESection::DesignPoints; break;
            case ETag::Route: ReadChain(m_Object.m_Routes, m_pRoute, ESection::RoutePoints); break;
            case ETag::Parcel: ReadChain(m_Object.m_Areas, m_pParcel, ESection::ParcelPoints); break;
            case ETag::StakeOut:
                ReadStakeOutTask(m_Object.m_StakeOut, m_pStakeOut, ESection::StakeOutPoints);
                break;
            case ETag::PerpStakeOut:
                ReadStakeOutTask(m_Object.m_PerpStakeOut, m_pPerpStakeOut, ESection::PerpStakeOutPoints);
                break;
            case ETag::HeightOptions:
            case ETag::HeightSections:
            case ETag::SurveyOptions:
                m_eSection = ESection::Ignored;  // sections of data the program does not hold
                break;
            case ETag::None:
            case ETag::End:
                break;
        }
    }

    void ReadObjectFlags() {
        // The errors are reset on each such tag. The azimuth switch reaches the profile only when
        // it is on, never as off.
        m_Object.m_Errors.ResetErrors();
        if (Has(0)) {
            const bool enabled = FlagAt(Flags(0), 0);
            m_Object.m_Errors.m_bAzimuthsEnabled = enabled;
            if (enabled) m_Profile.WriteInt(profile::kAzimuthsEnabled, 1);
        }
        ReadText(1, m_Object.m_strDescription);
    }

    void ReadObjectSettings() {
        CObjectSettings& settings = m_Object.m_Settings;
        CStandardErrors& errors = m_Object.m_Errors;
        // Settings and errors go back to their defaults first, so fields this record leaves empty
        // do not inherit an earlier record's values.
        settings = CObjectSettings();
        errors.ResetErrors();
        // Presence is checked before reading, so the profile is written whenever the file gave
        // some error field, even one whose value is then rejected.
        const bool errorsGiven = Has(0) || Has(1) || Has(2) || Has(3);
        ReadNumber(0, errors.m_dDirectionError);
        ReadNumber(1, errors.m_dAngleError);
        ReadNumber(2, errors.m_dDistanceError);
        // The azimuth error is read as an integer, with no range check.
        if (Has(3)) errors.m_dAzimuthError = ReadIntegerField(Text(3));
        if (Has(4)) {
            const std::string_view options = Flags(4);
            // Position 0 set means format 0, otherwise 1. Positions 1 to 3 each hold one decimal
            // count, and a non-digit character there gives 0.
            settings.m_nAngleFormat = FlagAt(options, 0) ? 0 : 1;
            uint16_t* decimals[] = {&settings.m_nAngleDecimals, &settings.m_nLinearDecimals,
                                    &settings.m_nCoordDecimals};
            for (size_t k = 0; k < 3; ++k) {
                const int c = tvb::FlagChar(options, k + 1);
                if (c < 0) continue;  // beyond the string: the default stays
                *decimals[k] = c >= '0' && c <= '9' ? static_cast<uint16_t>(c - '0') : 0;
            }
        }
        ReadNumber(5, settings.m_dSmallAngle);
        ReadNumber(6, settings.m_dLaplaceT);
        ReadNumber(7, settings.m_dDirectionSigma);
        ReadNumber(8, settings.m_dDistanceSigma);
        ReadNumber(9, settings.m_dAzimuthSigma);
        ReadNumber(10, settings.m_dParam1);
        ReadNumber(11, settings.m_dParam2);
        ReadNumber(12, settings.m_dParam3);
        // The test levels came later: a file without them keeps the defaults, and a value that
        // is not a percentage between 0 and 100 is not taken.
        const bool levelsGiven = Has(13) || Has(14) || Has(15);
        ReadLevel(13, settings.m_dSignificance);
        ReadLevel(14, settings.m_dTestPower);
        ReadLevel(15, settings.m_dEllipseConfidence);
        if (errorsGiven) errors.Save(m_Profile);
        if (levelsGiven) SaveTestLevels(m_Profile, settings);
    }

    void ReadProjectOptions() {
        if (!Has(0)) return;
        const std::string_view flags = Flags(0);
        // Only positions 4 and 5 of the flags are read; each gives 1 when set and 0 otherwise.
        m_Object.m_Settings.m_nAreaUnits = FlagAt(flags, 4) ? 1 : 0;
        m_Object.m_Settings.m_nAreaDirections = FlagAt(flags, 5) ? 1 : 0;
    }

    void ReadPlanTask() {
        auto task = std::make_unique<CPlanTask>();
        ReadText(0, task->m_strName);
        if (FlagAt(Flags(1), 1)) task->m_bTaskFlag = false;
        const int status = tvb::FlagChar(Flags(1), 2);
        // Only status characters '0' to '2' are taken; any other character keeps the task's
        // default.
        if (status >= '0' && status <= '2') task->m_nStatus = static_cast<uint32_t>(status - '0');
        m_pPlanTask = m_Object.m_PlanTasks.Add(std::move(task));
        // A new task clears the station and traverse, so later rows cannot land in the previous
        // task's records.
        m_pStation = nullptr;
        m_pTraverse = nullptr;
    }

    CPlanTask& CurrentPlanTask() {
        // A station or traverse that comes before any plan task tag gets an unnamed default task.
        if (!m_pPlanTask) m_pPlanTask = m_Object.m_PlanTasks.Add(std::make_unique<CPlanTask>());
        return *m_pPlanTask;
    }

    void ReadStation() {
        m_eSection = ESection::Observations;
        m_pStation = nullptr;
        CPlanTask& task = CurrentPlanTask();
        // Fields left empty keep the profile's defaults.
        std::unique_ptr<CStation> station = CStation::FromProfile(m_Profile);
        ReadName(0, station->m_strName);
        m_Object.m_Points.Lookup(station->m_strName, true);
        ReadNumber(1, station->m_dDirectionError, value_limits::kAngularError);
        ReadNumber(2, station->m_dDistanceError, value_limits::kLinearError);
        ReadNumber(3, station->m_dAzimuthError, value_limits::kAngularError);
        if (FlagAt(Flags(4), 0)) station->SwitchOff();
        // A station off with "2" says in its rows which parts are off only with it; one off
        // with any other mark (an older file) does not, and its parts that are off come on
        // again with it.
        m_bPartsOffWithStation = station->IsSwitchedOff() && tvb::FlagChar(Flags(4), 0) != '2';
        const std::string name = station->m_strName;
        m_pStation = task.m_Stations.Add(std::move(station));
        // Add gives null when the task cannot take another station. Its rows are then skipped in
        // ReadObservation, and only the station itself is listed as dropped.
        if (!m_pStation) Drop(TooManyStationsText(name), Format(kDroppedStation, name));
    }

    void ReadTraverse() {
        m_eSection = ESection::TraversePoints;
        m_pTraverse = nullptr;
        CPlanTask& task = CurrentPlanTask();
        auto traverse = std::make_unique<CTraverse>();
        // Empty fields take the object's errors, so a settings record that comes earlier in the
        // file supplies these defaults.
        traverse->m_dAngleError = Number(0, m_Object.m_Errors.m_dDirectionError, value_limits::kAngularError);
        traverse->m_dDistanceError = Number(1, m_Object.m_Errors.m_dDistanceError, value_limits::kLinearError);
        traverse->m_dAzimuthError = Number(2, m_Object.m_Errors.m_dAzimuthError, value_limits::kAngularError);
        if (FlagAt(Flags(3), 0)) traverse->m_bTraverseFlag = false;
        m_pTraverse = task.m_Traverses.Add(std::move(traverse));
        // A refused traverse loses its rows silently in ReadTraversePoint; only the traverse is
        // reported.
        if (!m_pTraverse) Drop(kTooManyTraverses, kDroppedTraverse);
    }

    void ReadHeightTask() {
        auto task = std::make_unique<CHeightTask>();
        ReadText(0, task->m_strName);
        if (FlagAt(Flags(1), 0)) task->m_nTaskFlag = 1;
        m_pHeightTask = m_Object.m_HeightTasks.Add(std::move(task));
        m_pHeightLine = nullptr;
    }

    void ReadHeightLine() {
        m_eSection = ESection::HeightSections;
        m_pHeightLine = nullptr;
        // A height line before any height task tag gets a default task, and a new height task tag
        // clears the current line.
        if (!m_pHeightTask) m_pHeightTask = m_Object.m_HeightTasks.Add(std::make_unique<CHeightTask>());
        auto line = std::make_unique<CHeightLine>();
        // The weight is 1.0 unless the field gives another value.
        line->m_dWeight = Number(0, 1.0, value_limits::kLinearError);
        m_pHeightLine = m_pHeightTask->m_Lines.Add(std::move(line));
        if (!m_pHeightLine) Drop(kTooManyLines, kDroppedHeightLine);
        else if (FlagAt(Flags(1), 0)) m_pHeightLine->m_nState |= state_flags::kSwitchedOff;
    }

    void ReadPolarStation() {
        m_eSection = ESection::Orientations;
        auto station = std::make_unique<CPolarStation>();
        station->m_strName = CatalogName(0);
        ReadNumber(1, station->m_dInstrHeight, value_limits::kHeightDifference);
        if (Has(2)) {
            // Mode and circle are set only when field 2 is present: each becomes 2 when its flag
            // is set and 1 otherwise.
            station->m_nLineMode = FlagAt(Flags(2), 0) ? 2 : 1;
            station->m_nVertCircle = FlagAt(Flags(2), 1) ? 2 : 1;
        }
        ReadNumber(3, station->m_dHorizon, value_limits::kHeight);
        ReadNumber(4, station->m_dZeroPlace, value_limits::kZeroPlace);
        ReadNumber(5, station->m_dRangeCoef);
        if (FlagAt(Flags(6), 0)) station->m_nFlags |= CPolarStation::kHorizonEntered;
        if (FlagAt(Flags(6), 1)) station->m_bDraw = 0;
        // Every polar station read from this file gets format 12.
        station->m_nFormat = 12;
        m_pPolarStation = m_Object.m_PolarSurvey.Add(std::move(station));
    }

    void ReadPerpTask() {
        m_eSection = ESection::PerpPoints;
        auto task = std::make_unique<CPerpTask>();
        // Both end names enter the control catalogue.
        task->m_strStart = CatalogName(0);
        task->m_strEnd = CatalogName(1);
        if (FlagAt(Flags(2), 0)) task->m_bDraw = 0;
        m_pPerpTask = m_Object.m_PerpSurvey.Add(std::move(task));
    }

    template <class T>
    void ReadChain(CCollection<T>& list, T*& current, ESection section) {
        // Shared by routes and parcels; the new chain becomes the target of the rows that follow.
        m_eSection = section;
        auto chain = std::make_unique<T>();
        ReadText(0, chain->m_strName);
        ReadNumber(1, chain->m_dStart, value_limits::kCoordinate);
        if (FlagAt(Flags(2), 0)) chain->m_bDraw = 0;
        current = list.Add(std::move(chain));
    }

    template <class T>
    void ReadStakeOutTask(CCollection<T>& list, T*& current, ESection section) {
        m_eSection = section;
        auto task = std::make_unique<T>();
        // Both names enter the control catalogue, while the task's rows put their names in the
        // design catalogue.
        task->m_strName = CatalogName(0);
        task->m_strSecond = CatalogName(1);
        if (FlagAt(Flags(2), 0)) task->m_bDraw = 0;
        current = list.Add(std::move(task));
    }

    // ---- untagged rows

    void ReadRow() {
        switch (m_eSection) {
            // The line number is kept so ReportUnattachedLines can name it.
            case ESection::None: m_UnattachedLines.push_back(m_nLineNumber); break;
            case ESection::Ignored: break;
            case ESection::ControlPoints: ReadControlPoint(); break;
            case ESection::Observations: ReadObservation(); break;
            case ESection::TraversePoints: ReadTraversePoint(); break;
            case ESection::HeightSections: ReadHeightSection(); break;
            case ESection::Orientations: ReadOrientation(); break;
            case ESection::Readings: ReadReading(); break;
            case ESection::PerpPoints: ReadPerpPoint(); break;
            case ESection::DesignPoints: ReadDesignPoint(); break;
            // Chain and stake-out rows are skipped when no record of their kind has been created.
            case ESection::RoutePoints: if (m_pRoute) ReadChainPoint(*m_pRoute); break;
            case ESection::ParcelPoints: if (m_pParcel) ReadChainPoint(*m_pParcel); break;
            case ESection::StakeOutPoints: if (m_pStakeOut) ReadStakeOutPoint(*m_pStakeOut); break;
            case ESection::PerpStakeOutPoints:
                if (m_pPerpStakeOut) ReadStakeOutPoint(*m_pPerpStakeOut);
                break;
        }
    }

    void ReadControlPoint() {
        if (!Has(0)) return;
        const std::string_view name = Name(0);
        CControlPoint* point = m_Object.m_Points.Lookup(name, true);
        // A null lookup skips the row. Otherwise the point is rebuilt from its name, so a second
        // row with the same name replaces the first entirely, flags and errors included.
        if (!point) return;
        *point = CControlPoint(std::string(name));
        ReadPosition(1, *point);
        ReadText(4, point->m_strCode);
        const std::string_view flags = Flags(5);
        uint32_t bits = 0;
        // The first two positions are inverted: an unset flag there means initial and height
        // given, so a point with an empty flags field counts as both.
        if (!FlagAt(flags, 0)) bits |= point_flags::kInitial;
        if (!FlagAt(flags, 1)) bits |= point_flags::kHeightGiven;
        if (FlagAt(flags, 2)) bits |= point_flags::kOrienting;
        if (FlagAt(flags, 3)) bits |= point_flags::kMark100;
        if (FlagAt(flags, 4)) bits |= point_flags::kHidden;
        if (FlagAt(flags, 5)) bits |= point_flags::kMarkF;
        if (FlagAt(flags, 6)) bits |= point_flags::kComputed;
        point->m_nFlags = bits;
        ReadNumber(6, point->m_dMx, value_limits::kLinearError);
        ReadNumber(7, point->m_dMy, value_limits::kLinearError);
        ReadNumber(8, point->m_dMxy, value_limits::kLinearError);
    }

    void ReadObservation() {
        // Rows are skipped when there is no current station, including when the station was
        // refused.
        if (!m_pStation) return;
        CStation& station = *m_pStation;
        CObservation observation;
        ReadName(0, observation.m_strTarget);
        m_Object.m_Points.Lookup(observation.m_strTarget, true);
        // The distance and azimuth errors start from the station's values and are overridden by
        // fields 4 and 6.
        observation.m_Distance.m_dError = station.m_dDistanceError;
        observation.m_dAzimuthError = station.m_dAzimuthError;
        ReadAngle(1, observation.m_Direction);
        if (Has(2)) {
            // A present field 2 marks a distance even when its number is rejected and the slope
            // keeps its default.
            observation.m_bHasDistance = true;
            ReadNumber(2, observation.m_Distance.m_dSlope, value_limits::kLength);
        }
        ReadVerticalAngle(3, observation.m_Distance);
        ReadNumber(4, observation.m_Distance.m_dError, value_limits::kLinearError);
        if (Has(5)) {
            observation.m_bHasAzimuth = true;
            ReadAngle(5, observation.m_Azimuth);
        }
        ReadNumber(6, observation.m_dAzimuthError, value_limits::kAngularError);
        const std::string_view flags = Flags(7);
        if (FlagAt(flags, 0)) observation.m_Distance.m_nInstrument = CDistanceMeasurement::kTape;
        const int32_t id = station.GetId();
        observation.m_nDirectionState = PartStateWord(flags, 1, id);
        observation.m_Distance.m_nState = PartStateWord(flags, 2, id);
        observation.m_nAzimuthState = PartStateWord(flags, 3, id);
        // Reduction runs only for a present distance, after the vertical angle and the instrument
        // have been set.
        if (observation.m_bHasDistance) observation.m_Distance.Reduce();
        station.m_Observations.push_back(std::move(observation));
    }

    void ReadTraversePoint() {
        if (!m_pTraverse || !Has(0)) return;
        CTraverse& traverse = *m_pTraverse;
        CTraversePoint point;
        point.m_strName.assign(Name(0));
        m_Object.m_Points.Lookup(point.m_strName, true);
        point.m_dAngleError = traverse.m_dAngleError;
        point.m_Distance.m_dError = traverse.m_dDistanceError;
        point.m_dAzimuthError = traverse.m_dAzimuthError;
        if (Has(1)) {
            point.m_bHasAngle = true;
            ReadAngle(1, point.m_Angle);
        }
        ReadNumber(2, point.m_dAngleError, value_limits::kAngularError);
        ReadNumber(3, point.m_Distance.m_dSlope, value_limits::kLength);
        // Unlike station rows, a traverse point has a distance only when its slope is non-zero, so
        // a slope of 0 reads as no distance.
        point.m_bHasDistance = point.m_Distance.m_dSlope != 0.0;
        ReadVerticalAngle(4, point.m_Distance);
        ReadNumber(5, point.m_Distance.m_dError, value_limits::kLinearError);
        if (Has(6)) {
            point.m_bHasAzimuth = true;
            ReadAngle(6, point.m_Azimuth);
        }
        ReadNumber(7, point.m_dAzimuthError, value_limits::kAngularError);
        const std::string_view flags = Flags(8);
        if (FlagAt(flags, 0)) point.m_Distance.m_nInstrument = CDistanceMeasurement::kTape;
        const int32_t id = traverse.GetId();
        // Traverse parts never carry the off-with-station mark; kFromTraverse ties them to the
        // traverse instead.
        point.m_nAngleState = StateWord(FlagAt(flags, 1), state_flags::kFromTraverse, id);
        point.m_Distance.m_nState = StateWord(FlagAt(flags, 2), state_flags::kFromTraverse, id);
        point.m_nAzimuthState = StateWord(FlagAt(flags, 3), state_flags::kFromTraverse, id);
        if (point.m_bHasDistance) point.m_Distance.Reduce();
        traverse.m_Points.push_back(std::move(point));
    }

    // The state word of a station observation's part: "2" is off only with the station, and so
    // is every part that is off in a station of an older file (see ReadStation).
    uint16_t PartStateWord(std::string_view flags, size_t position, int32_t stationId) const {
        const bool off = FlagAt(flags, position);
        // With a station off with '1', every part whose flag is set gets kOffWithStation. With a
        // station off with '2', only parts whose character is '2' get it.
        const bool withStation = off && (m_bPartsOffWithStation || tvb::FlagChar(flags, position) == '2');
        return StateWord(off, withStation ? state_flags::kOffWithStation : 0, stationId);
    }

    static uint16_t StateWord(bool switchedOff, uint16_t flags, int32_t ownerId) {
        if (switchedOff) flags |= state_flags::kSwitchedOff;
        // The owner id is packed into the same word by WithStateOwnerId.
        return WithStateOwnerId(flags, ownerId);
    }

    void ReadVerticalAngle(size_t i, CDistanceMeasurement& distance) {
        if (!Has(i) || !IsAngleInRange(i)) return;
        // A present, in-range vertical angle switches the distance to reduction from that angle.
        distance.m_bReduce = 1;
        distance.m_nReduction = CDistanceMeasurement::kFromVerticalAngle;
        distance.m_VerticalAngle = ParseVerticalAngle(Text(i));
    }

    void ReadHeightSection() {
        if (!m_pHeightLine || !Has(0)) return;
        CHeightSection section;
        section.m_strPoint.assign(Name(0));
        ReadNumber(1, section.m_dHeightDiff, value_limits::kLevellingDifference);
        ReadNumber(2, section.m_dLength, value_limits::kLength);
        // The section's state starts with no flags and the line's id as owner.
        section.m_nState = WithStateOwnerId(0, m_pHeightLine->GetId());
        m_pHeightLine->m_Sections.push_back(std::move(section));
    }

    void ReadOrientation() {
        if (!m_pPolarStation) return;
        CPolarOrientation orientation;
        orientation.m_strName = CatalogName(0);
        ReadAngle(1, orientation.m_angReading);
        m_pPolarStation->m_Orientations.push_back(std::move(orientation));
    }

    void ReadReading() {
        if (!m_pPolarStation) return;
        using namespace tvb::reading_fields;
        CPolarReading reading;
        ReadName(0, reading.m_strName);
        ReadAngle(1, reading.m_angR);
        ReadNumber(2, reading.m_dD, value_limits::kLength);
        ReadNumber(3, reading.m_dV, value_limits::kHeightDifference);
        ReadAngle(4, reading.m_angB);
        ReadText(5, reading.m_strCode);
        ReadNumber(6, reading.m_dDH, value_limits::kHeightDifference);
        ReadNumber(7, reading.m_dL, value_limits::kLength);
        ReadAngle(8, reading.m_angA);
        ReadNumber(9, reading.m_dS, value_limits::kLength);
        ReadNumber(12, reading.m_dX, value_limits::kCoordinate);
        ReadNumber(13, reading.m_dY, value_limits::kCoordinate);
        ReadNumber(14, reading.m_dH, value_limits::kHeight);
        // Fields 10 and 11 are not read. A field counts as present even when its value was
        // rejected, so the format follows what the file wrote.
        constexpr std::pair<size_t, uint32_t> kPresence[] = {
            {1, kR}, {2, kD}, {3, kV}, {4, kB}, {6, kDH}, {7, kL},
            {8, kA}, {9, kS}, {12, kX}, {13, kY}, {14, kH}};
        uint32_t mask = 0;
        for (const auto& [field, bit] : kPresence)
            if (Has(field)) mask |= bit;
        reading.m_nFormat = tvb::ReadingFormatOfFields(mask);
        m_pPolarStation->m_Readings.push_back(std::move(reading));
    }

    void ReadPerpPoint() {
        if (!m_pPerpTask) return;
        CPerpPoint point;
        ReadName(0, point.m_strName);
        ReadNumber(1, point.m_dSb, value_limits::kLength);
        ReadNumber(2, point.m_dSp, value_limits::kLength);
        ReadNumber(3, point.m_dX, value_limits::kCoordinate);
        ReadNumber(4, point.m_dY, value_limits::kCoordinate);
        // Format 1 when both distances are present, 2 otherwise.
        point.m_nFormat = Has(1) && Has(2) ? 1 : 2;
        m_pPerpTask->m_Points.push_back(std::move(point));
    }

    void ReadDesignPoint() {
        if (!Has(0)) return;
        const std::string_view name = Name(0);
        CControlPoint* point = m_Object.m_DesignPoints.Lookup(name, true);
        if (!point) return;
        *point = CControlPoint(std::string(name));
        ReadPosition(1, *point);
        ReadText(4, point->m_strCode);
        if (FlagAt(Flags(5), 0)) point->m_nFlags |= point_flags::kHidden;
    }

    void ReadChainPoint(CPointChain& chain) {
        CRoutePoint point;
        ReadName(0, point.m_strName);
        // Coordinates go to the design point of that name and override earlier values from the
        // design section or another chain; the chain keeps only the name.
        if (CControlPoint* design = m_Object.m_DesignPoints.Lookup(point.m_strName, true)) {
            ReadPosition(1, *design);
            ReadText(4, design->m_strCode);
        }
        chain.m_Points.push_back(std::move(point));
    }

    void ReadStakeOutPoint(CStakeOutBase& task) {
        CStakeOutPoint point;
        ReadName(0, point.m_strName);
        // The name is added to the design catalogue, as an empty point when it is new.
        m_Object.m_DesignPoints.Lookup(point.m_strName, true);
        task.m_Points.push_back(std::move(point));
    }

public:
    // Rows outside every section (a tag line the reader did not recognise went before them)
    // are records the object does not hold: the user is told which lines, and the file must
    // not be written over without them.
    void ReportUnattachedLines() {
        // Called once after reading, when the list is complete.
        if (m_UnattachedLines.empty()) return;
        const std::string list = LineList(m_UnattachedLines);
        Drop(Format(kUnattachedLines, list), Format(kDroppedLines, list));
    }
    // Numbers the reader did not take keep their defaults; writing over the file would put
    // those defaults in their place.
    void ReportOutOfRange() {
        if (m_OutOfRange.empty()) return;
        const std::string list = LineList(m_OutOfRange);
        Drop(Format(kNumbersOutOfRange, list), Format(kDroppedNumbers, list));
    }

private:
    // A record the object could not take: the user is told, and the file must not be written
    // over without it.
    void Drop(const std::string& warning, const std::string& record) {
        // The two lists grow together, one entry each per refused record or report.
        m_Result.m_Warnings.push_back(warning);
        m_Result.m_Dropped.push_back(record);
    }

    CSurveyObject& m_Object;
    CProfile& m_Profile;
    CProjectReadResult& m_Result;

    // ShortList receives the count and a way to turn each entry into text.
    static std::string LineList(const std::vector<int>& lines) {
        return ShortList(lines.size(), [&lines](size_t i) { return std::to_string(lines[i]); });
    }

    CSplitLine m_Line;
    int m_nLineNumber = 0;
    std::vector<int> m_UnattachedLines;
    std::vector<int> m_OutOfRange;
    // 0 on rows and 1 on tag lines; it is added to every field index.
    size_t m_nBase = 0;
    ESection m_eSection = ESection::None;

    // The current records that rows and sub-records attach to. Each is set by its tag and is null
    // before that tag's first appearance.
    CPlanTask* m_pPlanTask = nullptr;
    CStation* m_pStation = nullptr;
    bool m_bPartsOffWithStation = false;
    CTraverse* m_pTraverse = nullptr;
    CHeightTask* m_pHeightTask = nullptr;
    CHeightLine* m_pHeightLine = nullptr;
    CPolarStation* m_pPolarStation = nullptr;
    CPerpTask* m_pPerpTask = nullptr;
    CRoute* m_pRoute = nullptr;
    CParcel* m_pParcel = nullptr;
    CStakeOutTask* m_pStakeOut = nullptr;
    CPerpStakeOutTask* m_pPerpStakeOut = nullptr;
};

// Fields of the header line: split at runs of spaces, nothing else.
std::vector<std::string_view> HeaderFields(std::string_view line) {
    // There is no quote or comment handling here: the header is split only at spaces.
    std::vector<std::string_view> fields;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && line[pos] == ' ') ++pos;
        size_t end = pos;
        while (end < line.size() && line[end] != ' ') ++end;
        if (end > pos) fields.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return fields;
}

// The UTF-8 byte order mark.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// A file a text editor saved in UTF-8: Windows-1251 text with Russian letters is practically
// never valid UTF-8, so valid UTF-8 with anything beyond ASCII is taken as UTF-8.
bool IsUtf8Text(std::string_view bytes) {
    // A pure ASCII file returns false and is read as Windows-1251, which matches ASCII in that
    // range.
    const bool beyondAscii = std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
    return beyondAscii && IsValidUtf8(bytes);
}

// "TVB V5.0": the format name exactly, then "V" with major and minor separated by a point.
bool ReadHeader(std::string_view line, int& major, int& minor) {
    const std::vector<std::string_view> fields = HeaderFields(line);
    // Fields after the version are ignored.
    if (fields.size() < 2 || fields[0] != tvb::kFormatName) return false;
    std::string_view version = fields[1];
    if (version.empty() || version[0] != 'V') return false;
    version.remove_prefix(1);
    const size_t point = version.find('.');
    major = ReadIntegerField(version.substr(0, point));
    // "TVB V5.0" gives 5 and 0, and "V5" without a point gives minor 0.
    minor = point == std::string_view::npos ? 0 : ReadIntegerField(version.substr(point + 1));
    return true;
}

// Cuts the next line (without its LF and the CRs before it) off the text. False at the end: a
// final line feed does not start another line. A file sent twice through a text-mode transfer
// ends its lines in CR CR LF; every CR before the LF belongs to the line end.
bool NextLine(std::string_view& text, std::string_view& line) {
    if (text.empty()) return false;
    // "A\r\r\nB\n" gives "A", then "B", then false.
    const size_t feed = text.find('\n');
    if (feed == std::string_view::npos) {
        line = text;
        text = {};
    } else {
        line = text.substr(0, feed);
        text.remove_prefix(feed + 1);
    }
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

// NUL bytes and Ctrl-Z at the very end are padding left by copying programs, not text.
std::string_view WithoutEndPadding(std::string_view bytes) {
    // A file of padding alone becomes empty and is then refused for lack of a header.
    const size_t last = bytes.find_last_not_of(std::string_view("\0\x1a", 2));
    return bytes.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

}  // namespace

CProjectReadResult ReadProjectText(std::string_view bytes, CProfile& profile) {
    CProjectReadResult result;
    bytes = WithoutEndPadding(bytes);
    // Any NUL left after trimming refuses the file, and the result has no object.
    if (std::memchr(bytes.data(), 0, bytes.size()) != nullptr) return result;
    const bool savedAsUtf8 = IsUtf8Text(bytes);
    // The mark is stripped only for UTF-8. Its bytes lie beyond ASCII and are valid UTF-8, so the
    // mark alone makes an otherwise ASCII file count as UTF-8.
    if (savedAsUtf8 && bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
    // All later parsing works on UTF-8 text.
    const std::string utf8 = savedAsUtf8 ? std::string(bytes) : Cp1251ToUtf8(bytes);
    std::string_view text = utf8;

    std::string_view line;
    if (!NextLine(text, line)) return result;
    int major = 0;
    int minor = 0;
    // A missing or invalid header, or a missing name line, returns no object.
    if (!ReadHeader(line, major, minor)) return result;
    if (!NextLine(text, line)) return result;

    // The whole second line, without its CRs, becomes the object's name.
    auto object = std::make_unique<CSurveyObject>(std::string(line));
    CProjectReader reader(*object, profile, result);
    for (int number = 3; NextLine(text, line); ++number)
        if (!reader.ReadLine(line, number)) break;
    reader.ReportUnattachedLines();
    reader.ReportOutOfRange();

    // The UTF-8 notice comes after every record warning.
    if (savedAsUtf8) result.m_Warnings.push_back(kReadAsUtf8);
    result.m_pObject = std::move(object);
    result.m_nVersionMajor = major;
    result.m_nVersionMinor = minor;
    return result;
}

CProjectReadResult ReadProjectFile(const std::string& path, CProfile& profile) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    // An unreadable file gives an empty result with no object.
    if (!bytes) return {};
    CProjectReadResult result = ReadProjectText(*bytes, profile);
    // The path is recorded only when an object was built.
    if (result.m_pObject) result.m_pObject->m_strFileName = path;
    return result;
}
