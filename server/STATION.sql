-- STATION: the tables the ward program adds to the hospital's STATION database.
-- SQL Server 2012 and later; safe to run again: a table that is there, or a
-- view of its name over the hospital's own rows, is left as it is. See docs/SERVER.md.
--   sqlcmd -S <server> -U <login> -I -b -i server/STATION.sql
-- The session starts clean, as a new one would, whatever a stopped run of
-- another script left in it (an SSMS window): NOEXEC off, no transaction
-- open, implicit transactions off (an SSMS option, under which what the
-- script makes stays locked until the window commits), the options a
-- table's indexes and a procedure need ON.
SET NOEXEC OFF;
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
SET XACT_ABORT OFF;
SET IMPLICIT_TRANSACTIONS OFF;
IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
USE STATION;
GO
-- A USE refused (the database missing, the login not let in) in a window that
-- goes on after an error would leave the session in whatever database it had
-- open: nothing below runs there.
IF DB_NAME() <> N'STATION'
BEGIN
    RAISERROR(N'This session is not in the STATION database (its USE was refused): nothing of server/STATION.sql was run.', 16, 1);
    SET NOEXEC ON;
END;
GO

-- The ward's users: sign-in, the nurse's name on lists and printed slips.
-- EnciphCode is the access code in the cipher the hospital's user records
-- already keep it in (the one its access-check procedure compares); Status
-- 'A' (or empty) may sign in.
IF OBJECT_ID(N'dbo.tbNurseUsers') IS NULL
BEGIN
    CREATE TABLE dbo.tbNurseUsers (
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
END;
GO

-- Which stations a user may sign in to, by the station's id or code.
IF OBJECT_ID(N'dbo.tbNurseUserStations') IS NULL
BEGIN
    CREATE TABLE dbo.tbNurseUserStations (
        EmployeeID varchar(10) NOT NULL,
        StationID varchar(10) NOT NULL,
        PRIMARY KEY (EmployeeID, StationID)
    );
END;
GO

-- The claim form's (CF4) course-in-the-ward entries of an admission.
IF OBJECT_ID(N'dbo.tbNurseCF4Entry') IS NULL
BEGIN
    CREATE TABLE dbo.tbNurseCF4Entry (
        TransNum int IDENTITY(1,1) PRIMARY KEY,
        IDNum varchar(15) NULL,
        EntryDate datetime NULL,
        Section varchar(50) NULL,
        Entry varchar(2000) NULL,
        UserID varchar(10) NULL,
        StationID varchar(10) NULL
    );
    CREATE INDEX IX_tbNurseCF4Entry_IDNum ON dbo.tbNurseCF4Entry (IDNum);
END;
GO
