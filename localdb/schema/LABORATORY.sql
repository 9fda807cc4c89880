-- LABORATORY: results of the exams and the request forms the nurses print.

CREATE TABLE tbLabResult (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    RequestNum varchar(15) NULL,
    LabexamID varchar(10) NULL,
    ExamName varchar(100) NULL,
    SectionCode varchar(3) NULL,
    Result varchar(100) NULL,
    Unit varchar(20) NULL,
    NormalValues varchar(50) NULL,
    Flag varchar(1) NULL,
    ResultDate datetime NULL,
    VerifiedBy varchar(10) NULL,
    Status varchar(1) NULL,
    ChargeSlip varchar(15) NULL
);
CREATE INDEX IX_tbLabResult_IDNum ON tbLabResult (IDNum);
CREATE INDEX IX_tbLabResult_RequestNum ON tbLabResult (RequestNum);

CREATE TABLE tbLabRequestForm (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    PatientType varchar(2) NULL,
    ExamID varchar(10) NULL,
    SpecimenID varchar(10) NULL,
    UserID varchar(10) NULL,
    SectionID varchar(3) NULL,
    RequestBy varchar(10) NULL,
    Stat varchar(1) NULL,
    AccountNum varchar(10) NULL,
    RequestNum varchar(15) NULL,
    DoctorCode varchar(10) NULL,
    RequestDate datetime NULL,
    PrintedBy varchar(10) NULL
);
CREATE INDEX IX_tbLabRequestForm_UserID ON tbLabRequestForm (UserID);
