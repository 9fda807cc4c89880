-- STATION: the nursing stations' own tables: notes, requests, users and settings.

CREATE TABLE tbNurseUsers (
    EmployeeID varchar(10) NOT NULL PRIMARY KEY,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    MiddleName varchar(50) NULL,
    Initial varchar(5) NULL,
    Position varchar(50) NULL,
    StationID varchar(10) NULL,
    EnciphCode varchar(50) NULL,
    Status varchar(1) NULL
);

-- Which stations a user may sign in to.
CREATE TABLE tbNurseUserStations (
    EmployeeID varchar(10) NOT NULL,
    StationID varchar(10) NOT NULL,
    PRIMARY KEY (EmployeeID, StationID)
);

CREATE TABLE tbNurseUserRights (
    EmployeeID varchar(10) NOT NULL PRIMARY KEY,
    EmployeeRights varchar(500) NULL,
    UpdatedBy varchar(10) NULL,
    UpdateDate datetime NULL
);

CREATE TABLE tbNurseUserSettings (
    ItemID varchar(2) NOT NULL PRIMARY KEY,
    Description varchar(100) NULL,
    Status varchar(1) NULL
);

-- No key on Field: a site may keep two rows of one field (the later non-empty value wins).
CREATE TABLE tbNurseSetup (
    Field varchar(50) NOT NULL,
    value varchar(100) NULL,
    status varchar(1) NULL
);

CREATE TABLE tbNursing_Settings (
    PHICOneDay bit NULL,
    NurseResultDispositionOnly bit NULL,
    NoRequestingAfterFinalNotice bit NULL,
    ValidateUnusedMedClearance bit NULL,
    PrintPHCSRequest bit NULL,
    AppendDrugDescCharge bit NULL,
    -- The discharge list picks result and disposition from the desk's tables.
    isAllowShowNewResult bit NULL
);

CREATE TABLE tbStationLogs (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    Idnum varchar(15) NULL,
    Transdate datetime NULL,
    Remarks varchar(1000) NULL,
    UserID varchar(10) NULL,
    Hostname varchar(50) NULL,
    StationID varchar(10) NULL
);
CREATE INDEX IX_tbStationLogs_Idnum ON tbStationLogs (Idnum);

CREATE TABLE tbNurseErrLog (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    ModuleName varchar(100) NULL,
    HostName varchar(50) NULL,
    UserID varchar(10) NULL,
    ErrMessage varchar(1000) NULL,
    Transdate datetime NULL,
    ErrSource varchar(200) NULL
);

CREATE TABLE tbNurseNotes (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    Transdate datetime NULL,
    Dayshift varchar(20) NULL,
    Notes text NULL,
    UserID varchar(10) NULL,
    StationID varchar(10) NULL
);
CREATE INDEX IX_tbNurseNotes_IDNum ON tbNurseNotes (IDNum);

CREATE TABLE tbNurseProfile (
    Hospnum varchar(10) NOT NULL,
    IDNum varchar(15) NOT NULL,
    PH1 varchar(2) NULL,
    PH2 varchar(2) NULL,
    PH3 varchar(2) NULL,
    PH4 varchar(2) NULL,
    FH1 varchar(2) NULL,
    FH2 varchar(2) NULL,
    FH3 varchar(2) NULL,
    FH4 varchar(2) NULL,
    PSH1 varchar(2) NULL,
    PSH2 varchar(2) NULL,
    PSH3 varchar(2) NULL,
    BriefHistory varchar(2000) NULL,
    PEskin varchar(500) NULL,
    PEheadneck varchar(500) NULL,
    PEthorax varchar(500) NULL,
    PEabdomen varchar(500) NULL,
    PEextremeties varchar(500) NULL,
    PElympnodes varchar(500) NULL,
    PEgenitalia varchar(500) NULL,
    PErectal varchar(500) NULL,
    PEneurological varchar(500) NULL,
    PEOthers varchar(500) NULL,
    Others varchar(500) NULL,
    Transdate datetime NULL,
    UserID varchar(10) NULL,
    PRIMARY KEY (Hospnum, IDNum)
);
CREATE INDEX IX_tbNurseProfile_IDNum ON tbNurseProfile (IDNum);

