-- INVENTORY: what the ward program adds to the hospital's INVENTORY database:
-- the credit-memo counter and the drug object's six procedures.
-- SQL Server 2012 and later; safe to run again, in a new session or in the
-- same one (SSMS): a table that is there, or a view of its name, is left as
-- it is; a procedure is brought to this text unless the hospital changed it
-- since this script last wrote it. A run that stopped part way (sqlcmd -b
-- stops at the first error) is completed by the next run. Run
-- server/STATION.sql first: the posted lists name the nurse from
-- STATION..tbNurseUsers. See docs/SERVER.md for the login that runs it.
--   sqlcmd -S <server> -U <login> -I -b -i server/INVENTORY.sql
-- A run stopped in an SSMS window (of this script, an earlier one or another)
-- leaves its session as it stood: NOEXEC on (the next run there would do
-- nothing) or a transaction open, which is rolled back here, what it wrote
-- then as it was before that run.
-- Implicit transactions (an SSMS option) are turned off: under them what the
-- script makes stays locked until the window commits.
-- A procedure keeps the ANSI_NULLS and QUOTED_IDENTIFIER it was made under,
-- and an insert into a table with a filtered index, an indexed view or an
-- index on a computed column (the hospital may give tbBillDailyBill one) is
-- refused unless both are ON (1934); sqlcmd without -I runs with
-- QUOTED_IDENTIFIER OFF, so they are set here whatever runs the script.
-- With XACT_ABORT an error in a procedure's transaction rolls back the
-- whole of it.
SET NOEXEC OFF;
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
SET XACT_ABORT ON;
SET IMPLICIT_TRANSACTIONS OFF;
IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
USE INVENTORY;
GO
-- A USE refused (the database missing, the login not let in) in a window that
-- goes on after an error would leave the session in whatever database it had
-- open: nothing below runs there.
IF DB_NAME() <> N'INVENTORY'
BEGIN
    RAISERROR(N'This session is not in the INVENTORY database (its USE was refused): nothing of server/INVENTORY.sql was run.', 16, 1);
    SET NOEXEC ON;
END;
GO

-- The procedure that installs each of the six: a procedure the hospital
-- made or changed (pointed at its own stock tables, say) is kept as it is and
-- named; any other is brought to the script's text, passed as @Text (its
-- ALTER). A procedure is the script's when the hash of its text is the one
-- the script wrote down beside it (its extended property WardStationScript),
-- or when its text is the script's own (a window closed with its transaction
-- committed may keep the text without its hash); one whose text cannot be
-- read is the hospital's. The decision and the ALTER stand or fall in this
-- one call, so that no batch refused before it, in a window that goes on
-- after an error, lets the hospital's text be written over; the ALTER and
-- the hash written down stand in one transaction. A missing procedure is
-- first made as a placeholder that refuses every call, naming this script
-- (called with the ward's arguments the server refuses it even sooner: too
-- many arguments, 8144), so that the ALTER has one to change.
IF OBJECT_ID(N'tempdb..#WardInstall') IS NOT NULL DROP PROCEDURE #WardInstall;
GO
CREATE PROCEDURE #WardInstall @Name sysname, @Text nvarchar(max)
AS
SET NOCOUNT ON;
SET XACT_ABORT ON;
DECLARE @Id int = OBJECT_ID(N'INVENTORY.dbo.' + QUOTENAME(@Name), N'P');
DECLARE @Hash varbinary(32) = (SELECT HASHBYTES('SHA2_256', CONVERT(nvarchar(4000), M.definition))
                               FROM INVENTORY.sys.sql_modules M WHERE M.object_id = @Id);
-- The server may keep an ALTER's text under the word CREATE: either is the script's.
DECLARE @Ours bit = CASE WHEN @Id IS NULL THEN 1
                         WHEN @Hash IN (HASHBYTES('SHA2_256', CONVERT(nvarchar(4000), @Text)),
                                        HASHBYTES('SHA2_256', CONVERT(nvarchar(4000), STUFF(@Text, 1, 5, N'CREATE'))))
                         THEN 1
                         -- The placeholder an earlier version of this script made, which
                         -- answered every call as done without doing anything.
                         WHEN @Hash = HASHBYTES('SHA2_256', CONVERT(nvarchar(4000),
                                                N'CREATE PROCEDURE dbo.' + @Name + N' AS RETURN 0'))
                         THEN 1
                         WHEN EXISTS (SELECT 1 FROM INVENTORY.sys.extended_properties E
                                      WHERE E.class = 1 AND E.major_id = @Id AND E.minor_id = 0
                                        AND E.name = N'WardStationScript' AND CONVERT(varbinary(32), E.value) = @Hash)
                         THEN 1 ELSE 0 END;
