-- PATIENT_DATA: the hospital's patients and their admissions.

CREATE TABLE tbHospitalInfo (
    Company varchar(100) NULL,
    Address1 varchar(150) NULL,
    Address2 varchar(150) NULL,
    PhoneNum varchar(50) NULL,
    ClientName varchar(100) NULL,
    MTSServerName varchar(50) NULL,
    Bygeneric bit NULL,
    IsNursePrint bit NULL,
    IsLBDirectCharging bit NULL,
    IsXRDirectCharging bit NULL,
    IsUSDirectCharging bit NULL,
    IsCTDirectCharging bit NULL,
    IsHSDirectCharging bit NULL,
    IsShowAmount bit NULL,
    IsPrintChargeSlip bit NULL,
    IsCutoffClearance bit NULL,
    CutoffClearanceTime varchar(20) NULL,
    IsValidateRoomTransfer bit NULL,
    IsAllowRoomTransferWithPendingRequest bit NULL,
    ISAllowNursePostChargesIfCashBasis bit NULL,
    IsAllowClinicalAssessmentWithoutValidation bit NULL,
    IsAllowEntryOfReasonForCancellation bit NULL,
    IsAllowByPassClinicalDepartmentCashBasis bit NULL,
    PSIOxygenComputationType int NULL,
    isStat bit NULL,
    IsAllowPostReturnTOLM bit NULL,
    IsAllowSupervisorCodeForCancellationOfCharges bit NULL,
    AutoBillingDate bit NULL,
    IsAllowNurseToDischarge bit NULL,
    AllowZeroOnHand bit NULL,
    PHQtyBaseFrequency bit NULL,
    IsCompanyPrice bit NULL,
    HighAlert bit NULL
);

-- The patient master: one row per person, by hospital number.
CREATE TABLE tbMaster (
    HospNum varchar(10) NOT NULL PRIMARY KEY,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    MiddleName varchar(50) NULL,
    Sex varchar(1) NULL,
    BirthDate datetime NULL,
    BirthPlace varchar(100) NULL,
    CivilStatus varchar(1) NULL,
    Address varchar(200) NULL,
    Nationality varchar(30) NULL,
    Religion varchar(30) NULL,
    SpouseName varchar(100) NULL,
    FatherName varchar(100) NULL,
    MotherName varchar(100) NULL,
    AccountNum varchar(10) NULL,
    BloodType varchar(5) NULL,
    CellPhone varchar(20) NULL
);
-- Patients in the order of their names, with the rest of the name and the
-- number: the receivable list walks it in its own order and reads no row.
CREATE INDEX IX_tbMaster_Name_Parts ON tbMaster (LastName, FirstName, MiddleName, HospNum);

CREATE TABLE tbMaster2 (
    Hospnum varchar(10) NOT NULL PRIMARY KEY,
    Philhealth varchar(1) NULL,
    PhilhealthNum varchar(20) NULL,
    SeniorCitizenID varchar(20) NULL
);

CREATE TABLE tbMasterAllergies (
    Hospnum varchar(10) NOT NULL PRIMARY KEY,
    AllergyID1 varchar(2) NULL,
    AllergyID2 varchar(2) NULL,
    AllergyID3 varchar(2) NULL,
    AllergyID4 varchar(2) NULL,
    AllergyID5 varchar(2) NULL,
    Others varchar(200) NULL
);

