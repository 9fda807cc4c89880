-- BUILD_FILE: the hospital's master files (stations, rooms, doctors, exams, codes).

CREATE TABLE tbCoStation (
    StationID varchar(10) NOT NULL PRIMARY KEY,
    Station varchar(50) NULL,
    StationCode varchar(10) NULL,
    Status varchar(1) NULL
);
-- The stations a station keeps: asked by every poll and print list of the station.
CREATE INDEX IX_tbCoStation_StationCode ON tbCoStation (StationCode);

CREATE TABLE tbCoRoomClass (
    RoomClassID varchar(1) NOT NULL PRIMARY KEY,
    Description varchar(50) NULL,
    RoomRate money NULL
);

CREATE TABLE tbCoRoom (
    RoomID varchar(10) NOT NULL PRIMARY KEY,
    StationID varchar(10) NULL,
    RoomClassID varchar(1) NULL,
    RoomRate money NULL,
    Description varchar(50) NULL,
    Beds int NULL,
    Status varchar(1) NULL
);
CREATE INDEX IX_tbCoRoom_StationID ON tbCoRoom (StationID);

CREATE TABLE tbCoDoctor (
    DoctorID varchar(10) NOT NULL PRIMARY KEY,
    LastName varchar(50) NULL,
    FirstName varchar(50) NULL,
    MiddleName varchar(50) NULL,
    Specialization varchar(50) NULL,
    S2Number varchar(20) NULL,
    CellPhone varchar(20) NULL,
    Resident bit NULL,
    Status varchar(1) NULL
);
CREATE INDEX IX_tbCoDoctor_Name ON tbCoDoctor (LastName, FirstName);

CREATE TABLE tbCoDoctorBill (
    DoctorID varchar(10) NOT NULL,
    RoomClassID varchar(1) NOT NULL,
    Amount money NULL,
    Status int NULL,
    -- What the fee is for, as the doctor's-fee picker lists it.
    Description varchar(100) NULL,
    PRIMARY KEY (DoctorID, RoomClassID)
);

CREATE TABLE tbCoDiet (
    DietID varchar(10) NOT NULL PRIMARY KEY,
    Diet varchar(100) NULL,
    Remarks varchar(200) NULL
);

CREATE TABLE tbCoRevenueCode (
    RevenueID varchar(2) NOT NULL PRIMARY KEY,
    ItemName varchar(50) NULL,
    StockCardRevenueID varchar(2) NULL,
    IsClinical bit NULL,
    IsStationCharge bit NULL,
    -- The stock location whose items the code charges (pharmacy, central supply).
    LocationID varchar(10) NULL
);

CREATE TABLE tbCoHospital (
    HospitalID varchar(10) NOT NULL PRIMARY KEY,
    HospitalName varchar(100) NULL
);

CREATE TABLE tbCoVessel (
    vesselcode varchar(10) NOT NULL PRIMARY KEY,
    vesselname varchar(100) NULL
);

CREATE TABLE tbCoADmPackage (
    PackageID varchar(10) NOT NULL PRIMARY KEY,
    Package varchar(100) NULL
);

CREATE TABLE tbExecPackageCode (
    PackageID varchar(10) NOT NULL PRIMARY KEY,
    Description varchar(100) NULL
);

-- How a patient came to be admitted (walk-in, emergency room, transfer...).
CREATE TABLE tbCoHowAdmitted (
    HowAdmittedID varchar(5) NOT NULL PRIMARY KEY,
    Description varchar(50) NULL
);

CREATE TABLE tbCoLabExam (
    LabexamID varchar(10) NOT NULL PRIMARY KEY,
    Description varchar(100) NULL,
    SectionCode varchar(3) NULL,
    Isprocedure bit NULL,
    Openquantity bit NULL,
    MaxQty int NULL,
    stat varchar(1) NULL,
    Status varchar(1) NULL,
    Common varchar(1) NULL,
    RateA money NULL,
    RateB money NULL,
    RateC money NULL,
    RateD money NULL,
    RateE money NULL
);

CREATE TABLE tbCoLabSection (
    SectionCode varchar(3) NOT NULL PRIMARY KEY,
    SectionName varchar(50) NULL
);

CREATE TABLE tbCoLabExamSpecimen (
    LabexamID varchar(10) NOT NULL,
    Code varchar(10) NOT NULL,
    Description varchar(50) NULL,
    PRIMARY KEY (LabexamID, Code)
);

CREATE TABLE tbCoLabProfile (
    ProfileID varchar(10) NOT NULL,
    ExamID varchar(10) NOT NULL,
    PRIMARY KEY (ProfileID, ExamID)
);

CREATE TABLE tbCoXrayExam (
    XrayexamID varchar(10) NOT NULL PRIMARY KEY,
    Description varchar(100) NULL,
    Isprocedure bit NULL,
    Openquantity bit NULL,
    MaxQty int NULL,
    Status varchar(1) NULL,
    Common varchar(1) NULL,
    RateA money NULL,
    RateB money NULL,
    RateC money NULL,
    RateD money NULL,
    RateE money NULL
);

-- The exams of the departments the chart reaches through their pickers
-- (PT, CT, PA pulmonary, AU, HS, NU, NE), by department.
CREATE TABLE tbCoOtherExam (
    RevenueID varchar(2) NOT NULL,
    ExamID varchar(10) NOT NULL,
    Description varchar(100) NULL,
    Status varchar(1) NULL,
    RateA money NULL,
    RateB money NULL,
    RateC money NULL,
    RateD money NULL,
    RateE money NULL,
    RateF money NULL,
    RateG money NULL,
    RateH money NULL,
    PRIMARY KEY (RevenueID, ExamID)
);

CREATE TABLE tbCoUltraExam (
    UltraexamID varchar(10) NOT NULL PRIMARY KEY,
    Description varchar(100) NULL,
    FormType varchar(1) NULL,
    Isprocedure bit NULL,
    Openquantity bit NULL,
    MaxQty int NULL,
    Status varchar(1) NULL,
    Common varchar(1) NULL,
    RateA money NULL,
    RateB money NULL,
    RateC money NULL,
    RateD money NULL,
    RateE money NULL
);

-- Services billed under a department's other revenues (MRI, the women's
-- centre, operating room fees...), priced per room class.
CREATE TABLE tbCoOtherRevenue (
    OtherRevenueID varchar(10) NOT NULL PRIMARY KEY,
    RevenueID varchar(2) NULL,
    OtherRevenue varchar(100) NULL,
    Status varchar(1) NULL,
    RateA money NULL,
    RateB money NULL,
    RateC money NULL,
    RateD money NULL,
    RateE money NULL,
    RateF money NULL,
    RateG money NULL,
    RateH money NULL
);
CREATE INDEX IX_tbCoOtherRevenue_RevenueID ON tbCoOtherRevenue (RevenueID);

-- Dosage codes of medicines; the frequency is the doses a day.
CREATE TABLE tbCoDosage (
    DosageID varchar(10) NOT NULL PRIMARY KEY,
    Dosage varchar(50) NULL,
    Frequency int NULL
);

-- The ICD 10 diagnosis codes, looked up from the chart (F10).
CREATE TABLE tbCoICD10 (
    ICDCode varchar(10) NOT NULL PRIMARY KEY,
    Description varchar(200) NULL
);
CREATE INDEX IX_tbCoICD10_Description ON tbCoICD10 (Description);
