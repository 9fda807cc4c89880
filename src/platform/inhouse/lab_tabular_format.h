// clsLaboratoryTabularFormat: an admission's laboratory results laid out as a
// table in the grid handed to it: a title row per laboratory section, one row
// per exam with its normal value, one column per day from the first result
// day, and the exam's LabExamID in a last column of no width.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace ui {
class FlexGrid;
}

namespace inhouse {

class clsLaboratoryTabularFormat {
public:
    QString LabExamID;                        // kept for the caller; the layout does not read it
    QString AdmissionNumber;                  // trimmed before use
    db::Connection* sqlConnection = nullptr;  // the program's connection, handed over by the caller

    // Clears the grid and lays the admission's results out in it. A failure
    // ends in the standard error message, the grid keeping what was written.
    void Load_Results(ui::FlexGrid& grid);
};

}  // namespace inhouse