-- An in-patient admission.
CREATE TABLE tbPatient (
    IDNum varchar(15) NOT NULL PRIMARY KEY,
    HospNum varchar(10) NULL,
    AccountNum varchar(10) NULL,
    AdmDate datetime NULL,
    DischDate datetime NULL,
    BillingDate datetime NULL,
    RoomID varchar(10) NULL,
    StationID varchar(10) NULL,
    AdmType varchar(5) NULL,
    HowAdmitted varchar(5) NULL,
    AdmittingDr varchar(10) NULL,
    ReferringDr varchar(10) NULL,
    AttendingDr1 varchar(10) NULL,
    AttendingDr2 varchar(10) NULL,
    AttendingDr3 varchar(10) NULL,
    AttendingDr4 varchar(10) NULL,
    AttendingDr5 varchar(10) NULL,
    AttendingDr6 varchar(10) NULL,
    AttendingDr7 varchar(10) NULL,
    AttendingDr8 varchar(10) NULL,
    AttendingDr9 varchar(10) NULL,
    AttendingDr10 varchar(10) NULL,
    AttendingDr11 varchar(10) NULL,
    AttendingDr12 varchar(10) NULL,
    AttendingDr13 varchar(10) NULL,
    AttendingDr14 varchar(10) NULL,
    AttendingDr15 varchar(10) NULL,
    DispositionID varchar(5) NULL,
    ResultID varchar(5) NULL,
    ReasonReferredTo varchar(200) NULL,
    ReferredTo varchar(100) NULL,
    HospID varchar(10) NULL,
    LateCharges money NULL,
    PharmaSeniorDiscounted bit NULL,
    Membership varchar(20) NULL,
    AccountClass varchar(1) NULL,
    Company varchar(100) NULL,
    -- Who discharged the patient (the validated user of the discharge list).
    DischargedBy varchar(10) NULL
);
CREATE INDEX IX_tbPatient_HospNum ON tbPatient (HospNum);
-- A patient's billed stays with what the receivable list shows of them, read
-- without the admission's row.
CREATE INDEX IX_tbPatient_HospNum_Billed ON tbPatient (HospNum, BillingDate, AdmDate, DischDate, IDNum);
-- An admission's station without its row: the claim-slip poll asks it of every slip not printed.
CREATE INDEX IX_tbPatient_IDNum_StationID ON tbPatient (IDNum, StationID);
-- The rooms of a station and who is in them now.
CREATE INDEX IX_tbPatient_RoomID_DischDate ON tbPatient (RoomID, DischDate);
-- Who is in house (DischDate IS NULL), on a station or in the whole hospital,
-- without reading years of discharges.
CREATE INDEX IX_tbPatient_StationID_DischDate ON tbPatient (StationID, DischDate);
CREATE INDEX IX_tbPatient_DischDate ON tbPatient (DischDate);

-- Every billed stay with its patient's name, kept by the triggers of
-- billed_stays.cpp: the receivable list reads its index in the list's own
-- order (name, admission date, admission number) and seeks nothing.
CREATE TABLE tbBilledStay (
    IDNum varchar(15) NOT NULL PRIMARY KEY,
    HospNum varchar(10) NULL,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    MiddleName varchar(50) NULL,
    AdmDate datetime NULL,
    DischDate datetime NULL,
    BillingDate datetime NULL
);
CREATE INDEX IX_tbBilledStay_Name ON tbBilledStay (LastName, FirstName, AdmDate, IDNum, HospNum, MiddleName, DischDate, BillingDate);

-- Every admission still in house with its patient's name and its cash flags
-- (bit i: department i of cash_flags.h takes cash), kept by the triggers of
-- in_house_stays.cpp: the patient list reads it in place of joining each
-- admission in house to its patient and its second row. DischDate is always
-- NULL; the list reads it as a date.
CREATE TABLE tbInHouseStay (
    IDNum varchar(15) NOT NULL PRIMARY KEY,
    RoomID varchar(10) NULL,
    HospNum varchar(10) NULL,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    MiddleName varchar(50) NULL,
    AdmDate datetime NULL,
    DischDate datetime NULL,
    BillingDate datetime NULL,
    CashFlags int NULL
);
CREATE INDEX IX_tbInHouseStay_HospNum ON tbInHouseStay (HospNum);
CREATE INDEX IX_tbInHouseStay_RoomID ON tbInHouseStay (RoomID);

-- The admission's second row: department flags, diet, packages.
CREATE TABLE tbPatient2 (
    IDNum varchar(15) NOT NULL PRIMARY KEY,
    HospNum varchar(10) NULL,
    AdmDate datetime NULL,
    DischDate datetime NULL,
    RoomID varchar(10) NULL,
    StationID varchar(10) NULL,
    OkeySU bit NULL,
    OkeyPH bit NULL,
    OkeyCS bit NULL,
    OkeyLab bit NULL,
    OkeyXray bit NULL,
    OkeyUltra bit NULL,
    OkeyCT bit NULL,
    OkeyPT bit NULL,
    OkeyHS bit NULL,
    OkeyRTS bit NULL,
    OkeyNU bit NULL,
    OkeyAU bit NULL,
    OkeyMRI bit NULL,
    OkeyMammo bit NULL,
    PatientsMed bit NULL,
    PackageID varchar(10) NULL,
    transplantID varchar(10) NULL,
    dialysisID varchar(10) NULL,
    VIP bit NULL,
    DietID varchar(10) NULL,
    DietRemarks varchar(200) NULL,
    PatientClass varchar(5) NULL,
    SeniorCitizen bit NULL,
    PHICMember bit NULL,
    isInternational varchar(1) NULL
);
CREATE INDEX IX_tbPatient2_HospNum ON tbPatient2 (HospNum);

