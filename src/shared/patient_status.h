// The chart's status tags: the admission's transplant and dialysis values,
// kept in shared variables, and the VIP, senior-citizen and package tags in
// the chart's title.
#pragma once

#include <QString>

extern QString TransplantID;           // "0" none, "1" transplant
extern QString DialysisID;             // "0" none, "1" pre-dialysis, "2" post-dialysis
extern QString TransplantDescription;  // "Non_Transplant" or "Transplant"
extern QString DialysisDescription;    // "None", "Pre-Dialysis" or "Post-Dialysis"

// Reads the admission of the chart's txtId and rewrites the chart's title:
// the executive package replaces it; the VIP, senior-citizen and admission
// package tags are appended, each once however often the title is refreshed.
// An admission without its row changes nothing.
void Show_PatientStatus(const QString& txtId, QString& chartTitle);
// Stores TransplantID and DialysisID for the chart's admission.
void Save_OtherInfo(const QString& txtId);