IF @Ours = 0
BEGIN
    PRINT N'INVENTORY..' + @Name + N' is not the text this script wrote (the hospital changed it): '
          + N'left as it is. To take this script''s text instead, rename or drop it and run the script again.';
    RETURN;
END;
DECLARE @Create nvarchar(max) = N'CREATE PROCEDURE dbo.' + QUOTENAME(@Name) + N' AS RAISERROR(N''INVENTORY..'
    + @Name + N' is not installed: run server/INVENTORY.sql again, to its end (docs/SERVER.md).'', 16, 1);';
BEGIN TRY
    BEGIN TRANSACTION;
    IF @Id IS NULL EXEC INVENTORY.sys.sp_executesql @Create;
    EXEC INVENTORY.sys.sp_executesql @Text;
    SET @Id = OBJECT_ID(N'INVENTORY.dbo.' + QUOTENAME(@Name), N'P');
    SET @Hash = (SELECT HASHBYTES('SHA2_256', CONVERT(nvarchar(4000), M.definition))
                 FROM INVENTORY.sys.sql_modules M WHERE M.object_id = @Id);
    IF EXISTS (SELECT 1 FROM INVENTORY.sys.extended_properties WHERE class = 1 AND major_id = @Id AND minor_id = 0
               AND name = N'WardStationScript')
        EXEC INVENTORY.sys.sp_updateextendedproperty @name = N'WardStationScript', @value = @Hash,
             @level0type = N'SCHEMA', @level0name = N'dbo', @level1type = N'PROCEDURE', @level1name = @Name;
    ELSE
        EXEC INVENTORY.sys.sp_addextendedproperty @name = N'WardStationScript', @value = @Hash,
             @level0type = N'SCHEMA', @level0name = N'dbo', @level1type = N'PROCEDURE', @level1name = @Name;
    COMMIT TRANSACTION;
