// The statements of the discharge instructions and medication sheet window
// (frmDCRInstructionMedicationSheet), and its one decision: whether the nurse
// changed what was stored.
#pragma once

#include <QString>

namespace discharge {

// The four texts the nurse writes, as stored or as typed.
struct InstructionTexts {
    QString instructions;
    QString medications;
    QString checkUpTo;
    QString checkUpInOn;
};

// Any of the four differs from its stored text, both sides trimmed.
bool InstructionsChanged(const InstructionTexts& stored, const InstructionTexts& typed);

class DcrInstructionsQueries {
public:
    // The station's code stands fixed in the text.
    static QString patientList();
    static QString record(const QString& idNum);
    static QString save(const QString& idNum, const InstructionTexts& typed, const QString& userID,
                        bool changed, qint32 transNum);
};

}  // namespace discharge
