// The station of the receivable patient's room ("ER/OP Department" for an
// out-patient), written when the receivable window loads its patient header
// and printed on every walk-in assessment slip; empty before that.
#pragma once

#include <QString>

inline QString RoomStation;
