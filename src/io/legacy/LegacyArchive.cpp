/*
 * Reads and writes the legacy binary project archive and its side file of switched-off
 * measurements. The archive is a header, a fixed sequence of sections, each handled by its own
 * form reader or writer, and then a tail of later records. Reading and writing walk the sections
 * in the same order, so a change to one order must be made in the other. Read failures come as
 * CArchiveError or bad_alloc and end as an error text in CLegacyReadResult. The side file is
 * written after the archive and read on its own, and damage to it only adds a warning.
 */
#include "io/legacy/LegacyArchive.h"

#include <cctype>
#include <filesystem>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/text/Format.h"
#include "io/legacy/ArchiveStream.h"
#include "io/legacy/LegacyFormFields.h"
#include "io/legacy/LegacyNetworkForms.h"
#include "io/legacy/LegacySurveyForms.h"
#include "io/SafeFile.h"
#include "model/settings/Profile.h"
#include "model/SurveyObject.h"
#include "model/records/SwitchedOffMeasurement.h"

using legacy_form::ReadNumber;

namespace {

// Tail records of the catalogues, in the numbering of the catalogue form.
constexpr int kDesignTailAfterSmallAngle = 0;
// Design catalogue tail records 1 and 2 come last in the archive; record 0 comes earlier, right
// after the small angle.
constexpr int kDesignTailLast1 = 1;
constexpr int kDesignTailLast2 = 2;
constexpr int kControlTail1 = 0;
constexpr int kControlTail2 = 1;

// The header's first integer as it is written: a value naming an older reading version would
// make the reader expect shorter readings than the writer's version 3.
int32_t WrittenLegacy2(int32_t legacy2) {
    // Versions 1 and 2 are written as 3, because the writer always writes version-3 readings; any
    // other value already reads as version 3 and is kept as it is.
    const int version = LegacyReadingVersion(legacy2);
    return version == kLegacyReadingVersion3 ? legacy2 : kLegacyReadingVersion3;
}

// Settings outside what the program offers read as the nearest choice it knows (the project
// file carries the same range): a two-way choice is 0 or 1, decimals at most 9.
uint16_t Choice(uint16_t value) { return value == 0 ? 0 : 1; }
// 12 becomes 9; values from 0 to 9 pass through.
uint16_t Decimals(uint16_t value) { return value > 9 ? 9 : value; }

// The records that follow the object's main body. Each is read only while data remain, and a
// record that has begun must be whole.
void ReadTail(CArchiveReader& archive, CSurveyObject& object) {
    CObjectSettings& settings = object.m_Settings;
    // Each end check lets an archive stop between two records, as an archive from an older writer
    // does; a record cut off inside makes the reader throw.
    if (archive.AtEnd()) return;
    ReadAreasArchive(archive, object.m_Areas);
    if (archive.AtEnd()) return;
    // ReadLegacyArchive sets both to 0 before the tail, so an archive that ends before this record
    // leaves them at 0.
    settings.m_nAreaDirections = Choice(archive.ReadU16());
    settings.m_nAreaUnits = Choice(archive.ReadU16());
    if (archive.AtEnd()) return;
    ReadPerpStakeOutArchive(archive, object.m_PerpStakeOut);
    if (archive.AtEnd()) return;
    ReadNumber(archive, settings.m_dSmallAngle);
    if (archive.AtEnd()) return;
    ReadPointCatalogTailArchive(archive, object.m_DesignPoints, kDesignTailAfterSmallAngle);
    if (archive.AtEnd()) return;
    ReadNumber(archive, settings.m_dLaplaceT);
    if (archive.AtEnd()) return;
    // The six numbers are one record with a single end check before them, so an archive that ends
    // among them throws.
    for (double* value : {&settings.m_dDirectionSigma, &settings.m_dDistanceSigma, &settings.m_dAzimuthSigma,
                          &settings.m_dParam1, &settings.m_dParam2, &settings.m_dParam3})
        ReadNumber(archive, *value);
    if (archive.AtEnd()) return;
    // Control tail records 0 and 1, then design tail records 1 and 2, in the order
    // WriteLegacyArchive writes them.
    ReadPointCatalogTailArchive(archive, object.m_Points, kControlTail1);
    if (archive.AtEnd()) return;
    ReadPointCatalogTailArchive(archive, object.m_Points, kControlTail2);
    if (archive.AtEnd()) return;
    ReadPointCatalogTailArchive(archive, object.m_DesignPoints, kDesignTailLast1);
    if (archive.AtEnd()) return;
    ReadPointCatalogTailArchive(archive, object.m_DesignPoints, kDesignTailLast2);
}

}  // namespace

bool IsLegacyArchivePath(std::string_view path) {
    const size_t point = path.rfind('.');
    // A path without an extension, or with one that is not three characters long, counts as an
    // archive: "x.tvb" and "X.TVB" are project files, while "x" and "x.tv" are archives.
    if (point == std::string_view::npos) return true;
    const std::string_view extension = path.substr(point + 1);
    if (extension.size() != 3) return true;
    constexpr std::string_view kProject = "tvb";
    for (size_t i = 0; i < 3; ++i)
        if (std::tolower(static_cast<unsigned char>(extension[i])) != kProject[i]) return true;
    return false;
}