CREATE TABLE tbPatientHistory (
    IDNum varchar(15) NOT NULL PRIMARY KEY,
    ADMDiagnosis varchar(500) NULL,
    ChiefComplaint varchar(500) NULL,
    BriefHistory varchar(2000) NULL,
    PhysicalExamination varchar(2000) NULL,
    AdmittingImpression varchar(500) NULL,
    FinalDiagnosis varchar(500) NULL,
    Procedures varchar(500) NULL,
    Height varchar(10) NULL,
    Weight varchar(10) NULL,
    -- Why the patient left against advice (disposition DAMA/HAMA).
    HAMAReason varchar(500) NULL
);

-- Out-patient and emergency registrations (ids ending in "B").
CREATE TABLE tbOutPatient (
    IDNum varchar(15) NOT NULL PRIMARY KEY,
    HospNum varchar(10) NULL,
    AccountNum varchar(10) NULL,
    AdmDate datetime NULL,
    DischDate datetime NULL,
    DoctorID varchar(10) NULL,
    PackageID varchar(10) NULL,
    RateType varchar(1) NULL,
    LateCharges money NULL,
    ChiefComplaint varchar(500) NULL,
    Diagnosis varchar(500) NULL,
    StationID varchar(10) NULL,
    BillingDate datetime NULL
);
CREATE INDEX IX_tbOutPatient_HospNum ON tbOutPatient (HospNum);
CREATE INDEX IX_tbOutPatient_StationID_DischDate ON tbOutPatient (StationID, DischDate);
CREATE INDEX IX_tbOutPatient_DischDate ON tbOutPatient (DischDate);

CREATE TABLE tbRoom_Transfer_Communication (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    OriginalRoomID varchar(10) NULL,
    DestinationRoomID varchar(10) NULL,
    OriginalStationID varchar(10) NULL,
    DestinationStationID varchar(10) NULL,
    RecordStatus varchar(1) NULL,
    RequestDate datetime NULL,
    RequestBy varchar(10) NULL,
    AnswerBy varchar(10) NULL,
    AnswerDate datetime NULL,
    -- The rate the move was made at (half a room's for an additional bed).
    RoomRate money NULL
);
CREATE INDEX IX_tbRoom_Transfer_Communication_IDNum ON tbRoom_Transfer_Communication (IDNum);
CREATE INDEX IX_tbRoom_Transfer_Communication_Destination
    ON tbRoom_Transfer_Communication (DestinationStationID, RecordStatus);
-- The moves a station sent elsewhere that still wait there.
CREATE INDEX IX_tbRoom_Transfer_Communication_Origin
    ON tbRoom_Transfer_Communication (OriginalStationID, RecordStatus);

-- The income reports: the moves out of a station's rooms, and the revoked
-- moves into them.
CREATE INDEX IX_tbRoom_Transfer_Communication_OriginalRoomID
    ON tbRoom_Transfer_Communication (OriginalRoomID);
CREATE INDEX IX_tbRoom_Transfer_Communication_DestinationRoomID
    ON tbRoom_Transfer_Communication (DestinationRoomID, RecordStatus);

-- The census work rows of one day and station, refilled by sp_Adm_CensusByStation.
CREATE TABLE tbCensusByStation (
    CensusDate datetime NULL,
    StationID varchar(10) NULL,
    RoomID varchar(10) NULL,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    PatientName varchar(150) NULL,
    Sex varchar(1) NULL,
    AdmDate datetime NULL,
    Diagnosis varchar(500) NULL
);
-- The census keeps every printed day; the report and the procedure ask for one.
CREATE INDEX IX_tbCensusByStation_CensusDate ON tbCensusByStation (CensusDate, StationID);

-- The results and dispositions of a discharge the admission desk offers
-- (Status 1); the discharge list picks from them in its list mode.
CREATE TABLE tbAdmResult (
    ResultID varchar(5) NOT NULL PRIMARY KEY,
    Result varchar(50) NULL,
    Status bit NULL
);

CREATE TABLE tbAdmDisposition (
    DispositionID varchar(5) NOT NULL PRIMARY KEY,
    Disposition varchar(50) NULL,
    Status bit NULL
);
