-- GRANTS: the ward program's database role, ward_station, in each of the ten
-- databases, with exactly what the program uses: EXECUTE on each procedure it
-- calls, SELECT on each table (or view) it reads, INSERT, UPDATE or DELETE
-- only where it writes. The rows below are kept equal to what the program's
-- code and report templates use by its test suite.
-- SQL Server 2012 and later; safe to run again: a role that is there is kept
-- and a right granted again changes nothing. An object the server lacks is
-- named and skipped: provide it (docs/SERVER.md) and run the script again.
-- Run it after server/STATION.sql and server/INVENTORY.sql and always before
-- the program's login's script, which makes the login's user a member of
-- ward_station (README.md, "The program's login"). The login that runs it is
-- db_owner in all ten databases (a sysadmin login is); or, with less,
-- db_securityadmin in each with IMPERSONATE on the user dbo there, which
-- CREATE ROLE ... AUTHORIZATION dbo needs (docs/SERVER.md, "The login that
-- runs them").
-- The rights the hospital's own procedures need in a database other than
-- their own are the hospital's choice and are not granted here
-- (docs/SERVER.md, "The role's rights, and the procedures that reach
-- another database"); this script revokes nothing.
--   sqlcmd -S <server> -U <login> -I -b -i server/GRANTS.sql
-- The session starts clean, as a new one would, whatever a stopped run of
-- another script left in it (an SSMS window): NOEXEC off, no transaction
-- open, implicit transactions off (an SSMS option, under which what the
-- script grants stays locked until the window commits), the options a
-- procedure needs ON.
SET NOEXEC OFF;
SET ANSI_NULLS ON;
SET QUOTED_IDENTIFIER ON;
SET XACT_ABORT OFF;
SET IMPLICIT_TRANSACTIONS OFF;
IF @@TRANCOUNT > 0 ROLLBACK TRANSACTION;
SET NOCOUNT ON;
IF OBJECT_ID(N'tempdb..#WardGrants') IS NOT NULL DROP TABLE #WardGrants;
CREATE TABLE #WardGrants (DatabaseName sysname NOT NULL, ObjectName sysname NOT NULL, Rights varchar(40) NOT NULL);
INSERT INTO #WardGrants (DatabaseName, ObjectName, Rights) VALUES
    (N'BILLING', N'sp_Billing_RevokeHBPS', 'EXECUTE'),
    (N'BILLING', N'sp_billing_search_for_patient_transactions_Kidney', 'EXECUTE'),
    (N'BILLING', N'sp_billing_search_for_patient_transactions_Kidney_Consolidated', 'EXECUTE'),
    (N'BILLING', N'sp_Pars_Get_UtilizedCDF', 'EXECUTE'),
    (N'BILLING', N'tbAssessmentNum', 'SELECT, UPDATE'),
    (N'BILLING', N'tbBillAdjustInfo', 'SELECT'),
    (N'BILLING', N'tbBillClaimSlip', 'SELECT, UPDATE'),
    (N'BILLING', N'tbBillDailyBill', 'SELECT, INSERT, UPDATE'),
    (N'BILLING', N'tbBillOPDailyOut', 'SELECT'),
    (N'BILLING', N'tbCashAssessment', 'SELECT'),
    (N'BILLING', N'tbParsCDFTransaction', 'SELECT'),
    (N'BUILD_FILE', N'tbCoADmPackage', 'SELECT'),
    (N'BUILD_FILE', N'tbCoDiet', 'SELECT'),
    (N'BUILD_FILE', N'tbCoDoctor', 'SELECT'),
    (N'BUILD_FILE', N'tbCoDoctorBill', 'SELECT'),
    (N'BUILD_FILE', N'tbCoDosage', 'SELECT'),
    (N'BUILD_FILE', N'tbCoHospital', 'SELECT'),
    (N'BUILD_FILE', N'tbCoHowAdmitted', 'SELECT'),
    (N'BUILD_FILE', N'tbCoICD10', 'SELECT'),
    (N'BUILD_FILE', N'tbCoLabExam', 'SELECT'),
    (N'BUILD_FILE', N'tbCoLabExamSpecimen', 'SELECT'),
    (N'BUILD_FILE', N'tbCoLabSection', 'SELECT'),
    (N'BUILD_FILE', N'tbCoOtherExam', 'SELECT'),
    (N'BUILD_FILE', N'tbCoOtherRevenue', 'SELECT'),
    (N'BUILD_FILE', N'tbCoRevenueCode', 'SELECT'),
    (N'BUILD_FILE', N'tbCoRoom', 'SELECT'),
    (N'BUILD_FILE', N'tbCoRoomClass', 'SELECT'),
    (N'BUILD_FILE', N'tbCoStation', 'SELECT'),
    (N'BUILD_FILE', N'tbCoUltraExam', 'SELECT'),
    (N'BUILD_FILE', N'tbCoXrayExam', 'SELECT'),
    (N'BUILD_FILE', N'tbExecPackageCode', 'SELECT'),
    (N'CAPD', N'tbcapdware_Invent', 'SELECT'),
    (N'HEMODIALYSIS', N'sp_Get_Hemodialysis_Request', 'EXECUTE'),
    (N'HEMODIALYSIS', N'sp_Revoke_Hemodialysis_Request', 'EXECUTE'),
    (N'HEMODIALYSIS', N'sp_Save_Hemodialysis_Request', 'EXECUTE'),
    (N'HEMODIALYSIS', N'tbHemo_Communication', 'SELECT'),
    (N'HEMODIALYSIS', N'tbHemoDialyzer', 'SELECT'),
    (N'INVENTORY', N'CheckHAlertRefrigerated', 'EXECUTE'),
    (N'INVENTORY', N'Drug_ListPostedDrugs', 'EXECUTE'),
    (N'INVENTORY', N'Pharma_AppendCM', 'EXECUTE'),
    (N'INVENTORY', N'Pharma_EraseCM', 'EXECUTE'),
    (N'INVENTORY', N'Pharma_GetActualAmount', 'EXECUTE'),
    (N'INVENTORY', N'Pharma_GetCMPrint', 'EXECUTE'),
    (N'INVENTORY', N'Pharma_ListIssued', 'EXECUTE'),
    (N'INVENTORY', N'Pharma_ListPostedCSR', 'EXECUTE'),
    (N'INVENTORY', N'Pharma_ListPostedDrugs', 'EXECUTE'),
    (N'INVENTORY', N'sp_Get_CompanyPrice', 'EXECUTE'),
    (N'INVENTORY', N'sp_Nurse_AppendReturnStockCard', 'EXECUTE'),
    (N'INVENTORY', N'sp_Nurse_AppendStockCard', 'EXECUTE'),
    (N'INVENTORY', N'sp_Nurse_StockItem', 'EXECUTE'),
    (N'INVENTORY', N'tbCMWork', 'SELECT'),
    (N'INVENTORY', N'tbCSROxygen', 'SELECT'),
    (N'INVENTORY', N'tbForGeneric', 'SELECT'),
    (N'INVENTORY', N'tbInvClassification', 'SELECT'),
    (N'INVENTORY', N'tbInvCMNumber', 'SELECT, UPDATE'),
    (N'INVENTORY', N'tbInvLocation', 'SELECT'),
    (N'INVENTORY', N'tbInvMaster', 'SELECT'),
    (N'INVENTORY', N'tbInvOnHand', 'SELECT'),
    (N'INVENTORY', N'tbInvPackage', 'SELECT'),
    (N'INVENTORY', N'tbInvStockCard', 'SELECT, UPDATE'),
    (N'INVENTORY', N'TBPHARMACOMMUNICATION', 'SELECT, UPDATE'),
    (N'LABORATORY', N'Lab_CleanUp_tbLabRequestForm', 'EXECUTE'),
    (N'LABORATORY', N'Lab_NurseCharging2', 'EXECUTE'),
    (N'LABORATORY', N'Lab_SaveRequestForm', 'EXECUTE'),
    (N'LABORATORY', N'tbLabRequestForm', 'SELECT'),
    (N'LABORATORY', N'tbLabResult', 'SELECT'),
    (N'PATIENT_DATA', N'sp_Adm_CensusByStation', 'EXECUTE'),
    (N'PATIENT_DATA', N'sp_Adm_RoomTransfer', 'EXECUTE'),
    (N'PATIENT_DATA', N'sp_Check_Patient_For_ReceivableUpdate', 'EXECUTE'),
    (N'PATIENT_DATA', N'sp_Get_OPD_Classification', 'EXECUTE'),
    (N'PATIENT_DATA', N'tbAdmDisposition', 'SELECT'),
    (N'PATIENT_DATA', N'tbAdmResult', 'SELECT'),
    (N'PATIENT_DATA', N'tbCensusByStation', 'SELECT'),
    (N'PATIENT_DATA', N'tbHospitalInfo', 'SELECT'),
    (N'PATIENT_DATA', N'tbMaster', 'SELECT'),
    (N'PATIENT_DATA', N'tbMaster2', 'SELECT'),
    (N'PATIENT_DATA', N'tbMasterAllergies', 'SELECT'),
    (N'PATIENT_DATA', N'tbOutPatient', 'SELECT, UPDATE'),
    (N'PATIENT_DATA', N'tbPatient', 'SELECT, UPDATE'),
    (N'PATIENT_DATA', N'tbPatient2', 'SELECT, UPDATE'),
    (N'PATIENT_DATA', N'tbPatientHistory', 'SELECT, UPDATE'),
    (N'PATIENT_DATA', N'tbRoom_Transfer_Communication', 'SELECT'),
    (N'RADIOLOGY', N'Radiology_CheckIfHMO', 'EXECUTE'),
    (N'RADIOLOGY', N'SPRADIO_ResultPrint', 'EXECUTE'),
    (N'RADIOLOGY', N'tbCTResult', 'SELECT'),
    (N'RADIOLOGY', N'tbHSResult', 'SELECT'),
    (N'RADIOLOGY', N'tbNeuroEMG', 'SELECT'),
    (N'RADIOLOGY', N'tbNeuroNCV', 'SELECT'),
    (N'RADIOLOGY', N'tbNeuroResult', 'SELECT'),
    (N'RADIOLOGY', N'tbRadioResult', 'SELECT, DELETE'),
    (N'RADIOLOGY', N'tbRadResult', 'SELECT'),
    (N'RADIOLOGY', N'tbUlResult', 'SELECT'),
    (N'RADIOLOGY', N'tbXRResult', 'SELECT'),
    (N'SCHEDULE', N'sp_Get_ORSCHEDULE', 'EXECUTE'),
    (N'SCHEDULE', N'sp_Get_TransactionDate', 'EXECUTE'),
    (N'SCHEDULE', N'sp_List_ORRooms', 'EXECUTE'),
    (N'SCHEDULE', N'sp_ListORSchedule_Request', 'EXECUTE'),
    (N'SCHEDULE', N'sp_Revoke_ORSchedule_Request', 'EXECUTE'),
    (N'SCHEDULE', N'sp_Save_RequestORSchedule', 'EXECUTE'),
    (N'SCHEDULE', N'tbORApplication', 'SELECT'),
    (N'STATION', N'AudioExams', 'EXECUTE'),
    (N'STATION', N'Check_NotAdministeredMeds', 'EXECUTE'),
    (N'STATION', N'CheckIfInternational', 'EXECUTE'),
    (N'STATION', N'CheckIfPNF', 'EXECUTE'),
    (N'STATION', N'CheckIfStayedOneDay', 'EXECUTE'),
    (N'STATION', N'CheckIfValidPHICPatient', 'EXECUTE'),
    (N'STATION', N'CheckZFirstPackagePx', 'EXECUTE'),
    (N'STATION', N'CTExams', 'EXECUTE'),
    (N'STATION', N'GetTotalPHCharges_Requests', 'EXECUTE'),
    (N'STATION', N'HSExams', 'EXECUTE'),
    (N'STATION', N'LaboratoryExams', 'EXECUTE'),
    (N'STATION', N'List_All_SUCharges', 'EXECUTE'),
    (N'STATION', N'List_PendingRequest', 'EXECUTE'),
    (N'STATION', N'LoadPendingReturnedItems', 'EXECUTE'),
    (N'STATION', N'NeuroExams', 'EXECUTE'),
    (N'STATION', N'NuclearExams', 'EXECUTE'),
    (N'STATION', N'Nurse_AppendCharging', 'EXECUTE'),
    (N'STATION', N'Nurse_AppendDiet', 'EXECUTE'),
    (N'STATION', N'Nurse_AppendNurseLogBook', 'EXECUTE'),
    (N'STATION', N'Nurse_CheckDcrNotice', 'EXECUTE'),
    (N'STATION', N'Nurse_CheckDischargeNotice', 'EXECUTE'),
    (N'STATION', N'Nurse_CheckExam_Posted', 'EXECUTE'),
    (N'STATION', N'Nurse_CheckExamStatus', 'EXECUTE'),
    (N'STATION', N'Nurse_CheckPatientRoom', 'EXECUTE'),
    (N'STATION', N'Nurse_ComputePipeOxygen', 'EXECUTE'),
    (N'STATION', N'Nurse_dischargeList', 'EXECUTE'),
    (N'STATION', N'Nurse_GetCT', 'EXECUTE'),
    (N'STATION', N'Nurse_GetExamAmount', 'EXECUTE'),
    (N'STATION', N'Nurse_GetHrt', 'EXECUTE'),
    (N'STATION', N'Nurse_GetNeuro', 'EXECUTE'),
    (N'STATION', N'Nurse_GetNotes', 'EXECUTE'),
    (N'STATION', N'Nurse_GetNuclear', 'EXECUTE'),
    (N'STATION', N'Nurse_GetPT', 'EXECUTE'),
    (N'STATION', N'Nurse_GetPulmo', 'EXECUTE'),
    (N'STATION', N'Nurse_GetUltra', 'EXECUTE'),
    (N'STATION', N'Nurse_GetXray', 'EXECUTE'),
    (N'STATION', N'Nurse_LoadPxDoctors', 'EXECUTE'),
    (N'STATION', N'Nurse_Save_Allergy', 'EXECUTE'),
    (N'STATION', N'Nurse_Save_Profile', 'EXECUTE'),
    (N'STATION', N'Nurse_SaveNursingNotes', 'EXECUTE'),
    (N'STATION', N'Nurse_SendDcrNotice', 'EXECUTE'),
    (N'STATION', N'Nurse_UpdateCharging', 'EXECUTE'),
    (N'STATION', N'Nurse_UpdatePatientHistory', 'EXECUTE'),
    (N'STATION', N'Nurse_UpdateVitalSigns', 'EXECUTE'),
    (N'STATION', N'NurseSendSMSDischargeOrderNotice', 'EXECUTE'),
    (N'STATION', N'OtherExams', 'EXECUTE'),
    (N'STATION', N'PTExams', 'EXECUTE'),
    (N'STATION', N'RTSExams', 'EXECUTE'),
    (N'STATION', N'sp_Check_RemoteControl_Charges', 'EXECUTE'),
    (N'STATION', N'sp_Check_User_Department_Access', 'EXECUTE'),
    (N'STATION', N'sp_Comm_UpdateMasterFile', 'EXECUTE'),
    (N'STATION', N'sp_Get_ARCodes', 'EXECUTE'),
    (N'STATION', N'sp_Get_NIRA_PatientList', 'EXECUTE'),
    (N'STATION', N'sp_Get_Patient_ADMTypeMembership', 'EXECUTE'),
    (N'STATION', N'sp_Get_Recievable_NIRAPatient', 'EXECUTE'),
    (N'STATION', N'sp_ICU_AssessmentEntry', 'EXECUTE'),
    (N'STATION', N'sp_ICU_AssessmentStatus', 'EXECUTE'),
    (N'STATION', N'sp_ICU_ChargingCodes', 'EXECUTE'),
    (N'STATION', N'sp_ICU_PrintAssessment', 'EXECUTE'),
    (N'STATION', N'sp_ICU_Revoke_Assessment', 'EXECUTE'),
    (N'STATION', N'sp_NIRA_ChargingCodes', 'EXECUTE'),
    (N'STATION', N'sp_Nurse__GetLabStatRequest_RequestNumber', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Append_tbBillAdjustInfo', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Change_Maintained_Room', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Check_ClearedDepartment', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Check_Maintained_Room', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Check_OtherDept_If_CashBasis', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Check_Patient_If_CashBasis', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Check_Patient_IsSeniorCitizen', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Check_Request', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Clinical_AssessmentStatus', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_AdministeredMeds_Details', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_Assess_ClinicalDeparment', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_CMRemarks', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_DischargeInstructions_MedicationsSheet', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_Doctors_Rate', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_LabAutoPrint', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_LaboratoryExamPosted', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_Patient_Administered_Medicines_PerItem', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_Patient_ClaimSlip', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_Patient_ForDischarge', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_Patient_ForDischargeInstructions_MedicationSheet', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_ProfileList', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_RadiologyAutoPrint', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_RadiologyResults', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_RequestNum_ReferenceNum', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_ResultsAutoPrint', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Get_RoomClassification', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_GetLabExam_Specimen', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_GetPatient_LabResult_MaxCol', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_GetPatient_LabResult_NormalValues', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_GetPatientMedicines', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_HS_Result_PackageExams', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Process_Pending_NotificationOfRoomTransfer', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Revoke_Assessment', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Revoke_Request', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_RevokeTranscriptionNotes', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Save_CreditMemo_CommunicationFile', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Save_CTCharging', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Save_HSCharging', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Save_Patient_AdministeredMedicines', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Save_Patient_HTWT', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Save_USCharging', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Save_XRCharging', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_SaveStatRequest', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_SaveTranscriptionNote', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_TranscriptionStatus', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Update_DischargeInstructions_MedicationsSheet', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Update_Maintained_Room', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Update_NotificationForRoomTransfer', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Update_OtherInfo', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Update_Patient_Doctors', 'EXECUTE'),
    (N'STATION', N'sp_Nurse_Update_PatientMedicines', 'EXECUTE'),
    (N'STATION', N'sp_OpenCloseTank', 'EXECUTE'),
    (N'STATION', N'sp_RUV_AssessmentEntry', 'EXECUTE'),
    (N'STATION', N'sp_RUV_AssessmentStatus', 'EXECUTE'),
    (N'STATION', N'sp_RUV_PrintAssessment', 'EXECUTE'),
    (N'STATION', N'sp_RUV_ReprintChargeSlip', 'EXECUTE'),
    (N'STATION', N'sp_RUV_Revoke_Assessment', 'EXECUTE'),
    (N'STATION', N'sp_RUV_SaveChargePrint', 'EXECUTE'),
    (N'STATION', N'sp_Save_Oxygen_Monitoring', 'EXECUTE'),
    (N'STATION', N'sp_Save_Station_Logs', 'EXECUTE'),
    (N'STATION', N'sp_Save_Supervisor_Transaction', 'EXECUTE'),
    (N'STATION', N'sp_VerifyRUV_Charges', 'EXECUTE'),
    (N'STATION', N'spNurse_PrintToWard', 'EXECUTE'),
    (N'STATION', N'spNurse_SaveUserRights', 'EXECUTE'),
    (N'STATION', N'spNurse_SearchNurseUsers', 'EXECUTE'),
    (N'STATION', N'tbICUAssessPrint', 'SELECT, DELETE'),
    (N'STATION', N'tbICUChargeSlip', 'SELECT, UPDATE'),
    (N'STATION', N'tbNurse_DepartmentCharging', 'SELECT, DELETE'),
    (N'STATION', N'tbNurse_ReportList', 'SELECT'),
    (N'STATION', N'tbNurse_StatRequest', 'SELECT, DELETE'),
    (N'STATION', N'tbNurseAdministeredMeds', 'SELECT'),
    (N'STATION', N'tbNurseCF4Entry', 'SELECT, INSERT'),
    (N'STATION', N'tbNurseCommunicationFile', 'SELECT'),
    (N'STATION', N'tbNurseDischargeInstructions', 'SELECT'),
    (N'STATION', N'tbNurseDischargeNotice', 'SELECT'),
    (N'STATION', N'tbNurseDischargeReport', 'SELECT'),
    (N'STATION', N'tbNurseErrLog', 'INSERT'),
    (N'STATION', N'tbNurseLogBook', 'SELECT, UPDATE'),
    (N'STATION', N'tbNurseNotes', 'SELECT, DELETE'),
    (N'STATION', N'tbNursePatientMedicines', 'SELECT'),
    (N'STATION', N'tbNurseProfile', 'SELECT'),
    (N'STATION', N'tbNurseSetup', 'SELECT'),
    (N'STATION', N'tbNurseUserRights', 'SELECT'),
    (N'STATION', N'tbNurseUsers', 'SELECT'),
    (N'STATION', N'tbNurseUserSettings', 'SELECT'),
    (N'STATION', N'tbNurseUserStations', 'SELECT'),
    (N'STATION', N'tbNurseVitalSigns', 'SELECT'),
    (N'STATION', N'tbNursing_Settings', 'SELECT'),
    (N'STATION', N'tbOpenCloseTank', 'SELECT, UPDATE'),
    (N'STATION', N'tbRUVAssessPrint', 'SELECT, DELETE'),
    (N'STATION', N'tbRUVChargePrint', 'DELETE'),
    (N'STATION', N'tbRUVChargeSlip', 'SELECT, UPDATE'),
    (N'STATION', N'tbStationLogs', 'INSERT'),
    (N'STATION', N'tbUpdateDrLogs', 'SELECT'),
    (N'STATION', N'UltraExams', 'EXECUTE'),
    (N'STATION', N'XrayExams', 'EXECUTE');

-- The role in each database, then its rights, each granted in the object's
-- own database.
DECLARE @Database sysname, @Object sysname, @Rights varchar(40), @Run nvarchar(300), @Sql nvarchar(max);
DECLARE Databases CURSOR LOCAL FAST_FORWARD FOR SELECT DISTINCT DatabaseName FROM #WardGrants;
OPEN Databases;
FETCH NEXT FROM Databases INTO @Database;
WHILE @@FETCH_STATUS = 0
BEGIN
    IF DB_ID(@Database) IS NULL
        PRINT N'Nothing granted in ' + @Database + N': the server has no such database.';
    ELSE
    BEGIN
        SET @Run = QUOTENAME(@Database) + N'.sys.sp_executesql';
        EXEC @Run N'IF DATABASE_PRINCIPAL_ID(N''ward_station'') IS NULL CREATE ROLE ward_station AUTHORIZATION dbo;';
    END;
    FETCH NEXT FROM Databases INTO @Database;
END;
CLOSE Databases;
DEALLOCATE Databases;

DECLARE Grants CURSOR LOCAL FAST_FORWARD FOR
    SELECT DatabaseName, ObjectName, Rights FROM #WardGrants WHERE DB_ID(DatabaseName) IS NOT NULL
    ORDER BY DatabaseName, ObjectName;
OPEN Grants;
FETCH NEXT FROM Grants INTO @Database, @Object, @Rights;
WHILE @@FETCH_STATUS = 0
BEGIN
    IF OBJECT_ID(QUOTENAME(@Database) + N'.dbo.' + QUOTENAME(@Object)) IS NULL
        PRINT N'Not granted: the server has no ' + @Database + N'..' + @Object + N' (see docs/SERVER.md).';
    ELSE
    BEGIN
        SET @Run = QUOTENAME(@Database) + N'.sys.sp_executesql';
        SET @Sql = N'GRANT ' + @Rights + N' ON dbo.' + QUOTENAME(@Object) + N' TO ward_station;';
        EXEC @Run @Sql;
    END;
    FETCH NEXT FROM Grants INTO @Database, @Object, @Rights;
END;
CLOSE Grants;
DEALLOCATE Grants;
GO
