-- CAPD: the peritoneal-dialysis ward's package items.

CREATE TABLE tbcapdware_Invent (
    TransNum int IDENTITY(1,1) PRIMARY KEY,
    ItemID varchar(15) NULL,
    TransType varchar(50) NULL,
    HospNum varchar(10) NULL,
    TransDate datetime NULL
);
CREATE INDEX IX_tbcapdware_Invent_ItemID ON tbcapdware_Invent (ItemID);
