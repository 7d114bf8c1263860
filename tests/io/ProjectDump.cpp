/*
 * Builds the text listing declared in ProjectDump.h with a small writer, CDump. Each of its call
 * operators prints one "prefix.name = value" line and returns the writer, so calls chain.
 * DumpObject calls Enter before each element, so every line carries a full path such as
 * plan[1].station[0].obs[2].target. It walks the object's parts in a fixed order: header,
 * settings, both catalogues, planar tasks, height tasks, field surveys, project data, switched-off
 * measurements and the collections' counters. FirstDifference then compares two such listings line
 * by line.
 */
#include "io/ProjectDump.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "model/SurveyObject.h"

namespace {

// Writes one line per value into m_Out under the current prefix; the overloads choose the text
// form by the value's type.
class CDump {
public:
    // A double is written twice: "%.17g" gives enough digits to round-trip, and the hex of its
    // bits separates values that print alike. For example, 0.0 and -0.0 carry different bit
    // patterns, and 1.0 shows as "1 [3ff0000000000000]".
    CDump& operator()(const char* name, double value) {
        char text[64];
        // bit_cast reads the double's 64 bits as an integer without changing them; %016llx pads
        // the hex to 16 digits so the column width never varies.
        std::snprintf(text, sizeof text, "%.17g [%016llx]", value,
                      static_cast<unsigned long long>(std::bit_cast<uint64_t>(value)));
        return Put(name, text);
    }
    // Strings go in double quotes, so leading or trailing spaces and an empty string stay visible
    // in the listing.
    CDump& operator()(const char* name, const std::string& value) { return Put(name, "\"" + value + "\""); }
    // An angle takes two lines: degrees and minutes as integers under its own name, then the
    // seconds as a double under name + ".s", so the seconds get the bit-exact form too.
    CDump& operator()(const char* name, const CAngleValue& value) {
        m_Out << m_strPrefix << name << " = " << value.m_nDegrees << "d " << value.m_nMinutes << "m\n";
        std::string seconds = std::string(name) + ".s";
        return (*this)(seconds.c_str(), value.m_dSeconds);
    }
    // The integer overloads below all widen to long long and print in decimal, so a value prints
    // the same whatever integer type holds it.
    CDump& operator()(const char* name, long long value) { return Put(name, std::to_string(value)); }
    CDump& operator()(const char* name, int value) { return (*this)(name, static_cast<long long>(value)); }
    CDump& operator()(const char* name, unsigned value) { return (*this)(name, static_cast<long long>(value)); }
    CDump& operator()(const char* name, uint16_t value) { return (*this)(name, static_cast<long long>(value)); }
    // Without this overload a bool would convert to one of the integer overloads and print as 0 or
    // 1.
    CDump& operator()(const char* name, bool value) { return Put(name, value ? "true" : "false"); }

    // Replaces the prefix instead of nesting it: callers pass the full path, and every later line
    // carries it until the next Enter.
    void Enter(const std::string& prefix) { m_strPrefix = prefix + "."; }
    std::string Text() const { return m_Out.str(); }

private:
    // The single place where lines are formatted, so every overload writes the same "prefix.name =
    // value" shape.
    CDump& Put(const char* name, const std::string& value) {
        m_Out << m_strPrefix << name << " = " << value << '\n';
        return *this;
    }
    std::ostringstream m_Out;
    std::string m_strPrefix;
};

// Lists a catalogue in the order GetPoints returns, numbering the entries from 0, so two
// catalogues that hold the same points in a different order produce different listings.
void DumpCatalog(CDump& d, const std::string& prefix, const CPointCatalog& catalog) {
    size_t i = 0;
    for (const CControlPoint* p : catalog.GetPoints()) {
        d.Enter(prefix + "[" + std::to_string(i++) + "]");
        d("name", p->m_strName)("x", p->m_dX)("y", p->m_dY)("h", p->m_dH)("flags", p->m_nFlags);
        // Second call of the chain; both lines share the "prefix[i]." path set by Enter above.
        d("mx", p->m_dMx)("my", p->m_dMy)("mxy", p->m_dMxy)("code", p->m_strCode);
    }
}

// Used for both observation and traverse-point distances; its names start with "dist." and follow
// the caller's current prefix.
void DumpDistance(CDump& d, const CDistanceMeasurement& m) {
    d("dist.state", m.m_nState)("dist.instrument", m.m_nInstrument)("dist.slope", m.m_dSlope);
    d("dist.horizontal", m.m_dHorizontal)("dist.reduction", m.m_nReduction);
    d("dist.r1", m.m_dReduction1)("dist.r2", m.m_dReduction2);
    // Only the vertical angle's degrees and minutes are listed, as plain integers.
    d("dist.vdeg", m.m_VerticalAngle.m_nDegrees)("dist.vmin", m.m_VerticalAngle.m_nMinutes);
    d("dist.reduce", m.m_bReduce)("dist.error", m.m_dError);
}

}  // namespace

