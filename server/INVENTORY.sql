-- INVENTORY: what the ward program adds to the hospital's INVENTORY database:
-- the credit-memo counter and the drug object's six procedures.
-- SQL Server 2012 and later; safe to run again, in a new session or in the
-- same one (SSMS): a table that is there, or a view of its name, is left as
-- it is; a procedure is brought to this text unless the hospital changed it
-- since this script last wrote it. A run that stopped part way (sqlcmd -b
-- stops at the first error) is completed by the next run. Run
-- server/STATION.sql first: the posted lists name the nurse from
-- STATION..tbNurseUsers. See docs/SERVER.md for the login that runs it.
--   sqlcmd -S <server> -U <login> -b -i server/INVENTORY.sql
-- A run stopped in an SSMS window leaves its session as it stood: NOEXEC on
-- (the next run there would do nothing) or a procedure's transaction open,
-- which is rolled back here, its procedure then as it was before that run.
-- With XACT_ABORT an error in a procedure's transaction rolls back the
-- whole of it.
SET NOEXEC OFF;
SET XACT_ABORT ON;
IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
USE INVENTORY;
GO

-- A procedure the hospital changed (pointed at its own stock tables, say) is
-- kept as it is: Kept = 1 when the procedure is there and its text is not
-- one this script wrote, whose hash the script keeps in the procedure's
-- extended property WardStationScript. The run names each one kept at its end.
IF OBJECT_ID(N'tempdb..#WardProcedures') IS NOT NULL DROP TABLE #WardProcedures;
IF OBJECT_ID(N'tempdb..#WardRemember') IS NOT NULL DROP PROCEDURE #WardRemember;
IF OBJECT_ID(N'tempdb..#WardPlaceholder') IS NOT NULL DROP PROCEDURE #WardPlaceholder;
SELECT P.Name,
       CONVERT(bit, CASE WHEN O.object_id IS NULL THEN 0
                         WHEN (SELECT CONVERT(varbinary(32), E.value) FROM sys.extended_properties E
                               WHERE E.class = 1 AND E.major_id = O.object_id AND E.minor_id = 0
                                 AND E.name = N'WardStationScript')
                              = HASHBYTES('SHA2_256', CONVERT(nvarchar(4000), OBJECT_DEFINITION(O.object_id)))
                         THEN 0 ELSE 1 END) AS Kept
INTO #WardProcedures
FROM (VALUES (N'sp_Nurse_StockItem'), (N'sp_Nurse_AppendStockCard'), (N'sp_Nurse_AppendReturnStockCard'),
             (N'Pharma_ListIssued'), (N'Pharma_ListPostedDrugs'), (N'Pharma_ListPostedCSR')) AS P (Name)
LEFT OUTER JOIN sys.procedures O ON O.name = P.Name AND O.schema_id = SCHEMA_ID(N'dbo');
GO

-- Writes down that a procedure holds a text of this script: the hash of its
-- text in its extended property WardStationScript. Each procedure's ALTER
-- and this stand in one transaction, so that a run stopped part way leaves
-- no text of the script's looking like the hospital's to the next run.
CREATE PROCEDURE #WardRemember @Name sysname
AS
SET NOCOUNT ON;
DECLARE @Id int = OBJECT_ID(N'INVENTORY.dbo.' + QUOTENAME(@Name), N'P');
DECLARE @Hash varbinary(32) = (SELECT HASHBYTES('SHA2_256', CONVERT(nvarchar(4000), M.definition))
                               FROM INVENTORY.sys.sql_modules M WHERE M.object_id = @Id);
IF EXISTS (SELECT 1 FROM INVENTORY.sys.extended_properties WHERE class = 1 AND major_id = @Id AND minor_id = 0
           AND name = N'WardStationScript')
    EXEC INVENTORY.sys.sp_updateextendedproperty @name = N'WardStationScript', @value = @Hash,
         @level0type = N'SCHEMA', @level0name = N'dbo', @level1type = N'PROCEDURE', @level1name = @Name;
ELSE
    EXEC INVENTORY.sys.sp_addextendedproperty @name = N'WardStationScript', @value = @Hash,
         @level0type = N'SCHEMA', @level0name = N'dbo', @level1type = N'PROCEDURE', @level1name = @Name;
GO

