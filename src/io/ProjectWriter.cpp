#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/angles/AngleText.h"
#include "core/text/Encoding.h"
#include "core/text/Format.h"
#include "io/ProjectFile.h"
#include "io/ProjectTags.h"
#include "io/SafeFile.h"
#include "model/SurveyObject.h"

namespace {

// Builds the file's text line by line (UTF-8 until the whole text is converted at the end).
class CLineWriter {
public:
    explicit CLineWriter(size_t expectedSize) { m_strOut.reserve(expectedSize); }

    // Starts a line with its tag (or with nothing, for a row).
    CLineWriter& Line(std::string_view tag = {}) {
        if (!m_bLineStart) EndLine();
        if (!tag.empty()) {
            m_strOut += tag;
            m_bLineStart = false;
        }
        return *this;
    }
    // A line written exactly as given (the object's name); line breaks become spaces.
    void WholeLine(std::string_view text) {
        CheckCodePage(text);
        if (!m_bLineStart) EndLine();
        const size_t start = m_strOut.size();
        m_strOut += text;
        for (size_t i = start; i < m_strOut.size(); ++i)
            if (IsLineBreakOrNul(m_strOut[i])) m_strOut[i] = ' ';
        EndLine();
    }
    // A text value: "#" when empty, quoted when it holds a space or could be taken for "#" or
    // for a tag; apostrophes as backquotes.
    CLineWriter& Text(std::string_view value) {
        CheckCodePage(value);
        Separate();
        if (value.empty()) {
            m_strOut += '#';
            return *this;
        }
        bool quote = value == "#" || value[0] == '<';
        bool map = false;
        for (char c : value) {
            if (c == ' ') quote = true;
            else if (c == '\'' || c == '"' || IsLineBreakOrNul(c)) map = true;
        }
        if (!map) {
            if (quote) m_strOut += '"';
            m_strOut += value;
            if (quote) m_strOut += '"';
            return *this;
        }
        m_strMapped.assign(value);
        for (char& c : m_strMapped) {
            // A double quote cannot be carried inside a field; it is kept as an apostrophe.
            if (c == '\'' || c == '"') c = '`';
            else if (IsLineBreakOrNul(c)) {
                c = ' ';
                quote = true;
            }
        }
        if (quote) m_strOut += '"';
        m_strOut += m_strMapped;
        if (quote) m_strOut += '"';
        return *this;
    }
    CLineWriter& Number(double value) {
        Separate();
        m_strOut += FormatShortest(value);
        return *this;
    }
    // An angle that does not exist is "#", like a number that is not finite.
    CLineWriter& Angle(const CAngleValue& angle) {
        if (!angle.IsDefined()) return Missing();
        Separate();
        m_strOut += FormatAngleText(angle);
        return *this;
    }
    // A field written as it is (flag strings, "#", integers).
    CLineWriter& Raw(std::string_view field) {
        Separate();
        m_strOut += field;
        return *this;
    }
    CLineWriter& Missing() { return Raw("#"); }
    CLineWriter& Flag(bool set) { return Raw(set ? "1" : "0"); }

    std::string Finish() {
        if (!m_bLineStart) EndLine();
        return Utf8ToCp1251(m_strOut);
    }
    // Why the text cannot be written faithfully; empty when it can.
    const std::string& GetUnwritable() const { return m_strUnwritable; }

private:
    // The first text the code page cannot hold is remembered: written, it would turn into "?".
    void CheckCodePage(std::string_view text) {
        if (!m_strUnwritable.empty()) return;
        const std::string missing = FirstNonCp1251Character(text);
        if (!missing.empty()) m_strUnwritable = Format(kNotCp1251, text, missing);
    }
    static bool IsLineBreakOrNul(char c) { return c == '\r' || c == '\n' || c == '\0'; }
    void Separate() {
        if (!m_bLineStart) m_strOut += ' ';
        m_bLineStart = false;
    }
    void EndLine() {
        m_strOut += "\r\n";
        m_bLineStart = true;
    }