CREATE TABLE tbNurseVitalSigns (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    Transdate datetime NULL,
    BloodPressure varchar(20) NULL,
    Temperature varchar(10) NULL,
    PulseRate varchar(10) NULL,
    RespiratoryRate varchar(10) NULL,
    UserID varchar(10) NULL,
    O2Saturation varchar(10) NULL,
    ProfileText varchar(50) NULL,
    ProfileCode varchar(2) NULL,
    Status varchar(10) NULL
);
CREATE INDEX IX_tbNurseVitalSigns_IDNum ON tbNurseVitalSigns (IDNum);

-- The log book of every request a station sends to a department.
CREATE TABLE tbNurseLogBook (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    RequestNum varchar(15) NULL,
    IdNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    PatientType varchar(1) NULL,
    ItemID varchar(15) NULL,
    RevenueID varchar(2) NULL,
    Description varchar(100) NULL,
    SectionID varchar(3) NULL,
    Quantity decimal(12,2) NULL,
    Amount money NULL,
    RequestDate datetime NULL,
    RequestBy varchar(10) NULL,
    DoctorCode varchar(10) NULL,
    DoctorName varchar(100) NULL,
    Remarks varchar(500) NULL,
    StationID varchar(10) NULL,
    Stat varchar(1) NULL,
    SpecimenID varchar(10) NULL,
    TransplantID varchar(10) NULL,
    DialysisID varchar(10) NULL,
    AMPickUp bit NULL,
    Portable bit NULL,
    RecordStatus varchar(1) NULL,
    ProcessBy varchar(10) NULL,
    ProcessDate datetime NULL,
    RevokeBy varchar(10) NULL,
    RevokeDate datetime NULL,
    ResultBy varchar(10) NULL,
    ResultDate datetime NULL,
    ReferenceNum varchar(15) NULL,
    ABPrintDate datetime NULL,
    ABPrintedBy varchar(10) NULL,
    Dosage varchar(20) NULL
);
CREATE INDEX IX_tbNurseLogBook_IdNum ON tbNurseLogBook (IdNum);
CREATE INDEX IX_tbNurseLogBook_RequestNum ON tbNurseLogBook (RequestNum);
CREATE INDEX IX_tbNurseLogBook_ReferenceNum ON tbNurseLogBook (ReferenceNum);
-- The requests still waiting, in the order the pending-requests list prints
-- them: the list is read from here a station at a time, never sorted whole,
-- and its stations are listed from here alone (the status it tests is here
-- too). Its condition is the embedded database's own text, word for word as
-- the list's condition comes out of the T-SQL layer, or SQLite would not use it.
CREATE INDEX IX_tbNurseLogBook_Waiting ON tbNurseLogBook (StationID, IdNum, RequestDate, RequestNum, RecordStatus)
    WHERE coalesce(RecordStatus, '') NOT IN ('X' COLLATE TSQL, 'R' COLLATE TSQL, 'C' COLLATE TSQL);

-- Requests as the departments receive them.
CREATE TABLE tbNurseCommunicationFile (
    RequestNum varchar(15) NOT NULL PRIMARY KEY,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    RevenueID varchar(2) NULL,
    ItemID varchar(15) NULL,
    Description varchar(100) NULL,
    Qty decimal(12,2) NULL,
    Amount money NULL,
    SectionID varchar(3) NULL,
    Stat varchar(1) NULL,
    Remarks varchar(500) NULL,
    SpecimenID varchar(10) NULL,
    RequestDate datetime NULL,
    RequestBy varchar(10) NULL,
    DoctorCode varchar(10) NULL,
    StationID varchar(10) NULL,
    RecordStatus varchar(1) NULL,
    ProcessBy varchar(10) NULL,
    ProcessDate datetime NULL,
    RevokeBy varchar(10) NULL,
    RevokeDate datetime NULL,
    ReferenceNum varchar(15) NULL,
    AMPickUp bit NULL,
    Portable bit NULL
);
CREATE INDEX IX_tbNurseCommunicationFile_IDNum ON tbNurseCommunicationFile (IDNum);

CREATE TABLE tbNursePrintLog (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    RefNum varchar(15) NULL,
    RequestNum varchar(15) NULL,
    ItemID varchar(15) NULL,
    RevenueID varchar(2) NULL,
    PrintDate datetime NULL,
    PrintedBy varchar(10) NULL,
    Computer varchar(50) NULL
);