-- A missing procedure is first made as a placeholder, so that the ALTER after
-- it has one to change: it refuses every call, naming this script, and counts
-- as the script's own, so the next run replaces it when this one stops before
-- its ALTER. (Called with the ward's arguments the server refuses it even
-- sooner: too many arguments, 8144.)
CREATE PROCEDURE #WardPlaceholder @Name sysname
AS
SET NOCOUNT ON;
SET XACT_ABORT ON;
IF OBJECT_ID(N'INVENTORY.dbo.' + QUOTENAME(@Name), N'P') IS NOT NULL RETURN;
DECLARE @Create nvarchar(max) = N'CREATE PROCEDURE dbo.' + QUOTENAME(@Name) + N' AS RAISERROR(N''INVENTORY..'
    + @Name + N' is not installed: run server/INVENTORY.sql again, to its end (docs/SERVER.md).'', 16, 1);';
BEGIN TRANSACTION;
EXEC INVENTORY.sys.sp_executesql @Create;
EXEC #WardRemember @Name;
COMMIT TRANSACTION;
GO

-- The pharmacy's one row of counters: the credit memo and the adjustment slip
-- a return takes next. Set them to the last numbers the pharmacy issued.
IF OBJECT_ID(N'dbo.tbInvCMNumber') IS NULL
BEGIN
    CREATE TABLE dbo.tbInvCMNumber (
        CreditMemo int NULL,
        AdjustmentSlip int NULL
    );
END;
GO
IF NOT EXISTS (SELECT 1 FROM dbo.tbInvCMNumber)
    INSERT INTO dbo.tbInvCMNumber (CreditMemo, AdjustmentSlip) VALUES (0, 0);
GO

