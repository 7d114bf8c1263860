#pragma once
// Resolves the survey object into the scheme's drawing list: which records are drawn, where
// their points lie and in which order (the planar tasks, the polar stations, the
// perpendicular-method base lines, the catalogue points, the routes, the stake-out tasks, the
// parcels, the perpendicular stake-out base lines and last the design points; height networks
// are not drawn).
//
// A record whose drawing flag is off adds nothing, and neither does anything that needs a
// point that is missing, hidden (flag 0x080) or has no place: a catalogue point has a place
// only when it is given or computed (flag 0x001 or 0x004) and its coordinates are finite; a
// design point when its coordinates are finite.

#include "model/SurveyObject.h"
#include "scheme/scene/SchemeScene.h"

CSchemeScene BuildSchemeScene(const CSurveyObject& object);
