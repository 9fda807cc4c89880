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
