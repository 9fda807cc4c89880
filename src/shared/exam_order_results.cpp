#include "exam_order_results.h"

QString ExamStat;
QString ExamRemarks;
bool IsAMPickUp = false;
bool UsePortable = false;
QString ExamAmount;
bool IsStatByPass = false;
QString LastRequestNum;
QString LastReferenceNum;
