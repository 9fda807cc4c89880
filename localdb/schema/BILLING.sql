-- BILLING: charges to accounts, out-patient charges, cash assessments, claim slips.

CREATE TABLE tbBillDailyBill (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    Refnum varchar(15) NULL,
    IDNum varchar(15) NULL,
    RevenueID varchar(2) NULL,
    ItemID varchar(15) NULL,
    Description varchar(100) NULL,
    Quantity decimal(12,2) NULL,
    Amount money NULL,
    TransDate datetime NULL,
    UserID varchar(10) NULL,
    StationID varchar(10) NULL
);
CREATE INDEX IX_tbBillDailyBill_Refnum ON tbBillDailyBill (Refnum);
CREATE INDEX IX_tbBillDailyBill_IDNum ON tbBillDailyBill (IDNum);
-- The station's billing reports ask for a station's charges of a period.
CREATE INDEX IX_tbBillDailyBill_StationID_TransDate ON tbBillDailyBill (StationID, TransDate);
-- The station's income reports ask for the late charges ("SU") of a period of
-- the admissions that lay at the station, one admission at a time.
CREATE INDEX IX_tbBillDailyBill_StationID_IDNum_TransDate ON tbBillDailyBill (StationID, IDNum, TransDate);

CREATE TABLE tbBillOPDailyOut (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    Refnum varchar(15) NULL,
    ChargeSlip varchar(15) NULL,
    IDNum varchar(15) NULL,
    RevenueID varchar(2) NULL,
    ItemID varchar(15) NULL,
    Quantity decimal(12,2) NULL,
    Amount money NULL,
    TransDate datetime NULL,
    UserID varchar(10) NULL
);
CREATE INDEX IX_tbBillOPDailyOut_Refnum ON tbBillOPDailyOut (Refnum);
CREATE INDEX IX_tbBillOPDailyOut_IDNum ON tbBillOPDailyOut (IDNum);

CREATE TABLE tbCashAssessment (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    Refnum varchar(15) NULL,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    RevenueID varchar(2) NULL,
    ItemID varchar(15) NULL,
    Description varchar(100) NULL,
    Quantity decimal(12,2) NULL,
    Amount money NULL,
    TransDate datetime NULL,
    UserID varchar(10) NULL,
    StationID varchar(10) NULL,
    RecordStatus varchar(1) NULL,
    PatientName varchar(100) NULL,
    DoctorCode varchar(10) NULL,
    DoctorName varchar(100) NULL,
    Remarks varchar(500) NULL,
    SpecimenCode varchar(10) NULL
);
CREATE INDEX IX_tbCashAssessment_Refnum ON tbCashAssessment (Refnum);
CREATE INDEX IX_tbCashAssessment_IDNum ON tbCashAssessment (IDNum);
-- The station's income reports ask for a station's assessment lines of a period.
CREATE INDEX IX_tbCashAssessment_StationID_TransDate ON tbCashAssessment (StationID, TransDate);

CREATE TABLE tbBillClaimSlip (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    StationID varchar(10) NULL,
    SlipDate datetime NULL,
    NurseID varchar(10) NULL,
    status varchar(1) NULL
);
CREATE INDEX IX_tbBillClaimSlip_IDNum ON tbBillClaimSlip (IDNum);
CREATE INDEX IX_tbBillClaimSlip_StationID ON tbBillClaimSlip (StationID, status);
-- The few slips not printed among years of printed ones, with what the
-- claim-slip poll asks of them, so that it reads no slip row.
CREATE INDEX IX_tbBillClaimSlip_status_IDNum ON tbBillClaimSlip (status, IDNum, StationID);

-- Notes on charges that Billing reads with the account: among them the
-- supervisor's by-pass of cash basis for a STAT request.
CREATE TABLE tbBillAdjustInfo (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    RevenueID varchar(2) NULL,
    ItemID varchar(15) NULL,
    Amount money NULL,
    UserID varchar(10) NULL,
    Quantity decimal(12,2) NULL,
    RequestNum varchar(15) NULL,
    Remarks varchar(500) NULL,
    TransDate datetime NULL,
    Refnum varchar(15) NULL
);
CREATE INDEX IX_tbBillAdjustInfo_IDNum ON tbBillAdjustInfo (IDNum);

-- The CDF amounts recorded against a hospital number, and what of them was used.
CREATE TABLE tbParsCDFTransaction (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(10) NULL,
    Amount money NULL,
    TransDate datetime NULL
);
CREATE INDEX IX_tbParsCDFTransaction_HospNum ON tbParsCDFTransaction (HospNum);

CREATE TABLE tbParsCDFUtilization (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(10) NULL,
    IDNum varchar(15) NULL,
    Amount money NULL,
    TransDate datetime NULL
);
CREATE INDEX IX_tbParsCDFUtilization_HospNum ON tbParsCDFUtilization (HospNum);

-- The next assessment number, one row; the transcription save reads it and
-- writes it back raised by one inside its own transaction.
CREATE TABLE tbAssessmentNum (
    AssessmentNum int NOT NULL
);

-- The clinical departments outside the admission's own flags that the billing
-- officer put on cash basis for an admission.
CREATE TABLE tbBillDepartmentCashBasis (
    IDNum varchar(15) NOT NULL,
    RevenueID varchar(2) NOT NULL,
    CashBasis bit NULL,
    PRIMARY KEY (IDNum, RevenueID)
);

-- Billed accounts the receivable section has invoiced: their late charges
-- go to the invoice, so the station posts none to them.
CREATE TABLE tbBillInvoice (
    IDNum varchar(15) NOT NULL PRIMARY KEY,
    InvoiceNum varchar(15) NULL,
    InvoiceDate datetime NULL
);
