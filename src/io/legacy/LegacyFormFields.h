#pragma once
// Field helpers shared by the archive forms of the networks and catalogues: counts that may
// not promise more records than the remaining bytes can hold, strict booleans, and numbers that
// never bring a non-finite value into the model.

#include <cmath>
#include <cstdint>
#include <string>

#include "io/legacy/ArchiveStream.h"
#include "model/Collection.h"

namespace legacy_form {

// A count: uint16, or 0xFFFF and a uint32 for larger ones. Refused when count records of at
// least minRecordSize bytes cannot fit in what is left, so no allocation is driven by a
// damaged count.
inline size_t ReadCount(CArchiveReader& archive, size_t minRecordSize) {
    size_t count = archive.ReadU16();
    if (count == 0xFFFF) count = archive.ReadU32();
    if (minRecordSize > 0 && count > archive.Remaining() / minRecordSize) throw CArchiveError();
    return count;
}

inline void WriteCount(CArchiveWriter& archive, size_t count) {
    if (count < 0xFFFF) {
        archive.WriteU16(static_cast<uint16_t>(count));
    } else {
        archive.WriteU16(0xFFFF);
        archive.WriteU32(static_cast<uint32_t>(count));
    }
}

// One byte, 0 or 1; anything else means the bytes are not this form.
inline bool ReadBool(CArchiveReader& archive) {
    const uint8_t value = archive.ReadU8();
    if (value > 1) throw CArchiveError();
    return value == 1;
}

inline void WriteBool(CArchiveWriter& archive, bool value) { archive.WriteU8(value ? 1 : 0); }

// A double; a non-finite value leaves the member at its default, as a number the project
// file cannot read does.
inline void ReadNumber(CArchiveReader& archive, double& target) {
    const double value = archive.ReadDouble();
    if (std::isfinite(value)) target = value;
}

// A stored counter of a collection of 8-bit identifiers.
inline int32_t ReadSmallCounter(CArchiveReader& archive) {
    const int32_t counter = archive.ReadI32();
    if (counter < 0 || counter > kMaxSmallId) throw CArchiveError();
    return counter;
}

// Adds an element read with its identifier: the stored identifier is kept when it is valid
// (1..the collection's limit) and not held by an element read before; otherwise the
// collection gives a new one. Null when the collection has no identifier left; the element
// is then dropped, as the project file reader drops it.
template <class T>
T* AddReadElement(CCollection<T>& collection, std::unique_ptr<T> element, bool& renumbered) {
    const int32_t id = element->GetId();
    if (id >= 1 && id <= collection.GetMaxId() && !collection.FindById(id)) {
        element->SetId(id);
        return collection.AddKeepingId(std::move(element));
    }
    renumbered = true;
    return collection.Add(std::move(element));
}

}  // namespace legacy_form
