// The charge slip number: its series and form by the station parameters, the
// skipping of used numbers, the counter shared by two stations.
#include "charges_fixture.h"

#include "charges/charge_slip_queries.h"
#include "platform/db/error.h"

#include <map>
#include <set>

TEST(ChargeSlipSeries, FormAndCounterFollowTheParameters) {
    struct Case {
        const char* newFormat;
        bool fifteen;
        const char* idNum;
        qint64 counter;
        const char* column;
        const char* number;
    };
    // Without a picture the counter is written as it is, C1234B; the seven-zero picture pads it to
    // C0001234B. With the flag as well, the ID picks the counter: 1234B, even with spaces around
    // it, uses OChargeSlip and SI1, while 1234b and A0001 use IChargeSlip and SI2. There 77 is
    // padded to six digits, 000077, by the third parameter.
    const Case cases[] = {
        {"", false, "A0001", 1234, "ChargeSlip", "C1234B"},
        // The fifteen-character flag is not consulted without the picture.
        {"", true, "1234B", 1234, "ChargeSlip", "C1234B"},
        {"0000000", false, "A0001", 1234, "ChargeSlip", "C0001234B"},
        {"0000000", false, "1234B", 1234, "ChargeSlip", "C0001234B"},
        {"0000000", true, "1234B", 77, "OChargeSlip", "SI1000077"},
        {"0000000", true, " 1234B ", 77, "OChargeSlip", "SI1000077"},
        {"0000000", true, "1234b", 77, "IChargeSlip", "SI2000077"},
        {"0000000", true, "A0001", 77, "IChargeSlip", "SI2000077"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.newFormat) + " " + c.idNum);
        const ChargeSlipSeries series =
            ChargeSlipSeriesFor({QString::fromLatin1(c.newFormat), c.fifteen, QStringLiteral("000000")},
                                QString::fromLatin1(c.idNum));
        EXPECT_EQ(series.column, QString::fromLatin1(c.column));
        EXPECT_EQ(series.numberOf(c.counter), QString::fromLatin1(c.number));
    }
}

namespace {

// A counter row another station may move between a read and a write.
class ScriptedCounter : public ChargeSlipCounter {
public:
    // Empty stands for a missing counter row. It must be set before advance is called, which
    // dereferences it.
    std::optional<qint64> value;
    std::set<QString> usedNumbers;
    int conflicts = 0;  // how many write-backs another station beats
    // Lets a test tell a single read from a retry.
    int reads = 0;

    std::optional<qint64> read(const QString&) override {
        ++reads;
        return value;
    }
    // Compare and set, like the real row's conditional update: the counter moves only if it still
    // holds the value read, and false tells the caller to read again.
    bool advance(const QString&, qint64 from) override {
        if (conflicts > 0) {
            --conflicts;
            // Moves the counter as a rival's successful write would, so the caller's next read
            // sees a different number.
            value = *value + 1;  // the other station took `from`
            return false;
        }
        if (*value != from) return false;
        value = from + 1;
        return true;
    }
    bool used(const QString& number) override { return usedNumbers.count(number) > 0; }
};

}  // namespace

TEST(TakeFreeSlipNumber, SkipsUsedNumbersAndNumbersAnotherStationTook) {
    const ChargeSlipSeries plain{QStringLiteral("ChargeSlip"), QStringLiteral("C"), QString(),
                                 QStringLiteral("B")};
    struct Case {
        const char* what;
        std::set<QString> used;
        int conflicts;
        const char* number;
        qint64 counterAfter;
    };
    // In "two used", 100 and 101 are claimed but found used, so 102 is taken and the counter ends
    // at 103. In "another station first", the write-back from 100 fails, the second read gives
    // 101, and the counter ends at 102. "both" loses 100 to the other station, then skips the used
    // 101.
    const Case cases[] = {
        {"free at once", {}, 0, "C100B", 101},
        {"two used", {"C100B", "C101B"}, 0, "C102B", 103},
        {"another station first", {}, 1, "C101B", 102},
        {"both", {"C101B"}, 1, "C102B", 103},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedCounter counter;
        counter.value = 100;
        counter.usedNumbers = c.used;
        counter.conflicts = c.conflicts;
        EXPECT_EQ(TakeFreeSlipNumber(counter, plain), QString::fromLatin1(c.number));
        EXPECT_EQ(counter.value, c.counterAfter);
    }
    ScriptedCounter missing;
    EXPECT_EQ(TakeFreeSlipNumber(missing, plain), std::nullopt);
    // One read shows that a missing row ends the search at once instead of being retried.
    EXPECT_EQ(missing.reads, 1);
}

