// What every window test is held to (tests/support/test_main.cpp): a
// procedure the program calls that changes rows is on the list of those that
// write, which the hospital's IT staff read against the server's rules
// before the program is installed; one left off it would never be read.
#include "another_program.h"
#include "hospital/hospital_fixture.h"
#include "replaced_procedure.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

class ProcedureCallWatchTest : public HospitalTest {
protected:
    static constexpr const char* kNotListed =
        "STATION..Nurse_GetNotes changed rows, and is not on the list of the procedures that write";

    // The notes' list as a hospital might keep it, writing down each read.
    static db::Procedure notesListThatWrites() {
        db::Procedure logging = *db::ProcedureRegistry::instance().find(QStringLiteral("STATION"),
                                                                        QStringLiteral("Nurse_GetNotes"));
        logging.body = [read = logging.body](db::ProcContext& context) {
            context.exec(
                QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, Dayshift) "
                               "VALUES ('A0001', 'read')"));
            return read(context);
        };
        return logging;
    }
};

TEST_F(ProcedureCallWatchTest, AWritingProcedureOffTheListOrOutsideATransactionFailsTheTest) {
    {
        const ReplacedProcedure installed(notesListThatWrites());
        EXPECT_NONFATAL_FAILURE(connection().execute(QStringLiteral("STATION..Nurse_GetNotes 'A0001'")),
                                kNotListed);
        connection().BeginTrans();
        EXPECT_NONFATAL_FAILURE(connection().execute(QStringLiteral("STATION..Nurse_GetNotes 'A0001'")),
                                kNotListed);
        connection().RollbackTrans();
        // Another of the hospital's programs, whose part a test plays, is not held to it.
        const AnotherProgramsCall billing;
        connection().execute(QStringLiteral("STATION..Nurse_GetNotes 'A0001'"));
    }
    // As the program has it, it only reads; a listed one writes inside the
    // save's transaction: neither is a failure. Outside one, the listed one is.
    const QString save = QStringLiteral(
        "STATION..Nurse_SaveNursingNotes 'A0001', '12/12/2026 09:30:00', 'Slept well', 'Day', 'N0101', "
        "'ST01'");
    connection().execute(QStringLiteral("STATION..Nurse_GetNotes 'A0001'"));
    connection().BeginTrans();
    connection().execute(save);
    connection().RollbackTrans();
    EXPECT_NONFATAL_FAILURE(
        connection().execute(save),
        "STATION..Nurse_SaveNursingNotes writes, and was called outside a client transaction");
    EXPECT_EQ(hospital.count(QStringLiteral("STATION..tbNurseNotes")), 3);
}

}  // namespace