    std::string m_strOut;
    std::string m_strMapped;
    std::string m_strUnwritable;
    bool m_bLineStart = true;
};

char FlagChar(bool set) { return set ? '1' : '0'; }

// The switch of a measured quantity: "1" off on its own, "2" off only with its station (a
// reader that knows no more takes both as off), "0" on.
char SwitchChar(uint16_t state) { return IsOffWithStation(state) ? '2' : FlagChar(IsSwitchedOff(state)); }
char DigitChar(unsigned value) { return static_cast<char>('0' + std::min(value, 9u)); }

// The catalogue's points in the order they came, which keeps the file's order and, read back,
// rebuilds the same walk order (within a bucket the walk follows the order of insertion).
std::vector<const CControlPoint*> PointsInInsertionOrder(const CPointCatalog& catalog) {
    const std::vector<CControlPoint*> points = catalog.GetPointsInInsertionOrder();
    return std::vector<const CControlPoint*>(points.begin(), points.end());
}

void WriteObjectRecords(CLineWriter& out, const CSurveyObject& object) {
    const CStandardErrors& errors = object.m_Errors;
    const CObjectSettings& settings = object.m_Settings;
    out.Line("<OO").Flag(errors.m_bAzimuthsEnabled).Text(object.m_strDescription);

    const char options[] = {FlagChar(settings.m_nAngleFormat == 0), DigitChar(settings.m_nAngleDecimals),
                            DigitChar(settings.m_nLinearDecimals), DigitChar(settings.m_nCoordDecimals)};
    out.Line("<GO")
        .Number(errors.m_dDirectionError)
        .Number(errors.m_dAngleError)
        .Number(errors.m_dDistanceError)
        .Number(errors.m_dAzimuthError)
        .Raw(std::string_view(options, sizeof options))
        .Number(settings.m_dSmallAngle)
        .Number(settings.m_dLaplaceT)
        .Number(settings.m_dDirectionSigma)
        .Number(settings.m_dDistanceSigma)
        .Number(settings.m_dAzimuthSigma)
        .Number(settings.m_dParam1)
        .Number(settings.m_dParam2)
        .Number(settings.m_dParam3)
        .Number(settings.m_dSignificance)
        .Number(settings.m_dTestPower)
        .Number(settings.m_dEllipseConfidence);

    const char projectOptions[] = {'0', '0', '0', '0', FlagChar(settings.m_nAreaUnits != 0),
                                   FlagChar(settings.m_nAreaDirections != 0)};
    out.Line("<PO").Raw(std::string_view(projectOptions, sizeof projectOptions));
}

void WriteControlPoints(CLineWriter& out, const CPointCatalog& catalog) {
    out.Line("<CP");
    for (const CControlPoint* point : PointsInInsertionOrder(catalog)) {
        const uint32_t bits = point->m_nFlags;
        const char flags[] = {
            FlagChar(!(bits & point_flags::kInitial)),   FlagChar(!(bits & point_flags::kHeightGiven)),
            FlagChar(bits & point_flags::kOrienting),    FlagChar(bits & point_flags::kMark100),
            FlagChar(bits & point_flags::kHidden),       FlagChar(bits & point_flags::kMarkF),
            FlagChar(bits & point_flags::kComputed)};
        out.Line()
            .Text(point->m_strName)
            .Number(point->m_dX)
            .Number(point->m_dY)
            .Number(point->m_dH)
            .Text(point->m_strCode)
            .Raw(std::string_view(flags, sizeof flags))
            .Number(point->m_dMx)
            .Number(point->m_dMy)
            .Number(point->m_dMxy);
    }
}

// The distance's vertical angle when the distance is reduced by one, else "#".
void WriteVerticalAngle(CLineWriter& out, const CDistanceMeasurement& distance) {
    if (distance.m_bReduce && distance.m_nReduction == CDistanceMeasurement::kFromVerticalAngle)
        out.Raw(FormatVerticalAngle(distance.m_VerticalAngle));
    else
        out.Missing();
}

// The fields that station rows and traverse rows share after their angle: the distance with
// its vertical angle and error, the direction angle with its error, and the flag string (tape,
// then the switched-off marks of the row's angle, its distance and its direction angle).
void WriteMeasuredTail(CLineWriter& out, bool hasDistance, const CDistanceMeasurement& distance,
                       bool hasAzimuth, const CAngleValue& azimuth, double azimuthError,
                       uint16_t angleState, uint16_t azimuthState) {
    if (hasDistance) out.Number(distance.m_dSlope);
    else out.Missing();
    WriteVerticalAngle(out, distance);
    out.Number(distance.m_dError);
    if (hasAzimuth) out.Angle(azimuth);
    else out.Missing();
    out.Number(azimuthError);
    const char flags[] = {FlagChar(distance.m_nInstrument == CDistanceMeasurement::kTape), SwitchChar(angleState),
                          SwitchChar(distance.m_nState), SwitchChar(azimuthState)};
    out.Raw(std::string_view(flags, sizeof flags));
}

void WritePlanTask(CLineWriter& out, const CPlanTask& task) {
    // Position 2 carries the computation status (0, 1, 2), so that a saved project does not
    // ask again whether its approximate coordinates were computed.
    const uint32_t status = task.m_nStatus & 0xFFFF;
    const char taskFlags[] = {'0', FlagChar(!task.m_bTaskFlag), static_cast<char>('0' + (status <= 2 ? status : 0))};
    out.Line("<GG").Text(task.m_strName).Raw(std::string_view(taskFlags, sizeof taskFlags));
    for (const CStation& station : task.m_Stations) {
        out.Line("<GS")
            .Text(station.m_strName)
            .Number(station.m_dDirectionError)
            .Number(station.m_dDistanceError)
            .Number(station.m_dAzimuthError)
            // "2": switched off, and its rows tell which parts are off on their own.
            .Raw(station.IsSwitchedOff() ? std::string_view("2") : std::string_view("0"));
        for (const CObservation& observation : station.m_Observations) {
            out.Line().Text(observation.m_strTarget).Angle(observation.m_Direction);
            WriteMeasuredTail(out, observation.m_bHasDistance, observation.m_Distance,
                              observation.m_bHasAzimuth, observation.m_Azimuth,
                              observation.m_dAzimuthError, observation.m_nDirectionState,
                              observation.m_nAzimuthState);
        }
    }
    for (const CTraverse& traverse : task.m_Traverses) {
        out.Line("<GT")
            .Number(traverse.m_dAngleError)
            .Number(traverse.m_dDistanceError)
            .Number(traverse.m_dAzimuthError)
            .Flag(!traverse.m_bTraverseFlag);
        for (const CTraversePoint& point : traverse.m_Points) {
            out.Line().Text(point.m_strName);
            if (point.m_bHasAngle) out.Angle(point.m_Angle);
            else out.Missing();
            out.Number(point.m_dAngleError);
            WriteMeasuredTail(out, point.m_bHasDistance, point.m_Distance, point.m_bHasAzimuth,
                              point.m_Azimuth, point.m_dAzimuthError, point.m_nAngleState,
                              point.m_nAzimuthState);
        }
    }
}

void WriteHeightTask(CLineWriter& out, const CHeightTask& task) {
    out.Line("<HG").Text(task.m_strName).Flag(task.m_nTaskFlag != 0);
    for (const CHeightLine& line : task.m_Lines) {
        out.Line("<HT").Number(line.m_dWeight);
        // Older readers take the first field alone; a line in use is written as they wrote it.
        if (IsSwitchedOff(line.m_nState)) out.Flag(true);
        for (const CHeightSection& section : line.m_Sections)
            out.Line().Text(section.m_strPoint).Number(section.m_dHeightDiff).Number(section.m_dLength);
    }
}

// A reading whose format the file can express by its fields alone is written with just those
// fields, so that it reads back in its own format; the others are written as complete rows,
// which read back as "V D R B K" and give the same point once the survey is recomputed.
void WritePolarReading(CLineWriter& out, const CPolarReading& reading) {
    using namespace tvb::reading_fields;
    const unsigned kept = tvb::FieldsKeepingFormat(reading.m_nFormat);
    auto number = [&](unsigned field, double value) {
        if (kept == 0 || (kept & field)) out.Number(value);
        else out.Missing();
    };
    auto angle = [&](unsigned field, const CAngleValue& value) {
        if (kept == 0 || (kept & field)) out.Angle(value);
        else out.Missing();
    };
    out.Line().Text(reading.m_strName);
    angle(kR, reading.m_angR);
    number(kD, reading.m_dD);
    number(kV, reading.m_dV);
    angle(kB, reading.m_angB);
    out.Text(reading.m_strCode);
    number(kDH, reading.m_dDH);
    number(kL, reading.m_dL);
    angle(kA, reading.m_angA);
    number(kS, reading.m_dS);
    out.Missing().Missing();
    number(kX, reading.m_dX);
    number(kY, reading.m_dY);
    number(kH, reading.m_dH);
}

void WritePolarStation(CLineWriter& out, const CPolarStation& station) {
    const char circle[] = {FlagChar(station.m_nLineMode == 2), FlagChar(station.m_nVertCircle == 2)};
    const char marks[] = {FlagChar(station.m_nFlags & CPolarStation::kHorizonEntered),
                          FlagChar(station.m_bDraw == 0)};
    out.Line("<TS")
        .Text(station.m_strName)
        .Number(station.m_dInstrHeight)
        .Raw(std::string_view(circle, sizeof circle))
        .Number(station.m_dHorizon)
        .Number(station.m_dZeroPlace)
        .Number(station.m_dRangeCoef)
        .Raw(std::string_view(marks, sizeof marks));
    for (const CPolarOrientation& orientation : station.m_Orientations)
        out.Line().Text(orientation.m_strName).Angle(orientation.m_angReading);
    out.Line("<TR");
    for (const CPolarReading& reading : station.m_Readings) WritePolarReading(out, reading);
}

void WritePerpTask(CLineWriter& out, const CPerpTask& task) {
    out.Line("<TM").Text(task.m_strStart).Text(task.m_strEnd).Flag(task.m_bDraw == 0);
    for (const CPerpPoint& point : task.m_Points) {
        out.Line().Text(point.m_strName);
        if (point.m_nFormat == 1) out.Number(point.m_dSb).Number(point.m_dSp);
        else out.Missing().Missing();
        out.Number(point.m_dX).Number(point.m_dY);
    }
}

void WriteDesignPoints(CLineWriter& out, const CPointCatalog& catalog) {
    out.Line("<PP");
    for (const CControlPoint* point : PointsInInsertionOrder(catalog))
        out.Line()
            .Text(point->m_strName)
            .Number(point->m_dX)
            .Number(point->m_dY)
            .Number(point->m_dH)
            .Text(point->m_strCode)
            .Flag(point->m_nFlags & point_flags::kHidden);
}

void WriteChain(CLineWriter& out, std::string_view tag, const CPointChain& chain,
                const CPointCatalog& design) {
    out.Line(tag).Text(chain.m_strName).Number(chain.m_dStart).Flag(chain.m_bDraw == 0);
    for (const CRoutePoint& point : chain.m_Points) {
        if (point.m_strName.empty()) continue;  // names no design point: nothing to keep
        out.Line().Text(point.m_strName);
        if (const CControlPoint* designPoint = design.Find(point.m_strName))
            out.Number(designPoint->m_dX).Number(designPoint->m_dY).Number(designPoint->m_dH).Text(designPoint->m_strCode);
        else
            out.Missing().Missing().Missing().Missing();
    }
}

void WriteStakeOutTask(CLineWriter& out, std::string_view tag, const CStakeOutBase& task) {
    out.Line(tag).Text(task.m_strName).Text(task.m_strSecond).Flag(task.m_bDraw == 0);
    for (const CStakeOutPoint& point : task.m_Points)
        if (!point.m_strName.empty()) out.Line().Text(point.m_strName);
}

}  // namespace