TEST_F(ChargesTest, TakeSkipsUsedNumbersEmptiesThePrintTableAndHoldsTheNumber) {
    counterRow(1234);
    usedInDailyBill("C1234B");
    // A number in the stock card counts as used just like one in the daily bill, so 1234 and 1235
    // are both passed over.
    hospital.insert("INVENTORY..tbInvStockcard", {{"Refnum", "C1235B"}});
    // This row is there to be deleted; its number is lower than the counter and plays no part in
    // the search.
    hospital.insert("STATION..tbRUVChargePrint", {{"Refnum", "C1200B"}});
    // Drops the statements of the setup, so that the first entry below is the take's own.
    connection().clearStatementLog();
    EXPECT_EQ(Take_ChargeSlipNumber(QStringLiteral("A0001")), "C1236B");
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toInt(), 1237);
    EXPECT_EQ(hospital.count("STATION..tbRUVChargePrint"), 0);
    const QStringList& log = connection().statementLog();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.first(), "Select * from STATION..tbRUVChargeSlip");
    // The old value in the Where clause guards the write: if another station has moved the
    // counter, no row matches. The update comes straight after the read, so a number is claimed
    // before it is looked up as used.
    EXPECT_EQ(log[1], "Update STATION..tbRUVChargeSlip Set ChargeSlip = 1235 Where ChargeSlip = 1234");
    EXPECT_EQ(log.last(), "Delete  STATION..tbRUVChargePrint");
    // The later lines of the same save share the number without touching the counter.
    connection().clearStatementLog();
    EXPECT_EQ(Take_ChargeSlipNumber(QStringLiteral("A0001")), "C1236B");
    // An empty log also shows that the print table isn't emptied again between the lines of one
    // save.
    EXPECT_TRUE(connection().statementLog().isEmpty());
    // The next save takes a new one.
    Forget_ChargeSlipNumber();
    EXPECT_EQ(Take_ChargeSlipNumber(QStringLiteral("A0001")), "C1237B");
}

TEST_F(ChargesTest, TakeOfTheSISeriesAdvancesItsOwnCounter) {
    setParameter("CSlipFormat", "0000000");
    setParameter("FifteenCSlipFormat", "1");
    setParameter("BirCSlipFormat", "000000");
    // The arguments after the first are IChargeSlip, 50, and OChargeSlip, 70.
    counterRow(1234, 50, 70);
    EXPECT_EQ(Take_ChargeSlipNumber(QStringLiteral("1234B")), "SI1000070");
    // Without this the second call would return the held SI1000070, whatever its ID.
    Forget_ChargeSlipNumber();
    EXPECT_EQ(Take_ChargeSlipNumber(QStringLiteral("A0001")), "SI2000050");
    // The plain counter stays put while each SI counter moves by one.
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toInt(), 1234);
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "OChargeSlip").toInt(), 71);
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "IChargeSlip").toInt(), 51);
}

TEST_F(ChargesTest, TakeWithoutACounterRowStopsAndSaysSo) {
    try {
        Take_ChargeSlipNumber(QStringLiteral("A0001"));
        FAIL() << "a number without a counter";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.description(), "There is no charge slip counter for this station.");
    }
    // A failed take must not leave the flag set, since that would mark a number as held when there
    // is none.
    EXPECT_FALSE(IsSlipNumberTaken);
}

TEST_F(ChargesTest, AStationWhoseWriteBackIsBeatenTakesTheNextNumber) {
    counterRow(500);
    // Another station moves the counter between this station's read and its write.
    class BeatenOnce : public ChargeSlipCounterRow {
    public:
        explicit BeatenOnce(db::Connection& other) : other_(other) {}
        // The rival's update runs before the real one, so the first call tries to move 500 when
        // the row already holds 501 and matches nothing. The retry reads 501, takes it and leaves
        // 502.
        bool advance(const QString& column, qint64 from) override {
            if (!beaten_) {
                // Set before the rival's update so that the counter is beaten just once; otherwise
                // each retry would put it back to 501.
                beaten_ = true;
                other_.execute(QStringLiteral("Update STATION..tbRUVChargeSlip Set ChargeSlip = 501"));
            }
            return ChargeSlipCounterRow::advance(column, from);
        }

    private:
        db::Connection& other_;
        bool beaten_ = false;
    } counter(connection());
    // Default parameters have no picture, which gives the plain C...B form on the ChargeSlip
    // column.
    const ChargeSlipSeries plain = ChargeSlipSeriesFor({}, QStringLiteral("A0001"));
    EXPECT_EQ(TakeFreeSlipNumber(counter, plain), "C501B");
    EXPECT_EQ(hospital.value("STATION..tbRUVChargeSlip", "ChargeSlip").toInt(), 502);
}
