-- HEMODIALYSIS: the dialysis unit's codes a station writes on an admission.

CREATE TABLE tbHDDialysisType (
    DialysisID varchar(10) NOT NULL PRIMARY KEY,
    Description varchar(100) NULL
);

CREATE TABLE tbHDTransplantType (
    TransplantID varchar(10) NOT NULL PRIMARY KEY,
    Description varchar(100) NULL
);

CREATE TABLE tbHemoDialyzer (
    DialyzerID varchar(10) NOT NULL PRIMARY KEY,
    Description varchar(100) NULL
);

-- The stations' requests to dialyse a patient; a request is pending while
-- its RecordStatus is empty ("R" once revoked).
CREATE TABLE tbHemo_Communication (
    RequestNum int IDENTITY(1,1) PRIMARY KEY,
    HospNum varchar(10) NULL,
    IDNum varchar(15) NULL,
    Transdate datetime NULL,
    StationID varchar(10) NULL,
    RoomID varchar(10) NULL,
    PatientClass varchar(1) NULL,
    HemoDate datetime NULL,
    Duration varchar(50) NULL,
    AccessType varchar(1) NULL,
    DialyzerID varchar(10) NULL,
    ConsultantID varchar(10) NULL,
    ResidentID varchar(10) NULL,
    Diagnosis varchar(1000) NULL,
    Dialysate varchar(1) NULL,
    Heparin varchar(200) NULL,
    Others varchar(1000) NULL,
    ProtamineSulfate varchar(200) NULL,
    TransType varchar(1) NULL,
    PatientType varchar(1) NULL,
    RecordStatus varchar(1) NULL,
    RevokeDate datetime NULL
);
CREATE INDEX IX_tbHemo_Communication_IDNum ON tbHemo_Communication (IDNum, RecordStatus);
CREATE INDEX IX_tbHemo_Communication_StationID ON tbHemo_Communication (StationID, RecordStatus);
