-- HEMODIALYSIS: the dialysis unit's codes a station writes on an admission.

CREATE TABLE tbHDDialysisType (
    DialysisID varchar(10) NOT NULL PRIMARY KEY,
    Description varchar(100) NULL
);

CREATE TABLE tbHDTransplantType (
    TransplantID varchar(10) NOT NULL PRIMARY KEY,
    Description varchar(100) NULL
);
