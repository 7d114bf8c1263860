#pragma once
// The recording prompt keeps the icon of every message.

#include "support/RecordingPrompt.h"

using CIconRecordingPrompt = CRecordingPrompt;
