// Tab 5, "Patient Pro&File": the nursing profile of the admission (the
// patient's allergies, the histories, the brief history and the physical
// examination), loaded at every visit and saved in one transaction; and the
// admitting information, which the chart's header load fills.
#pragma once

#include "chart_page.h"
#include "header_boxes.h"
#include "profile_queries.h"
#include "profile_rules.h"

#include <QVector>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace chart {

class TextBox;

struct AdmittingInformation {
    QString diagnosis;
    QString chiefComplaints;
    QString impression;
    QString mannerOfAdmission;
};

class ProfilePage : public ChartPage {
public:
    ProfilePage(QWidget* parent, const HeaderBoxes& header) : ChartPage(parent), header_(header) {}

    // The chart's header load, which a save runs after its commit.
    void setReloadHeader(std::function<void()> reloadHeader) { reloadHeader_ = std::move(reloadHeader); }

    QTabWidget* tabPatientProfile = nullptr;  // 0 "Admiting Information", 1 "Physical Examination"
    TextBox* txtADMDiagnosis = nullptr;
    TextBox* txtChiefComplaints = nullptr;
    TextBox* txtImpression = nullptr;
    QLineEdit* txtMannerOfAdmission = nullptr;
    TextBox* txtBriefHistory = nullptr;
    QVector<QCheckBox*> chkAllergy;  // 0..11
    TextBox* txtAllergyOthers = nullptr;
    QVector<QCheckBox*> chkFH;  // 0..7
    TextBox* txtFMOthers = nullptr;
    QVector<QCheckBox*> chkPSH;  // 0..2
    QVector<QCheckBox*> chkPH;   // 0..17
    TextBox* txtSkin = nullptr;
    TextBox* txtHeadNeck = nullptr;
    TextBox* txtThorax = nullptr;
    TextBox* txtAbdomen = nullptr;
    TextBox* txtExtremeties = nullptr;
    TextBox* txtLympNodes = nullptr;
    TextBox* txtGenitalia = nullptr;
    TextBox* txtRectal = nullptr;
    TextBox* txtNeurological = nullptr;
    TextBox* txtOtherPE = nullptr;
    QPushButton* cmdProfileRefresh = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdSaveprofile = nullptr;
    QPushButton* cmdViewSummary = nullptr;

    // What the header load read; shown in the four boxes now or when the page is built.
    void showAdmitting(const AdmittingInformation& admitting);
    void Load_PatientProfile();

    void chkAllergy_Click(int index);
    void chkPH_Click(int index);
    void chkFH_Click(int index);
    void cmdUpdate_Click();
    void cmdSaveprofile_Click();
    void cmdProfileRefresh_Click();
    void cmdViewSummary_Click();

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildAdmitting(QWidget* page);
    void buildExamination(QWidget* page);
    QVector<QCheckBox*> checkGroup(const CheckGroup& group, const QString& name, QWidget* parent,
                                   void (ProfilePage::*click)(int));
    void enforceLimit(const CheckGroup& group, QVector<QCheckBox*>& boxes, int index);
    void applyAdmitting();
    void tick(const CheckGroup& group, const QVector<QCheckBox*>& boxes, const QStringList& codes);
    QVector<TextBox*> nurseBoxes() const;  // the boxes "&Edit" unlocks in every admission
    void lockEditing();
    ProfileEntry entry() const;
    void saveEntry(const ProfileEntry& entry);

    AdmittingInformation admitting_;
    HeaderBoxes header_;
    std::function<void()> reloadHeader_;
};

}  // namespace chart