-- The station's charge-slip counter: one row, the next number of each series.
CREATE TABLE tbRUVChargeSlip (
    ChargeSlip int NULL,
    IChargeSlip int NULL,
    OChargeSlip int NULL,
    AssessNum int NULL
);

-- The rows of the charge slip being printed; emptied when a posting takes its number.
CREATE TABLE tbRUVChargePrint (
    Refnum varchar(15) NULL,
    IDNum varchar(15) NULL,
    RevenueID varchar(2) NULL,
    ItemID varchar(15) NULL,
    Description varchar(100) NULL,
    Quantity decimal(12,2) NULL,
    Amount money NULL
);

-- Oxygen tanks of the admissions: opened when the tank line is posted (Status
-- 1), closed (Status 0) by the nurse or by the cancel of that line.
CREATE TABLE tbOpenCloseTank (
    TankID int IDENTITY(1,1) PRIMARY KEY,
    StationID varchar(10) NULL,
    HospNum varchar(10) NULL,
    IDNum varchar(15) NULL,
    ItemID varchar(15) NULL,
    OpeningTime datetime NULL,
    OpenBy varchar(10) NULL,
    RefNum varchar(15) NULL,
    Quantity decimal(12,2) NULL,
    Amount money NULL,
    Status int NULL,
    CloseBy varchar(10) NULL,
    ClosingTime datetime NULL
);
CREATE INDEX IX_tbOpenCloseTank_IDNum_Status ON tbOpenCloseTank (IDNum, Status);
CREATE INDEX IX_tbOpenCloseTank_IDNum_RefNum ON tbOpenCloseTank (IDNum, RefNum);

-- Oxygen charged by its PSI readings.
CREATE TABLE tbNurseOxygenMonitoring (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IdNum varchar(15) NULL,
    RefNum varchar(15) NULL,
    ItemID varchar(15) NULL,
    InitialPSI decimal(12,2) NULL,
    LastPSI decimal(12,2) NULL,
    Quantity decimal(12,2) NULL,
    Amount money NULL,
    TankNumber varchar(20) NULL,
    UserID varchar(10) NULL,
    StationID varchar(10) NULL
);
CREATE INDEX IX_tbNurseOxygenMonitoring_IdNum ON tbNurseOxygenMonitoring (IdNum);

-- The unit prices a supervisor let a nurse change.
CREATE TABLE tbNurseSupervisorTransaction (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IdNum varchar(15) NULL,
    RevenueID varchar(2) NULL,
    ItemID varchar(15) NULL,
    SupervisorID varchar(10) NULL,
    RefNum varchar(15) NULL,
    Remarks varchar(50) NULL,
    OldValue money NULL,
    NewValue money NULL
);

CREATE TABLE tbNurseDischargeNotice (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    RecordStatus varchar(1) NULL,
    NoticeDate datetime NULL,
    UserID varchar(10) NULL,
    StationID varchar(10) NULL,
    -- Set by Billing with the processing sheet: the hour the bill holds up to.
    GoodUpTo datetime NULL,
    -- What the chart's discharge order sends Billing.
    OrderedDate datetime NULL,
    BillUpTo datetime NULL,
    OperationDate datetime NULL,
    Procedures varchar(2000) NULL,
    FinalDiagnosis varchar(2000) NULL,
    MedicalFees varchar(2000) NULL,
    Remarks varchar(2000) NULL,
    PatientName varchar(100) NULL,
    PatientType varchar(1) NULL
);
CREATE INDEX IX_tbNurseDischargeNotice_IDNum ON tbNurseDischargeNotice (IDNum);
CREATE INDEX IX_tbNurseDischargeNotice_StationID ON tbNurseDischargeNotice (StationID, RecordStatus);

CREATE TABLE tbNurse_ReportList (
    ReportType varchar(10) NOT NULL PRIMARY KEY,
    ReportName varchar(100) NULL,
    RecordStatus int NULL
);

CREATE TABLE tbNurse_StatRequest (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    UserID varchar(10) NULL,
    ExamID varchar(15) NULL,
    SpecimenID varchar(10) NULL,
    SectionID varchar(3) NULL,
    Stat varchar(1) NULL,
    StationID varchar(10) NULL,
    RequestDate datetime NULL
);
CREATE INDEX IX_tbNurse_StatRequest_UserID ON tbNurse_StatRequest (UserID);