// Each section's Enter sets the prefix for the scalar lines that follow it; the order of the
// d(...) calls fixes the order of lines in the listing.
std::string DumpObject(const CSurveyObject& o) {
    CDump d;
    // The header, errors and settings all print under the "object." prefix.
    d.Enter("object");
    d("name", o.m_strName)("description", o.m_strDescription)("fileName", o.m_strFileName);
    d("legacy1", o.m_nLegacy1)("legacy2", o.m_nLegacy2);
    const CStandardErrors& e = o.m_Errors;
    d("azimuthsEnabled", e.m_bAzimuthsEnabled)("errDirection", e.m_dDirectionError);
    d("errAngle", e.m_dAngleError)("errDistance", e.m_dDistanceError)("errAzimuth", e.m_dAzimuthError);
    const CObjectSettings& s = o.m_Settings;
    d("angleFormat", s.m_nAngleFormat)("angleDecimals", s.m_nAngleDecimals);
    d("linearDecimals", s.m_nLinearDecimals)("coordDecimals", s.m_nCoordDecimals);
    d("areaDirections", s.m_nAreaDirections)("areaUnits", s.m_nAreaUnits);
    d("smallAngle", s.m_dSmallAngle)("laplaceT", s.m_dLaplaceT)("directionSigma", s.m_dDirectionSigma);
    d("distanceSigma", s.m_dDistanceSigma)("azimuthSigma", s.m_dAzimuthSigma);
    d("param1", s.m_dParam1)("param2", s.m_dParam2)("param3", s.m_dParam3);
    // The height-network class and the statement options are held on the task collection, not on
    // the object's settings.
    d("heightClass", o.m_HeightTasks.m_nClass)("sectionMeasure", o.m_HeightTasks.m_nSectionMeasure);
    d("heightStatements", o.m_HeightTasks.m_nStatements);
    DumpCatalog(d, "points", o.m_Points);
    DumpCatalog(d, "design", o.m_DesignPoints);

    // The collection counter is listed as well as the tasks, so a difference in the next number to
    // be handed out shows even when the tasks match.
    d.Enter("plan");
    d("counter", o.m_PlanTasks.GetCounter());
    // Planar tasks are keyed by m_nId, but stations, observations, traverses and traverse points
    // are keyed by their position in their containers.
    for (const CPlanTask& t : o.m_PlanTasks) {
        const std::string task = "plan[" + std::to_string(t.m_nId) + "]";
        d.Enter(task);
        d("status", t.m_nStatus)("name", t.m_strName)("flag", t.m_bTaskFlag);
        d("travAngleErr", t.m_dTraverseAngleError)("travDistErr", t.m_dTraverseDistanceError);
        d("travAzErr", t.m_dTraverseAzimuthError)("stationCounter", t.m_Stations.GetCounter());
        d("traverseCounter", t.m_Traverses.GetCounter());
        size_t si = 0;
        // Each observation's path is built from the station path so nested elements read, for
        // example, plan[1].station[0].obs[2].
        for (const CStation& st : t.m_Stations) {
            const std::string station = task + ".station[" + std::to_string(si++) + "]";
            d.Enter(station);
            d("name", st.m_strName)("state", st.m_nState)("dirErr", st.m_dDirectionError);
            d("distErr", st.m_dDistanceError)("azErr", st.m_dAzimuthError);
            size_t oi = 0;
            for (const CObservation& ob : st.m_Observations) {
                d.Enter(station + ".obs[" + std::to_string(oi++) + "]");
                d("target", ob.m_strTarget)("direction", ob.m_Direction)("dirState", ob.m_nDirectionState);
                d("hasDistance", ob.m_bHasDistance);
                DumpDistance(d, ob.m_Distance);
                d("hasAzimuth", ob.m_bHasAzimuth)("azimuth", ob.m_Azimuth)("azErr", ob.m_dAzimuthError);
                d("azState", ob.m_nAzimuthState);
            }
        }
        // Traverse numbering restarts at 0 for each task, as does station numbering above.
        size_t ti = 0;
        for (const CTraverse& tr : t.m_Traverses) {
            const std::string traverse = task + ".traverse[" + std::to_string(ti++) + "]";
            d.Enter(traverse);
            d("state", tr.m_nState)("angleErr", tr.m_dAngleError)("distErr", tr.m_dDistanceError);
            d("azErr", tr.m_dAzimuthError)("flag", tr.m_bTraverseFlag);
            size_t pi = 0;
            for (const CTraversePoint& p : tr.m_Points) {
                d.Enter(traverse + ".point[" + std::to_string(pi++) + "]");
                d("name", p.m_strName)("hasAngle", p.m_bHasAngle)("angle", p.m_Angle);
                d("angleErr", p.m_dAngleError)("angleState", p.m_nAngleState)("hasDistance", p.m_bHasDistance);
                DumpDistance(d, p.m_Distance);
                d("hasAzimuth", p.m_bHasAzimuth)("azimuth", p.m_Azimuth)("azErr", p.m_dAzimuthError);
                d("azState", p.m_nAzimuthState);
            }
        }
    }

    // Height tasks follow the same pattern: the task keyed by its id, lines and sections by
    // position, with each line's weight and each section's difference and length printed
    // bit-exact.
    d.Enter("height");
    d("counter", o.m_HeightTasks.GetCounter());
    for (const CHeightTask& t : o.m_HeightTasks) {
        const std::string task = "height[" + std::to_string(t.m_nId) + "]";
        d.Enter(task);
        d("flag", t.m_nTaskFlag)("name", t.m_strName)("lineCounter", t.m_Lines.GetCounter());
        size_t li = 0;
        for (const CHeightLine& l : t.m_Lines) {
            const std::string line = task + ".line[" + std::to_string(li++) + "]";
            d.Enter(line);
            d("state", l.m_nState)("weight", l.m_dWeight);
            size_t si = 0;
            for (const CHeightSection& s : l.m_Sections) {
                d.Enter(line + ".section[" + std::to_string(si++) + "]");
                d("state", s.m_nState)("point", s.m_strPoint)("diff", s.m_dHeightDiff)("length", s.m_dLength);
            }
        }
    }

    // Polar stations and perpendicular tasks are keyed by m_nNumber and set no collection counter
    // here; their counters are listed under "counters." at the end.
    for (const CPolarStation& st : o.m_PolarSurvey) {
        const std::string station = "polar[" + std::to_string(st.m_nNumber) + "]";
        d.Enter(station);
        d("name", st.m_strName)("flags", st.m_nFlags)("x", st.m_dX)("y", st.m_dY)("h", st.m_dH);
        d("lineMode", st.m_nLineMode)("instrHeight", st.m_dInstrHeight)("horizon", st.m_dHorizon);
        d("zeroPlace", st.m_dZeroPlace)("rangeCoef", st.m_dRangeCoef)("vertCircle", st.m_nVertCircle);
        d("limbZero", st.m_dLimbZero)("format", st.m_nFormat)("draw", st.m_bDraw);
        size_t oi = 0;
        // The trailing underscore keeps the name clear of the alternative token "or", which is
        // reserved in C++.
        for (const CPolarOrientation& or_ : st.m_Orientations) {
            d.Enter(station + ".orientation[" + std::to_string(oi++) + "]");
            d("name", or_.m_strName)("x", or_.m_dX)("y", or_.m_dY)("reading", or_.m_angReading);
        }
        size_t ri = 0;
        for (const CPolarReading& r : st.m_Readings) {
            d.Enter(station + ".reading[" + std::to_string(ri++) + "]");
            d("name", r.m_strName)("attr", r.m_nAttr)("type", r.m_nType)("R", r.m_angR)("L", r.m_dL);
            d("B", r.m_angB)("dH", r.m_dDH)("V", r.m_dV)("D", r.m_dD)("A", r.m_angA)("S", r.m_dS);
            d("X", r.m_dX)("Y", r.m_dY)("H", r.m_dH)("format", r.m_nFormat)("code", r.m_strCode);
        }
    }
    for (const CPerpTask& t : o.m_PerpSurvey) {
        const std::string task = "perp[" + std::to_string(t.m_nNumber) + "]";
        d.Enter(task);
        d("start", t.m_strStart)("end", t.m_strEnd)("startX", t.m_dStartX)("startY", t.m_dStartY);
        d("endX", t.m_dEndX)("endY", t.m_dEndY)("kind", t.m_nKind)("draw", t.m_bDraw);
        size_t pi = 0;
        for (const CPerpPoint& p : t.m_Points) {
            d.Enter(task + ".point[" + std::to_string(pi++) + "]");
            d("name", p.m_strName)("attr", p.m_nAttr)("type", p.m_nType)("Sb", p.m_dSb)("Sp", p.m_dSp);
            d("A", p.m_angA)("dist", p.m_dDist)("X", p.m_dX)("Y", p.m_dY)("H", p.m_dH)("format", p.m_nFormat);
        }
    }
    // A generic lambda, so routes and parcels go through one body; each element is taken as a
    // CPointChain, the type both lists are walked as.
    auto chains = [&d](const char* kind, const auto& list) {
        for (const CPointChain& c : list) {
            const std::string chain = std::string(kind) + "[" + std::to_string(c.m_nNumber) + "]";
            d.Enter(chain);
            d("name", c.m_strName)("start", c.m_dStart)("draw", c.m_bDraw);
            size_t pi = 0;
            for (const CRoutePoint& p : c.m_Points) {
                d.Enter(chain + ".point[" + std::to_string(pi++) + "]");
                d("name", p.m_strName)("attr", p.m_nAttr)("type", p.m_nType)("A", p.m_angA);
                d("dist", p.m_dDist)("chainage", p.m_dChainage);
            }
        }
    };
    // The same approach for the two stake-out lists, whose elements are taken as CStakeOutBase.
    auto stakeOuts = [&d](const char* kind, const auto& list) {
        for (const CStakeOutBase& t : list) {
            const std::string task = std::string(kind) + "[" + std::to_string(t.m_nNumber) + "]";
            d.Enter(task);
            d("name", t.m_strName)("second", t.m_strSecond)("draw", t.m_bDraw);
            size_t pi = 0;
            for (const CStakeOutPoint& p : t.m_Points) {
                d.Enter(task + ".point[" + std::to_string(pi++) + "]");
                d("name", p.m_strName)("A", p.m_angA)("reading", p.m_angReading)("dist", p.m_dDist);
                d("Sb", p.m_dSb)("Sp", p.m_dSp);
            }
        }
    };
    chains("route", o.m_Routes);
    chains("parcel", o.m_Areas);
    stakeOuts("stakeOut", o.m_StakeOut);
    stakeOuts("perpStakeOut", o.m_PerpStakeOut);
    // Switched-off measurements are keyed by position only.
    size_t oi = 0;
    for (const CSwitchedOffMeasurement& m : o.m_SwitchedOff) {
        d.Enter("switchedOff[" + std::to_string(oi++) + "]");
        d("task", m.m_nTask)("kind", m.m_nKind)("index", m.m_nIndex)("from", m.m_strFrom);
        d("vertex", m.m_strVertex)("to", m.m_strTo)("state", m.m_nState);
    }
    // Counters of the survey and project collections, gathered in one block after all their
    // elements.
    d.Enter("counters");
    d("polar", o.m_PolarSurvey.GetCounter())("perp", o.m_PerpSurvey.GetCounter());
    d("routes", o.m_Routes.GetCounter())("stakeOut", o.m_StakeOut.GetCounter());
    d("areas", o.m_Areas.GetCounter())("perpStakeOut", o.m_PerpStakeOut.GetCounter());
    return d.Text();
}

// Works on whole lines from getline, so a difference only in the final line end is not seen: "a\n"
// and "a" compare equal.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string la, lb;
    // Line numbers start at 1. Each pass reads one line from each text; ha and hb say whether a
    // line was there.
    for (size_t line = 1;; ++line) {
        const bool ha = static_cast<bool>(std::getline(a, la));
        const bool hb = static_cast<bool>(std::getline(b, lb));
        // Equal only when both texts end together with all earlier lines alike.
        if (!ha && !hb) return "";
        if (!ha || !hb || la != lb)
            return "line " + std::to_string(line) + ":\n  expected: " + (ha ? la : "<end>") +
                   "\n  actual:   " + (hb ? lb : "<end>");
    }
}
