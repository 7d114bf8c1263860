/*
 * Builds the captions of routes and parcels from their numbers.
 */
#include "model/records/ProjectRecords.h"

#include "core/text/Format.h"

std::string CRoute::GetCaption() const { return Format("Трасса %d", m_nNumber); }

std::string CParcel::GetCaption() const { return Format("Участок %d", m_nNumber); }