std::string LegacySideFilePath(const std::string& path) {
    std::filesystem::path side(path);
    // replace_extension also adds the extension when the path has none.
    side.replace_extension(kSideFileExtension);
    return side.string();
}

int LegacyReadingVersion(int32_t legacy2) {
    // Any value other than the two older versions, including one from a damaged header, reads as
    // version 3.
    if (legacy2 == kLegacyReadingVersion1 || legacy2 == kLegacyReadingVersion2) return legacy2;
    return kLegacyReadingVersion3;
}

void ReadLegacyArchive(std::string_view bytes, CSurveyObject& object, CProfile& profile,
                       std::vector<std::string>* warnings) {
    // Empty input leaves the object as it was and is not an error.
    if (bytes.empty()) return;
    CArchiveReader archive(bytes);
    object.m_strName = archive.ReadString();
    object.m_strDescription = archive.ReadString();
    object.m_nLegacy2 = archive.ReadI32();
    object.m_nLegacy1 = archive.ReadI32();
    CObjectSettings& settings = object.m_Settings;
    settings.m_nAngleFormat = Choice(archive.ReadU16());
    settings.m_nAngleDecimals = Decimals(archive.ReadU16());
    settings.m_nLinearDecimals = Decimals(archive.ReadU16());
    settings.m_nCoordDecimals = Decimals(archive.ReadU16());
    // Reset here because these two come only in the tail, which an older archive may lack.
    settings.m_nAreaDirections = 0;
    settings.m_nAreaUnits = 0;
    // The version is passed only to the polar survey reader.
    const int version = LegacyReadingVersion(object.m_nLegacy2);

    ReadPlanTaskListArchive(archive, object.m_PlanTasks, warnings);
    ReadPointCatalogArchive(archive, object.m_Points);
    ReadPolarSurveyArchive(archive, object.m_PolarSurvey, version, profile);
    ReadPerpSurveyArchive(archive, object.m_PerpSurvey);
    ReadRoutesArchive(archive, object.m_Routes);
    ReadPointCatalogArchive(archive, object.m_DesignPoints);
    ReadStakeOutArchive(archive, object.m_StakeOut);
    ReadHeightTaskListArchive(archive, object.m_HeightTasks, warnings);
    ReadTail(archive, object);
    // Bytes after the last record the form knows are left alone, as a reader of an older
    // version of the form would leave them.
}

CLegacyReadResult ReadLegacyArchiveBytes(std::string_view bytes, CProfile& profile) {
    CLegacyReadResult result;
    // The object is built apart and moved into the result only after a full read, so a failed read
    // returns no object rather than a half-filled one.
    auto object = std::make_unique<CSurveyObject>(std::string());
    try {
        ReadLegacyArchive(bytes, *object, profile, &result.m_Warnings);
    } catch (const CArchiveError& error) {
        result.m_strError = error.what();
        return result;
    } catch (const std::bad_alloc&) {
        result.m_strError = kArchiveDamaged;
        return result;
    }
    result.m_pObject = std::move(object);
    return result;
}

CLegacyReadResult ReadLegacyArchiveFile(const std::string& path, CProfile& profile) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        CLegacyReadResult result;
        result.m_strError = kArchiveCannotOpen;
        return result;
    }
    CLegacyReadResult result = ReadLegacyArchiveBytes(*bytes, profile);
    if (!result.m_pObject) return result;
    // The file name is set only after a successful read, since the bytes reader does not know the
    // path.
    result.m_pObject->m_strFileName = path;

    const std::string sidePath = LegacySideFilePath(path);
    std::error_code code;
    // A missing side file gives no warning; one that exists but cannot be opened or parsed does.
    if (!std::filesystem::exists(sidePath, code)) return result;
    std::optional<std::string> side = ReadWholeFile(sidePath);
    std::vector<CSwitchedOffMeasurement> measurements;
    bool read = false;
    if (side) {
        try {
            ReadSwitchedOffArchive(*side, measurements);
            read = true;
        } catch (const CArchiveError&) {
        } catch (const std::bad_alloc&) {
        }
    }
    // The side file only remembers the blunder search: a damaged one costs that record, not
    // the project.
    if (read)
        result.m_pObject->m_SwitchedOff = std::move(measurements);
    else
        result.m_Warnings.push_back(Format(kSideFileDamaged, sidePath));
    return result;
}

