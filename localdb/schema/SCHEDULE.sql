-- SCHEDULE: the operating rooms, their bookings and the stations' requests.

CREATE TABLE tbORApplication (
    StartTime varchar(10) NULL,
    DayLength int NULL,
    ScheduleIncrement int NULL
);

CREATE TABLE tbORRoom (
    RoomName varchar(50) NOT NULL PRIMARY KEY,
    DisplayOrder int NULL
);

CREATE TABLE tbORSchedule (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    RoomName varchar(50) NULL,
    StartTime datetime NULL,
    Length int NULL,
    Description varchar(500) NULL,
    CategoryName varchar(50) NULL,
    IDNum varchar(15) NULL
);
CREATE INDEX IX_tbORSchedule_StartTime ON tbORSchedule (StartTime);

CREATE TABLE tbORScheduleRequest (
    RequestNum int IDENTITY(1,1) PRIMARY KEY,
    StartTime datetime NULL,
    Details varchar(1000) NULL,
    EndTime datetime NULL,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    RequestBy varchar(10) NULL,
    ProcedureCode varchar(10) NULL,
    SurgeonID varchar(10) NULL,
    AnesthesiologistID varchar(10) NULL,
    StationID varchar(10) NULL,
    Remarks varchar(500) NULL,
    RequestDate datetime NULL,
    Status varchar(10) NULL,
    RevokeBy varchar(10) NULL,
    RevokeDate datetime NULL
);
CREATE INDEX IX_tbORScheduleRequest_StationID ON tbORScheduleRequest (StationID);
