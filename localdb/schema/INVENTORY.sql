-- INVENTORY: items, stock movements and the pharmacy's credit-memo work lines.

CREATE TABLE tbInvMaster (
    ItemID varchar(15) NOT NULL PRIMARY KEY,
    ItemName varchar(100) NULL,
    GenericID varchar(10) NULL,
    ItemClassificationID varchar(10) NULL,
    UnitPrice money NULL,
    IsPNF bit NULL,
    HighAlert bit NULL,
    Refrigerated bit NULL,
    Description varchar(100) NULL,
    SectionID varchar(2) NULL,
    Inactive bit NULL,
    OnHand decimal(12,2) NULL,
    CompanyPrice money NULL,
    -- NULL: the item sells to out-patients at its UnitPrice too.
    OutPatientPrice money NULL
);

CREATE TABLE tbForGeneric (
    GenericID varchar(10) NOT NULL PRIMARY KEY,
    GenericName varchar(100) NULL,
    ClassificationName varchar(50) NULL
);

-- The classes an item is filed under (tbInvMaster.ItemClassificationID).
CREATE TABLE tbInvClassification (
    ClassificationID varchar(10) NOT NULL PRIMARY KEY,
    Classification varchar(50) NULL
);

CREATE TABLE tbInvLocation (
    LocationID varchar(10) NOT NULL PRIMARY KEY,
    Location varchar(50) NULL,
    InventoryType varchar(5) NULL
);

CREATE TABLE tbInvPackage (
    packageid varchar(10) NOT NULL PRIMARY KEY,
    Description varchar(100) NULL,
    RateA money NULL,
    RateB money NULL,
    RateC money NULL,
    RateD money NULL,
    RateE money NULL
);

-- What a location holds of an item.
CREATE TABLE tbInvOnHand (
    ItemID varchar(15) NOT NULL,
    LocationID varchar(10) NOT NULL,
    OnHand decimal(12,2) NULL,
    Inactive bit NULL
);
CREATE INDEX IX_tbInvOnHand_ItemID ON tbInvOnHand (ItemID, LocationID);

CREATE TABLE tbInvStockCard (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    Refnum varchar(15) NULL,
    CreditMemoNum varchar(15) NULL,
    IdNum varchar(15) NULL,
    ItemID varchar(15) NULL,
    RevenueID varchar(2) NULL,
    LocationID varchar(10) NULL,
    Quantity decimal(12,2) NULL,
    Amount money NULL,
    TransDate datetime NULL,
    UserID varchar(10) NULL,
    Remarks varchar(500) NULL
);
CREATE INDEX IX_tbInvStockCard_Refnum ON tbInvStockCard (Refnum);
CREATE INDEX IX_tbInvStockCard_CreditMemoNum ON tbInvStockCard (CreditMemoNum);
-- The admission's stock cards, each found again by its slip and item when the
-- station's list of posted charges shows where a line was taken from.
CREATE INDEX IX_tbInvStockCard_IdNum_Refnum ON tbInvStockCard (IdNum, Refnum, ItemID);

CREATE TABLE tbCMWork (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    UserID varchar(10) NULL,
    RefNum varchar(10) NULL,
    Description varchar(90) NULL,
    Quantity float NULL,
    Amount money NULL,
    ChargeSlip varchar(10) NULL,
    QtyIssued int NULL,
    IdNum varchar(10) NULL
);
CREATE INDEX IX_tbCMWork_User ON tbCMWork (UserID, IdNum, RefNum);

-- The readings of the oxygen tanks central supply hands out, newest last.
CREATE TABLE tbCSROxygen (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    ItemID varchar(15) NULL,
    TankNum varchar(20) NULL,
    TransDate datetime NULL,
    InitialR decimal(12,2) NULL,
    LastR decimal(12,2) NULL
);
CREATE INDEX IX_tbCSROxygen_ItemID_TankNum ON tbCSROxygen (ItemID, TankNum, TransDate);

-- The pharmacy's one row of credit-memo and adjustment-slip counters: the
-- number a return takes next.
CREATE TABLE tbInvCMNumber (
    CreditMemo int NULL,
    AdjustmentSlip int NULL
);

-- What the ward sends back to the pharmacy: one row per returned line, pending
-- (no RecordStatus) until the pharmacy receives it, 'R' once revoked.
CREATE TABLE TBPHARMACOMMUNICATION (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    IDNum varchar(15) NULL,
    HospNum varchar(10) NULL,
    RevenueID varchar(2) NULL,
    ItemID varchar(15) NULL,
    QtyIssued float NULL,
    Quantity float NULL,
    Amount money NULL,
    ChargeSlip varchar(15) NULL,
    CreditMemo varchar(15) NULL,
    UserID varchar(10) NULL,
    StationID varchar(10) NULL,
    Remarks varchar(500) NULL,
    RecordStatus varchar(1) NULL,
    RequestDate datetime NULL
);
CREATE INDEX IX_TBPHARMACOMMUNICATION_IDNum ON TBPHARMACOMMUNICATION (IDNum, ChargeSlip, ItemID);
