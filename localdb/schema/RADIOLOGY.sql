-- RADIOLOGY: x-ray, ultrasound and CT results.

CREATE TABLE tbRadResult (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    RequestNum varchar(15) NULL,
    RevenueID varchar(2) NULL,
    ExamID varchar(10) NULL,
    Examination varchar(100) NULL,
    ExamDate datetime NULL,
    Interpretation text NULL,
    Radiologist varchar(10) NULL,
    Status varchar(1) NULL
);
CREATE INDEX IX_tbRadResult_IDNum ON tbRadResult (IDNum);

-- The readings of each department, one row a request; the ward lists them by
-- admission and opens one by its request number.
CREATE TABLE tbXRResult (
    Requestnum varchar(15) NOT NULL PRIMARY KEY,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    ItemCode varchar(10) NULL,
    Examination varchar(100) NULL,
    TransDate datetime NULL,
    ResultDate datetime NULL,
    RadiologistID varchar(10) NULL,
    Interpretation text NULL,
    XrayNum varchar(15) NULL,
    TelNum varchar(20) NULL,
    ControlNum varchar(15) NULL,
    Radiologist2 varchar(100) NULL,
    Radiologist3 varchar(100) NULL,
    Radiologist4 varchar(100) NULL,
    Remarks varchar(255) NULL,
    RadCode varchar(10) NULL
);
CREATE INDEX IX_tbXRResult_IDNum ON tbXRResult (IDNum);

CREATE TABLE tbUlResult (
    Requestnum varchar(15) NOT NULL PRIMARY KEY,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    ItemCode varchar(10) NULL,
    Examination varchar(100) NULL,
    TransDate datetime NULL,
    ResultDate datetime NULL,
    RadiologistID varchar(10) NULL,
    Interpretation text NULL,
    XrayNum varchar(15) NULL,
    TelNum varchar(20) NULL,
    ControlNum varchar(15) NULL,
    Radiologist2 varchar(100) NULL,
    Radiologist3 varchar(100) NULL,
    Radiologist4 varchar(100) NULL,
    Remarks varchar(255) NULL,
    RadCode varchar(10) NULL
);
CREATE INDEX IX_tbUlResult_IDNum ON tbUlResult (IDNum);

CREATE TABLE tbCTResult (
    Requestnum varchar(15) NOT NULL PRIMARY KEY,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    ItemCode varchar(10) NULL,
    Examination varchar(100) NULL,
    TransDate datetime NULL,
    ResultDate datetime NULL,
    RadiologistID varchar(10) NULL,
    Interpretation text NULL,
    XrayNum varchar(15) NULL,
    TelNum varchar(20) NULL,
    ControlNum varchar(15) NULL,
    Radiologist2 varchar(100) NULL,
    Radiologist3 varchar(100) NULL,
    Radiologist4 varchar(100) NULL,
    Remarks varchar(255) NULL,
    RadCode varchar(10) NULL
);
CREATE INDEX IX_tbCTResult_IDNum ON tbCTResult (IDNum);

-- The print row of a result: what RadioResult shows, kept under the user who
-- printed and the admission until that user prints again for it.
CREATE TABLE tbRadioResult (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    UserID varchar(10) NULL,
    AdmNum varchar(15) NULL,
    PatientName varchar(100) NULL,
    HospNum varchar(10) NULL,
    AttendingDoctor varchar(100) NULL,
    Examination varchar(100) NULL,
    CivilStatus varchar(30) NULL,
    Age varchar(20) NULL,
    Sex varchar(10) NULL,
    XrayNum varchar(15) NULL,
    RoomID varchar(10) NULL,
    TransDate varchar(30) NULL,
    Interpretation text NULL,
    Radiologist varchar(100) NULL,
    Address varchar(255) NULL,
    TelNum varchar(20) NULL,
    FilmNum varchar(15) NULL,
    ControlNum varchar(15) NULL,
    Radiologist2 varchar(100) NULL,
    Remarks varchar(255) NULL,
    Reserved varchar(50) NULL,
    RadCode varchar(10) NULL,
    Radiologist3 varchar(100) NULL,
    Radiologist4 varchar(100) NULL
);
CREATE INDEX IX_tbRadioResult_User ON tbRadioResult (UserID, AdmNum);

