// The chart's status tags: the admission's transplant and dialysis values,
// kept in shared variables, and the VIP, senior-citizen and package tags in
// the chart's title.
#pragma once

#include "shared/shared_state.h"  // TransplantID, DialysisID and their descriptions

#include <QString>

// Reads the admission of the chart's txtId and rewrites the chart's title:
// the executive package replaces it; the VIP, senior-citizen and admission
// package tags are appended, each once however often the title is refreshed.
// An admission without its row changes nothing.
void Show_PatientStatus(const QString& txtId, QString& chartTitle);
// Stores TransplantID and DialysisID for the chart's admission.
void Save_OtherInfo(const QString& txtId);