-- What a stock location holds of an item, with the item's two selling prices,
-- its generic and its class. The caller reads the ten columns by place.
EXEC #WardPlaceholder N'sp_Nurse_StockItem';
BEGIN TRANSACTION;
IF EXISTS (SELECT 1 FROM #WardProcedures WHERE Name = N'sp_Nurse_StockItem' AND Kept = 1) SET NOEXEC ON;
GO
ALTER PROCEDURE dbo.sp_Nurse_StockItem
    @ItemID varchar(15),
    @LocationID varchar(15)
AS
SET NOCOUNT ON;
SELECT M.ItemID, isnull(M.ItemName, '') AS ItemName, isnull(M.Description, '') AS Description,
       isnull(M.UnitPrice, 0) AS UnitPrice, isnull(O.OnHand, 0) AS OnHand,
       CASE WHEN isnull(O.Inactive, 0) = 1 OR isnull(M.Inactive, 0) = 1 THEN 1 ELSE 0 END AS Inactive,
       isnull(M.OutPatientPrice, isnull(M.UnitPrice, 0)) AS OutPatientPrice,
       isnull(G.GenericName, '') AS GenericName, isnull(M.ItemClassificationID, '') AS ItemClassificationID,
       isnull(C.Classification, '') AS Classification
FROM INVENTORY..tbInvMaster M
INNER JOIN INVENTORY..tbInvOnHand O ON O.ItemID = M.ItemID AND O.LocationID = @LocationID
LEFT OUTER JOIN INVENTORY..tbForGeneric G ON G.GenericID = M.GenericID
LEFT OUTER JOIN INVENTORY..tbInvClassification C ON C.ClassificationID = M.ItemClassificationID
WHERE M.ItemID = @ItemID;
GO
EXEC #WardRemember N'sp_Nurse_StockItem';
SET NOEXEC OFF;
IF @@TRANCOUNT > 0 COMMIT TRANSACTION;
GO

-- A stock item charged to a patient (a negative quantity: its cancel): the
-- stock card line under the department that charges from the location, the
-- location's stock, and the patient's daily bill under the room's station.
-- The arguments the ward leaves out come as NULL. The three writes stand or
-- fall together; inside the caller's transaction an error rolls that back
-- whole (XACT_ABORT), as the ward's saves do on any error anyway.
EXEC #WardPlaceholder N'sp_Nurse_AppendStockCard';
BEGIN TRANSACTION;
IF EXISTS (SELECT 1 FROM #WardProcedures WHERE Name = N'sp_Nurse_AppendStockCard' AND Kept = 1) SET NOEXEC ON;
GO
ALTER PROCEDURE dbo.sp_Nurse_AppendStockCard
    @HospNum varchar(10),
    @IdNum varchar(15),
    @ItemID varchar(15),
    @TransDate datetime,
    @RefNum varchar(15),
    @Quantity float,
    @Issued int,
    @Amount float,
    @UserID varchar(10),
    @DosageID varchar(10),
    @Remarks varchar(10),
    @LocationID varchar(10),
    @RequestNum varchar(15),
    @RoomID varchar(10),
    @EntryKind int,
    @Source varchar(2),
    @IssuedBy varchar(2),
    @Batch varchar(10) = NULL,
    @CancelMark varchar(10) = NULL,
    @ExpiryDate varchar(10) = NULL,
    @LotNum varchar(10) = NULL,
    @PatientKind varchar(1),
    @Remarks2 varchar(10) = NULL,
    @Reason varchar(10) = NULL,
    @Approver varchar(10) = NULL,
    @Reversed int
AS
SET NOCOUNT ON;
SET XACT_ABORT ON;
BEGIN TRANSACTION;
INSERT INTO INVENTORY..tbInvStockCard (Refnum, IdNum, ItemID, RevenueID, LocationID, Quantity, Amount,
                                       TransDate, UserID)
SELECT @RefNum, @IdNum, @ItemID,
       isnull((SELECT TOP 1 RevenueID FROM BUILD_FILE..tbCoRevenueCode WHERE LocationID = @LocationID
               ORDER BY RevenueID), @Source),
       @LocationID, @Quantity, @Amount, @TransDate, @UserID;
UPDATE INVENTORY..tbInvOnHand SET OnHand = isnull(OnHand, 0) - @Quantity
WHERE ItemID = @ItemID AND LocationID = @LocationID;
INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, RevenueID, ItemID, Description, Quantity, Amount,
                                      TransDate, UserID, StationID)
SELECT @RefNum, @IdNum,
       isnull((SELECT TOP 1 RevenueID FROM BUILD_FILE..tbCoRevenueCode WHERE LocationID = @LocationID
               ORDER BY RevenueID), @Source),
       ItemID, ItemName, @Quantity, @Amount, @TransDate, @UserID,
       (SELECT StationID FROM BUILD_FILE..tbCoRoom WHERE RoomID = @RoomID)
FROM INVENTORY..tbInvMaster WHERE ItemID = @ItemID;
COMMIT TRANSACTION;
GO
EXEC #WardRemember N'sp_Nurse_AppendStockCard';
SET NOEXEC OFF;
IF @@TRANCOUNT > 0 COMMIT TRANSACTION;
GO

-- A returned item: back to the location it was issued from (the first issue
-- of the item on that slip), off the patient's bill under the credit memo.
EXEC #WardPlaceholder N'sp_Nurse_AppendReturnStockCard';
BEGIN TRANSACTION;
IF EXISTS (SELECT 1 FROM #WardProcedures WHERE Name = N'sp_Nurse_AppendReturnStockCard' AND Kept = 1) SET NOEXEC ON;
GO
ALTER PROCEDURE dbo.sp_Nurse_AppendReturnStockCard
    @HospNum varchar(10),
    @IdNum varchar(15),
    @ItemID varchar(15),
    @TransDate datetime,
    @RefNum varchar(15),
    @Quantity float,
    @Issued float,
    @Amount float,
    @UserID varchar(10),
    @DosageID varchar(10),
    @Doctor varchar(100),
    @Section varchar(2),
    @RequestNum varchar(15),
    @RoomID varchar(10),
    @EntryKind int,
    @Source varchar(2),
    @IssuedBy varchar(2),
    @Batch varchar(10) = NULL,
    @Kind varchar(1),
    @ExpiryDate varchar(10) = NULL,
    @LotNum varchar(10) = NULL,
    @PatientKind varchar(10) = NULL,
    @Remarks2 varchar(10) = NULL,
    @Mode int,
    @CreditMemo varchar(15),
    @Reversed int,
    @Approver varchar(10) = NULL,
    @EncodedBy varchar(10)
AS
SET NOCOUNT ON;
SET XACT_ABORT ON;
BEGIN TRANSACTION;
INSERT INTO INVENTORY..tbInvStockCard (Refnum, CreditMemoNum, IdNum, ItemID, RevenueID, LocationID, Quantity,
                                       Amount, TransDate, UserID)
SELECT @RefNum, @CreditMemo, @IdNum, @ItemID, @Source,
       (SELECT TOP 1 LocationID FROM INVENTORY..tbInvStockCard WHERE IdNum = @IdNum AND Refnum = @RefNum
        AND ItemID = @ItemID AND Quantity > 0 ORDER BY TransNum),
       -@Quantity, -@Amount, @TransDate, @UserID;
UPDATE INVENTORY..tbInvOnHand SET OnHand = isnull(OnHand, 0) + @Quantity
WHERE ItemID = @ItemID
  AND LocationID = (SELECT TOP 1 LocationID FROM INVENTORY..tbInvStockCard WHERE IdNum = @IdNum
                    AND Refnum = @RefNum AND ItemID = @ItemID AND Quantity > 0 ORDER BY TransNum);
INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, RevenueID, ItemID, Description, Quantity, Amount,
                                      TransDate, UserID, StationID)
SELECT @CreditMemo, @IdNum,
       (SELECT TOP 1 RevenueID FROM INVENTORY..tbInvStockCard WHERE IdNum = @IdNum AND Refnum = @RefNum
        AND ItemID = @ItemID AND Quantity > 0 ORDER BY TransNum),
       ItemID, ItemName, -@Quantity, -@Amount, @TransDate, @UserID,
       (SELECT StationID FROM BUILD_FILE..tbCoRoom WHERE RoomID = @RoomID)
FROM INVENTORY..tbInvMaster WHERE ItemID = @ItemID;
COMMIT TRANSACTION;
GO
EXEC #WardRemember N'sp_Nurse_AppendReturnStockCard';
SET NOEXEC OFF;
IF @@TRANCOUNT > 0 COMMIT TRANSACTION;
GO

-- What is left to return of an admission's items of one section (20
-- medicines, 21 supplies), by slip; one slip only when @ChargeSlip is given.
-- The caller reads the columns by place: slip, code, description, issued.
EXEC #WardPlaceholder N'Pharma_ListIssued';
BEGIN TRANSACTION;
IF EXISTS (SELECT 1 FROM #WardProcedures WHERE Name = N'Pharma_ListIssued' AND Kept = 1) SET NOEXEC ON;
GO
ALTER PROCEDURE dbo.Pharma_ListIssued
    @IdNum varchar(15),
    @Section varchar(15),
    @ChargeSlip varchar(15)
AS
SET NOCOUNT ON;
SELECT S.Refnum AS [Charge Slip], S.ItemID AS Code, I.ItemName + ' ' + isnull(I.Description, '') AS Description,
       convert(float, SUM(S.Quantity)) AS Issued
FROM INVENTORY..tbInvStockCard S
INNER JOIN INVENTORY..tbInvMaster I ON I.ItemID = S.ItemID
WHERE S.IdNum = @IdNum AND isnull(I.SectionID, '') IN ('', @Section) AND (@ChargeSlip = '' OR S.Refnum = @ChargeSlip)
GROUP BY S.Refnum, S.ItemID, I.ItemName, I.Description
HAVING SUM(S.Quantity) > 0
ORDER BY MIN(S.TransNum);
GO
EXEC #WardRemember N'Pharma_ListIssued';
SET NOEXEC OFF;
IF @@TRANCOUNT > 0 COMMIT TRANSACTION;
GO

-- The medicines posted to an admission: issues, cancels ("ADJUSTED") and
-- returns under their credit memo. @Mode is taken and not used.
-- The nurse's name is STATION's, whose collation may not be INVENTORY's: its
-- text is compared and joined under INVENTORY's (COLLATE DATABASE_DEFAULT).
EXEC #WardPlaceholder N'Pharma_ListPostedDrugs';
BEGIN TRANSACTION;
IF EXISTS (SELECT 1 FROM #WardProcedures WHERE Name = N'Pharma_ListPostedDrugs' AND Kept = 1) SET NOEXEC ON;
GO
ALTER PROCEDURE dbo.Pharma_ListPostedDrugs
    @IdNum varchar(15),
    @Mode varchar(15)
AS
SET NOCOUNT ON;
SELECT convert(varchar(8), S.TransDate, 1) + ' ' + convert(varchar(5), S.TransDate, 108) AS [Trans. Date],
       isnull(S.CreditMemoNum, S.Refnum) AS [Ref. #],
       isnull(U.LastName + ', ' + U.FirstName, S.UserID COLLATE DATABASE_DEFAULT) AS [Issued by],
       I.ItemName AS [Drug Name], S.ItemID AS [Drug Code],
       CASE WHEN S.Quantity >= 0 THEN 'ISSUED' WHEN S.CreditMemoNum IS NULL THEN 'ADJUSTED' ELSE 'Returned' END
           AS [Transaction],
       convert(float, abs(S.Quantity)) AS Quantity, abs(S.Amount) AS Amount, isnull(S.UserID, '') AS Encoder,
       S.Refnum AS [Charge Slip], isnull(S.LocationID, '') AS Location, isnull(S.RevenueID, '') AS Revenue,
       S.TransNum,
       isnull(I.ItemName, '') + ' ' + isnull(I.Description, '')
           + CASE WHEN isnull(S.Remarks, '') = '' THEN '' ELSE ' - ' + S.Remarks END AS Details
FROM INVENTORY..tbInvStockCard S
INNER JOIN INVENTORY..tbInvMaster I ON I.ItemID = S.ItemID
LEFT OUTER JOIN STATION..tbNurseUsers U ON U.EmployeeID = S.UserID COLLATE DATABASE_DEFAULT
WHERE S.IdNum = @IdNum AND isnull(I.SectionID, '') IN ('', '20')
ORDER BY S.TransDate, S.TransNum;
GO
EXEC #WardRemember N'Pharma_ListPostedDrugs';
SET NOEXEC OFF;
IF @@TRANCOUNT > 0 COMMIT TRANSACTION;
GO

-- The supplies posted to an admission, as Pharma_ListPostedDrugs lists the
-- medicines.
EXEC #WardPlaceholder N'Pharma_ListPostedCSR';
BEGIN TRANSACTION;
IF EXISTS (SELECT 1 FROM #WardProcedures WHERE Name = N'Pharma_ListPostedCSR' AND Kept = 1) SET NOEXEC ON;
GO
ALTER PROCEDURE dbo.Pharma_ListPostedCSR
    @IdNum varchar(15),
    @Mode varchar(15)
AS
SET NOCOUNT ON;
SELECT convert(varchar(8), S.TransDate, 1) + ' ' + convert(varchar(5), S.TransDate, 108) AS [Trans. Date],
       isnull(S.CreditMemoNum, S.Refnum) AS [Ref. #],
       isnull(U.LastName + ', ' + U.FirstName, S.UserID COLLATE DATABASE_DEFAULT) AS [Issued by],
       I.ItemName AS [Supply Name], S.ItemID AS [Item Code],
       CASE WHEN S.Quantity >= 0 THEN 'ISSUED' WHEN S.CreditMemoNum IS NULL THEN 'ADJUSTED' ELSE 'Returned' END
           AS [Transaction],
       convert(float, abs(S.Quantity)) AS Quantity, abs(S.Amount) AS Amount, isnull(S.UserID, '') AS Encoder,
       S.Refnum AS [Charge Slip], isnull(S.LocationID, '') AS Location, isnull(S.RevenueID, '') AS Revenue,
       S.TransNum,
       isnull(I.ItemName, '') + ' ' + isnull(I.Description, '')
           + CASE WHEN isnull(S.Remarks, '') = '' THEN '' ELSE ' - ' + S.Remarks END AS Details
FROM INVENTORY..tbInvStockCard S
INNER JOIN INVENTORY..tbInvMaster I ON I.ItemID = S.ItemID
LEFT OUTER JOIN STATION..tbNurseUsers U ON U.EmployeeID = S.UserID COLLATE DATABASE_DEFAULT
WHERE S.IdNum = @IdNum AND isnull(I.SectionID, '') IN ('', '21')
ORDER BY S.TransDate, S.TransNum;
GO
EXEC #WardRemember N'Pharma_ListPostedCSR';
SET NOEXEC OFF;
IF @@TRANCOUNT > 0 COMMIT TRANSACTION;
GO

-- Each procedure kept is named.
DECLARE @Name sysname;
DECLARE Kept CURSOR LOCAL FAST_FORWARD FOR SELECT Name FROM #WardProcedures WHERE Kept = 1;
OPEN Kept;
FETCH NEXT FROM Kept INTO @Name;
WHILE @@FETCH_STATUS = 0
BEGIN
    PRINT N'INVENTORY..' + @Name + N' is not the text this script wrote (the hospital changed it): '
          + N'left as it is. To take this script''s text instead, rename or drop it and run the script again.';
    FETCH NEXT FROM Kept INTO @Name;
END;
CLOSE Kept;
DEALLOCATE Kept;
GO