-- The heart station's readings. A package is a row without a form letter;
-- its component exams point at it through PackageRequest.
CREATE TABLE tbHSResult (
    Requestnum varchar(15) NOT NULL PRIMARY KEY,
    IDNum varchar(15) NULL,
    ItemCode varchar(10) NULL,
    Examination varchar(100) NULL,
    FormType varchar(1) NULL,
    PackageRequest varchar(15) NULL,
    TransDate datetime NULL,
    ResultDate datetime NULL,
    AttendingDoctor varchar(100) NULL,
    CardiologistID varchar(10) NULL,
    Findings text NULL,
    Impression text NULL
);
CREATE INDEX IX_tbHSResult_IDNum ON tbHSResult (IDNum);
CREATE INDEX IX_tbHSResult_Package ON tbHSResult (PackageRequest);

-- Rehabilitation medicine's readings: the result with the therapist's
-- initial evaluation and endorsement.
CREATE TABLE tbPTResult (
    RefNum varchar(15) NOT NULL PRIMARY KEY,
    Requestnum varchar(15) NULL,
    IDNum varchar(15) NULL,
    Examination varchar(100) NULL,
    ResultDate datetime NULL,
    Result text NULL,
    InitialEvaluation text NULL,
    Endorsement text NULL
);
CREATE INDEX IX_tbPTResult_IDNum ON tbPTResult (IDNum);

-- Nuclear medicine (NM) and pulmonary (PF) readings, one interpretation each.
CREATE TABLE tbDiagnosticResult (
    Requestnum varchar(15) NOT NULL PRIMARY KEY,
    Department varchar(2) NOT NULL,
    IDNum varchar(15) NULL,
    Examination varchar(100) NULL,
    TransDate datetime NULL,
    ResultDate datetime NULL,
    DoctorID varchar(10) NULL,
    Interpretation text NULL
);
CREATE INDEX IX_tbDiagnosticResult_IDNum ON tbDiagnosticResult (IDNum, Department);

-- Neurology's examinations. Section "A" is an EEG, any other an EMG with
-- nerve conduction; the file number keys the report and its data.
CREATE TABLE tbNeuroResult (
    Requestnum varchar(15) NOT NULL PRIMARY KEY,
    IDNum varchar(15) NULL,
    HospNum varchar(15) NULL,
    ItemCode varchar(10) NULL,
    Examination varchar(100) NULL,
    TransDate datetime NULL,
    ChargeSlip varchar(15) NULL,
    Section varchar(2) NULL,
    FileNumber varchar(15) NULL,
    NeurologistID varchar(10) NULL,
    Findings text NULL,
    Impression text NULL
);
CREATE INDEX IX_tbNeuroResult_IDNum ON tbNeuroResult (IDNum);
CREATE INDEX IX_tbNeuroResult_File ON tbNeuroResult (FileNumber);

-- Nerve conduction studies of an EMG file, one nerve and site a row.
CREATE TABLE tbNeuroNCV (
    FileNumber varchar(15) NOT NULL,
    HospNum varchar(15) NOT NULL,
    LineNo int NOT NULL,
    Nerve varchar(50) NULL,
    Site varchar(50) NULL,
    Latency varchar(10) NULL,
    Amplitude varchar(10) NULL,
    Velocity varchar(10) NULL
);
CREATE INDEX IX_tbNeuroNCV_File ON tbNeuroNCV (FileNumber, HospNum);

-- Needle electromyography of an EMG file, one muscle a row.
CREATE TABLE tbNeuroEMG (
    FileNumber varchar(15) NOT NULL,
    HospNum varchar(15) NOT NULL,
    LineNo int NOT NULL,
    Muscle varchar(50) NULL,
    Insertional varchar(20) NULL,
    Fibrillation varchar(20) NULL,
    MUAP varchar(30) NULL,
    Recruitment varchar(20) NULL
);
CREATE INDEX IX_tbNeuroEMG_File ON tbNeuroEMG (FileNumber, HospNum);
