// The profile's check-box groups and the rules over them: how many boxes a
// group lets the nurse tick, and how the ticked boxes become the fixed slots
// the profile is stored in.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace chart {

struct CheckGroup {
    QStringList captions;  // by box index
    QStringList codes;     // the code each box stands for, by box index
    int slots;             // how many codes the profile keeps
    int limit;             // most boxes ticked at once; 0 for no limit
    QString refusal;       // shown when a tick passes the limit
};

const CheckGroup& allergyGroup();
const CheckGroup& pastHistoryGroup();
const CheckGroup& familyHistoryGroup();
const CheckGroup& socialHistoryGroup();

// True when that many ticked boxes pass the group's limit.
bool exceedsLimit(const CheckGroup& group, int ticked);

// The codes of the ticked boxes, lowest index first, then empty texts up to
// the group's slots. A group ticked beyond its slots keeps the first ones.
QStringList fillSlots(const CheckGroup& group, const QVector<bool>& ticked);

// The box a stored code ticks, -1 for a code outside the group (an empty
// one included). Codes compare by value: " 3" and "3" are the same code.
int boxOfCode(const CheckGroup& group, const QString& code);

// An admission id whose last character is "B" is an out-patient or emergency
// registration, which has no admission history of the hospital's own.
bool isRegistrationId(const QString& idNum);

}  // namespace chart
