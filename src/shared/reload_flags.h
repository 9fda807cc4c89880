// One-shot requests to the chart: the patient list sets them when it opens
// the chart, and each tab clears its own after loading once, so a tab
// queries the database only on its first visit per opening.
#pragma once

inline bool ReloadXRay = false;
inline bool ReloadVitalSigns = false;
inline bool ReloadConfinements = false;
inline bool ReloadORSchedule = false;
inline bool ReloadUltrasound = false;
inline bool ReloadCTScan = false;
inline bool ReloadLaboratory = false;
inline bool ReloadHeart = false;
inline bool ReloadPT = false;
inline bool ReloadNuclear = false;
inline bool ReloadPulmonary = false;
inline bool ReloadNeuro = false;

// The double-click asks for every tab; the links leave the operating-room
// schedule and the neurology results alone.
inline void RequestChartReload(bool withScheduleAndNeuro) {
    ReloadXRay = ReloadVitalSigns = ReloadConfinements = true;
    ReloadUltrasound = ReloadCTScan = ReloadLaboratory = ReloadHeart = true;
    ReloadPT = ReloadNuclear = ReloadPulmonary = true;
    if (withScheduleAndNeuro) ReloadORSchedule = ReloadNeuro = true;
}