CREATE TABLE tbNurse_DepartmentCharging (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    UserID varchar(10) NULL,
    IDNum varchar(15) NULL,
    RevenueID varchar(2) NULL,
    ItemID varchar(15) NULL,
    RequestNum varchar(15) NULL
);
CREATE INDEX IX_tbNurse_DepartmentCharging_UserID ON tbNurse_DepartmentCharging (UserID);

-- Doctor-slot change dates per admission.
CREATE TABLE tbUpdateDrLogs (
    IDNUM varchar(15) NOT NULL PRIMARY KEY,
    DR2 datetime NULL,
    DR3 datetime NULL,
    DR4 datetime NULL,
    DR5 datetime NULL,
    DR6 datetime NULL,
    DR7 datetime NULL,
    DR8 datetime NULL,
    DR9 datetime NULL,
    DR10 datetime NULL,
    DR11 datetime NULL,
    DR12 datetime NULL,
    DR13 datetime NULL,
    DR14 datetime NULL,
    DR15 datetime NULL,
    DR16 datetime NULL,
    DR17 datetime NULL
);

-- The departments' clearance of a patient before discharge.
CREATE TABLE tbNurseDepartmentClearance (
    IdNum varchar(15) NOT NULL,
    RevenueID varchar(2) NOT NULL,
    ClearDate datetime NULL,
    ClearedBy varchar(10) NULL,
    PRIMARY KEY (IdNum, RevenueID)
);

CREATE TABLE tbNurseARCodes (
    RevenueID varchar(2) NOT NULL,
    Unit varchar(5) NOT NULL,
    Kind varchar(1) NOT NULL,
    ARCode varchar(10) NULL,
    PRIMARY KEY (RevenueID, Unit, Kind)
);

CREATE TABLE tbNurseCMRemarks (
    RemarkID varchar(5) NOT NULL PRIMARY KEY,
    Remarks varchar(200) NULL,
    Kind int NULL
);

CREATE TABLE tbNurseMaintainedRoom (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    RoomID varchar(10) NULL,
    Status varchar(1) NULL,
    StartDate datetime NULL,
    StationID varchar(10) NULL,
    RoomRate money NULL,
    UserID varchar(10) NULL,
    -- How it ended: D discharge, R room transfer, C revoked; by whom and when.
    ReleaseCode varchar(1) NULL,
    ReleasedBy varchar(10) NULL,
    ReleaseDate datetime NULL
);
CREATE INDEX IX_tbNurseMaintainedRoom_IDNum ON tbNurseMaintainedRoom (IDNum);

-- Doses given from the medicines a patient was issued.
CREATE TABLE tbNurseAdministeredMeds (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    ItemID varchar(15) NULL,
    RequestNum varchar(15) NULL,
    Quantity decimal(12,2) NULL,
    AdministeredDate datetime NULL,
    AdministeredBy varchar(10) NULL,
    EnteredDate datetime NULL,
    EnteredBy varchar(10) NULL
);
CREATE INDEX IX_tbNurseAdministeredMeds_IDNum ON tbNurseAdministeredMeds (IDNum, ItemID);

-- The medicines issued to an admission, one row per processed pharmacy
-- request, with what the ward noted on them: the quantity the patient
-- brought back and the doctor's order date.
CREATE TABLE tbNursePatientMedicines (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IdNum varchar(15) NULL,
    ItemID varchar(15) NULL,
    Description varchar(100) NULL,
    Dosage varchar(20) NULL,
    Quantity decimal(12,2) NULL,
    RequestNum varchar(15) NULL,
    QtyFromPatient decimal(12,2) NULL,
    OrderDate datetime NULL,
    EntryDate datetime NULL,
    UpdatedBy varchar(10) NULL,
    UpdatedDate datetime NULL
);
CREATE INDEX IX_tbNursePatientMedicines_IdNum ON tbNursePatientMedicines (IdNum, ItemID);
CREATE INDEX IX_tbNursePatientMedicines_RequestNum ON tbNursePatientMedicines (RequestNum);