std::string WriteProjectText(const CSurveyObject& object, std::string* unwritable) {
    // About 80 bytes a catalogue point, which dominates large projects.
    CLineWriter out(4096 + 96 * (object.m_Points.GetCount() + object.m_DesignPoints.GetCount()));
    out.WholeLine(tvb::kHeaderLine);
    out.WholeLine(object.m_strName);
    WriteObjectRecords(out, object);
    WriteControlPoints(out, object.m_Points);
    for (const CPlanTask& task : object.m_PlanTasks) WritePlanTask(out, task);
    for (const CHeightTask& task : object.m_HeightTasks) WriteHeightTask(out, task);
    for (const CPolarStation& station : object.m_PolarSurvey) WritePolarStation(out, station);
    for (const CPerpTask& task : object.m_PerpSurvey) WritePerpTask(out, task);
    WriteDesignPoints(out, object.m_DesignPoints);
    for (const CRoute& route : object.m_Routes) WriteChain(out, "<PL", route, object.m_DesignPoints);
    for (const CStakeOutTask& task : object.m_StakeOut) WriteStakeOutTask(out, "<PN", task);
    for (const CPerpStakeOutTask& task : object.m_PerpStakeOut) WriteStakeOutTask(out, "<PM", task);
    for (const CParcel& parcel : object.m_Areas) WriteChain(out, "<PS", parcel, object.m_DesignPoints);
    out.Line("<LG");
    if (unwritable) *unwritable = out.GetUnwritable();
    return out.Finish();
}

bool WriteProjectFile(const CSurveyObject& object, const std::string& path, std::string* error) {
    std::string unwritable;
    const std::string bytes = WriteProjectText(object, &unwritable);
    if (!unwritable.empty()) {
        if (error) *error = unwritable;
        return false;
    }
    return WriteFileAtomically(path, bytes, error);
}