END TRY
BEGIN CATCH
    -- XACT_ABORT does not roll back an error the server raises while it
    -- compiles the text (207, a column the hospital's table lacks), and the
    -- procedure would go on to write the placeholder's hash down as this
    -- script's: all of it is rolled back here, and the run is told.
    IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
    DECLARE @Refused nvarchar(2048) = N'INVENTORY..' + @Name + N' was not installed, the server refused it (error '
        + CONVERT(nvarchar(10), ERROR_NUMBER()) + N': ' + ERROR_MESSAGE()
        + N'). It is left as it was before this run (docs/SERVER.md).';
    THROW 50002, @Refused, 1;
END CATCH;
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
DECLARE @Text nvarchar(max) = N'ALTER PROCEDURE dbo.sp_Nurse_StockItem
    @ItemID varchar(15),
    @LocationID varchar(15)
AS
SET NOCOUNT ON;
SELECT M.ItemID, isnull(M.ItemName, '''') AS ItemName, isnull(M.Description, '''') AS Description,
       isnull(M.UnitPrice, 0) AS UnitPrice, isnull(O.OnHand, 0) AS OnHand,
       CASE WHEN isnull(O.Inactive, 0) = 1 OR isnull(M.Inactive, 0) = 1 THEN 1 ELSE 0 END AS Inactive,
       isnull(M.OutPatientPrice, isnull(M.UnitPrice, 0)) AS OutPatientPrice,
       isnull(G.GenericName, '''') AS GenericName, isnull(M.ItemClassificationID, '''') AS ItemClassificationID,
       isnull(C.Classification, '''') AS Classification
FROM INVENTORY..tbInvMaster M
INNER JOIN INVENTORY..tbInvOnHand O ON O.ItemID = M.ItemID AND O.LocationID = @LocationID
LEFT OUTER JOIN INVENTORY..tbForGeneric G ON G.GenericID = M.GenericID
LEFT OUTER JOIN INVENTORY..tbInvClassification C ON C.ClassificationID = M.ItemClassificationID
WHERE M.ItemID = @ItemID;';
EXEC #WardInstall N'sp_Nurse_StockItem', @Text;
GO

-- A stock item charged to a patient (a negative quantity: its cancel): the
-- stock card line under the department that charges from the location, the
-- location's stock, and the patient's daily bill under the room's station.
-- The arguments the ward leaves out come as NULL. The three writes stand or
-- fall together; inside the caller's transaction an error rolls that back
-- whole (XACT_ABORT, which THROW honours), as the ward's saves do on any error
-- anyway. A charge from a location without the item's stock row, or of an
-- item the master lacks, would leave a stock card line without its stock or
-- its bill line: refused. A cancel at a location that keeps no row of the
-- item leaves the count to the inventory, which has the cancel's stock card
-- line with its location.
DECLARE @Text nvarchar(max) = N'ALTER PROCEDURE dbo.sp_Nurse_AppendStockCard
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
IF @@ROWCOUNT = 0 AND @Quantity > 0
    THROW 50001, N''INVENTORY..tbInvOnHand has no row of the item at the stock location: nothing was posted.'', 1;
INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, RevenueID, ItemID, Description, Quantity, Amount,
                                      TransDate, UserID, StationID)
SELECT @RefNum, @IdNum,
       isnull((SELECT TOP 1 RevenueID FROM BUILD_FILE..tbCoRevenueCode WHERE LocationID = @LocationID
               ORDER BY RevenueID), @Source),
       ItemID, ItemName, @Quantity, @Amount, @TransDate, @UserID,
       (SELECT StationID FROM BUILD_FILE..tbCoRoom WHERE RoomID = @RoomID)
FROM INVENTORY..tbInvMaster WHERE ItemID = @ItemID;
IF @@ROWCOUNT = 0
    THROW 50001, N''INVENTORY..tbInvMaster has no row of the item: nothing was posted.'', 1;
COMMIT TRANSACTION;';
EXEC #WardInstall N'sp_Nurse_AppendStockCard', @Text;
GO

-- A returned item: back to the location it was issued from (the first issue
-- of the item on that slip that names its location), off the patient's bill
-- under the credit memo. Refused only when the slip never issued the item
-- (no location to go back to) or the master lacks it; a location that keeps
-- no row of the item leaves the count to the inventory, which has the
-- return's stock card line with its location.
DECLARE @Text nvarchar(max) = N'ALTER PROCEDURE dbo.sp_Nurse_AppendReturnStockCard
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
SELECT TOP 1 @RefNum, @CreditMemo, @IdNum, @ItemID, @Source, LocationID, -@Quantity, -@Amount, @TransDate, @UserID
FROM INVENTORY..tbInvStockCard
WHERE IdNum = @IdNum AND Refnum = @RefNum AND ItemID = @ItemID AND Quantity > 0 AND LocationID IS NOT NULL
ORDER BY TransNum;
IF @@ROWCOUNT = 0
    THROW 50001, N''INVENTORY..tbInvStockCard has no issue of the item on the charge slip: nothing was returned.'', 1;
UPDATE INVENTORY..tbInvOnHand SET OnHand = isnull(OnHand, 0) + @Quantity
WHERE ItemID = @ItemID
  AND LocationID = (SELECT TOP 1 LocationID FROM INVENTORY..tbInvStockCard WHERE IdNum = @IdNum
                    AND Refnum = @RefNum AND ItemID = @ItemID AND Quantity > 0 AND LocationID IS NOT NULL
                    ORDER BY TransNum);
INSERT INTO BILLING..tbBillDailyBill (Refnum, IDNum, RevenueID, ItemID, Description, Quantity, Amount,
                                      TransDate, UserID, StationID)
SELECT @CreditMemo, @IdNum,
       (SELECT TOP 1 RevenueID FROM INVENTORY..tbInvStockCard WHERE IdNum = @IdNum AND Refnum = @RefNum
        AND ItemID = @ItemID AND Quantity > 0 AND LocationID IS NOT NULL ORDER BY TransNum),
       ItemID, ItemName, -@Quantity, -@Amount, @TransDate, @UserID,
       (SELECT StationID FROM BUILD_FILE..tbCoRoom WHERE RoomID = @RoomID)
FROM INVENTORY..tbInvMaster WHERE ItemID = @ItemID;
IF @@ROWCOUNT = 0
    THROW 50001, N''INVENTORY..tbInvMaster has no row of the item: nothing was returned.'', 1;
COMMIT TRANSACTION;';
EXEC #WardInstall N'sp_Nurse_AppendReturnStockCard', @Text;
GO

-- What is left to return of an admission's items of one section (20
-- medicines, 21 supplies), by slip; one slip only when @ChargeSlip is given.
-- The caller reads the columns by place: slip, code, description, issued.
DECLARE @Text nvarchar(max) = N'ALTER PROCEDURE dbo.Pharma_ListIssued
    @IdNum varchar(15),
    @Section varchar(15),
    @ChargeSlip varchar(15)
AS
SET NOCOUNT ON;
SELECT S.Refnum AS [Charge Slip], S.ItemID AS Code, I.ItemName + '' '' + isnull(I.Description, '''') AS Description,
       convert(float, SUM(S.Quantity)) AS Issued
FROM INVENTORY..tbInvStockCard S
INNER JOIN INVENTORY..tbInvMaster I ON I.ItemID = S.ItemID
WHERE S.IdNum = @IdNum AND isnull(I.SectionID, '''') IN ('''', @Section) AND (@ChargeSlip = '''' OR S.Refnum = @ChargeSlip)
GROUP BY S.Refnum, S.ItemID, I.ItemName, I.Description
HAVING SUM(S.Quantity) > 0
ORDER BY MIN(S.TransNum);';
EXEC #WardInstall N'Pharma_ListIssued', @Text;
GO

-- The medicines posted to an admission: issues, cancels ("ADJUSTED") and
-- returns under their credit memo. @Mode is taken and not used.
-- The nurse's name is STATION's, whose collation may not be INVENTORY's: its
-- text is compared and joined under INVENTORY's (COLLATE DATABASE_DEFAULT).
DECLARE @Text nvarchar(max) = N'ALTER PROCEDURE dbo.Pharma_ListPostedDrugs
    @IdNum varchar(15),
    @Mode varchar(15)
AS
SET NOCOUNT ON;
SELECT convert(varchar(8), S.TransDate, 1) + '' '' + convert(varchar(5), S.TransDate, 108) AS [Trans. Date],
       isnull(S.CreditMemoNum, S.Refnum) AS [Ref. #],
       isnull(U.LastName + '', '' + U.FirstName, S.UserID COLLATE DATABASE_DEFAULT) AS [Issued by],
       I.ItemName AS [Drug Name], S.ItemID AS [Drug Code],
       CASE WHEN S.Quantity >= 0 THEN ''ISSUED'' WHEN S.CreditMemoNum IS NULL THEN ''ADJUSTED'' ELSE ''Returned'' END
           AS [Transaction],
       convert(float, abs(S.Quantity)) AS Quantity, abs(S.Amount) AS Amount, isnull(S.UserID, '''') AS Encoder,
       S.Refnum AS [Charge Slip], isnull(S.LocationID, '''') AS Location, isnull(S.RevenueID, '''') AS Revenue,
       S.TransNum,
       isnull(I.ItemName, '''') + '' '' + isnull(I.Description, '''')
           + CASE WHEN isnull(S.Remarks, '''') = '''' THEN '''' ELSE '' - '' + S.Remarks END AS Details
FROM INVENTORY..tbInvStockCard S
INNER JOIN INVENTORY..tbInvMaster I ON I.ItemID = S.ItemID
LEFT OUTER JOIN STATION..tbNurseUsers U ON U.EmployeeID = S.UserID COLLATE DATABASE_DEFAULT
WHERE S.IdNum = @IdNum AND isnull(I.SectionID, '''') IN ('''', ''20'')
ORDER BY S.TransDate, S.TransNum;';
EXEC #WardInstall N'Pharma_ListPostedDrugs', @Text;
GO

-- The supplies posted to an admission, as Pharma_ListPostedDrugs lists the
-- medicines.
DECLARE @Text nvarchar(max) = N'ALTER PROCEDURE dbo.Pharma_ListPostedCSR
    @IdNum varchar(15),
    @Mode varchar(15)
AS
SET NOCOUNT ON;
SELECT convert(varchar(8), S.TransDate, 1) + '' '' + convert(varchar(5), S.TransDate, 108) AS [Trans. Date],
       isnull(S.CreditMemoNum, S.Refnum) AS [Ref. #],
       isnull(U.LastName + '', '' + U.FirstName, S.UserID COLLATE DATABASE_DEFAULT) AS [Issued by],
       I.ItemName AS [Supply Name], S.ItemID AS [Item Code],
       CASE WHEN S.Quantity >= 0 THEN ''ISSUED'' WHEN S.CreditMemoNum IS NULL THEN ''ADJUSTED'' ELSE ''Returned'' END
           AS [Transaction],
       convert(float, abs(S.Quantity)) AS Quantity, abs(S.Amount) AS Amount, isnull(S.UserID, '''') AS Encoder,
       S.Refnum AS [Charge Slip], isnull(S.LocationID, '''') AS Location, isnull(S.RevenueID, '''') AS Revenue,
       S.TransNum,
       isnull(I.ItemName, '''') + '' '' + isnull(I.Description, '''')
           + CASE WHEN isnull(S.Remarks, '''') = '''' THEN '''' ELSE '' - '' + S.Remarks END AS Details
FROM INVENTORY..tbInvStockCard S
INNER JOIN INVENTORY..tbInvMaster I ON I.ItemID = S.ItemID
LEFT OUTER JOIN STATION..tbNurseUsers U ON U.EmployeeID = S.UserID COLLATE DATABASE_DEFAULT
WHERE S.IdNum = @IdNum AND isnull(I.SectionID, '''') IN ('''', ''21'')
ORDER BY S.TransDate, S.TransNum;';
EXEC #WardInstall N'Pharma_ListPostedCSR', @Text;
GO