-- The claim form's (CF4) clinical entries of an admission.
CREATE TABLE tbNurseCF4Entry (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    EntryDate datetime NULL,
    Section varchar(50) NULL,
    Entry varchar(2000) NULL,
    UserID varchar(10) NULL,
    StationID varchar(10) NULL
);
CREATE INDEX IX_tbNurseCF4Entry_IDNum ON tbNurseCF4Entry (IDNum);

-- The work rows of the discharges-of-the-day report, refilled by Nurse_dischargeList.
CREATE TABLE tbNurseDischargeReport (
    StationID varchar(10) NULL,
    ReportDate datetime NULL,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    PatientName varchar(150) NULL,
    RoomID varchar(10) NULL,
    AdmDate datetime NULL,
    DischDate datetime NULL
);

-- The pharmacy transcription notes: one row per medicine of a note, all rows
-- of one save under one note number (AssessNum, "AS" and the billing counter).
CREATE TABLE tbNurseTranscriptionNotes (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(10) NULL,
    IDNum varchar(15) NULL,
    PatientType varchar(1) NULL,
    ItemID varchar(15) NULL,
    Amount money NULL,
    Quantity varchar(10) NULL,
    Dosage varchar(10) NULL,
    RevenueID varchar(2) NULL,
    TransDate datetime NULL,
    DoctorID varchar(10) NULL,
    UserID varchar(10) NULL,
    Remarks varchar(50) NULL,
    Description varchar(100) NULL,
    StationID varchar(10) NULL,
    IsGeneric varchar(1) NULL,
    AssessNum varchar(15) NULL,
    RoomID varchar(10) NULL,
    Status varchar(20) NULL,
    RevokeBy varchar(10) NULL,
    RevokeDate datetime NULL
);
CREATE INDEX IX_tbNurseTranscriptionNotes_IDNum ON tbNurseTranscriptionNotes (IDNum, AssessNum);

-- The verified results the station has printed, one row a request and
-- department (LB, XR, CT, US): what no longer waits in its print lists.
CREATE TABLE tbNurseResultPrinted (
    RequestNum varchar(15) NOT NULL,
    DepartmentID varchar(2) NOT NULL,
    PrintDate datetime NULL,
    PRIMARY KEY (RequestNum, DepartmentID)
);

-- The diet orders the station posted, newest last.
CREATE TABLE tbNurseDietOrder (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    DietID varchar(10) NULL,
    TransDate datetime NULL,
    Remarks varchar(200) NULL,
    UserName varchar(100) NULL,
    ExtraMeal varchar(1) NULL
);
CREATE INDEX IX_tbNurseDietOrder_IDNum ON tbNurseDietOrder (IDNum);

-- A patient's discharge instructions, discharge medicines and follow-up, one
-- row an admission, written by the station and printed on the sheet.
CREATE TABLE tbNurseDischargeInstructions (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    Instructions varchar(4000) NULL,
    Medications varchar(4000) NULL,
    CheckUpTo varchar(200) NULL,
    CheckUpInOn varchar(200) NULL,
    EncodedBy varchar(10) NULL,
    UpdatedBy varchar(10) NULL,
    Changed bit NULL,
    TransDate datetime NULL
);
CREATE INDEX IX_tbNurseDischargeInstructions_IDNum ON tbNurseDischargeInstructions (IDNum);

-- The lines of the assessment slip being printed, by assessment number; the
-- walk-in slips have their own table and their own counter row.
CREATE TABLE tbRUVAssessPrint (
    Refnum varchar(15) NULL,
    RevenueID varchar(2) NULL,
    ItemID varchar(15) NULL,
    Description varchar(100) NULL,
    Quantity decimal(12,2) NULL,
    Amount money NULL,
    Remarks varchar(500) NULL
);
CREATE INDEX IX_tbRUVAssessPrint_Refnum ON tbRUVAssessPrint (Refnum);

CREATE TABLE tbICUChargeSlip (
    ChargeSlip int NULL
);

CREATE TABLE tbICUAssessPrint (
    Refnum varchar(15) NULL,
    RevenueID varchar(2) NULL,
    ItemID varchar(15) NULL,
    Description varchar(100) NULL,
    Quantity decimal(12,2) NULL,
    Amount money NULL,
    Remarks varchar(500) NULL
);
CREATE INDEX IX_tbICUAssessPrint_Refnum ON tbICUAssessPrint (Refnum);