void ReadSwitchedOffArchive(std::string_view bytes, std::vector<CSwitchedOffMeasurement>& measurements) {
    // Cleared first; after a throw partway through, the vector holds only the measurements read so
    // far, and ReadLegacyArchiveFile then drops them.
    measurements.clear();
    if (bytes.empty()) return;
    CArchiveReader archive(bytes);
    const uint16_t count = archive.ReadU16();
    for (uint16_t i = 0; i < count; ++i) {
        CSwitchedOffMeasurement measurement;
        measurement.m_nTask = archive.ReadI32();
        measurement.m_nKind = archive.ReadU16();
        // A kind outside kDistance to kDirection is taken as damage, and the whole side file is
        // refused.
        if (measurement.m_nKind < CSwitchedOffMeasurement::kDistance ||
            measurement.m_nKind > CSwitchedOffMeasurement::kDirection)
            throw CArchiveError();
        measurement.m_nIndex = archive.ReadI32();
        measurement.m_strFrom = archive.ReadString();
        measurement.m_strVertex = archive.ReadString();
        measurement.m_strTo = archive.ReadString();
        measurement.m_nState = archive.ReadU16();
        measurements.push_back(std::move(measurement));
    }
}

std::string WriteSwitchedOffArchive(const std::vector<CSwitchedOffMeasurement>& measurements) {
    // The count is written in 16 bits, so 65536 records or more are refused with a length_error,
    // which WriteLegacyArchiveFile turns into the error text.
    if (measurements.size() > 0xFFFF)
        throw std::length_error("в архиве не может быть больше 65535 записей: отключенные измерения");
    CArchiveWriter archive;
    archive.WriteU16(static_cast<uint16_t>(measurements.size()));
    for (const CSwitchedOffMeasurement& measurement : measurements) {
        archive.WriteI32(measurement.m_nTask);
        archive.WriteU16(measurement.m_nKind);
        archive.WriteI32(measurement.m_nIndex);
        archive.WriteString(measurement.m_strFrom);
        archive.WriteString(measurement.m_strVertex);
        archive.WriteString(measurement.m_strTo);
        archive.WriteU16(measurement.m_nState);
    }
    return archive.Bytes();
}

std::string WriteLegacyArchive(const CSurveyObject& object) {
    CArchiveWriter archive;
    archive.WriteString(object.m_strName);
    archive.WriteString(object.m_strDescription);
    // A header read as version 1 or 2 is saved as version 3, matching the readings written below.
    archive.WriteI32(WrittenLegacy2(object.m_nLegacy2));
    archive.WriteI32(object.m_nLegacy1);
    const CObjectSettings& settings = object.m_Settings;
    archive.WriteU16(settings.m_nAngleFormat);
    archive.WriteU16(settings.m_nAngleDecimals);
    archive.WriteU16(settings.m_nLinearDecimals);
    archive.WriteU16(settings.m_nCoordDecimals);

    WritePlanTaskListArchive(archive, object.m_PlanTasks);
    WritePointCatalogArchive(archive, object.m_Points);
    WritePolarSurveyArchive(archive, object.m_PolarSurvey);
    WritePerpSurveyArchive(archive, object.m_PerpSurvey);
    WriteRoutesArchive(archive, object.m_Routes);
    WritePointCatalogArchive(archive, object.m_DesignPoints);
    WriteStakeOutArchive(archive, object.m_StakeOut);
    WriteHeightTaskListArchive(archive, object.m_HeightTasks);

    // From here the tail, in the same order ReadTail reads it; every tail record is written, so a
    // saved archive always has the whole tail.
    WriteAreasArchive(archive, object.m_Areas);
    archive.WriteU16(settings.m_nAreaDirections);
    archive.WriteU16(settings.m_nAreaUnits);
    WritePerpStakeOutArchive(archive, object.m_PerpStakeOut);
    archive.WriteDouble(settings.m_dSmallAngle);
    WritePointCatalogTailArchive(archive, object.m_DesignPoints, kDesignTailAfterSmallAngle);
    archive.WriteDouble(settings.m_dLaplaceT);
    for (double value : {settings.m_dDirectionSigma, settings.m_dDistanceSigma, settings.m_dAzimuthSigma,
                         settings.m_dParam1, settings.m_dParam2, settings.m_dParam3})
        archive.WriteDouble(value);
    WritePointCatalogTailArchive(archive, object.m_Points, kControlTail1);
    WritePointCatalogTailArchive(archive, object.m_Points, kControlTail2);
    WritePointCatalogTailArchive(archive, object.m_DesignPoints, kDesignTailLast1);
    WritePointCatalogTailArchive(archive, object.m_DesignPoints, kDesignTailLast2);
    return archive.Bytes();
}

bool WriteLegacyArchiveFile(const CSurveyObject& object, const std::string& path, std::string* error) {
    std::string archive;
    std::string side;
    try {
        archive = WriteLegacyArchive(object);
        side = WriteSwitchedOffArchive(object.m_SwitchedOff);
    } catch (const std::length_error& tooLong) {
        if (error) *error = tooLong.what();
        return false;
    }
    // The side file is written only after the archive has been written; error then holds the
    // reason from whichever write failed.
    return WriteFileAtomically(path, archive, error) &&
           WriteFileAtomically(LegacySideFilePath(path), side, error);
}
