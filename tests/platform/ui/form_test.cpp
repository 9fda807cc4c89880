#include "platform/ui/form.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCloseEvent>

namespace {

std::vector<std::string> journal;

class frmFirst : public ui::Form {
public:
    void Form_Load() override {
        journal.push_back("load first");
        loadedCaption = caption;  // the opener's fields are not set yet
    }
    void Form_Unload(int& cancel) override {
        journal.push_back("unload first");
        cancel = keepOpen ? 1 : 0;
    }
    QString caption = "default";
    QString loadedCaption;
    bool keepOpen = false;
};

class frmSecond : public ui::DialogForm {
public:
    void Form_Load() override { journal.push_back("load second"); }
    void Form_Unload(int&) override { journal.push_back("unload second"); }
};

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void TearDown() override {
        ui::UnloadAllForms();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FormsTest, FirstReferenceCreatesAndLoadsOnce) {
    EXPECT_FALSE(ui::isLoaded<frmFirst>());
    frmFirst* first = ui::forms().get<frmFirst>();
    first->caption = "set by opener";
    EXPECT_EQ(first->loadedCaption, "default");
    EXPECT_EQ(ui::forms().get<frmFirst>(), first);
    EXPECT_TRUE(ui::isLoaded<frmFirst>());
    EXPECT_EQ(journal, (std::vector<std::string>{"load first"}));
}

TEST_F(FormsTest, UnloadDestroysAndTheNextReferenceIsFresh) {
    QPointer<frmFirst> first = ui::forms().get<frmFirst>();
    first->caption = "changed";
    EXPECT_TRUE(ui::Unload(first));
    EXPECT_FALSE(ui::isLoaded<frmFirst>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(ui::forms().get<frmFirst>()->caption, "default");
}

TEST_F(FormsTest, CancelledUnloadKeepsTheWindow) {
    frmFirst* first = ui::forms().get<frmFirst>();
    first->keepOpen = true;
    EXPECT_FALSE(ui::Unload(first));
    EXPECT_TRUE(ui::isLoaded<frmFirst>());
    first->show();
    EXPECT_FALSE(first->close());  // the title bar's close asks the same question
    first->keepOpen = false;
    EXPECT_TRUE(first->close());
    EXPECT_FALSE(ui::isLoaded<frmFirst>());
}

TEST_F(FormsTest, UnloadAllFormsGoesNewestFirstAndSparesTheException) {
    frmFirst* first = ui::forms().get<frmFirst>();
    ui::forms().get<frmSecond>();
    journal.clear();
    EXPECT_TRUE(ui::UnloadAllForms());
    EXPECT_EQ(journal, (std::vector<std::string>{"unload second", "unload first"}));

    first = ui::forms().get<frmFirst>();
    ui::forms().get<frmSecond>();
    journal.clear();
    ui::UnloadAllForms(first);
    EXPECT_EQ(journal, (std::vector<std::string>{"unload second"}));
    EXPECT_TRUE(ui::isLoaded<frmFirst>());
}

TEST_F(FormsTest, AWindowDeletedElsewhereIsForgotten) {
    delete ui::forms().get<frmSecond>();
    EXPECT_FALSE(ui::isLoaded<frmSecond>());
}

TEST_F(FormsTest, AWindowTheCallerOwnsIsOnlyHidden) {
    frmFirst own;
    own.show();
    EXPECT_TRUE(ui::Unload(&own));
    EXPECT_FALSE(own.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // must not delete a stack window
}

}  // namespace
